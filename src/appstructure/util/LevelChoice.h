#pragma once

namespace brisel {

/// Makes a level, counted from 0, the one to be played next, and opens its card.
void ChooseLevel(int level);

} // namespace brisel
