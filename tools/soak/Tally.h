#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace brisel::soak {

/// How often each thing happened. The processes of a soak add theirs up through one file.
class Tally {
public:
    enum Heading { TOTALS, POPUPS, DIALOGS, LEVELS_STARTED, LEVELS_WON };

    void Add(Heading heading, std::string_view name, std::int64_t count = 1);

    void AppendTo(const std::string& file) const;
    static Tally SumOf(const std::string& file);
    void Print() const;

private:
    void PrintList(Heading heading, std::string_view title) const;
    void PrintLevels() const;
    std::int64_t CountOf(Heading heading, const std::string& name) const;

    std::map<std::pair<int, std::string>, std::int64_t> _counts;
};

} // namespace brisel::soak
