// The advert service as content builds it, and a purse for it to pay into.
#pragma once

#include "content/services/adverts.h"
#include "core/remote/morvane_data_manager.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "frontend/adverts/app_open.h"
#include "frontend/adverts/banner_ad.h"
#include "frontend/adverts/interstitial.h"
#include "frontend/adverts/rewarded.h"
#include "frontend/adverts/rewarded_inter_panel.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets.h"
#include "support/platform_test.h"

// Counts calls, not coins, so a reward paid twice can be told from one paid once.
struct Purse : Component {
    int payments = 0;
    void Pay() { ++payments; }
};

class AdvertsTest : public PlatformTest {
protected:
    void Build() {
        AddObject("Adverts", BuildAdverts);
        purse = AddObject("Purse").Add<Purse>();
    }

    // The kinds load in stages after initialize, and the facade offers nothing before the last
    // one; the second waits them out.
    void Start() {
        Ads().initialize(true);
        Wait(1s);
    }

    static AdsManagerWrapper& Ads() { return *AdsManagerWrapper::Instance; }
    // Needs Build to have run, since it binds to the purse made there.
    Completion Payment() { return {*purse, &Purse::Pay}; }

    void ComeBackFromTheBackground() {
        runtime->SetPaused(true);
        runtime->SetPaused(false);
    }

    // The topmost visible widget whose path ends in `name`.
    static std::optional<ListedWidget> Seen(const std::string& name) {
        std::optional<ListedWidget> found;
        for (const ListedWidget& widget : Widgets::List()) {
            // A later match replaces an earlier one, so the widget listed last wins.
            if (widget.path.ends_with("/" + name)) found = widget;
        }
        return found;
    }

    // Takes one frame.
    void Tap(const std::string& name) {
        // value() throws when no such widget is visible, so a missing button fails the test and is
        // not passed over. Whether the widget is touchable is not checked.
        const Vec2 point = Seen(name).value().screenRect.Center();
        input_queue::AddTouch(0, TouchPhase::Down, point);
        input_queue::AddTouch(0, TouchPhase::Up, point);
        Step();
    }

    Ref<Purse> purse;
};
