// The device's calendar, by whole days: what a once-a-day reward counts. Tests own it through `TestCalendar`,
// which stays in force across restarts of the game until it goes out of scope.
//
//     TestCalendar calendar(20000);
//     calendar.NextDay();
#pragma once

#include <optional>

namespace calendar {

// Days since 1 January 1970 by the device's local date: it changes at local midnight, and goes back with a
// clock that is set back.
int Today();

}  // namespace calendar

class TestCalendar {
public:
    explicit TestCalendar(int today);
    ~TestCalendar();
    TestCalendar(const TestCalendar&) = delete;
    TestCalendar& operator=(const TestCalendar&) = delete;

    void SetToday(int today);
    void NextDay() { SetToday(day + 1); }

private:
    int day;
};
