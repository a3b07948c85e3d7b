"""Words and symbols as the menus show them: cream on buttons, gold in headings, plain on cards."""

from functools import cache

from PIL import ImageFont

from palette import CREAM, GLASS, GOLD, INK, WHITE
from svg import element, group, place, rect, stroke, text

FONT_FILE = "Dosis-ExtraBold.otf"
CAP_HEIGHT = 0.73  # of the font size
HEADING_TRACKING = 0.018  # room between letters for their depth and edge, of the font size
MEASURING_SIZE = 1000

# A symbol is drawn in white within this square about the origin; black cuts holes in it.
SYMBOL_BOX = 100


@cache
def _font():
    return ImageFont.truetype(FONT_FILE, MEASURING_SIZE)


def width_of(words, size):
    return _font().getlength(words) * size / MEASURING_SIZE


def heading_width(words, size):
    return width_of(words, size) + len(words) * size * HEADING_TRACKING


def baseline(middle, size):
    """The baseline that centres capitals on a height."""
    return middle + size * CAP_HEIGHT / 2


def label(canvas, words, x, y, size, edge=INK, anchor="middle"):
    """Cream words with a dark edge and a little depth, centred on the height y."""
    y = baseline(y, size)
    outline = stroke(edge, size * 0.15)
    face = canvas.linear([WHITE, CREAM, GOLD.at(0.86)], (0, y - size * CAP_HEIGHT), (0, y), absolute=True)
    return group(text(words, x, y + size * 0.05, size, anchor, fill=edge, **outline),
                 text(words, x, y, size, anchor, fill=edge, **outline),
                 text(words, x, y, size, anchor, fill=face))


def heading(canvas, words, x, y, size, ramp=GOLD, anchor="middle"):
    """Thick, polished words, centred on the height y."""
    y = baseline(y, size)
    depth = size * 0.055

    def layer(drop, colour, spread=0, **attributes):
        return text(words, x, y + drop, size, anchor, fill=colour, letter_spacing=size * HEADING_TRACKING,
                    **stroke(colour, size * spread), **attributes)

    face = canvas.linear([(0, ramp.pale), (0.42, ramp.light), (0.6, ramp.at(0.58)), (1, ramp.at(0.66))],
                         (0, y - size * CAP_HEIGHT), (0, y), absolute=True)
    return group(layer(1.6 * depth, INK, 0.12, opacity=0.6, filter=canvas.blur(size * 0.035)),
                 layer(depth, INK, 0.12), layer(0, INK, 0.12),
                 (layer(depth * step / 4, ramp.at(0.22 - 0.03 * step), 0.014) for step in range(4, 0, -1)),
                 layer(-size * 0.012, ramp.pale, 0.008), layer(0, face))


def paragraph(lines, x, y, size, fill=CREAM, anchor="middle"):
    """Lines of running text, the first centred on the height y."""
    return group(text(words, x, baseline(y + row * size * 1.25, size), size, anchor, weight=700, fill=fill)
                 for row, words in enumerate(lines))


def aside(lines, x, y, size):
    """Running text of lesser weight than a `paragraph`."""
    return paragraph(lines, x, y, size, GLASS.pale)


def emboss(canvas, symbol, x, y, size, edge=INK, face=(WHITE, CREAM, GOLD.at(0.86)), depth=0.04):
    """A symbol, `size` across and centred on (x, y), in the look of a `label`."""
    half = SYMBOL_BOX / 2
    sheet = rect(-SYMBOL_BOX, -SYMBOL_BOX, 2 * SYMBOL_BOX, 2 * SYMBOL_BOX, mask=canvas.mask(symbol),
                 fill=canvas.linear(face, (0, -half), (0, half), absolute=True))
    return group(place(sheet, x=x, y=y, scale=size / SYMBOL_BOX),
                 filter=_edged(canvas, edge, size * 0.04, size * depth))


def _edged(canvas, colour, reach, depth):
    """A filter that surrounds a shape with a round-cornered edge, thicker underneath."""
    return canvas.filter(
        element("feGaussianBlur", in_="SourceAlpha", stdDeviation=reach),
        element("feComponentTransfer", element("feFuncA", type="linear", slope=14, intercept=-0.9), result="spread"),
        element("feFlood", flood_color=colour),
        element("feComposite", in2="spread", operator="in", result="edge"),
        element("feOffset", dy=depth, result="depth"),
        element("feMerge", (element("feMergeNode", in_=layer) for layer in ("depth", "edge", "SourceGraphic"))))
