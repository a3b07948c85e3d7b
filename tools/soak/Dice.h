#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace brisel::soak {

/// Chance that replays alike everywhere, which the standard distributions do not promise.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _engine(seed) {}

    std::uint64_t NewSeed() { return _engine(); }
    /// Both ends included.
    int Between(int low, int high) { return low + static_cast<int>(_engine() % (high - low + 1)); }
    bool OneIn(int count) { return Between(1, count) == 1; }
    /// Uniform in [0, 1).
    double Fraction() { return static_cast<double>(_engine() >> 11) * 0x1p-53; }

    template <class List>
    auto Pick(const List& list) {
        return list[_engine() % std::size(list)];
    }

private:
    std::mt19937_64 _engine;
};

} // namespace brisel::soak
