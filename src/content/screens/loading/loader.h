// The loading screens. All look alike, start hidden, lie on the loading tier, are opaque, and take every
// touch and key. Each is a canvas of its own, so `parent` may be any object.
#pragma once

#include <string>

class Object;

// Its first child carries the `loadingManager`. Unless that is aimed at a scene, it closes when it is full.
Object& AddLoader(Object& parent, std::string analyticsEvent, float seconds = 3);

// Only covers a wait, at any time scale.
Object& AddLoadingCover(Object& parent);

// Carries a `SplashScript`, and the `LoadingActivator` that enables it.
Object& AddIndexLoader(Object& parent);
