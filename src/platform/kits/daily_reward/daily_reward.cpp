/*
 * Derives the state of the daily prizes from two stored settings, the day of the last claim and
 * the streak, compared with today's day number. Claim writes both, and Refresh shows the result on
 * the cards and button. Nothing about the streak is kept in the object, so each question reads the
 * settings again.
 */
#include "platform/kits/daily_reward/daily_reward.h"

#include <algorithm>

#include "platform/kits/daily_reward/calendar.h"
#include "platform/scene/object.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"

namespace {

enum class Standing { FirstEver, ClaimedToday, NextDay, Missed, ClockBehind };

// After a claim on day 100, day 101 is NextDay, 102 is Missed and 99 is ClockBehind, which blocks
// claims until the calendar passes day 100.
Standing StandingToday() {
    if (!Settings::Has(DailyRewards::LastClaimKey)) return Standing::FirstEver;
    const int last = Settings::GetInt(DailyRewards::LastClaimKey);
    const int today = calendar::Today();
    if (today == last) return Standing::ClaimedToday;
    if (today == last + 1) return Standing::NextDay;
    return today > last ? Standing::Missed : Standing::ClockBehind;
}

int Streak() { return std::clamp(Settings::GetInt(DailyRewards::StreakKey), 0, DailyRewards::Days); }

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

bool DailyRewards::CanClaim() const {
    const Standing standing = StandingToday();
    return standing != Standing::ClaimedToday && standing != Standing::ClockBehind;
}

// A missed day only counts as 0 here; the stored streak stays until the next claim overwrites it
// with 1.
int DailyRewards::ClaimedDays() const {
    switch (StandingToday()) {
        case Standing::FirstEver:
        case Standing::Missed: return 0;
        // A finished week starts afresh.
        case Standing::NextDay: return Streak() % Days;
        case Standing::ClaimedToday:
        case Standing::ClockBehind: return Streak();
    }
    return 0;
}

const DailyPrize& DailyRewards::Prize(int day) const {
    static const DailyPrize none;
    return day >= 1 && day <= static_cast<int>(Prizes.size()) ? Prizes[day - 1] : none;
}

void DailyRewards::Claim() {
    if (!CanClaim()) return;
    // Must be worked out before the settings are written, since afterwards today counts as
    // claimed.
    const int day = ClaimedDays() + 1;
    Settings::SetInt(LastClaimKey, calendar::Today());
    Settings::SetInt(StreakKey, day);
    Refresh();
    OnClaim.Raise(day);
}

void DailyRewards::Open() {
    SetShown(Canvas, true);
    Refresh();
}

void DailyRewards::Close() { SetShown(Canvas, false); }

void DailyRewards::Refresh() {
    const bool claimable = CanClaim();
    const int claimed = ClaimedDays();
    for (int i = 0; i < static_cast<int>(Cards.size()); ++i) {
        SetShown(Cards[i].claimed, i < claimed);
        // With two days claimed, cards 0 and 1 are ticked and card 2 is today's.
        SetShown(Cards[i].today, claimable && i == claimed);
    }
    if (ClaimButton) ClaimButton->Self().SetActive(claimable);
    SetShown(ComeBackTomorrow, !claimable);
    shownDay = calendar::Today();
}

void DailyRewards::OnEnable() { Refresh(); }

// A panel left open over midnight offers the new day.
void DailyRewards::OnUpdate() {
    if (calendar::Today() != shownDay) Refresh();
}
