// A player who knows nothing and tries everything: from one seed it touches what can be touched (mostly the
// buttons that lead on), taps anywhere, strokes, holds and spams keys, drags, and waits. After every burst it
// checks what must hold whatever a player does: nothing logged as an error, the hero in the world, and never
// a screen with time stopped or nothing to touch for longer than a player would put up with. The seed and the
// last actions are kept, so that a failure can be played again from its seed.
//
//     Monkey monkey(*game, seed);
//     EXPECT_EQ(monkey.Play(3600), "") << monkey.Story();
#pragma once

#include <cmath>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/city/city_plan.h"
#include "content/scenes/tutorial/training_yard_plan.h"
#include "core/loading/game_scene.h"
#include "core/tags.h"
#include "platform/base/time.h"
#include "platform/render/screen.h"
#include "platform/scene/find.h"
#include "playtest/driver.h"

class Monkey {
public:
    // Time stopped with nothing to touch: a panel that forgot its buttons, or one that did not give time
    // back.
    static constexpr int FrozenFrames = 3 * Driver::FramesPerSecond;
    // Nothing to touch at all. Cut scenes and the splash run on their own, the longest for some 22 seconds.
    static constexpr int BlankFrames = 30 * Driver::FramesPerSecond;
    static constexpr size_t Remembered = 80;

    Monkey(Driver& game, uint64_t seed) : game(game), seed(seed), random(seed) {}

    // Plays for about `frames` frames (the last burst may run over). Empty while all is well, else what
    // went wrong.
    std::string Play(int frames) {
        const int64_t end = played + frames;
        while (played < end && failure.empty()) Burst();
        return failure;
    }

    // The seed, where the game was, and the last actions: enough to find the failure again.
    std::string Story() const {
        std::string story = fmt::format("monkey seed {}, {} frames played, in {}; by scene:", seed, played,
                                        Scenes::CurrentName());
        for (const auto& [scene, frames] : framesIn) story += fmt::format(" {} {}", scene, frames);
        story += fmt::format("; at most {:.1f} s with nothing to touch\n",
                             double(longestBlank) / Driver::FramesPerSecond);
        for (const std::string& action : actions) story += "  " + action + "\n";
        if (failure.empty()) return story;
        story += fmt::format("time scale {}; on screen:\n", Time::Scale());
        for (const Driver::SeenWidget& widget : game.SeenWidgets())
            story += fmt::format("  {}{} \"{}\"\n", widget.touchable ? "* " : "", widget.path, widget.text);
        return story;
    }

private:
    struct Target {
        std::string name;
        Vec2 point;
    };

    // The keys that the game answers: walking, jumping, sprinting, the rope, firing, the forms, the panels.
    static const std::vector<std::string>& Keys() {
        static const std::vector<std::string> keys{
            "W",        "A",           "S",         "D", "Up", "Down", "Left", "Right",
            "Space",    "Left Shift",  "E",         "Q", "R",  "F",    "G",    "H",
            "T",        "C",           "V",         "X", "Z",  "Y",    "U",    "I",
            "J",        "K",           "L",         "N", "M",  "B",    "P",    "Tab",
            "Escape",   "Return",      "Backspace", "1", "2",  "3",    "4",    "5",
            "6",        "7",           "8",         "9", "0",  "-",    "=",    "Joypad A",
            "Joypad B", "Joypad Start"};
        return keys;
    }

    // Buttons that take a player on through the game rather than round in circles.
    static bool LeadsOn(const std::string& path) {
        static const std::vector<std::string> words{
            "Play",  "Next", "OpenWorld", "Continue", "Close",  "Skip",  "Accept", "Yes",
            "Start", "Shop", "Mission",   "Pause",    "Resume", "Claim", "Ok",     "Back"};
        return std::ranges::any_of(
            words, [&](const std::string& word) { return path.find(word) != std::string::npos; });
    }

    template <class Number>
    Number Between(Number low, Number high) {
        if constexpr (std::is_integral_v<Number>)
            return std::uniform_int_distribution<Number>(low, high)(random);
        else
            return std::uniform_real_distribution<Number>(low, high)(random);
    }
    bool Chance(double odds) { return std::bernoulli_distribution(odds)(random); }

    std::vector<Target> Touchables() const {
        std::vector<Target> targets;
        for (const Driver::SeenWidget& widget : game.SeenWidgets()) {
            if (widget.touchable) targets.push_back({widget.path, widget.center});
        }
        return targets;
    }

    // Most often one of the buttons that lead on, when there are any.
    std::optional<Target> PickTouchable() {
        const std::vector<Target> targets = Touchables();
        if (targets.empty()) return {};
        std::vector<double> weights;
        for (const Target& target : targets) weights.push_back(LeadsOn(target.name) ? 4 : 1);
        return targets[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random)];
    }

    Target AnyPoint() {
        const Vec2 size(Screen::Size());
        return {"a point", {Between(0.f, size.x - 1), Between(0.f, size.y - 1)}};
    }

    void Note(const std::string& action) {
        actions.push_back(fmt::format("{:>7} {}: {}", played, Scenes::CurrentName(), action));
        if (actions.size() > Remembered) actions.pop_front();
    }

    void Burst() {
        const double roll = Between(0.0, 1.0);
        if (roll < .45)
            Tap(PickTouchable().value_or(AnyPoint()));
        else if (roll < .52)
            Tap(AnyPoint());
        else if (roll < .60)
            Drag(PickTouchable().value_or(AnyPoint()));
        else if (roll < .74)
            Stroke(Keys()[Between<size_t>(0, Keys().size() - 1)]);
        else if (roll < .84)
            Walk();
        else if (roll < .88)
            Spam();
        else if (roll < .92)
            TapTwice();
        else if (roll < .95)
            TapEverything();
        else
            Rest(Between(60, 600));
        Rest(Between(0, 40));
    }

    void Tap(const Target& target) {
        Note(fmt::format("tap {} at {:.0f},{:.0f}", target.name, target.point.x, target.point.y));
        game.Touch(0, TouchPhase::Down, target.point);
        Rest(Between(1, 8));
        game.Touch(0, TouchPhase::Up, target.point);
        Rest(1);
    }

    // A second tap before the first has been answered: a new scene asked for while the last one loads.
    void TapTwice() {
        const auto target = PickTouchable();
        if (!target) return;
        Note("twice " + target->name);
        for (int time = 0; time < 2; ++time) {
            game.Touch(0, TouchPhase::Down, target->point);
            Rest(1);
            game.Touch(0, TouchPhase::Up, target->point);
            Rest(Between(0, 3));
        }
    }

    void TapEverything() {
        Note("tap everything");
        for (const Target& target : Touchables()) {
            game.Touch(0, TouchPhase::Down, target.point);
            Rest(1);
            game.Touch(0, TouchPhase::Up, target.point);
            Rest(1);
        }
    }

    // Holds a finger down and wanders with it, as on the stick, the camera's pad or a slider.
    void Drag(const Target& target) {
        const Vec2 way{Between(-300.f, 300.f), Between(-300.f, 300.f)};
        const int frames = Between(5, 120);
        Note(fmt::format("drag {} by {:.0f},{:.0f} over {} frames", target.name, way.x, way.y, frames));
        const int finger = Between(0, 1);
        game.Touch(finger, TouchPhase::Down, target.point);
        for (int frame = 1; frame <= frames; ++frame) {
            game.Touch(finger, TouchPhase::Move, target.point + way * (float(frame) / float(frames)));
            Rest(1);
        }
        game.Touch(finger, TouchPhase::Up, target.point + way);
        Rest(1);
    }

    void Stroke(const std::string& name) {
        const int held = Chance(.8) ? Between(1, 6) : Between(20, 120);
        Note(fmt::format("key {} for {} frames", name, held));
        game.Key(name.c_str(), true);
        Rest(held);
        game.Key(name.c_str(), false);
        Rest(1);
    }

    // Runs a while, perhaps sprinting, jumping or touching something on the way.
    void Walk() {
        const std::string way = std::vector<std::string>{"W", "W", "A", "D", "S"}[Between(0, 4)];
        const bool sprint = Chance(.5);
        const int frames = Between(30, 240);
        Note(fmt::format("walk {}{} for {} frames", way, sprint ? " sprinting" : "", frames));
        game.Key(way.c_str(), true);
        if (sprint) game.Key("Left Shift", true);
        for (int done = 0; done < frames; done += 10) {
            if (Chance(.1)) game.Key("Space", true);
            if (Chance(.05)) {
                if (const auto target = PickTouchable()) {
                    game.Touch(1, TouchPhase::Down, target->point);
                    Rest(2);
                    game.Touch(1, TouchPhase::Up, target->point);
                }
            }
            Rest(10);
            game.Key("Space", false);
        }
        game.Key(way.c_str(), false);
        if (sprint) game.Key("Left Shift", false);
        Rest(1);
    }

    // The same thing again and again, faster than anyone should.
    void Spam() {
        if (Chance(.5)) {
            Note("escape spam");
            for (int time = 0; time < 8; ++time) {
                game.Key("Escape", true);
                Rest(1);
                game.Key("Escape", false);
                Rest(Between(0, 4));
            }
        } else {
            Note("form spam");
            for (int time = 0; time < 10; ++time) {
                const std::string key = std::to_string(Between(0, 9));
                game.Key(key.c_str(), true);
                Rest(1);
                game.Key(key.c_str(), false);
                Rest(Between(0, 6));
            }
        }
    }

    void Rest(int frames) {
        for (int frame = 0; frame < frames && failure.empty(); ++frame) {
            game.Step();
            ++played;
            ++framesIn[Scenes::CurrentName()];
            if (played % CheckEvery == 0) Check();
        }
    }

    static constexpr int CheckEvery = 6;

    void Check() {
        if (game.ErrorCount() > 0) return Fail("an error was logged");
        CheckHero();
        NoteChanges();
        const bool nothingToTouch = Touchables().empty();
        frozen = nothingToTouch && Time::Scale() == 0 ? frozen + CheckEvery : 0;
        blank = nothingToTouch ? blank + CheckEvery : 0;
        longestBlank = std::max(longestBlank, blank);
        if (frozen > FrozenFrames) Fail("time has stopped with nothing to touch");
        if (blank > BlankFrames) Fail("nothing has been touchable for too long");
    }

    // What came up or went away, and time's changes of pace, so that the story shows how a screen was
    // reached.
    void NoteChanges() {
        std::set<std::string> panels;
        for (const Driver::SeenWidget& widget : game.SeenWidgets()) {
            size_t end = 0;
            for (int depth = 0; depth < 3 && end != std::string::npos; ++depth)
                end = widget.path.find('/', end + 1);
            panels.insert(widget.path.substr(0, end));
        }
        std::string change;
        for (const std::string& panel : panels)
            if (!shown.contains(panel)) change += " +" + panel;
        for (const std::string& panel : shown)
            if (!panels.contains(panel)) change += " -" + panel;
        if (Time::Scale() != timeScale) change += fmt::format(" time x{}", Time::Scale());
        if (!change.empty()) Note("shows" + change);
        shown = std::move(panels);
        timeScale = Time::Scale();
    }

    void CheckHero() {
        const std::string scene = Scenes::CurrentName();
        if (scene == scene_names::GamePlayMain)
            CheckHeroWithin(city::ShoreLine, city::Ceiling);
        else if (scene == scene_names::TutorialScene)
            CheckHeroWithin(yard::Half, yard::Ceiling);
        else if (scene == scene_names::SecretMode)
            CheckHeroWithin(100, 20);
    }

    // Some leeway over the walls and the ceiling: a rope's swing or a jump's top may pass them for a moment.
    void CheckHeroWithin(float half, float ceiling) {
        const std::optional<HeroStatus> hero = Hero();
        if (!hero) return;
        const Vec3 at = hero->position;
        const std::string where =
            fmt::format("the hero ({}) at {:.1f},{:.1f},{:.1f}", hero->form, at.x, at.y, at.z);
        if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z))
            return Fail(where + " is nowhere");
        if (at.y < -3) return Fail(where + " is under the ground");
        if (at.y > ceiling + 30) return Fail(where + " is above the sky");
        if (std::abs(at.x) > half + 10 || std::abs(at.z) > half + 10)
            return Fail(where + " has left the world");
    }

    // The city's and the yard's hero, or else the night street's.
    static std::optional<HeroStatus> Hero() {
        if (auto hero = FindHero()) return hero;
        if (const Ref<Object> hero = FindWithTag(tags::Player))
            return HeroStatus{"street", hero->Position(), 0, 0};
        return {};
    }

    void Fail(const std::string& what) {
        if (failure.empty()) failure = what;
    }

    Driver& game;
    uint64_t seed;
    std::mt19937_64 random;
    int64_t played = 0;
    int frozen = 0, blank = 0, longestBlank = 0;
    std::set<std::string> shown;
    std::map<std::string, int64_t> framesIn;
    float timeScale = 1;
    std::deque<std::string> actions;
    std::string failure;
};
