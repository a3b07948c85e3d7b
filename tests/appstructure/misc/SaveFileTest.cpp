/*
 * Checks how saved numbers are turned from text into values and back. Counts are parsed directly
 * from text, while fractions go through a file and so need a started game.
 */
#include "appstructure/misc/SaveFile.h"

#include "support/Driver.h"

#include <gtest/gtest.h>

namespace brisel {
namespace {

using namespace std::string_view_literals;

TEST(SaveFile, ACountIsAWholeNumberInRangeOrZero) {
    // Fractions are cut off and large values held to the limit of 95, but "1e999", too large for a
    // double, gives 0 like other unreadable text. The sv suffix keeps the null character inside
    // "7\0".
    const std::pair<std::string_view, int> cases[] = {
        {"7", 7},        {"007", 7}, {"7.9", 7}, {" 7\r\n", 7}, {"1e1", 10}, {"96", 95},  {"99999999999999999999", 95},
        {"-3", 0},       {"", 0},    {" ", 0},   {"7x", 0},     {"7 7", 0},  {"0x10", 0}, {"7\0"sv, 0},
        {"\xff\xfe", 0}, {"nan", 0}, {"inf", 0}, {"1e999", 0},
    };
    for (const auto& [text, count] : cases) {
        EXPECT_EQ(save_file::ParseCount(text, 95), count) << text;
    }
}

TEST(SaveFile, AFractionIsShortPlainAndReadsBackTheSame) {
    Driver game;
    game.Start();
    const std::pair<double, std::string_view> cases[] = {
        {0, "0"}, {1, "1"}, {0.25, "0.25"}, {0.0001, "0.0001"}, {1.0 / 3, "0.3333333333333333"}};
    for (const auto& [fraction, text] : cases) {
        save_file::WriteFraction("file", fraction);
        EXPECT_EQ(game.SavedFile("file"), text);
        EXPECT_EQ(save_file::ReadFraction("file"), fraction);
        // A line break after the number is accepted; otherwise the text must match what
        // WriteFraction produces.
        EXPECT_TRUE(save_file::HoldsFraction(std::string(text) + "\n", fraction)) << text;
    }
    // The same number in another text is not what the game writes.
    for (const std::string_view text : {"0.250", ".25", "2.5e-1", "0.25x", ""}) {
        EXPECT_FALSE(save_file::HoldsFraction(text, 0.25)) << text;
    }
}

} // namespace
} // namespace brisel
