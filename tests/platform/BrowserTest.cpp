#include "platform/desktop/Browser.h"

#include "support/DataDirectory.h"
#include "support/Process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace brisel::platform {
namespace {

TEST(BrowserTest, TheOpenerGetsTheAddressAsOneArgumentAndAProcessGroupOfItsOwn) {
    const DataDirectory programs;
    setenv("PATH", programs.Path().c_str(), 1);
    const std::string address = "https://example.org/a b;$(exit 1)&c";
    EXPECT_FALSE(OpenInBrowser(address));

    programs.Write("xdg-open", R"(#!/bin/sh
read -r id name state parent group rest </proc/$$/stat
echo "$group" >"$PATH/group"
echo "$# $1" >"$PATH/arguments"
)");
    std::filesystem::permissions(programs.Path() + "/xdg-open", std::filesystem::perms::owner_all);
    EXPECT_TRUE(OpenInBrowser(address));
    ASSERT_TRUE(Eventually([&] { return programs.Read("arguments").value_or("").ends_with('\n'); }));
    EXPECT_EQ(programs.Read("arguments"), "1 " + address + "\n");
    EXPECT_NE(std::stoi(programs.Read("group").value()), getpgrp());
}

} // namespace
} // namespace brisel::platform
