// A button that asks for the store's review straight away, with no panel, flag or report.
#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/services/review/review.h"

class RateUsManager : public Component {
public:
    std::optional<ReviewManager> _reviewManager;
    std::optional<ReviewInfo> _playReviewInfo;

    void GiveReviwe_fun() { StartRoutine(Review()); }

private:
    Routine Review();
};
