/*
 * Sets text through the format's font, sizes the field to the block that comes back, and draws
 * that block over the background.
 */
#include "platform/display/TextField.h"

#include "platform/display/DrawList.h"
#include "platform/display/Font.h"

namespace brisel::platform {

void TextField::SetText(std::string_view text) {
    if (_block && text == _text && defaultFormat == _format) {
        return;
    }
    _text = text;
    _format = defaultFormat;
    _block = nullptr;
    if (_format.font) {
        _block = _format.font->Layout(_text, {_format.size, _format.color, _format.align, _format.kerning, antiAlias});
        Resize(_block->GetSize());
    }
}

void TextField::Resize(Size size) {
    // The first text still sets the size, as the width starts at 0.
    if (autoSize == AutoSize::NONE && _width > 0) {
        return;
    }
    // In the parent's units: growing from 40 to 60 at scale 2 is 40, so a centred field moves 20
    // left.
    const double growth = (size.width - _width) * scaleX;
    if (autoSize == AutoSize::CENTER) {
        x -= growth / 2;
    } else if (autoSize == AutoSize::RIGHT) {
        x -= growth;
    }
    _width = size.width;
    _height = size.height;
}

void TextField::DrawContent(DrawList& list, const DrawState& state) const {
    if (background && state.transform.IsAxisAligned()) {
        list.AddRect(LocalBounds(), *background, state);
    }
    if (_block && !_text.empty()) {
        list.AddPicture(_block->Picture(), state);
    }
}

} // namespace brisel::platform
