// The hero on the menu's stage, which answers a tap: one of its happy moves, with a burst of sparks, and
// then back to standing. A car only stands.
//
//     robot.Add<MainMenuRobotInteraction>().Animation = {"Wave", "Flex", "Spin"};
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

class Animator;

class MainMenuRobotInteraction : public Component {
public:
    // The animator's states, and the burst that goes with each.
    std::vector<std::string> Animation;
    std::vector<Ref<Object>> particles;
    bool isIdle = true;
    Ref<Animator> animator;
    // Only jumps, at any time.
    bool isbot = false;
    bool isMusleCar = false;

    // Animation events that need nothing.
    void DoJump() {}
    void Smash() {}

private:
    void OnTap() override;
    void ShowParticles();
    void BackToIdle();

    int playing = 0;
};
