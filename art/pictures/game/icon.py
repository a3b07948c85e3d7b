"""The icon of the game's window."""

from game.jewels import jewel
from game.light import glint, glow, rays
from palette import GOLD, PLASMA, PURPLE, SKY
from picture import Picture
from svg import Canvas, group, place, rect, stroke

SIZE = 256


def _icon():
    canvas = Canvas(SIZE, SIZE)
    tile = (8, 8, SIZE - 16, SIZE - 16, 52)
    return canvas.add(
        rect(*tile, fill=canvas.linear([SKY.base, SKY.dark, PURPLE.deep], end=(0.6, 1))),
        group(glow(canvas, 128, 120, 170, PURPLE.base, 0.8),
              place(rays(canvas, range(15, 360, 30), 14, 170, SKY.pale, 0.6), x=128, y=124),
              clip_path=canvas.clip(rect(*tile))),
        rect(*tile, fill="none", **stroke(GOLD.deep, 12)),
        rect(*tile, fill="none", **stroke(canvas.linear([GOLD.pale, GOLD.base, GOLD.dark], end=(0.7, 1)), 8)),
        jewel(canvas, "red", 70, 176, 112, -24), jewel(canvas, "green", 182, 180, 102),
        jewel(canvas, "blue", 128, 108, 176),
        glint(canvas, 200, 58, 20, PLASMA.light), glint(canvas, 54, 66, 12, PLASMA.light))


def pictures():
    yield Picture("icon.png", _icon)
