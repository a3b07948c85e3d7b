#pragma once

#include "KVR_Vantle/display/screens/PopupDisplay.h"

namespace brisel {

/// A popup without parts: levels have no difficulty to choose, so it never shows and its operations do nothing.
class DifficultySelectPopup : public PopupDisplay {
public:
    void AddToDisplayList() override {}
    void RemoveFromDisplayList() override {}

    void OnEasyButtonTap() {}
    void OnMediumButtonTap() {}
    void OnHardButtonTap() {}
    void OnCloseTap() {}
    void GoToNextState() {}
};

} // namespace brisel
