/*
 * Turns layout units into screen pixels by a single scale fixed at construction, and makes texts
 * and pictures at that size. Text is wrapped by measuring ever longer starts of it in the font and
 * pixel size that `Format` returns. Pictures are resampled on first use and kept by name, while a
 * frame is assembled afresh from its kept picture on each call.
 */
#include "platform/services/local/ui/Theme.h"

#include "platform/Package.h"
#include "platform/display/Font.h"

#include <algorithm>
#include <array>

namespace brisel::platform {
namespace {

constexpr std::string_view FONT = "fonts/Dosis-ExtraBold.otf";
/// The most that a frame's top and its bottom take up, in layout units.
constexpr double FRAME_END = 48;
/// The widths at which a text is wrapped on trial, as parts of the room that it has, narrowest first.
constexpr std::array TRIAL_WIDTHS{0.65, 0.75, 0.85, 0.92};

// In UTF-8 the later bytes of a character have the form 10xxxxxx: of C3 A9, only C3 starts one.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

/// The length of the longest start of `text` that `fits`, ending at a blank if it can and never empty.
std::size_t LineLength(std::string_view text, const std::function<bool(std::string_view)>& fits) {
    std::size_t words = 0;
    std::size_t characters = 0;
    for (std::size_t end = 1; end <= text.size(); ++end) {
        if (end < text.size() && !StartsCharacter(text[end])) {
            continue;
        }
        // The first character is taken even when it is too wide, or `FillLines` would never get to
        // the end of its text.
        if (characters > 0 && !fits(text.substr(0, end))) {
            break;
        }
        characters = end;
        if (end == text.size() || text[end] == '\n') {
            return end;
        }
        // Only the first blank of a run ends a word, so a line carries no blanks at its end.
        if (text[end] == ' ' && text[end - 1] != ' ') {
            words = end;
        }
    }
    return words > 0 ? words : characters;
}

/// Puts as much on each line as fits in `width` pixels.
std::string FillLines(std::string_view text, const TextFormat& format, double width) {
    const auto fits = [&](std::string_view line) { return format.font->Measure(line, format.size) <= width; };

    std::string wrapped;
    while (!text.empty()) {
        const std::size_t length = text.starts_with('\n') ? 0 : LineLength(text, fits);
        wrapped += text.substr(0, length);
        text.remove_prefix(std::min(text.find_first_not_of(' ', length), text.size()));
        // Only one line break goes with each line, so "a\n\nb" keeps its empty line.
        text.remove_prefix(text.starts_with('\n') ? 1 : 0);
        wrapped += text.empty() ? "" : "\n";
    }
    return wrapped;
}

} // namespace

// The smaller ratio wins, so that `ROOM` fits both ways: 1280 by 1275 gives min(2, 1.5) = 1.5.
Theme::Theme(Package& package, Size screen)
    : _package(package),
      _scale(
          std::min(static_cast<double>(screen.width) / ROOM.width, static_cast<double>(screen.height) / ROOM.height)) {}

TextFormat Theme::Format(const Lettering& lettering, TextAlign align) const {
    return {.font = _package.ReadFont(FONT),
            .size = std::max(Pixels(lettering.size), 1.0),
            .color = lettering.color,
            .align = align};
}

std::string Theme::Wrap(std::string_view text, const Lettering& lettering, double width) const {
    const TextFormat format = Format(lettering, TextAlign::LEFT);
    std::string filled = FillLines(text, format, Pixels(width));
    for (const double part : TRIAL_WIDTHS) {
        std::string narrower = FillLines(text, format, Pixels(width * part));
        // The narrowest trial that needs no extra line wins, which evens out the lines.
        if (std::ranges::count(narrower, '\n') == std::ranges::count(filled, '\n')) {
            return narrower;
        }
    }
    return filled;
}

Texture Theme::Picture(std::string_view name) {
    Texture& picture = _pictures[std::string(name)];
    if (!picture) {
        const Texture source = _package.ReadPicture("assets/platform/" + std::string(name) + ".png");
        picture = Resample(source, InPixels(source->Width(), source->Height()));
    }
    return picture;
}

Texture Theme::Frame(std::string_view name, double width, double height) {
    const Texture source = Picture(name);
    const Size size = InPixels(width, height);
    // The cap of a third leaves rows of the picture for the middle band.
    const int end = std::min(static_cast<int>(Pixels(FRAME_END)), std::min(source->Height(), size.height) / 3);
    // The ends scale with the width, so corners keep their shape: 48 rows of a picture 300 wide
    // become 24 in a frame 150 wide.
    const int shownEnd = end * size.width / source->Width();

    std::vector<Argb> pixels;
    const auto appendBand = [&](int top, int sourceHeight, int shownHeight) {
        if (shownHeight > 0) {
            const Texture band =
                Resample(Crop(*source, {0, top, source->Width(), sourceHeight}), {size.width, shownHeight});
            std::ranges::copy(band->Pixels(), std::back_inserter(pixels));
        }
    };
    appendBand(0, end, shownEnd);
    appendBand(end, source->Height() - 2 * end, size.height - 2 * shownEnd);
    appendBand(source->Height() - end, end, shownEnd);
    return std::make_shared<const PixelBuffer>(size, std::move(pixels));
}

Size Theme::InPixels(double width, double height) const {
    // A tiny length may round to 0, yet a picture needs at least one pixel each way.
    return {std::max(static_cast<int>(Pixels(width)), 1), std::max(static_cast<int>(Pixels(height)), 1)};
}

} // namespace brisel::platform
