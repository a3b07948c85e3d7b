#pragma once

#include "KVR_Vantle/display/MobileSprite.h"
#include "platform/display/TextField.h"

#include <map>
#include <utility>

namespace brisel {

class MobileText;

/// An outline behind a text: copies of it in one colour, at every whole-pixel offset within the weight.
/// Once linked with `MobileText::LinkOutline`, the text places, removes and redraws it.
class MobileTextOutline : public MobileSprite {
public:
    MobileTextOutline() { Flatten(); }

    void LinkMobileText(MobileText& text);
    // These show from the next `Redraw` on.
    void SetColor(platform::Rgb color) { _color = color; }
    void SetWeight(int weight) { _weight = weight; }

    void Redraw();

private:
    void RedrawCopy(const MobileText& text, int offsetX, int offsetY);

    platform::WeakRef<MobileText> _text;
    std::map<std::pair<int, int>, platform::TextField> _copies;
    platform::Rgb _color = 0;
    int _weight = 0;
};

} // namespace brisel
