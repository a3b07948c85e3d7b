#include "platform/desktop/Browser.h"

#include "support/DataDirectory.h"
#include "support/Process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace brisel::platform {
namespace {

/// Puts one folder in the place of the programs' search path while it lives.
struct SearchPath {
    explicit SearchPath(const std::string& folder) { setenv("PATH", folder.c_str(), 1); }
    ~SearchPath() { setenv("PATH", saved.c_str(), 1); }
    SearchPath(const SearchPath&) = delete;
    SearchPath& operator=(const SearchPath&) = delete;

    std::string saved = std::getenv("PATH");
};

TEST(BrowserTest, TheOpenerGetsTheAddressAsOneArgumentAndAProcessGroupOfItsOwn) {
    const DataDirectory programs;
    const SearchPath only{programs.Path()};
    const std::string address = "https://example.org/a b;$(exit 1)&c";
    EXPECT_EQ(OpenInBrowser(address)->Verdict(), false);

    programs.Write("xdg-open", R"(#!/bin/sh
read -r id name state parent group rest </proc/$$/stat
echo "$group" >"$PATH/group"
echo "$# $1" >"$PATH/arguments"
)");
    std::filesystem::permissions(programs.Path() + "/xdg-open", std::filesystem::perms::owner_all);
    const std::unique_ptr<Opening> opening = OpenInBrowser(address);
    ASSERT_TRUE(Eventually([&] { return opening->Verdict().has_value(); }));
    EXPECT_EQ(opening->Verdict(), true);
    ASSERT_TRUE(Eventually([&] { return programs.Read("arguments").value_or("").ends_with('\n'); }));
    EXPECT_EQ(programs.Read("arguments"), "1 " + address + "\n");
    EXPECT_NE(std::stoi(programs.Read("group").value()), getpgrp());
}

} // namespace
} // namespace brisel::platform
