/*
 * Fires events on the static bus and collects what the listeners hear in one string, whose order
 * shows who heard what and when.
 */
#include "core/events/event_manager.h"

#include "support/platform_test.h"

namespace {

using Bus = Zorvik::EventManager;
using EventBus = PlatformTest;

TEST_F(EventBus, AListenerHearsAcrossScenesUntilItIsGone) {
    Restart({.scenes = {{{"Street"}, [] {}}}});
    Object& lasting = AddObject("Lasting");
    KeepAcrossScenes(lasting);
    std::string heard;
    Bus::showHideWeaponEvent.Add(lasting, [&](bool show) { heard += show ? "shown " : "hidden "; });
    Bus::showHideWeaponEvent.Add(AddObject("Passing"), [&] { heard += "passing "; });

    Bus::DoFireShowHideWeapon(false);
    Scenes::Load("Street");
    Step();
    Bus::DoFireShowHideWeapon(true);
    Bus::DoFireEquipWeapon(nullptr);
    // Ends even the object kept across scenes, so the event after it must add nothing.
    Restart();
    Bus::DoFireShowHideWeapon(true);
    EXPECT_EQ(heard, "hidden passing shown ");
}

}  // namespace
