#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brisel::damage {

/// A way in which a save file may come to be damaged.
struct Form {
    std::string name;
    /// What the file holds afterwards, from what it held.
    std::function<std::string(const std::string& held)> text;
    /// A value in place of the file's own: a file of several fields takes it in each.
    bool value = false;
    /// When not 0, the file then grows to this size, as storage that has lost track of it may report.
    std::uintmax_t size = 0;
};

/// Every form of damage that the game must survive in any of its files.
const std::vector<Form>& Forms();

} // namespace brisel::damage
