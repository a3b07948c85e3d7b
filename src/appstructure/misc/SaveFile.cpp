/*
 * Turns small save files into numbers and back. Reading trims the text, parses it strictly and
 * holds the result to its range; counts and fractions share that path and differ in the limit and
 * the final cast. WriteFraction and HoldsFraction share Format, so the comparison matches what was
 * written.
 */
#include "appstructure/misc/SaveFile.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/data/DataLoader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace brisel::save_file {
namespace {

/// A file that has been through a text editor often gains a line end.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    // In a text of blanks only, neither search finds anything: the min cuts the whole text here,
    // and npos + 1 wraps to 0 below.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::optional<double> ParseNumber(std::string_view text) {
    const char* const end = text.data() + text.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character that does not fit, so "12abc" fails on stop != end;
    // it also accepts "inf" and "nan", hence isfinite.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

/// Room for the smallest double written without an exponent.
using FractionText = std::array<char, 330>;

std::string_view Format(double fraction, FractionText& text) {
    const char* const end = std::to_chars(text.begin(), text.end(), fraction, std::chars_format::fixed).ptr;
    return {text.data(), end};
}

double ParseUpTo(std::string_view text, double max) {
    const double number = ParseNumber(Trim(text)).value_or(0);
    return number > 0 ? std::min(number, max) : 0;
}

} // namespace

int ParseCount(std::string_view text, int max) {
    // The number is held to max before the cast, so a huge one cannot overflow the int: with a max
    // of 999, "5e12" gives 999 and "12.9" gives 12.
    return static_cast<int>(ParseUpTo(text, max));
}

int ReadCount(std::string_view name, int max) {
    return ParseCount(Global::DataLoaderRef->LoadFromTextFile(name), max);
}

void WriteCount(std::string_view name, int count) {
    Global::DataLoaderRef->WriteToTextFile(std::to_string(count), name);
}

double ReadFraction(std::string_view name) {
    return ParseUpTo(Global::DataLoaderRef->LoadFromTextFile(name), 1);
}

void WriteFraction(std::string_view name, double fraction) {
    FractionText text{};
    Global::DataLoaderRef->WriteToTextFile(Format(fraction, text), name);
}

bool HoldsFraction(std::string_view text, double fraction) {
    FractionText written{};
    // Compares text, not value: for the fraction 0.5, "0.50" does not match "0.5".
    return Trim(text) == Format(fraction, written);
}

void CreateIfMissing(std::string_view name) {
    if (!Global::DataLoaderRef->CheckIfFileExists(name)) {
        Global::DataLoaderRef->CreateNewFile(name);
    }
}

} // namespace brisel::save_file
