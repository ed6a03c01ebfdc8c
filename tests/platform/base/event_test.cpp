/*
 * Raises an event whose listeners write into one shared string, so a single comparison shows who
 * was called, with what and in which order. Raise() empties the string each time.
 */
#include "platform/base/event.h"

#include "support/logged_test.h"

namespace {

struct Ear : Tracked {
    Ear(std::string name, std::string& heard) : name(std::move(name)), heard(heard) {}

    void Hear(int value) { heard += name + std::to_string(value) + " "; }
    void Ring() { heard += name + " "; }

    std::string name;
    std::string& heard;
};

class Events : public LoggedTest {
protected:
    std::string Raise(int value) {
        event.Raise(value);
        return std::exchange(heard, {});
    }

    // Declared before the ears, which keep a reference to it.
    std::string heard;
    Ear a{"a", heard};
    Ear b{"b", heard};
    Event<int> event;
};

TEST_F(Events, ARaiseCallsTheListAsItStoodButSkipsTheDead) {
    std::optional<Ear> doomed(std::in_place, "doomed", heard);
    // Changes the list in the middle of a raise. The removed b still hears 1 and the added Ring
    // waits for the next raise, but the destroyed ear is passed over at once.
    event.Add(a, [&] {
        event.Remove(b, &Ear::Hear);
        event.Add(a, &Ear::Ring);
        doomed.reset();
    });
    event.Add(*doomed, &Ear::Hear);
    event.Add(b, &Ear::Hear);
    event.Add(b, &Ear::Ring);
    EXPECT_EQ(Raise(1), "b1 b ");
    EXPECT_EQ(Raise(2), "b a ");
}

TEST_F(Events, WhatContentBoundSurvivesAClearing) {
    // The bound 7 replaces the raised value.
    event.Bind(a, &Ear::Hear, 7);
    event.Add(b, &Ear::Hear);
    EXPECT_EQ(Raise(1), "a7 b1 ");
    event.RemoveAdded();
    EXPECT_EQ(Raise(1), "a7 ");
}

TEST_F(Events, OneFaultyListenerDoesNotSilenceTheRest) {
    event.Add(a, [] { Ref<Ear>()->Ring(); });
    event.Add(b, &Ear::Hear);
    EXPECT_EQ(Raise(1), "b1 ");
    ExpectOneError("empty Ref");
}

}  // namespace
