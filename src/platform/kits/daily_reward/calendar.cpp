/*
 * Gives the local date as a day number, unless a TestCalendar has set one in the shared testDay,
 * which then wins.
 */
#include "platform/kits/daily_reward/calendar.h"

#include <chrono>
#include <ctime>

namespace {

// Only a test sets it; the game never does.
std::optional<int> testDay;

}  // namespace

int calendar::Today() {
    if (testDay) return *testDay;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    // The local date is counted as if it were a UTC one, so the hour and time zone drop out: 2
    // January 1970 gives 1.
    return std::chrono::sys_days(date).time_since_epoch().count();
}

TestCalendar::TestCalendar(int today) : day(today) { testDay = today; }

TestCalendar::~TestCalendar() { testDay.reset(); }

void TestCalendar::SetToday(int today) {
    day = today;
    testDay = today;
}
