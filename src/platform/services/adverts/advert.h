// One advert of any format, from its request to its end. `Adverts::Load` makes it for the advert kinds, and
// the network reports on it. Letting go of the handle does not take it off the screen.
#pragma once

#include <memory>
#include <string>

#include "platform/base/event.h"

enum class AdvertFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner };
// `Smart` and `Adaptive` are strips, as wide as the network sees fit.
enum class AdvertSize { Smart, Adaptive, MediumRectangle };
enum class AdvertPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

struct AdvertRequest {
    AdvertFormat format = AdvertFormat::Interstitial;
    std::string unit;
    // For a banner.
    AdvertSize size = AdvertSize::Smart;
    AdvertPosition position = AdvertPosition::Top;

    bool FillsScreen() const { return format != AdvertFormat::Banner; }
    bool Rewards() const {
        return format == AdvertFormat::Rewarded || format == AdvertFormat::RewardedInterstitial;
    }
};

class Advert : public std::enable_shared_from_this<Advert> {
public:
    enum class News { Loaded, Failed, Rewarded, Closed };

    explicit Advert(AdvertRequest request) : Request(std::move(request)) {}

    const AdvertRequest Request;

    Event<> OnLoaded;
    Event<> OnFailed;
    Event<> OnRewarded;
    // By the player.
    Event<> OnClosed;
    // For the network: `Destroy` was called.
    Event<> OnDestroyed;

    // It could be shown now, as one that has been closed can be again.
    bool IsLoaded() const { return state == State::Loaded; }
    bool IsShowing() const { return state == State::Showing; }

    // False when it is not loaded, or the network will not show it now.
    bool Show();
    // Takes it off the screen, or ends its load. Nothing more is heard of it.
    void Destroy();

    // For the network. The news takes effect, and its event is raised, at the start of the next frame.
    void Report(News news);

private:
    enum class State { Loading, Loaded, Showing, Ended };

    void Hear(News news);

    State state = State::Loading;
};

using AdvertPtr = std::shared_ptr<Advert>;
