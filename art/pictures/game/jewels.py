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
from game.light import glint, glow
from palette import GOLD, INK, WHITE, Ramp
from picture import GAME_TEXTURES, Picture
from svg import Canvas, circle, ellipse, group, line, place, polar, polygon, rect, sparkle, stroke

TOWARDS_LIGHT = (-0.6, -0.8)


class Stone(NamedTuple):
    file: str
    ramp: Ramp
    cut: cuts.Cut
    glint: tuple


CUTS = {
    "green": Stone("04_circle_03", palette.GREEN, cuts.brilliant(cuts.oval(26.5, 26.5)), (-10.1, -10.1)),
    "purple": Stone("08_octogon_03", palette.PURPLE,
                    cuts.step(cuts.chamfered([(-26, -26), (26, -26), (26, 26), (-26, 26)], 15.2)), (-14, -5.8)),
    "blue": Stone("07_pear_03", palette.BLUE, cuts.brilliant(cuts.pear(23.5, 28), heart=(0, 5)), (-9.5, -4)),
    "red": Stone("05_oval_03", palette.RED, cuts.brilliant(cuts.oval(21, 28)), (-8, -10.7)),
    "yellow": Stone("01_diamond_03", palette.YELLOW,
                    cuts.scissors(cuts.chamfered([(0, -31.5), (30, 0), (0, 31.5), (-30, 0)], 4)), (-7.5, -8.5)),
    "olive": Stone("06_elipse_04", palette.OLIVE, cuts.brilliant(cuts.marquise(29.5, 20.5)), (-11.3, -6.5)),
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
        glint(canvas, *stone.glint, 7.5),
        x=x, y=y, scale=size / CELL, rotate=rotate)


def _lit(direction):
    """From 1 for a direction straight towards the light to -1 for one straight away."""
    return (direction[0] * TOWARDS_LIGHT[0] + direction[1] * TOWARDS_LIGHT[1]) / math.hypot(*direction)


def _brightness(facet):
    lit, steepness = _lit(facet.facing), math.sin(math.radians(facet.slope))
    mirrored = max(lit, 0) ** 6 * math.exp(-((facet.slope - 32) / 16) ** 2)
    passed_through = max(-lit, 0) ** 3 * steepness
    return 0.46 + 0.42 * lit * steepness + 0.24 * mirrored + 0.3 * passed_through + facet.fire


def _crown(canvas, stone):
    for facet in stone.cut.crown:
        level = _brightness(facet)
        sheen = canvas.linear([stone.ramp.at(level + 0.11), stone.ramp.at(level - 0.11)], (0.15, 0), (0.85, 1))
        yield polygon(facet.corners, fill=sheen)


def _inner_glow(canvas, stone):
    """The pool of light that gathers on the far side of the stone."""
    x, y = min(stone.cut.girdle, key=_lit)
    return glow(canvas, 0.72 * x, 0.72 * y, 17, stone.ramp.light, 0.6)


def _table(canvas, stone):
    ramp, (_, table, _, heart) = stone.ramp, stone.cut
    pavilion = []
    for a, b in edges(table):
        middle = between(a, b, 0.5)
        for rim, fire in (([a, middle], 0.07), ([middle, b], -0.07)):
            towards = between(*rim, 0.5)
            level = 0.56 - 0.15 * _lit((towards[0] - heart[0], towards[1] - heart[1])) + fire
            fill = canvas.linear([ramp.at(level + 0.1), ramp.at(level - 0.04)], heart, towards, absolute=True)
            pavilion.append(polygon([heart, *rim], fill=fill))
    reflection = polygon([(-30, -30), (30, -30), (30, -22), (-30, 22)],
                         fill=canvas.linear([(0, WHITE, 0.75), (1, WHITE, 0.1)], (-10, -13), (1, 1), absolute=True))
    return group(pavilion, place(reflection, x=heart[0], y=heart[1] - 1), clip_path=canvas.clip(polygon(table)))


def _edges(canvas, stone):
    """Polished edges catch the light, most of all on the near side."""
    def fading(near, far):
        return canvas.linear([(0, WHITE, near), (0.55, stone.ramp.pale, far), (1, stone.ramp.light, 1.6 * far)],
                             (-15, -20), (15, 20), absolute=True)

    return group((polygon(facet.corners, **stroke(fading(0.35, 0.1), 0.35)) for facet in stone.cut.crown),
                 polygon(stone.cut.table, **stroke(fading(1, 0.5), 0.8)),
                 polygon(stone.cut.girdle, **stroke(fading(0.8, 0.2), 1.5)), fill="none")


def _normal(colour):
    canvas = Canvas(CELL, CELL)
    return canvas.add(jewel(canvas, colour, CELL / 2, CELL / 2 - 0.5))


def _hint(colour):
    """The jewel on a blazing tile, which no other cell of the board resembles."""
    canvas = Canvas(CELL, CELL)
    stone = CUTS[colour]
    tile = partial(rect, -30.5, -30.5, 61, 61, 13)
    rays = (polygon([(0, 0), polar(50, angle - 7), polar(50, angle + 7)]) for angle in range(15, 360, 30))
    return canvas.add(place(
        tile(fill=canvas.radial([(0.45, WHITE), (0.72, GOLD.light), (1, GOLD.base)], radius=0.66)),
        group(rays, fill=WHITE, opacity=0.55, clip_path=canvas.clip(tile())),
        tile(fill="none", **stroke(WHITE, 2.4)),
        place(polygon(stone.cut.girdle, filter=canvas.blur(1.2), **stroke(WHITE, 8)), scale=0.92),
        jewel(canvas, colour, 0, 0, 0.92 * CELL, shadow=False),
        glint(canvas, 11, 11, 8),
        x=CELL / 2, y=CELL / 2))


def pictures():
    for colour, stone in CUTS.items():
        yield Picture(f"{GAME_TEXTURES}pieceNormal_{stone.file}.png", partial(_normal, colour), 4)
        yield Picture(f"{GAME_TEXTURES}pieceHighlighted_{stone.file}.png", partial(_hint, colour), 4)
