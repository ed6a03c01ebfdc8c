// A crate that flies off when the robot runs into it, and pays the first time.
#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

class SampleCrate : public Component {
public:
    static constexpr int Reward = 25;

    Event<> OnBumped;
    Event<> OnPaid;

private:
    void OnCollisionEnter(const Collision& collision) override;

    bool paid = false;
};
