// Components that swap the scene's sky when their object is shown. Quests and cut scenes carry them.
#pragma once

#include "platform/render/sky.h"
#include "platform/scene/component.h"

// The alien sky, with no sea, for as long as it is enabled.
class ChangeSkybox : public Component {
public:
    Sky AlienSkybox;
    Sky CitySkybox;
    Ref<Object> WaterPlane;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Its sky stays when it is disabled.
class SkyboxChanger : public Component {
public:
    Sky SkyboxMaterial;

private:
    void OnEnable() override;
};
