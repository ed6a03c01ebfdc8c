#include "core/utilities/clip_event_sinks.h"

#include "platform/animation/animator.h"
#include "platform/scene/object.h"

// Not at its start: an animator that is shown in mid-frame takes its first step before that.
void ClipEventSink::OnCreate() {
    Animator& animator = *Get<Animator>();
    for (NameId event : events) {
        if (animator.HasEvent(event)) animator.Ignore(event);
    }
}
