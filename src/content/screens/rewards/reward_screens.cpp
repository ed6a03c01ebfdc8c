/*
 * Puts the `AdManager` on a new root object with one dialog-tier canvas under it, and passes both
 * to the three builders, which share that canvas.
 */
#include "content/screens/rewards/reward_screens.h"

#include "content/screens/theme.h"
#include "frontend/adverts/ad_manager.h"
#include "platform/scene/spawn.h"

// Above the play dialogs, under the adverts themselves.
AdManager& AddRewardScreens() {
    Object& root = AddObject("AdManager");
    auto& ads = root.Add<AdManager>();
    Object& canvas = theme::AddCanvas(root, "RewardScreens", theme::Tier::Dialog);
    AddOfferDialogs(canvas, ads);
    AddAdvertBreak(canvas, ads);
    AddRatingPanel(canvas, ads);
    return ads;
}
