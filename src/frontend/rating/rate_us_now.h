// The rating panel that may follow a quest's advert pause. A tap on a star lights the stars up to it and ends
// the quest; two seconds later the store's review is asked for, and once the store has agreed the panel is
// never offered again. It lives beside the panel, not on it, since it goes on after hiding it.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/services/review/review.h"

class RateUsNow : public Component {
public:
    static constexpr int StarCount = 5;
    // Game seconds between the tap and the store's review.
    static constexpr float ReviewDelay = 2;

    std::optional<ReviewManager> _reviewManager;
    std::optional<ReviewInfo> _playReviewInfo;
    // Lit, from one star to five.
    std::vector<Ref<Object>> Stars;
    // True only while the stars are being lit.
    bool offstars = false;
    Ref<Object> CloseStarPanel;

    // A star, 1 to 5.
    void InAppReviewRequest(int star);
    // The store's review now, without the stars.
    void ShowGoogleReviewPanal() { StartRoutine(RequestReview()); }
    void close();
    void delay() { StartRoutine(RequestReview()); }
    void OpenCloseReview(int /*unused*/) {}

private:
    Routine RequestReview();
};
