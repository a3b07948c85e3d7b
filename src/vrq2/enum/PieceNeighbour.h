#pragma once

namespace brisel {

/// The neighbours of a held piece, in the order in which a drag tries them.
enum class PieceNeighbour { LEFT, RIGHT, TOP, BOTTOM };

} // namespace brisel
