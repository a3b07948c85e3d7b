#pragma once

namespace brisel {

/// The slots of a `MatchRecord`.
enum class MatchAttributes { HPIECES, VPIECES, TYPE, L_CENTER_PIECE, T_CONNECTED_PIECE, DIRECTION, ALIGNMENT };

} // namespace brisel
