/*
 * Scales a picture in two passes, across and then down. For each row of the result, ResamplePixels
 * adds up by weight the source rows that the vertical filter names. ScaledRows supplies them,
 * already scaled to the new width, and keeps only as many as one result row uses, so the result
 * must be made from the top down. Sums are floats with the colours multiplied by alpha, and Pack
 * turns them back into bytes at the end.
 */
#include "platform/display/Resampler.h"

#include <algorithm>
#include <cmath>

namespace brisel::platform {
namespace {

/// Blue, green, red and alpha, the colours multiplied by the alpha; the compiler works on all four at once.
using Channels = float __attribute__((vector_size(4 * sizeof(float))));
using IntegerChannels = int __attribute__((vector_size(4 * sizeof(int))));

Channels Unpack(Argb pixel) {
    // The 1 becomes the alpha itself in the multiplication: 0x80FF0000 gives a red of 255 * 128 =
    // 32640 and an alpha of 128.
    const IntegerChannels bytes{static_cast<int>(pixel & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
                                static_cast<int>(pixel >> 16 & 0xFF), 1};
    return __builtin_convertvector(bytes, Channels) * static_cast<float>(pixel >> 24);
}

Argb Pack(Channels channels) {
    const float alpha = channels[3];
    // Such an alpha rounds to 0, and the division below needs one above zero.
    if (alpha < 0.5F) {
        return 0;
    }
    Channels straight = channels / alpha;
    straight[3] = alpha;
    // Negative weights can push a sum outside the range of a byte near a sharp edge.
    straight = straight < 0 ? 0 : straight;
    straight = straight > 255 ? 255 : straight;
    const auto bytes = __builtin_convertvector(straight + 0.5F, IntegerChannels);
    return static_cast<Argb>(bytes[3]) << 24 | bytes[2] << 16 | bytes[1] << 8 | bytes[0];
}

// The weight is 1 at distance 0, 0 at 1 and from 2 on, and slightly negative between 1 and 2:
// -0.0625 at 1.5.
double CatmullRom(double distance) {
    const double d = std::abs(distance);
    if (d < 1) {
        return (1.5 * d - 2.5) * d * d + 1;
    }
    return d < 2 ? ((-0.5 * d + 2.5) * d - 4) * d + 2 : 0;
}

/// For each pixel along one axis of the result, the source pixels that it is made of.
class Filter {
public:
    struct Tap {
        int index;
        float weight;
    };

    Filter(int from, int to) {
        // Shrinking 8 pixels to 4 gives a step and a spread of 2, and so 8 taps each; enlarging
        // keeps the spread at 1 and the taps at 4.
        const double step = static_cast<double>(from) / to;
        const double spread = std::max(step, 1.0);
        _tapsEach = static_cast<int>(std::ceil(4 * spread));
        for (int i = 0; i < to; ++i) {
            AddTaps((i + 0.5) * step - 0.5, spread, from);
        }
    }

    int TapsEach() const { return _tapsEach; }
    std::span<const Tap> Taps(int pixel) const {
        return std::span(_taps).subspan(static_cast<std::size_t>(pixel) * _tapsEach, _tapsEach);
    }

private:
    void AddTaps(double center, double spread, int sourceLength) {
        const int first = static_cast<int>(std::floor(center - 2 * spread)) + 1;
        double total = 0;
        for (int i = first; i < first + _tapsEach; ++i) {
            total += CatmullRom((i - center) / spread);
        }
        for (int i = first; i < first + _tapsEach; ++i) {
            // Indices beyond the ends repeat the border pixel. Dividing by the total makes the
            // weights add up to 1, so an even area keeps its colour.
            _taps.push_back(
                {std::clamp(i, 0, sourceLength - 1), static_cast<float>(CatmullRom((i - center) / spread) / total)});
        }
    }

    int _tapsEach;
    std::vector<Tap> _taps;
};

/// The source's rows scaled to the new width, of which only the most recent are kept.
class ScaledRows {
public:
    ScaledRows(std::span<const Argb> source, int sourceWidth, int width, int kept)
        : _source(source),
          _filter(sourceWidth, width),
          _unpacked(sourceWidth),
          _rows(kept, std::vector<Channels>(width)) {}

    /// Rows must be asked for from the top down, going back by less than the number kept.
    const std::vector<Channels>& Row(int y) {
        // With 4 rows kept, row 5 takes the place of row 1. Rows that no tap asks for are scaled
        // too, as the loop runs through all up to y.
        for (; _nextRow <= y; ++_nextRow) {
            Scale(_source.subspan(_nextRow * _unpacked.size(), _unpacked.size()), _rows[_nextRow % _rows.size()]);
        }
        return _rows[y % _rows.size()];
    }

private:
    void Scale(std::span<const Argb> source, std::vector<Channels>& row) {
        std::ranges::transform(source, _unpacked.begin(), Unpack);
        for (std::size_t x = 0; x < row.size(); ++x) {
            Channels sum{};
            for (const Filter::Tap& tap : _filter.Taps(static_cast<int>(x))) {
                sum += _unpacked[tap.index] * tap.weight;
            }
            row[x] = sum;
        }
    }

    std::span<const Argb> _source;
    Filter _filter;
    std::vector<Channels> _unpacked;
    std::vector<std::vector<Channels>> _rows;
    int _nextRow = 0;
};

} // namespace

std::vector<Argb> ResamplePixels(std::span<const Argb> source, Size from, Size to) {
    const Filter vertical(from.height, to.height);
    ScaledRows rows(source, from.width, to.width, vertical.TapsEach());
    std::vector<Channels> sums(to.width);
    std::vector<Argb> result(static_cast<std::size_t>(to.width) * to.height);
    auto output = result.begin();
    for (int y = 0; y < to.height; ++y) {
        std::ranges::fill(sums, Channels{});
        for (const Filter::Tap& tap : vertical.Taps(y)) {
            const std::vector<Channels>& row = rows.Row(tap.index);
            for (int x = 0; x < to.width; ++x) {
                sums[x] += row[x] * tap.weight;
            }
        }
        // The returned iterator is where the next row starts.
        output = std::transform(sums.begin(), sums.end(), output, Pack);
    }
    return result;
}

} // namespace brisel::platform
