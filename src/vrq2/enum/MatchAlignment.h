#pragma once

namespace brisel {

/// Whether a line runs along a row or along a column.
enum class MatchAlignment { HORIZONTAL, VERTICAL };

} // namespace brisel
