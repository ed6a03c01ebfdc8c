// The whole game set for a fight in the street where play begins: the robot cannot be hurt, and a player's
// hands for its attacks: a spot on the crosshair's line, and the attacks' buttons, found in their fan.
#pragma once

#include "combat/aim/aim_lock_controller.h"
#include "gameplay/manager/game_manager.h"
#include "support/game_test.h"

class FightTest : public GameTest {
protected:
    // What a gun takes to come up to the eye and settle its crosshair.
    static constexpr std::chrono::duration<double> AimSettles = .6s;

    // Where the crosshair's line passes some metres ahead of the robot, and which way along the street that
    // is.
    struct Spot {
        Vec3 place;
        Vec3 ahead;
    };

    void LaunchFight(IVec2 size = {1280, 720}) {
        Launch({.size = size, .scene = "GamePlayMain"});
        GameManager::Instance->PlayerInvincible = true;
        HoldCalls();
        Wait(1s);
        robot = FindHeroModel();
    }

    Spot OnTheCrosshairLine(float metres) const {
        const Ray aim = AimLockController::instance->GetRayFromPlayerCamera();
        Vec3 ahead = aim.direction;
        ahead.y = 0;
        ahead = Normalized(ahead);
        Vec3 place = aim.origin + ahead * (Dot(robot->Position() - aim.origin, ahead) + metres);
        place.y = robot->Position().y;
        return {place, ahead};
    }

    // Opens the attacks' fan first when the button is in it and it is shut. Answers where it was pressed.
    Vec2 PressAttack(const char* button) {
        if (!Touchable(button)) Tap("Attacks");
        const Vec2 point = Touchable(button).value();
        game->Touch(AttackFinger, TouchPhase::Down, point);
        game->Step();
        return point;
    }

    void LetGo(Vec2 point) {
        game->Touch(AttackFinger, TouchPhase::Up, point);
        game->Step();
    }

    Ref<Object> robot;

private:
    // The stick keeps the first.
    static constexpr int AttackFinger = 1;
};
