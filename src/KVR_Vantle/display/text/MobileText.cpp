/*
 * Styles a text field and keeps a linked outline in step with it. The setters only store values;
 * SetText and SetPosition go through the base class first and then redraw the outline, which reads
 * the text's new state. The outline is held by a weak reference, so each use fetches it afresh and
 * skips it when null.
 */
#include "KVR_Vantle/display/text/MobileText.h"

#include "KVR_Vantle/data/MediaContainer.h"
#include "KVR_Vantle/display/DisplayUtils.h"
#include "KVR_Vantle/display/text/MobileTextOutline.h"
#include "platform/Package.h"
#include "platform/Runtime.h"

namespace brisel {

void MobileText::SetParameters(const FontClass& fontClass, int size, platform::Rgb color, platform::TextAlign align,
                               platform::AutoSize autoSizeMode, platform::AntiAlias antiAliasing) {
    if (fontClass.path.empty()) {
        defaultFormat.font = platform::Runtime::Get().GetPackage().DeviceFont("Arial Bold");
    } else {
        SetEmbeddedFont(fontClass);
    }
    SetAntiAliasing(antiAliasing);
    SetAutoSize(autoSizeMode);
    SetAlignment(align);
    SetTextColor(color);
    SetSize(size);
    defaultFormat.kerning = true;
    // Calls the base version, so a linked outline is not redrawn until the next SetText or
    // SetPosition.
    TextObject::SetText("");
}

void MobileText::SetText(std::string_view text) {
    TextObject::SetText(text);
    RedrawOutline();
}

void MobileText::SetPosition(double rx, double ry) {
    TextObject::SetPosition(rx, ry);
    RedrawOutline();
}

void MobileText::AddToDisplayList(platform::Container* container, bool registered) {
    // The outline goes in first so that the text, added after it, is drawn in front.
    if (MobileTextOutline* outline = Outline()) {
        outline->AddToDisplayList(container, registered);
    }
    TextObject::AddToDisplayList(container, registered);
}

void MobileText::RemoveFromDisplayList() {
    if (MobileTextOutline* outline = Outline()) {
        outline->RemoveFromDisplayList();
    }
    TextObject::RemoveFromDisplayList();
}

// The format returns to its defaults, so a text that is to be used again needs its styling again.
void MobileText::Delete() {
    defaultFormat = {};
    TextObject::Delete();
}

// Links both ways, since the text triggers the redraw and the outline reads the text. Nothing is
// drawn yet.
void MobileText::LinkOutline(MobileTextOutline& outline) {
    _outline = &outline;
    outline.LinkMobileText(*this);
}

MobileTextOutline* MobileText::Outline() const {
    return _outline.Get();
}

void MobileText::SetSize(int size) {
    // The scale is read at the call: a size of 30 at a scale of 1.5 is stored as 45.
    defaultFormat.size = size * Global::DisplayUtilsRef->ScaleHeight();
}

void MobileText::SetEmbeddedFont(const FontClass& fontClass) {
    defaultFormat.font = Global::MediaContainerRef->GetFont(fontClass);
}

void MobileText::RedrawOutline() const {
    if (MobileTextOutline* outline = Outline()) {
        outline->Redraw();
    }
}

} // namespace brisel
