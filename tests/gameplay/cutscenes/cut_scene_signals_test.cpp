/*
 * Checks the signal receiver that switches items and the interface around a cutscene, and the
 * transition that acts when it is switched off. The receiver has to be played once before it can
 * switch the interface, because that is when it finds and remembers it. The transition works on
 * the city's manager, so its tests need the city fixture.
 */
#include "gameplay/cutscenes/cut_scene_signals.h"

#include "gameplay/manager/city_fixture.h"
#include "platform/scene/object.h"
#include "support/platform_test.h"

namespace {

class CutSceneSignals : public PlatformTest {
protected:
    CutSceneSignals() {
        receiver.EnableItems = {AddObject("Door"), AddObject("Crate")};
        // The tag is what lets a play find this object; the name plays no part in the receiver's
        // search.
        interface->SetTag("UI");
    }

    EnableItemsAfterCutScene& receiver = AddObject("Receiver").Add<EnableItemsAfterCutScene>();
    Ref<Object> interface = AddObject("Interface");
};

TEST_F(CutSceneSignals, TheInterfaceIsSwitchedOnceAPlayHasFoundItAndComesBackAfterBeingHidden) {
    receiver.disableUI(false);
    EXPECT_TRUE(interface->IsShown()) << "nothing remembered before the first play";

    receiver.play(false);
    for (const Ref<Object>& item : receiver.EnableItems) EXPECT_FALSE(item->IsShown());
    EXPECT_EQ(receiver.obj, interface);
    receiver.disableUI(false);
    EXPECT_FALSE(interface->IsShown());

    receiver.play(true);
    for (const Ref<Object>& item : receiver.EnableItems) EXPECT_TRUE(item->IsShown());
    receiver.disableUI(true);
    EXPECT_TRUE(interface->IsShown()) << "the interface hidden before this play is still remembered";
}

class Transition : public CityTest {};

TEST_F(Transition, SwitchedOffItShowsTheFocalPointAndHidesTheCitysInterface) {
    Begin();
    Object& owner = AddObject("Transition");
    auto& transition = owner.Add<EnableTransition>();
    Object& focus = AddObject("Focus");
    // Hidden beforehand, so that finding it shown can be put down to the transition.
    focus.SetActive(false);
    transition.CamFocalPoint = focus;
    // Lets the component start before it is disabled, as it would in a running scene.
    Step();
    transition.Disable();
    EXPECT_TRUE(focus.IsShown());
    EXPECT_FALSE(Manager().UserInterface->IsShown());
    EXPECT_FALSE(Manager().MapCanvas->IsShown());

    // Without a focal point it still hides the interface.
    Manager().UserInterface->Show();
    auto& bare = AddObject("Bare").Add<EnableTransition>();
    Step();
    bare.Disable();
    EXPECT_FALSE(Manager().UserInterface->IsShown());
}

}  // namespace
