"""The seven jewels and their hint looks.

Every facet is shaded by its angle to the light. Light also passes through a stone, so the side that faces away from
it glows from within, and the table shows the facets beneath it lit the other way round.
"""

import math
from functools import partial
from typing import NamedTuple

import palette
from game import CELL, cuts
from game.cuts import between, edges
from game.light import glint, glow, rays
from palette import GOLD, INK, ORANGE, WHITE, Ramp
from picture import GAME_TEXTURES, Picture
from svg import Canvas, group, path, place, polygon, rect, stroke

TOWARDS_LIGHT = (-0.6, -0.8)


class Stone(NamedTuple):
    file: str
    ramp: Ramp
    cut: cuts.Cut
    glint: tuple


CUTS = {
    "green": Stone("04_circle_03", palette.GREEN, cuts.brilliant(cuts.oval(26.5, 26.5)), (-10.5, -10.5)),
    "purple": Stone("08_octogon_03", palette.PURPLE,
                    cuts.step(cuts.chamfered([(-26, -26), (26, -26), (26, 26), (-26, 26)], 15.2)), (-14, -5.8)),
    "blue": Stone("07_pear_03", palette.BLUE, cuts.brilliant(cuts.pear(23.5, 28), heart=(0, 5)), (-6.5, -9)),
    "red": Stone("05_oval_03", palette.RED, cuts.brilliant(cuts.oval(21, 28)), (-8.3, -11)),
    "yellow": Stone("01_diamond_03", palette.YELLOW,
                    cuts.scissors(cuts.chamfered([(0, -31.5), (30, 0), (0, 31.5), (-30, 0)], 4)), (-7.5, -8.5)),
    "olive": Stone("06_elipse_04", palette.OLIVE, cuts.brilliant(cuts.marquise(29.5, 20.5)), (-11.7, -6.7)),
    "orange": Stone("03_square_03", palette.ORANGE,
                    cuts.scissors(cuts.chamfered([(-24, -24), (24, -24), (24, 24), (-24, 24)], 4.5), 0.55),
                    (-12, -12)),
}


def jewel(canvas, colour, x, y, size=CELL, rotate=0, shadow=True):
    """The jewel of a colour in `CUTS`, centred on (x, y), as it would fill a board cell `size` wide."""
    stone = CUTS[colour]
    girdle = stone.cut.girdle
    return place(
        place(polygon(girdle, fill=INK, opacity=0.6, filter=canvas.blur(0.8)), x=0.8, y=1.8) if shadow else "",
        polygon(girdle, fill=stone.ramp.base, **stroke(stone.ramp.deep, 2.2)),
        polygon(girdle, fill=stone.ramp.base),
        group(_crown(canvas, stone), _inner_glow(canvas, stone), _table(canvas, stone), _edges(canvas, stone),
              clip_path=canvas.clip(polygon(girdle))),
        glint(canvas, *stone.glint, 8.5),
        x=x, y=y, scale=size / CELL, rotate=rotate)


def _lit(direction):
    """From 1 for a direction straight towards the light to -1 for one straight away."""
    return (direction[0] * TOWARDS_LIGHT[0] + direction[1] * TOWARDS_LIGHT[1]) / math.hypot(*direction)


def _brightness(facet):
    lit, steepness = _lit(facet.facing), math.sin(math.radians(facet.slope))
    mirrored = max(lit, 0) ** 8 * math.exp(-((facet.slope - 30) / 14) ** 2)
    passed_through = max(-lit, 0) ** 6 * steepness ** 2
    return 0.42 + 0.46 * lit * steepness + 0.26 * mirrored + 0.62 * passed_through + 1.15 * facet.fire


def _shaded(canvas, ramp, corners, level, contrast):
    """A facet whose polish runs from lighter at the top left to darker at the bottom right."""
    near, far = (extreme(corners, key=lambda corner: corner[0] * TOWARDS_LIGHT[0] + corner[1] * TOWARDS_LIGHT[1])
                 for extreme in (max, min))
    stops = [ramp.at(level + contrast * shift) for shift in (1, 0, -1)]
    return polygon(corners, fill=canvas.linear(stops, near, far, absolute=True))


def _crown(canvas, stone):
    return group(_shaded(canvas, stone.ramp, facet.corners, _brightness(facet), 0.12) for facet in stone.cut.crown)


def _inner_glow(canvas, stone):
    """The pool of light that gathers on the far side of the stone."""
    x, y = min(stone.cut.girdle, key=_lit)
    return glow(canvas, 0.6 * x, 0.6 * y, 17, stone.ramp.at(0.7), 0.45)


def _table(canvas, stone):
    """A window on the facets beneath, half veiled by the reflection of the light."""
    ramp, (_, table, _, heart) = stone.ramp, stone.cut
    pavilion = []
    for a, b in edges(table):
        middle = between(a, b, 0.5)
        for rim, fire in (([a, middle], 0.045), ([middle, b], -0.045)):
            towards = between(*rim, 0.5)
            level = 0.62 - 0.11 * _lit((towards[0] - heart[0], towards[1] - heart[1])) + fire
            fill = canvas.linear([ramp.at(level + 0.16), ramp.at(level - 0.07)], heart, towards, absolute=True)
            pavilion.append(polygon([heart, *rim], fill=fill))
    veil = canvas.linear([(0, ramp.pale, 1), (0.5, ramp.at(0.88), 0.8), (1, ramp.light, 0.55)], (-9, -12), (0, 0),
                         absolute=True)
    reflection = path("M-30 22Q-6-4 30-14V-30H-30Z", fill=veil)
    return group(pavilion, place(reflection, x=heart[0], y=heart[1]), clip_path=canvas.clip(polygon(table)))


def _edges(canvas, stone):
    """Polished edges catch the light, most of all on the near side."""
    def fading(near, far):
        return canvas.linear([(0, WHITE, near), (0.55, stone.ramp.at(0.85), far),
                              (1, stone.ramp.light, min(1, 1.8 * far))],
                             (-15, -20), (15, 20), absolute=True)

    return group((polygon(facet.corners, **stroke(fading(0.3, 0.1), 0.3)) for facet in stone.cut.crown),
                 polygon(stone.cut.table, **stroke(fading(1, 0.8), 0.9)),
                 polygon(stone.cut.girdle, **stroke(fading(0.85, 0.35), 1.6)), fill="none")


def _normal(colour):
    canvas = Canvas(CELL, CELL)
    return canvas.add(jewel(canvas, colour, CELL / 2, CELL / 2 - 0.5))


def _hint(colour):
    """The jewel on a blazing tile, which no other cell of the board resembles even in greyscale."""
    canvas = Canvas(CELL, CELL)
    tile = partial(rect, -30.5, -30.5, 61, 61, 15)
    blaze = canvas.radial([(0.4, WHITE), (0.65, GOLD.light), (1, ORANGE.base)], (0, 0), 38, absolute=True)
    return canvas.add(place(
        tile(fill=blaze),
        group(rays(canvas, range(0, 360, 30), 13, 60, WHITE, 0.9, 0.4), clip_path=canvas.clip(tile())),
        tile(fill="none", **stroke(GOLD.light, 3)), tile(fill="none", **stroke(WHITE, 1.8)),
        place(polygon(CUTS[colour].cut.girdle, filter=canvas.blur(1), **stroke(WHITE, 7)), scale=0.9),
        jewel(canvas, colour, 0, 0, 0.9 * CELL, shadow=False),
        glint(canvas, 10, 10, 9),
        x=CELL / 2, y=CELL / 2))


def pictures():
    for colour, stone in CUTS.items():
        yield Picture(f"{GAME_TEXTURES}pieceNormal_{stone.file}.png", partial(_normal, colour), 4)
        yield Picture(f"{GAME_TEXTURES}pieceHighlighted_{stone.file}.png", partial(_hint, colour), 4)
