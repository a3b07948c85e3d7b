#include "appstructure/popups/results/ScoreRow.h"

#include "KVR_Vantle/Consts.h"
#include "appstructure/util/Layout.h"

#include <string>

namespace brisel {

namespace {

constexpr int NUMBER_SIZE = 44;
constexpr int OUTLINE_WEIGHT = 4;
// In art pixels.
constexpr double CAPTION_GAP = 12;
/// A caption's word is flush right in its picture, which leaves about this much empty on the left.
constexpr double CAPTION_BLANK = 52;

} // namespace

ScoreRow::ScoreRow(std::string_view captionTexture) {
    _caption.ApplyTexture(captionTexture);
    _outline.SetColor(Consts::Color::Black);
    _outline.SetWeight(OUTLINE_WEIGHT);
    layout::StyleText(_number, layout::ArtTextSize(NUMBER_SIZE));
    _number.LinkOutline(_outline);
    _caption.AddToDisplayList(this);
    _number.AddToDisplayList(this);
    SetScore(0);
}

void ScoreRow::SetScore(std::int64_t score) {
    _number.SetText(std::to_string(score));
    layout::PlaceRow({&_caption, &_number}, CAPTION_GAP, {-layout::Art(CAPTION_BLANK) / 2, 0});
}

platform::Rect ScoreRow::LocalBounds() const {
    const platform::Rect caption = _caption.Bounds();
    const double left = caption.x + layout::Art(CAPTION_BLANK);
    return {left, caption.y, _number.Bounds().Right() - left, caption.height};
}

} // namespace brisel
