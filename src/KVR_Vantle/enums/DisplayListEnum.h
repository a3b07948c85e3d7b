/*
 * Tells the top layer and the stage apart as places for display.
 */
#pragma once

namespace brisel {

enum class DisplayListEnum { TopDisplayLayer = 0, Stage = 1 };

} // namespace brisel
