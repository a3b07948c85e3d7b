#pragma once

#include "KVR_Vantle/input/MobileButton.h"

#include <cstdint>
#include <functional>

namespace brisel {

/// The results' row of share buttons: a caption and one button for each channel that the device has when the row is
/// built. It arranges itself as it is built, and has no size where there is no channel.
class ShareRow : public SpriteObject {
public:
    /// Taps are ignored while `isBusy` holds.
    explicit ShareRow(std::function<bool()> isBusy);

    /// The score that the shared texts boast of.
    void SetScore(std::uint32_t score);

private:
    std::function<bool()> _isBusy;
};

} // namespace brisel
