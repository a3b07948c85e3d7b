"""The seven jewels and their hint looks.

A jewel is a real cut: rings of corners at rising heights, joined into facets. Each facet is shaded by its angle to
the light, and the table shows the pavilion beneath it.
"""

import math
from functools import partial
from typing import NamedTuple

import palette
from palette import INK, WHITE, Ramp
from picture import GAME_TEXTURES, Picture
from svg import Canvas, circle, group, place, polar, polygon, sparkle, stroke

CELL = 64


class Cut(NamedTuple):
    file: str
    ramp: Ramp
    girdle: list


def _ring(count, radius_x, radius_y, turn=0):
    return [(radius_x * x, radius_y * y) for x, y in (polar(1, turn + 360 * i / count) for i in range(count))]


CUTS = {
    "green": Cut("04_circle_03", palette.GREEN, _ring(16, 27, 27)),
    "purple": Cut("08_octogon_03", palette.PURPLE, _ring(8, 28, 28, 22.5)),
    "blue": Cut("07_pear_03", palette.BLUE, [(0, -29), (14, -12), (22, 8), (14, 24), (0, 28), (-14, 24), (-22, 8), (-14, -12)]),
    "red": Cut("05_oval_03", palette.RED, _ring(16, 21, 29)),
    "yellow": Cut("01_diamond_03", palette.YELLOW, _ring(4, 28, 29)),
    "olive": Cut("06_elipse_04", palette.OLIVE, _ring(6, 30, 20, 30)),
    "orange": Cut("03_square_03", palette.ORANGE, _ring(4, 33, 33, 45)),
}


def jewel(canvas, colour, x, y, size=CELL, rotate=0):
    """The jewel of a colour in `CUTS`, centred on (x, y), as it would fill a board cell `size` wide."""
    cut = CUTS[colour]
    return place(polygon(cut.girdle, fill=canvas.linear(cut.ramp[::-1]), **stroke(cut.ramp.deep, 1)),
                 x=x, y=y, scale=size / CELL, rotate=rotate)


def _normal(colour):
    canvas = Canvas(CELL, CELL)
    return canvas.add(jewel(canvas, colour, 32, 32), sparkle(20, 20, 8, filter=canvas.shadow(1, 1, 1)))


def pictures():
    for colour, cut in CUTS.items():
        yield Picture(f"{GAME_TEXTURES}pieceNormal_{cut.file}.png", partial(_normal, colour), 4)
