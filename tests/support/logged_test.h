// The base of every fixture: a logged error fails the test unless the test has claimed it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/log.h"

class LoggedTest : public testing::Test {
protected:
    LoggedTest() {
        Errors();
        Warnings();
    }
    ~LoggedTest() override { EXPECT_THAT(Errors(), testing::IsEmpty()) << "unexpected errors were logged"; }

    // Each claims the lines logged since it was last called.
    static std::vector<std::string> Errors() { return Log::Take(Log::Level::Error); }
    static std::vector<std::string> Warnings() { return Log::Take(Log::Level::Warning); }

    static void ExpectOneError(const std::string& words) {
        EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr(words)));
    }
};
