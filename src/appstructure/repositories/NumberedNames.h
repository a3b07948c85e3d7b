#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace brisel {

/// A run of names that differ only in a zero-padded number, such as an animation's files. It is spelled out when
/// compiling, so that its names, like any other constant, can be kept as views.
template <std::size_t Count>
class NumberedNames {
public:
    /// The run of "#" in `pattern` stands for the number, one for each digit.
    consteval NumberedNames(std::string_view pattern, int firstNumber) : _length(pattern.size()) {
        int number = firstNumber;
        for (Name& name : _names) {
            std::ranges::copy(pattern, name.begin());
            int rest = number++;
            for (std::size_t digit = pattern.rfind('#'); name[digit] == '#'; --digit, rest /= 10) {
                name[digit] = static_cast<char>('0' + rest % 10);
            }
        }
    }

    constexpr std::size_t size() const { return Count; }
    constexpr std::string_view operator[](std::size_t index) const { return {_names[index].data(), _length}; }

private:
    using Name = std::array<char, 80>;

    std::array<Name, Count> _names{};
    std::size_t _length;
};

} // namespace brisel
