#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TextFormat.h"

#include <optional>
#include <string>

namespace brisel::platform {

class TextBlock;

/// Which part of a text field stays in place when it resizes to fit a new text; `NONE` keeps the size.
enum class AutoSize { NONE, LEFT, CENTER, RIGHT };

/// `ADVANCED` fits the letters' stems to the pixel grid, for small sizes.
enum class AntiAlias { NORMAL, ADVANCED };

/// Shows UTF-8 text, broken into lines at each "\n", with a margin of two pixels all round.
class TextField : public DisplayObject {
public:
    /// The look of text that is set from now on; what already shows keeps its own.
    TextFormat defaultFormat;
    AutoSize autoSize = AutoSize::LEFT;
    AntiAlias antiAlias = AntiAlias::NORMAL;
    std::optional<Rgb> background;

    const std::string& Text() const { return _text; }
    /// The format of the text that shows.
    const TextFormat& Format() const { return _format; }
    /// Costs next to nothing when neither text nor format has changed.
    virtual void SetText(std::string_view text);

    Rect LocalBounds() const override { return {0, 0, _width, _height}; }

protected:
    void DrawContent(DrawList& list, const DrawState& state) const override;

private:
    void Resize(Size size);

    std::string _text;
    TextFormat _format;
    std::shared_ptr<const TextBlock> _block;
    double _width = 0;
    double _height = 0;
};

} // namespace brisel::platform
