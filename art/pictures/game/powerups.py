"""The five power-ups: gold-rimmed medals for the toolbar, their dimmed looks, and the prizes that a chest gives.

A medal is drawn about the origin with a radius of 100.
"""

import random
from functools import partial
from typing import Callable, NamedTuple

from game.effects import plasma_ring
from game.light import arcs, glint, glow, jagged, rays
from game.obstacles import brick
from palette import BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PINK, PLASMA, PURPLE, RED, SILVER, WHITE, WOOD, YELLOW, Ramp
from picture import SHELL_TEXTURES, Picture
from svg import (Canvas, circle, element, ellipse, group, line, path, place, polar, polygon, rect, star_points, stroke)

BUTTON_SIZE = 96
PRIZE_SIZE = 400
FACE_RADIUS = 86


def _metal(canvas, ramp, reach):
    """Polished metal for a shape that extends `reach` from the origin."""
    return canvas.linear([ramp.pale, ramp.light, ramp.base, ramp.dark, ramp.base], (-0.6 * reach, -0.8 * reach),
                         (0.6 * reach, 0.8 * reach), absolute=True)


def _diamond(canvas):
    """A brilliant seen from the side, the shape that says "jewel" at any size."""
    table = [(x, -44) for x in (-34, 0, 34)]
    girdle = [(x, -14) for x in (-60, -24, 24, 60)]
    point = (0, 58)
    facets = [([girdle[i], table[i], girdle[i + 1]], level) for i, level in enumerate((0.8, 0.72, 0.42))]
    facets += [([table[i], table[i + 1], girdle[i + 1]], level) for i, level in enumerate((1, 0.86))]
    facets += [([girdle[i], girdle[i + 1], point], level) for i, level in enumerate((0.62, 0.5, 0.26))]
    return group(polygon([girdle[0], *table, girdle[-1], point], **stroke(BLUE.deep, 7)),
                 (polygon(corners, fill=canvas.linear([BLUE.at(level + 0.1), BLUE.at(level - 0.1)]),
                          **stroke(BLUE.pale, 1.2)) for corners, level in facets))


def _shattered_jewel(canvas):
    crack = [(6, -60), (-8, -28), (10, -8), (-9, 14), (5, 30), (0, 46), (0, 70)]
    halves = (place(group(_diamond(canvas), clip_path=canvas.clip(polygon([*crack, (side, 70), (side, -60)]))),
                    x=side / 9, y=7, rotate=side / 13) for side in (-90, 90))
    splinters = (place(polygon([(0, -9), (6, 5), (-5, 7)], fill=BLUE.at(0.85), **stroke(BLUE.deep, 2)),
                       x=x, y=y, rotate=turn, scale=scale)
                 for x, y, turn, scale in ((-24, -60, -30, 1.1), (26, -60, 30, 0.9)))
    return group(polygon(star_points(82, 42, 8), fill=canvas.radial([WHITE, YELLOW.light, ORANGE.base])),
                 group(halves, filter=canvas.shadow(0, 1.5, 1.5, RED.deep, 1)), splinters, glint(canvas, -38, -26, 20))


def _thunderbolt(canvas):
    chance = random.Random(4)
    cross = [(jagged([(0, 0), polar(92, angle)], chance, 0.16, 14), 3.5) for angle in range(0, 360, 90)]
    corners = [(-8, -68), (38, -68), (14, -18), (44, -18), (-26, 76), (-8, 12), (-38, 12)]
    return group(
        arcs(canvas, cross), glow(canvas, 0, 0, 74, PLASMA.light, 0.8),
        polygon(corners, fill=GOLD.deep, filter=canvas.shadow(2, 4, 3), **stroke(GOLD.deep, 8)),
        polygon(corners, fill=canvas.linear([YELLOW.pale, YELLOW.base, ORANGE.light], end=(0.3, 1))),
        polygon([(38, -68), (14, -18), (44, -18), (-26, 76), (25, -9), (0, -9), (24, -60)], fill=ORANGE.base,
                opacity=0.75),
        line([(-32, 8), (-6, -65), (30, -65)], WHITE, 3, opacity=0.9), glint(canvas, -12, -48, 17))


def _plasma_orb(canvas):
    chance = random.Random(9)
    strands = [(jagged([polar(24, angle), polar(62, angle + chance.uniform(-14, 14))], chance, 0.25, 10), 2.4)
               for angle in range(20, 380, 60)]
    return group(
        plasma_ring(canvas, 65, 26, 2), arcs(canvas, strands), glow(canvas, 0, 0, 62, PINK.light),
        circle(0, 0, 30, fill=canvas.radial([WHITE, PLASMA.pale, PLASMA.base, PLASMA.dark], (0.4, 0.36), 0.7),
               **stroke(WHITE, 2.5)),
        glint(canvas, -10, -11, 22))


def _hammer(canvas):
    wall = (brick(canvas, x + shift, y, 21, 11, 0.55)
            for y, shift in ((15, 0), (27, -11)) for x in range(-44, 44, 22))
    hammer = group(
        rect(-8, -10, 16, 92, 7, fill=canvas.linear([WOOD.pale, WOOD.light, WOOD.dark], (-8, 0), (8, 0), True),
             **stroke(WOOD.deep, 4)),
        rect(-38, -24, 76, 44, 6, fill=canvas.linear([SILVER.pale, SILVER.light, SILVER.dark], (0, -24), (0, 20), True),
             **stroke(SILVER.deep, 4)),
        (rect(x, -28, 15, 52, 4, fill=canvas.linear([GOLD.pale, GOLD.base, GOLD.dark], (0, -28), (0, 24), True),
              **stroke(GOLD.deep, 4)) for x in (-44, 29)))
    return group(place(wall, scale=2.2), polygon(star_points(42, 19, 8, -30, 32), fill=YELLOW.light,
                                                 **stroke(ORANGE.base, 3)),
                 place(hammer, x=-16, y=-18, rotate=-72, filter=canvas.shadow(-3, 2, 3)))


def _stopwatch(canvas):
    rimmed = {"fill": _metal(canvas, GOLD, 62), **stroke(GOLD.deep, 4)}
    watch = group(
        rect(-7, -64, 14, 16, **rimmed), rect(-16, -74, 32, 14, 5, **rimmed),
        place(rect(-7, -65, 14, 16, 3, **rimmed), rotate=42), circle(0, 0, 53, **rimmed),
        circle(0, 0, 42, fill=canvas.linear([WHITE, CREAM, GOLD.light], end=(0.6, 1)), **stroke(GOLD.dark, 3)),
        path("M0 0V-40A40 40 0 0 1 34.6-20Z", fill=GREEN.light),
        (line([polar(31 if angle % 90 else 28, angle), polar(36, angle)], GOLD.deep, 2 if angle % 90 else 4)
         for angle in range(0, 360, 30)),
        line([(0, -25), (0, 0)], INK, 6), line([(0, 0), polar(31, 60)], RED.base, 5), circle(0, 0, 6, fill=INK))
    plus = "M-18 0H18M0-18V18"
    return group(place(watch, x=-6, y=4, filter=canvas.shadow(2, 4, 3)),
                 place(line(plus, GREEN.deep, 24), line(plus, WHITE, 16), x=38, y=36), glint(canvas, -42, -28, 15))


class PowerUp(NamedTuple):
    name: str
    ramp: Ramp
    emblem: Callable


POWER_UPS = (
    PowerUp("jewelDestroyer", RED, _shattered_jewel),
    PowerUp("almightyLightning", BLUE, _thunderbolt),
    PowerUp("plasmaBurst", PURPLE, _plasma_orb),
    PowerUp("boardBreaker", ORANGE, _hammer),
    PowerUp("extendPlay", GREEN, _stopwatch),
)


def medal(canvas, power_up):
    ramp = power_up.ramp
    face = partial(circle, 0, 0, FACE_RADIUS)
    return group(
        circle(0, 0, 100, fill=GOLD.deep), circle(0, 0, 97.5, fill=_metal(canvas, GOLD, 97)),
        circle(0, 0, 90.5, fill=_metal(canvas, GOLD, -90)),
        group(face(fill=canvas.radial([ramp.base, ramp.dark, ramp.deep], (0.42, 0.36), 0.68)),
              rays(canvas, range(15, 360, 30), 15, 100, ramp.light, 0.45),
              ellipse(-14, -52, 66, 40, fill=canvas.linear([(0, ramp.light, 0.6), (1, ramp.light, 0)])),
              power_up.emblem(canvas), clip_path=canvas.clip(face())),
        face(fill="none", **stroke(GOLD.deep, 3)))


def _button(power_up, dimmed):
    """The medal fills the picture, as does the pie that covers it while it cools down."""
    canvas = Canvas(BUTTON_SIZE, BUTTON_SIZE)
    dusk = canvas.filter(element("feColorMatrix", type="saturate", values="0.4"), element(
        "feColorMatrix", values="0.66 0 0 0 0.03  0 0.64 0 0 0.02  0 0 0.7 0 0.1  0 0 0 1 0"))
    return canvas.add(place(medal(canvas, power_up), x=BUTTON_SIZE / 2, y=BUTTON_SIZE / 2, scale=BUTTON_SIZE / 200,
                            filter=dusk if dimmed else None))


def _prize(power_up):
    canvas = Canvas(PRIZE_SIZE, PRIZE_SIZE)
    return canvas.add(place(
        circle(0, 0, 113, fill=INK, opacity=0.85, filter=canvas.blur(3)),  # sets it off from the golden chest
        polygon(star_points(116, 98, 20), fill=_metal(canvas, GOLD, 130), **stroke(GOLD.deep, 2)),
        medal(canvas, power_up), glint(canvas, -66, -68, 24), glint(canvas, 78, 56, 15),
        x=PRIZE_SIZE / 2, y=PRIZE_SIZE / 2, scale=1.64))


def pictures():
    for number, power_up in enumerate(POWER_UPS, 1):
        stem = f"{number}_{power_up.name}"
        yield Picture(f"{SHELL_TEXTURES}iap_{stem}_03.png", partial(_button, power_up, False), 4)
        yield Picture(f"{SHELL_TEXTURES}iap_{stem}_na_03.png", partial(_button, power_up, True), 4)
        yield Picture(f"{SHELL_TEXTURES}iap_Big{stem}_03.png", partial(_prize, power_up), colour_step=3)
