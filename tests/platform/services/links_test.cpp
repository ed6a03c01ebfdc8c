/*
 * Checks which addresses Web::OpenLink passes on. Listeners of OnLinkOpened collect the accepted
 * ones, and each rejected one leaves a warning instead.
 */
#include "platform/services/web/web.h"
#include "support/platform_test.h"

namespace {

using Links = PlatformTest;

TEST_F(Links, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    Web::OnLinkOpened().Add(AddObject("Browser"),
                            [&](const std::string& address) { opened.push_back(address); });
    const std::vector<std::string> good{"http://a.example", "HTTPS://a.example/b?c=d#e"};
    // An address has to begin with the scheme, in either case, and name a host. A scheme further
    // inside, an empty host, a leading space or a line break rules it out.
    const std::vector<std::string> bad{"",
                                       "a.example",
                                       "file:///etc/passwd",
                                       "javascript:alert(1)//http://a",
                                       "--help",
                                       "http://",
                                       "http:///etc",
                                       " http://a.example",
                                       "http://a.example\nb"};
    for (const auto& address : good) Web::OpenLink(address);
    for (const auto& address : bad) Web::OpenLink(address);
    EXPECT_EQ(opened, good);
    // Equal counts also mean that the good addresses caused no warning.
    EXPECT_EQ(Warnings().size(), bad.size());
}

}  // namespace
