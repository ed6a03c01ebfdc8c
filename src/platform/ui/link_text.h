// A text whose `<link=name>..</link>` spans can be tapped, as on the consent panel.
#pragma once

#include "platform/base/event.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

class LinkText : public Text, public PointerHandler {
public:
    using Text::Text;

    // With the link's name.
    Event<const std::string&> OnLinkTapped;

    bool YieldsToScrolling() const override { return true; }
    void OnPointerClick(const Pointer& pointer) override {
        const std::string link = LinkAt(pointer.position);
        if (!link.empty()) OnLinkTapped.Raise(link);
    }
};
