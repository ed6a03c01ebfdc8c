#include "content/scenes/title/title_stage.h"

#include "content/clips/humanoid/locomotion.h"
#include "content/models/buildings/buildings.h"
#include "content/models/characters/robot.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"

void AddTitleStage(TitleShot shot) {
    AddObject("TitleStage", [shot](Object& stage) {
        stage.Add<Atmosphere>();
        const Building tower = models::Tower();
        stage.AddChild("Tower").SetLocalPosition({0, -tower.size.y, -6}).Add<Model>(tower.model);
        Object& hero = stage.AddChild("Hero").SetLocalEuler({0, 180, 0});
        hero.Add<Model>(models::Robot());
        hero.Add<Animator>(Playing(clips::Idle()));
        Object& camera = stage.AddChild("Camera");
        camera.SetLocalPosition({shot == TitleShot::Consent ? 1.3f : -1.f, 1, -3.2f});
        camera.Add<Camera>().FieldOfView = 45;
        camera.Add<AudioListener>();
    });
}
