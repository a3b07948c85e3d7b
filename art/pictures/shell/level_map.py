"""The layers of a level's tile, and the stars.

A tile is a stone in a gold setting. The layers lie on one another in this order: the base, the goal (which also
colours the stone), the limit and the lock. The game then writes the number in the middle and sets three stars of
30 pixels along the bottom quarter, from x = 15 to 105.
"""

from functools import partial

from game.jewels import jewel
from game.light import glint
from game.obstacles import heart, meteor
from palette import BLUE, GLASS, GOLD, INK, ORANGE, PINK, PURPLE, SILVER, WHITE, YELLOW
from shell import shell_pictures, symbols
from shell.lettering import emboss
from shell.surfaces import CUT_GOLD, Box, cut_star, facets, metal, shrunk
from svg import Canvas, circle, group, line, path, place, polygon, rect, star_points, stroke

TILE = 120
STAR = 60

SETTING = [(26, 11), (94, 11), (117, 34), (117, 85), (94, 108), (26, 108), (3, 85), (3, 34)]
GIRDLE = shrunk(SETTING, 4.5)
STEP = shrunk(GIRDLE, 7)
TABLE = shrunk(GIRDLE, 15)
CREST = Box(26, 1, 68, 31, 15.5)
STAR_RAIL = Box(11, 91.5, 98, 28, 14)
GOAL_BADGE, LIMIT_BADGE = (45, 16.5), (76, 16)


def _stone(canvas, ramp):
    """Step-cut, with a table dark enough to carry the cream number."""
    table = canvas.linear([ramp.at(0.16), ramp.at(0.27), ramp.at(0.46)], (0.3, 0), (0.7, 1))
    return group(polygon(GIRDLE, **stroke(ramp.deep, 1.8)), facets(canvas, GIRDLE, STEP, ramp, 0.46, 0.36),
                 facets(canvas, STEP, TABLE, ramp, 0.5, 0.17), polygon(TABLE, fill=table),
                 path("M0 0H104L0 84Z", fill=canvas.linear([(0.2, WHITE, 0.3), (0.62, WHITE, 0.07)], end=(0.8, 1)),
                      clip_path=canvas.clip(polygon(TABLE))),
                 group(polygon(STEP, opacity=0.5), polygon(TABLE),
                       (line(edge, None, 0.6) for edge in zip(GIRDLE, TABLE)),
                       fill="none", opacity=0.55, **stroke(ramp.pale, 0.7)),
                 glint(canvas, *TABLE[-1], 8))


def _plaque(canvas, box, rim):
    return (box.lowered(1).shape(fill=INK, opacity=0.55, filter=canvas.blur(1)), box.shape(fill=INK),
            box.inset(1.4).shape(fill=canvas.linear([GLASS.deep, GLASS.at(0.4)]), **stroke(rim, 1.5)))


def _set_stone(canvas, ramp):
    return _stone(canvas, ramp), _plaque(canvas, CREST, metal(canvas)), _plaque(canvas, STAR_RAIL, GOLD.at(0.3))


def base():
    canvas = Canvas(TILE, TILE)
    return canvas.add(place(polygon(SETTING, **stroke(INK, 2)), y=3, opacity=0.8, filter=canvas.blur(1)),
                      polygon(SETTING, **stroke(INK, 3)), facets(canvas, SETTING, GIRDLE, GOLD, 0.6, 0.3),
                      _set_stone(canvas, GLASS))


def goal(ramp, piece):
    canvas = Canvas(TILE, TILE)
    x, y = GOAL_BADGE
    return canvas.add(_set_stone(canvas, ramp), piece(canvas, x=x, y=y, size=28))


def limit(symbol):
    canvas = Canvas(TILE, TILE)
    return canvas.add(emboss(canvas, symbol, *LIMIT_BADGE, 20))


def lock():
    """Puts the tile in shade. The padlock hangs where the stars would be, since the number is written over it."""
    canvas = Canvas(TILE, TILE)
    shade = group(polygon(SETTING, **stroke(GLASS.dark, 2)), CREST.shape(), fill=GLASS.dark, opacity=0.66)
    chain = ((rect(x, 101, 13, 9, 4.5, fill="none", **stroke(SILVER.at(0.42), 2.2)) for x in (18, 33, 74, 89)),
             (line([(x, 105.5), (x + 8, 105.5)], SILVER.at(0.62), 2.8) for x in (28, 43, 69, 84)))
    shackle = "M53 101V96A7 7 0 0 1 67 96V101"
    return canvas.add(shade, _plaque(canvas, STAR_RAIL, SILVER.dark), chain,
                      line(shackle, INK, 7), line(shackle, SILVER.light, 3.8),
                      rect(47, 98, 26, 20.5, 5, fill=metal(canvas, SILVER), **stroke(INK, 1.6)),
                      circle(60, 106, 3, fill=INK), line("M60 107V112", INK, 2.6))


def _star_outline(radius):
    return star_points(radius, radius * 0.54)


def gold_star(canvas, x, y, size):
    points = _star_outline(26.5)
    return place(place(polygon(points, **stroke(INK, 5)), y=1.4, opacity=0.6), polygon(points, **stroke(GOLD.deep, 5)),
                 polygon(points, **stroke(canvas.linear([YELLOW.pale, YELLOW.base, ORANGE.base]), 2.4)),
                 cut_star(canvas, points, CUT_GOLD, 0.62, 0.27),
                 glint(canvas, -6, -8, 6), x=x, y=y + size * 0.03, scale=size / STAR)


def earned_star():
    canvas = Canvas(STAR, STAR)
    return canvas.add(gold_star(canvas, STAR / 2, STAR / 2, STAR))


def empty_star():
    canvas = Canvas(STAR, STAR)
    points = _star_outline(26.5)
    return canvas.add(place(polygon(points, **stroke(INK, 5)),
                            polygon(points, **stroke(canvas.linear([GLASS.at(0.95), GLASS.at(0.8)]), 2.4)),
                            cut_star(canvas, _star_outline(24.5), GLASS, 0.42, -0.2), x=STAR / 2, y=STAR * 0.53))


def prize_star():
    canvas = Canvas(120, 120)
    return canvas.add(circle(60, 60, 60, fill=canvas.halo(GOLD.light)), gold_star(canvas, 60, 58, 92),
                      glint(canvas, 96, 24, 12), glint(canvas, 18, 84, 8))


def pictures():
    return shell_pictures({
        "levelIcon_base": base,
        "levelIcon_classic": partial(goal, BLUE, partial(jewel, colour="yellow")),
        "levelIcon_space": partial(goal, PURPLE, partial(meteor, hit_points=2)),
        "levelIcon_puzzle": partial(goal, PINK, heart),
        "levelIcon_timed": partial(limit, symbols.CLOCK),
        "levelIcon_moves": partial(limit, symbols.SWAP),
        "levelIcon_locked": lock,
        "starFilled": earned_star,
        "starGrey": empty_star,
        "prizeStar": prize_star,
    }, oversample=4)
