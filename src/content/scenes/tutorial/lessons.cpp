#include "content/scenes/tutorial/lessons.h"

#include <string>

#include "content/scenes/city/city_forms.h"
#include "content/scenes/tutorial/lesson_texts.h"
#include "content/scenes/tutorial/training_yard.h"
#include "content/screens/play/play_screens.h"
#include "content/screens/theme.h"
#include "content/screens/tutorial/tutorial_screens.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "platform/input/controls.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/kits/car/car_pedals.h"
#include "platform/scene/spawn.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/widget.h"

using namespace theme;

namespace {

// Asks for the next lesson once the player pushes the stick of its object far enough. It runs only while its
// lesson shows the stick.
class AnswersWhenPushed : public Component {
public:
    std::vector<std::string> axes;
    Ref<Tutorial> tutorial;

private:
    static constexpr float Far = .5f;
    void OnUpdate() override {
        for (const std::string& axis : axes) {
            const float reading = Controls::Axis(axis);
            if (reading > Far || reading < -Far) {
                tutorial->NextStepDelay();
                return;
            }
        }
    }
};

// What answers a lesson.
enum class Answer {
    // The step machine's own fire and look checks.
    Own,
    // A press of the lesson's control.
    Press,
    // The stick of the lesson, pushed.
    Push,
    // The form button: the change, and the next lesson half a second later.
    Form,
    // Either station button of the radio.
    Radio,
    // The attack's own event, heard by the tutorial or its callback handler.
    Event,
};

// Lessons whose attack is best seen throwing a car about; each brings a fresh one ahead of the hero and to
// its right.
constexpr int CarLessons[] = {16, 18, 22};
constexpr Vec3 FreshCarOffset{4, 0, 9};

struct Lesson {
    // The control that the arrow points at, and any it needs beside it.
    Ref<Object> control;
    std::vector<Ref<Object>> also;
    Answer answer;
    // Where the arrow points, when that is a part of the control.
    Ref<Object> pointedAt = {};
};

// The middle of the right half, where a swipe turns the camera; the look pad itself is unseen.
constexpr Place LookHintPlace{anchor::Right, {-380, 40}, {260, 80}};

Object& AddLookHint(Object& canvas) {
    Object& hint = AddPanel(canvas, "LookHint", LookHintPlace);
    // A drag that starts on the hint is a look, as the hint says.
    hint.Add<CanvasGroup>().BlocksTouches = false;
    Object& row = AddRow(hint, "Swipe", {anchor::Center, {}, {Fill, Fill}}, 8);
    AddIcon(row, "swipe", {.size = {44, 44}}, colors::White);
    AddCaption(row, "SwipeText", "Drag here to look");
    return hint;
}

Ref<Object> In(const PlayersData& record, std::string_view name) {
    return record.PlayerControles->Find(name);
}

Ref<Object> AttackButton(const PlayScreens& screens, std::string_view name) {
    return screens.attacks.Find(name)->Self();
}

Ref<Object> FormButton(const PlayScreens& screens, Players form) {
    const std::vector<FormChoice> choices = FanChoices();
    for (int i = 0; i < int(choices.size()); ++i)
        if (choices[i].form == form) return screens.formButtons[i]->Self();
    return {};
}

std::vector<Lesson> Lessons(const LessonParts& parts, Object& lookHint) {
    const PlayScreens& screens = parts.screens;
    const FormRecords& forms = parts.manager.PlayerData;
    const PlayersData& lirra = forms[int(Players::Lirra)];
    const PlayersData& car = forms[int(Players::Car)];
    const PlayersData& eagle = forms[int(Players::Eagel)];
    const PlayersData& jet = forms[int(Players::FlyingRobot)];
    const auto attack = [&](std::string_view name) {
        return Lesson{AttackButton(screens, name), {}, Answer::Event};
    };
    const auto form = [&](Players to) { return Lesson{FormButton(screens, to), {}, Answer::Form}; };
    return {
        {lookHint, {}, Answer::Own},
        {screens.robot.stick->Self(), {}, Answer::Push},
        {screens.robot.jump->Self(), {}, Answer::Press},
        {screens.robot.rope->Self(), {}, Answer::Press},
        {screens.robot.fire->Self(), {}, Answer::Own},
        attack("SuperKick"),
        attack("RodeSmash"),
        attack("ThunderAttack"),
        attack("LazerEye"),
        attack("FireThrow"),
        form(Players::Lirra),
        {In(lirra, "RunFast"), {In(lirra, "Horizontal")}, Answer::Press},
        {In(lirra, "Attack"), {}, Answer::Press},
        form(Players::Car),
        {In(car, car_pedals::Gas), {In(car, car_pedals::Left), In(car, car_pedals::Right)}, Answer::Press},
        {In(car, "Radio"), {}, Answer::Radio, In(car, "NextStation")},
        attack("SharkAttack"),
        attack("TornadoAttack"),
        attack("AttractionAttackInput"),
        form(Players::Eagel),
        {In(eagle, "I"), {In(eagle, "W"), In(eagle, "A"), In(eagle, "S"), In(eagle, "D")}, Answer::Press},
        {In(eagle, "FlyerFire"), {}, Answer::Press},
        attack("RunAttack"),
        attack("WeatherEffectInput"),
        attack("RunMizzileAttackInput"),
        form(Players::FlyingRobot),
        {In(jet, "Jump"), {}, Answer::Press},
        {In(jet, "MeeleButton"), {}, Answer::Press},
    };
}

void BindAnswer(const LessonParts& parts, const Lesson& lesson) {
    Tutorial& tutorial = parts.tutorial;
    Object& control = *lesson.control;
    switch (lesson.answer) {
        case Answer::Own:
        case Answer::Event:
        case Answer::Form: break;
        case Answer::Press:
            control.Get<TouchButton>()->OnPress.Bind(tutorial, &Tutorial::NextStepDelay);
            break;
        case Answer::Push: {
            auto& push = control.Add<AnswersWhenPushed>();
            push.axes = {"Horizontal", "Vertical"};
            push.tutorial = tutorial;
            break;
        }
        case Answer::Radio:
            for (const char* station : {"PreviousStation", "NextStation"})
                control.Find(station)->Get<Button>()->OnClick.Bind(tutorial,
                                                                   &Tutorial::ChangeMusicButtonClicked);
            break;
    }
}

// Shown with its lesson, it copies the parked car to a spot ahead of where the hero stands.
Ref<Object> FreshCar(const LessonParts& parts, int step) {
    if (!parts.parkedCar || std::ranges::find(CarLessons, step) == std::end(CarLessons)) return {};
    const Object& spot = *parts.yard.StepSpots[step];
    Object& spawner = AddHiddenObject("FreshCar" + std::to_string(step));
    Object& point = AddObject("FreshCarSpot" + std::to_string(step));
    point.SetPosition(spot.Position() + spot.Rotation() * FreshCarOffset);
    auto& spawn = spawner.Add<TutorialObjectSpawner>();
    spawn.TutorialObject = parts.parkedCar;
    spawn.TutorialSpawnerPoint = point;
    return spawner;
}

}  // namespace

std::vector<TutorialStep> BuildLessons(const LessonParts& parts) {
    Object& lookHint = AddLookHint(parts.canvas);
    const std::vector<Lesson> lessons = Lessons(parts, lookHint);
    const auto& texts = LessonTexts();
    std::vector<TutorialStep> steps;
    for (int step = 0; step < int(lessons.size()); ++step) {
        const Lesson& lesson = lessons[step];
        const LessonText& text = texts[step];
        TutorialStep& made = steps.emplace_back();
        made.TutorialHeadingTexts = text.heading;
        made.TutorialTexts = text.text;
        made.StepSound = text.voice;
        made.StepTime = text.stepTime;
        made.PlayerPositions = parts.yard.StepSpots[step];
        made.TutorialStepObjects.push_back(lesson.control);
        for (const Ref<Object>& other : lesson.also) made.TutorialStepObjects.push_back(other);
        Object& pointedAt = lesson.pointedAt ? *lesson.pointedAt : *lesson.control;
        made.TutorialStepObjects.push_back(AddLessonPointer(parts.canvas, Widget::Of(pointedAt)));
        if (const Ref<Object> car = FreshCar(parts, step)) made.TutorialStepObjects.push_back(car);
        for (const Ref<Object>& shown : made.TutorialStepObjects) shown->Hide();
        BindAnswer(parts, lesson);
    }
    return steps;
}
