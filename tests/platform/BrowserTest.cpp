/*
 * Installs a browser that records addresses instead of showing them, then checks which ones
 * Browser::Open lets through to it.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/Browser.h"

namespace platform {
namespace {

struct RecordingBrowser : Browser {
    void Show(const std::string& address) override { opened.push_back(address); }
    std::vector<std::string> opened;
};

TEST(Browser, OpensOnlyWebAndStoreAddresses) {
    const auto& browser = Browser::Install<RecordingBrowser>();
    const std::vector<std::string> good = {"https://example.org/a?b", "HTTP://example.org", "market://details?id=a"};
    for (const std::string& address : good) Browser::Open(address);
    for (const char* address : {"", "http://", "file:///etc/passwd", "/bin/sh", "--help", "javascript:go('http://a')",
                                " https://example.org", "https://example.org\nfile:///a"}) {
        Browser::Open(address);
    }
    EXPECT_EQ(browser.opened, good);
}

}  // namespace
}  // namespace platform
