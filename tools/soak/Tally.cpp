/*
 * Counts are kept under a heading and a name, and pass between processes as lines of text.
 * AppendTo writes them to a common file, SumOf adds the lines up again through Add, and Print
 * shows the result. Headings are written as numbers, so their order in the enum is part of the
 * file's format.
 */
#include "Tally.h"

#include "appstructure/repositories/AppRegistry.h"

#include <fstream>
#include <iomanip>
#include <iostream>

namespace brisel::soak {

void Tally::Add(Heading heading, std::string_view name, std::int64_t count) {
    // A new name starts from 0, and even a count of 0 enters it, so it is printed.
    _counts[{heading, std::string(name)}] += count;
}

void Tally::AppendTo(const std::string& file) const {
    std::ofstream stream(file, std::ios::app);
    for (const auto& [key, count] : _counts) {
        // A line at a time, so that those of two processes cannot run into each other.
        stream << key.first << ' ' << count << ' ' << std::quoted(key.second) << '\n' << std::flush;
    }
}

Tally Tally::SumOf(const std::string& file) {
    Tally sum;
    std::ifstream stream(file);
    int heading = 0;
    std::int64_t count = 0;
    // Quotes keep a name with spaces whole, as in 0 4 "frames drawn". A missing file gives an
    // empty tally, and reading ends at the first entry that does not parse.
    for (std::string name; stream >> heading >> count >> std::quoted(name);) {
        sum.Add(static_cast<Heading>(heading), name, count);
    }
    return sum;
}

void Tally::Print() const {
    PrintList(TOTALS, "In all");
    PrintList(POPUPS, "Popups opened");
    PrintList(DIALOGS, "Dialogs shown");
    PrintLevels();
}

void Tally::PrintList(Heading heading, std::string_view title) const {
    std::cout << title << '\n';
    for (const auto& [key, count] : _counts) {
        if (key.first == heading) {
            std::cout << std::setw(12) << count << "  " << key.second << '\n';
        }
    }
}

void Tally::PrintLevels() const {
    constexpr int LEVELS_PER_LINE = 8;
    std::cout << "Levels, started/won\n";
    for (int level = 1; level <= AppRegistry::NUM_LEVELS; ++level) {
        const std::string name = std::to_string(level);
        // A width lasts for one item but std::left persists, so std::right must restore the
        // alignment for the next level.
        std::cout << std::setw(4) << name << ':' << std::setw(4) << CountOf(LEVELS_STARTED, name) << '/' << std::left
                  << std::setw(4) << CountOf(LEVELS_WON, name) << std::right
                  << (level % LEVELS_PER_LINE == 0 ? "\n" : "");
    }
}

std::int64_t Tally::CountOf(Heading heading, const std::string& name) const {
    const auto found = _counts.find({heading, name});
    return found == _counts.end() ? 0 : found->second;
}

} // namespace brisel::soak
