#pragma once

namespace brisel {

/// What limits a level: seconds, or valid swaps.
enum class TimerModes { TIMED, MOVES };

} // namespace brisel
