#pragma once

namespace brisel {

/// How a picture is scaled for the screen when it is stored.
enum class ScaleModeEnum {
    /// Kept at its source size.
    NONE = 0,
    /// Both axes by one factor.
    LETTERBOX = 1,
    /// Each axis by its own factor.
    EXACT_FIT = 2,
};

} // namespace brisel
