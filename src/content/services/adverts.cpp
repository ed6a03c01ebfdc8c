/*
 * Puts the advert facade on the given object and hangs one child under it for each advert slot,
 * with two slots for interstitials and two for banners. The facade's references are filled first,
 * and only then is it handed to the advert screens.
 */
#include "content/services/adverts.h"

#include "content/screens/adverts/advert_screens.h"
#include "content/screens/adverts/house_cards.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "frontend/adverts/app_open.h"
#include "frontend/adverts/banner_ad.h"
#include "frontend/adverts/interstitial.h"
#include "frontend/adverts/rewarded.h"
#include "platform/scene/object.h"

namespace {

// Its units are named for it, and run from the best paid to the surest to fill.
template <class Kind, class... Args>
Kind& AddKind(Object& parent, const std::string& name, Args... args) {
    Kind& kind = parent.AddChild(name).Add<Kind>(args...);
    // For "Banner" this gives "Banner/high", "Banner/medium" and "Banner/any", in that order.
    kind.AdUnitID = {name + "/high", name + "/medium", name + "/any"};
    return kind;
}

// The first name goes to the child object and its units, the second to the banner's own
// constructor.
BannerAd& AddBanner(Object& parent, const std::string& name) { return AddKind<BannerAd>(parent, name, name); }

}  // namespace

void BuildAdverts(Object& object) {
    auto& ads = object.Add<AdsManagerWrapper>();
    ads._inter = AddKind<Interstitial>(object, "Interstitial");
    ads._cp = AddKind<Interstitial>(object, "SecondInterstitial");
    ads._rewarded = AddKind<Rewarded>(object, "Rewarded");
    ads._rewardInter = AddKind<RewardedInterstitial>(object, "RewardedInterstitial");
    ads._appOpen = AddKind<AppOpen>(object, "AppOpen");
    ads._banner = AddBanner(object, "Banner");
    ads._rectBanner = AddBanner(object, "RectBanner");
    // The second interstitial and both banners are left out here and keep the `Active` that their
    // types start with.
    ads._inter->Active = ads._rewarded->Active = ads._rewardInter->Active = ads._appOpen->Active = true;

    AddAdvertScreens(ads);
    object.AddChild("House").Add<HouseStudio>(DressHouseCard);
}
