// Puts a pooled passer-by or traffic car back as it was, by its tag, when a zone brings it back.
#pragma once

#include "platform/scene/component.h"

class Resetter : public Component {
public:
    void ResetToOriginalState();
};
