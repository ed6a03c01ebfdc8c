// The yard's screens on an empty scene, over the city's thumb controls with both of their fans.
#pragma once

#include "content/scenes/city/city_forms.h"
#include "content/screens/play/animal_controls.h"
#include "content/screens/play/attack_fan.h"
#include "content/screens/play/car_controls.h"
#include "content/screens/play/flyer_controls.h"
#include "content/screens/play/form_fan.h"
#include "content/screens/play/jet_robot_controls.h"
#include "content/screens/play/play_screens.h"
#include "content/screens/theme.h"
#include "content/screens/tutorial/tutorial_screens.h"
#include "platform/input/on_screen/on_screen_control.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets.h"
#include "support/picture_test.h"

class YardFixture : public PictureTest {
protected:
    YardFixture() {
        AddFormFan(controls, FanChoices(), play);
        attacks = AddAttackFan(*robot.root, *play.formSwitcher);
        screens = AddTutorialScreens(canvas);
        screens.startWindow->Hide();
        // The other forms that the lessons teach, each with its own controls, hidden as the city keeps them.
        otherForms = {AddAnimalControls(controls, "LirraControls", {.attack = "Horns"}).root,
                      AddCarControls(controls, "CarControls", true).root,
                      AddFlyerControls(AddWidget(controls, "EagleControls").Self(), "flare", "Darts").root,
                      AddJetRobotControls(controls, *play.formSwitcher).root};
        for (const Ref<Object>& form : otherForms) form->Hide();
    }

    // What a finger could reach now, but not the look pad, which lies under it all.
    static std::vector<Ref<Object>> Touchables() {
        std::vector<Ref<Object>> found;
        const auto keep = [&](Object& object) {
            if (object.Name() == "Mouse X" || !Widgets::CanTouch(object)) return;
            if (std::ranges::find(found, Ref<Object>(object)) == found.end()) found.push_back(object);
        };
        for (Object* root : RootObjects()) {
            for (const auto& control : root->GetAllInTree<Control>()) keep(control->Self());
            for (const auto& control : root->GetAllInTree<OnScreenControl>()) keep(control->Self());
        }
        return found;
    }

    // Every touchable thing is large, on the screen and apart from the others, and every shown panel of the
    // lessons is on the screen and off them all, unless a window covers them.
    void ExpectRoomyAndApart(const std::string& state, bool inAWindow = false) {
        const Rect screen{{0, 0}, Vec2(Screen::Size())};
        const float least = theme::TouchSize * Canvas::ScreenFrame().Scale() - 0.5f;
        const std::vector<Ref<Object>> touchables = Touchables();
        std::vector<std::pair<std::string, Rect>> taken;
        for (const Ref<Object>& object : touchables) {
            const Rect rect = Widget::Of(*object).ScreenRect();
            SCOPED_TRACE(fmt::format("{} while {} at {} wide", object->Path(), state, Screen::Size().x));
            EXPECT_GE(std::min(rect.Size().x, rect.Size().y), least);
            EXPECT_EQ(screen.Overlap(rect), rect) << "cut off";
            for (const auto& [path, other] : taken) EXPECT_TRUE(other.Overlap(rect).IsEmpty()) << path;
            taken.emplace_back(object->Path(), rect);
        }
        if (inAWindow) return;
        for (const Ref<Object>& panel : {screens.box, screens.progress->Self().Parent()->Parent(),
                                         screens.hintWindow, screens.timerBg}) {
            if (!panel->IsActive()) continue;
            const Rect rect = Widget::Of(*panel).ScreenRect();
            SCOPED_TRACE(fmt::format("{} while {} at {} wide", panel->Path(), state, Screen::Size().x));
            EXPECT_EQ(screen.Overlap(rect), rect) << "cut off";
            for (const auto& [path, other] : taken) EXPECT_TRUE(other.Overlap(rect).IsEmpty()) << path;
            taken.emplace_back(panel->Path(), rect);
        }
    }

    void ShowALesson() {
        screens.heading->SetText("Ground smash");
        screens.text->SetText("Tap Smash, or press 2, to smash the ground.");
        screens.progress->SetValue(0.4f);
        screens.percentage->SetText("40%");
        screens.stars[0]->Show();
        screens.stars[1]->Show();
        screens.hintText->SetText("Walk into the gold ring to take the coins.");
        screens.hintWindow->Show();
        screens.box->Show();
    }

    Object& controls = theme::AddCanvas("Controls", theme::Tier::Controls);
    RobotControls robot = AddRobotControls(controls);
    PlayScreens play;
    AttackFan attacks;
    std::vector<Ref<Object>> otherForms;
    Object& canvas = theme::AddCanvas("YardScreens", theme::Tier::Screen);
    TutorialScreens screens;
};
