/*
 * Both components write the same current sky, so the latest write wins, and no earlier sky is
 * remembered.
 */
#include "core/utilities/sky_changers.h"

#include "platform/render/atmosphere.h"
#include "platform/scene/object.h"

void ChangeSkybox::OnEnable() {
    Atmosphere::Current().Sky = AlienSkybox;
    WaterPlane->Hide();
}

void ChangeSkybox::OnDisable() {
    Atmosphere::Current().Sky = CitySkybox;
    WaterPlane->Show();
}

void SkyboxChanger::OnEnable() { Atmosphere::Current().Sky = SkyboxMaterial; }
