/*
 * Builds the list of damages that tests apply to save files. Each form computes the new content
 * from the old, and those made by `Value` can also replace a single field.
 */
#include "support/Damage.h"

#include <utility>

namespace brisel::damage {
namespace {

std::string Noise(std::size_t length) {
    std::string bytes;
    for (std::size_t i = 0; i < length; ++i) {
        // Depends on the index alone, so each run gets the same bytes: 0, 37, 148, then 334, which
        // wraps to 78.
        bytes += static_cast<char>(i * i * 37 + i / 3);
    }
    return bytes;
}

Form Value(std::string name, std::string text) {
    return {std::move(name), [text = std::move(text)](const std::string& /*held*/) { return text; }, true};
}

} // namespace

const std::vector<Form>& Forms() {
    // More than 32 bits can count.
    constexpr std::uintmax_t FIVE_GIB = std::uintmax_t{5} << 30;
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<Form> forms{
        {"empty", [](const std::string& /*held*/) { return std::string(); }},
        {"cut short", [](const std::string& held) { return held.substr(0, held.size() * 5 / 8); }},
        Value("binary", Noise(5000)),
        {"binary after a sound start",
         [](const std::string& held) { return held.substr(0, 200) + Noise(held.size()); }},
        {"a huge file", [](const std::string& /*held*/) { return std::string(5000, '9'); }, false, FIVE_GIB},
        Value("the largest 32-bit number", "2147483647"),
        Value("a huge number", "99999999999999999999999999"),
        Value("beyond every number", "1e999"),
        Value("negative", "-7"),
        Value("not a number", "NaN"),
        Value("words", "three"),
    };
    return forms;
}

} // namespace brisel::damage
