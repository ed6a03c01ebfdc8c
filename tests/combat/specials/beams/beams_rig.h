// The robot rig of the hero tests with the kick, eye and attraction buttons ("K", "L", "V"), a head, and the
// kick's and attraction's states. Without a ground check the tests set `isGrounded` themselves.
#pragma once

#include "character/health/hitbox.h"
#include "character/hero_rig.h"
#include "character/hub/robot_moves.h"
#include "combat/specials/beams/attraction_attack.h"
#include "combat/specials/beams/can_trigger.h"
#include "combat/specials/beams/layer_eye_ability.h"
#include "combat/specials/beams/lazer.h"
#include "combat/specials/beams/super_kick_ability.h"
#include "combat/specials/beams/super_kick_call_back.h"
#include "core/events/event_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/render/effects/line_renderer.h"

class BeamsRig : public HeroRig {
protected:
    static constexpr Vec3 HeadHeight{0, 1.6f, .1f};

    BeamsRig() {
        AddKey("LazerEye", "L");
        AddKey("SuperKick", "K");
        AddKey("AttractionAttackInput", "V");
    }

    // A second-long kick whose blow is the robot's window, and the attraction's pose.
    static void States(ControllerBuilder& builder) {
        builder.Bool(moves::LayerEye);
        builder.State(moves::SuperKick, Clip::Once(1))
            .Attach<Zorvik::SuperKickCallBack>(moves::SuperKickWindow.from, moves::SuperKickWindow.to)
            .To("Move");
        builder.State(moves::Attrection, Clip::Once(1)).To("Move");
    }

    Hero AddBeamsHero(const Abilities& abilities) {
        return AddHero({.abilities =
                            [abilities](Object& rig, std::vector<Ref<Zorvik::CharacterAbility>>& list) {
                                rig.AddChild("Head").SetLocalPosition(HeadHeight);
                                abilities(rig, list);
                            },
                        .states = States});
    }

    // A still target with hit points, a box of `size` round `at`.
    Object& AddDummy(const char* name, Vec3 at, Vec3 size = Vec3(1, 2, 1), float health = 100000) {
        return AddObject(name, [=](Object& dummy) {
            dummy.SetPosition(at).SetLayer(layers::Characters);
            dummy.Add<BoxCollider>(size);
            dummy.Add<Zorvik::Health>().maxHealth = health;
        });
    }

private:
    void AddKey(const char* name, KeyCode key) {
        const float x = 100.f * static_cast<float>(hud.ChildCount());
        Object& button = AddWidget(hud, name).Pin(anchor::TopRight, {-x, 0}, {90, 90}).Self();
        button.Add<TouchButton>(name);
        button.Add<Hotkey>(key);
    }
};
