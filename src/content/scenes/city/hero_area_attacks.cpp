// The robot's area attacks and its cloth change: their effects on the rig, one sound source for all of
// them, and their call-backs on the states of the same names.
#include "character/hub/robot_moves.h"
#include "combat/specials/area/area_attacks.h"
#include "combat/specials/area/change_character_material_ability.h"
#include "content/effects/specials/area_attacks.h"
#include "content/scenes/city/hero_kit.h"
#include "core/layers.h"
#include "platform/audio/audio_source.h"

using namespace Zorvik;

namespace {

// What holds the city's enemies, traffic, passers-by and parked cars. Lamps and benches take up places
// among the nearest colliders too, but take no damage.
const LayerMask DamageLayers{layers::Characters, layers::Props};

template <class Attack, class CallBack>
Attack& AddAttack(Object& rig, const char* state, const Template& effect, const char* sound,
                  controllers::RobotCallBacks& callBacks) {
    auto& attack = rig.Add<Attack>();
    attack.attackParticle = rig.AddHiddenChild(std::string(state) + "Effect", effect);
    attack.attackSound = AudioClip(sound);
    attack.aud = rig.GetOrAdd<AudioSource>();
    attack.layerMask = DamageLayers;
    callBacks.onState.emplace(state, [] { return std::make_unique<CallBack>(); });
    return attack;
}

ChangeCharacterMaterialAbility& AddClothChange(Object& rig, controllers::RobotCallBacks& callBacks) {
    auto& cloth = rig.Add<ChangeCharacterMaterialAbility>();
    cloth.particleSystem = rig.AddHiddenChild("ClothChangeGlow", effects::ClothChangeGlow);
    cloth.blastParticle = rig.AddHiddenChild("ClothChangeBlast", effects::ClothChangeBlast);
    cloth.startEffect = AudioClip("cloth_change");
    cloth.blastEffect = AudioClip("cloth_blast");
    cloth.layerMask = DamageLayers;
    callBacks.onState.emplace(moves::ChangeCloth, [] {
        return std::make_unique<ChanngeClothAnimCallBack>(moves::ChangeClothBlast.from,
                                                          moves::ChangeClothBlast.to);
    });
    return cloth;
}

}  // namespace

Abilities AddAreaAttacks(Object& rig, const PlayScreens& /*screens*/,
                         controllers::RobotCallBacks& callBacks) {
    rig.GetOrAdd<AudioSource>();
    return {
        AddAttack<RodeSmashAbility, RodeSmashAnimatioCallBack>(
            rig, moves::RodeSmash, effects::GroundSmashShock, "ground_smash", callBacks),
        AddAttack<ThunderAttackAbility, ThunderAttackCallBack>(rig, moves::Thunder, effects::ThunderStrike,
                                                               "thunder_strike", callBacks),
        AddAttack<SharkAttackAbility, SharkAttackCallBack>(rig, moves::Shark, effects::SharkBurst,
                                                           "shark_bite", callBacks),
        AddAttack<TornadoAttackAbility, TornadoAttackCalBack>(rig, moves::Tornado, effects::TornadoWhirl,
                                                              "tornado_whirl", callBacks),
        AddAttack<RunAttckAbility, RunSmashAttackCallBack>(rig, moves::RunSmash, effects::RunSmashTrail,
                                                           "run_smash", callBacks),
        AddClothChange(rig, callBacks),
    };
}
