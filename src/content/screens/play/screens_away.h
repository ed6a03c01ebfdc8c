// Put on a camera that takes over the screen, a cut scene's or a pan's: while any such camera is on, the play
// screens' buttons are put away, so that none is seen or pressed over it. Those that were put away come back
// when the last of them goes, whichever that is.
#pragma once

#include <vector>

#include "platform/scene/object.h"

class PutsThePlayScreensAway : public Component {
    void OnEnable() override;
    void OnDisable() override;

    static inline int holders = 0;
    static inline std::vector<Ref<Object>> putAway;
};
