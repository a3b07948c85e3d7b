#pragma once

#include "KVR_Vantle/data/FontClass.h"
#include "KVR_Vantle/object/base/TextObject.h"

namespace brisel {

class MobileTextOutline;

/// A text whose size is given for the source layout and scales with the screen's height.
/// A change of its look shows from the next `SetText` on.
class MobileText : public TextObject {
public:
    /// Styles the field and empties it. Without a font class it uses the device font.
    void SetParameters(const FontClass& fontClass = {}, int size = 30, platform::Rgb color = 0,
                       platform::TextAlign align = platform::TextAlign::LEFT,
                       platform::AutoSize autoSizeMode = platform::AutoSize::LEFT,
                       platform::AntiAlias antiAliasing = platform::AntiAlias::NORMAL);

    // These take the outline along.
    void SetText(std::string_view text) override;
    void SetPosition(double rx, double ry) override;
    void AddToDisplayList(platform::Container* container = nullptr, bool registered = false) override;
    void RemoveFromDisplayList() override;
    void Delete() override;

    /// Comes before the text is first placed.
    void LinkOutline(MobileTextOutline& outline);
    MobileTextOutline* Outline() const;

    void SetSize(int size);
    void SetTextColor(platform::Rgb color) { defaultFormat.color = color; }
    void SetAlignment(platform::TextAlign align) { defaultFormat.align = align; }
    void SetEmbeddedFont(const FontClass& fontClass);
    void SetAutoSize(platform::AutoSize mode) { autoSize = mode; }
    void SetAntiAliasing(platform::AntiAlias type) { antiAlias = type; }
    void SetBackground(platform::Rgb color) { background = color; }

private:
    void RedrawOutline() const;

    platform::WeakRef<MobileTextOutline> _outline;
};

} // namespace brisel
