// The arrow over a flying form's back. The play's manager shows it and turns it to the route's end while a
// quest is on; once none is, it puts itself away.
#pragma once

#include "platform/scene/component.h"

class QuestArrow : public Component {
private:
    void OnLateUpdate() override;
};
