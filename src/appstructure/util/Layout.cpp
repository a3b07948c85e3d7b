/*
 * Turns positions in pixels into the stage fractions that elements take, and builds rows, columns
 * and wrapped texts on top of that. Rows and columns end in `Place`, which measures an element's
 * bounds before it moves it. An element must therefore have its final size and content before it
 * is laid out.
 */
#include "appstructure/util/Layout.h"

#include "KVR_Vantle/Consts.h"
#include "KVR_Vantle/display/DisplayUtils.h"
#include "KVR_Vantle/display/text/MobileText.h"
#include "appstructure/repositories/AppAssetStore.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brisel::layout {

platform::Rect Stage() {
    return {0, 0, Global::StageRef->stageWidth, Global::StageRef->stageHeight};
}

double Art(double length) {
    return length * Global::DisplayUtilsRef->LetterBoxScale();
}

int ArtTextSize(int size) {
    // The division cancels the height scale that a text gets later. With a picture scale of 1.5
    // and a height scale of 2, size 40 becomes 30.
    return static_cast<int>(std::lround(Art(size) / Global::DisplayUtilsRef->ScaleHeight()));
}

void Place(KitObject& element, platform::Point anchor, platform::Point position) {
    const platform::DisplayObject& node = element.Node();
    const platform::Rect bounds = node.Bounds();
    // Moves the node by the distance from its anchor to the target, so its origin may lie anywhere
    // in its bounds. With node and bounds at 100, width 40, anchor 0.5 and target 200, x becomes
    // 100 + 200 - 120 = 180.
    const double x = node.x + position.x - (bounds.x + bounds.width * anchor.x);
    const double y = node.y + position.y - (bounds.y + bounds.height * anchor.y);
    element.SetPosition(std::round(x) / Stage().width, std::round(y) / Stage().height);
}

void PlaceRow(std::span<KitObject* const> elements, double gap, platform::Point center) {
    // Starting one gap below zero leaves gaps only between elements: widths 100 and 50 with a gap
    // of 10 pixels make 160.
    double width = -Art(gap);
    for (const KitObject* element : elements) {
        width += element->Node().Width() + Art(gap);
    }
    double x = center.x - width / 2;
    for (KitObject* element : elements) {
        PlaceMiddleLeft(*element, {x, center.y});
        x += element->Node().Width() + Art(gap);
    }
}

platform::Point Column::AddSpace(double height) {
    // `_next` is the middle of the coming row's top edge. From y = 20, a height of 40 returns 40
    // and leaves `_next` at 60.
    const platform::Point center{_next.x, _next.y + height / 2};
    _next.y += height;
    return center;
}

Column& Column::AddRow(std::initializer_list<KitObject*> elements, double gap) {
    double height = 0;
    for (const KitObject* element : elements) {
        height = std::max(height, element->Node().Height());
        if (_parent != nullptr) {
            _parent->AddChild(element->Node());
        }
    }
    PlaceRow(elements, gap, AddSpace(height));
    return *this;
}

Column& Column::AddGap(double gap) {
    _next.y += Art(gap);
    return *this;
}

void StyleText(MobileText& text, int size, platform::TextAlign align) {
    text.SetParameters(AppAssetStore::font_general, size, Consts::Color::AntiqueWhite, align);
}

void SetWrappedText(MobileText& text, std::string_view words, double width) {
    std::string wrapped(words);
    std::size_t lastBlank = std::string::npos;
    for (std::size_t end = 0; end <= wrapped.size(); ++end) {
        if (end < wrapped.size() && wrapped[end] != ' ') {
            continue;
        }
        // Shows the text up to this word's end to measure it. In "one two three", with room for
        // "one two", the prefix ending at 13 is too wide, so the blank at 7 becomes the break. A
        // first word that is too wide stays whole, having no blank before it.
        text.SetText(std::string_view(wrapped).substr(0, end));
        if (text.Width() > width && lastBlank != std::string::npos) {
            wrapped[lastBlank] = '\n';
        }
        lastBlank = end;
    }
    text.SetText(wrapped);
}

} // namespace brisel::layout
