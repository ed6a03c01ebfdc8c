// The gun carousel stops at its ends rather than going round.
#include "frontend/carousels/gun_inventory.h"

#include "frontend/carousels/carousel_stats.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "support/platform_test.h"

namespace {

class GunCarousel : public PlatformTest {
protected:
    // The guns, stats and label are all in place before the window is shown, so the carousel
    // starts up on full lists. The number of guns and of stats must match, since one index serves
    // both.
    GunInventory& Build(int guns) {
        Object& window = AddHiddenObject("Window");
        auto& inventory = window.Add<GunInventory>();
        for (int i = 0; i < guns; ++i) {
            inventory.Guns.push_back(AddHiddenObject("Gun"));
            auto& stats = window.AddChild("Stats").Add<GunStats>();
            stats.Name = "Gun " + std::to_string(i);
            inventory.GunsData.push_back(stats);
        }
        inventory.GunNameText = AddWidget(window, "Name").Self().Add<Text>("");
        window.Show();
        Step();
        return inventory;
    }
};

TEST_F(GunCarousel, StopsAtEitherEndAndResetsToTheFirst) {
    GunInventory& inventory = Build(3);
    EXPECT_TRUE(inventory.Guns[0]->IsShown());
    EXPECT_EQ(inventory.GunNameText->GetText(), "Gun 0");

    inventory.PreviousItem();
    EXPECT_EQ(inventory.CurrentIndex, 0);
    // With three guns the index goes 1, 2, 2, 2. A carousel that went round would end the fourth
    // step on 1, so the check for 2 tells the two apart.
    for (int i = 0; i < 4; ++i) inventory.NextItem();
    EXPECT_EQ(inventory.CurrentIndex, 2);
    EXPECT_EQ(inventory.GunNameText->GetText(), "Gun 2");
    EXPECT_FALSE(inventory.Guns[1]->IsShown());
    EXPECT_TRUE(inventory.Guns[2]->IsShown());

    // The index alone is not enough: the last gun must be hidden as the first comes back.
    inventory.ResetList();
    EXPECT_EQ(inventory.CurrentIndex, 0);
    EXPECT_TRUE(inventory.Guns[0]->IsShown());
    EXPECT_FALSE(inventory.Guns[2]->IsShown());
}

}  // namespace
