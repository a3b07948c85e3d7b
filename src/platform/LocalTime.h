#pragma once

namespace brisel::platform {

/// A reading of the wall clock in the player's time zone.
struct LocalTime {
    int year = 0;
    /// 1 to 12.
    int month = 0;
    /// 1 to 31.
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const LocalTime&) const = default;
};

} // namespace brisel::platform
