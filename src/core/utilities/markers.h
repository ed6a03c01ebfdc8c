// Components that never act. A scene attaches them to carry a few values, or only to mark an object.
#pragma once

#include "platform/scene/component.h"

class Camera;
class Model;

// A marker that belongs inside the rim of the mini map.
class StayInside1 : public Component {
public:
    Ref<Object> mapUI;
    Ref<Object> _Center;
    Ref<Object> _Object;
    Ref<Camera> minimapCam;
    float maxDistance = 3;
    float markerSize = 2;
};

class cloudmove : public Component {
public:
    float scrollSpeed = 0.05f;
    Ref<Model> rend;
};

class VersionCheck : public Component {
public:
    int VERSION_CHECK = 0;
};

class DamageText : public Component {};
class SetMinAplhaForUnevenShapeClick : public Component {};
class SetScrollbarValueToOneOnEnable : public Component {};
class ControllerValuesSettingsFirebase : public Component {};
