#pragma once

#include "KVR_Vantle/display/bitmap/MobileBitmap.h"
#include "KVR_Vantle/math/Vector2.h"
#include "vrq2/enum/MatchAlignment.h"

namespace brisel {

/// A bolt that crackles over a line of cleared cells for half a second.
class Lightning : public MobileBitmap {
public:
    Lightning();

    /// Strikes 1, 3 or 9 cells, starting from the first one's top-left corner in fractions of the stage.
    /// Throws for any other number of cells.
    void Reset(Vector2 corner, int cells, MatchAlignment alignment);
    void Update();

private:
    double _age = 0;
};

} // namespace brisel
