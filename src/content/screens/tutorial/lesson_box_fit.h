// Keeps the lesson box as high as its words, so that a one-line lesson leaves no empty band under it. The
// text's own rectangle stays as high as its longest lesson, so its words never shrink.
#pragma once

#include "platform/scene/component.h"

class Text;

class LessonBoxFit : public Component {
public:
    Ref<Text> words;
    // What the box holds besides the words: its edges and the heading.
    float around = 0;

private:
    void OnLateUpdate() override;
};
