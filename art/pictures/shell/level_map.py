"""The layers of a level's tile, and the stars.

A tile is a stone in a gold setting. The layers lie on one another in this order: the base, the goal (which also
colours the stone), the limit and the lock. The game then writes the number in the middle and sets three stars of
30 pixels along the bottom quarter, from x = 15 to 105.
"""

from functools import partial

from game.jewels import glint, jewel
from game.obstacles import heart, meteor
from palette import BLUE, CREAM, GLASS, GOLD, INK, ORANGE, PINK, PURPLE, SILVER, WHITE, YELLOW
from shell import shell_pictures, symbols
from shell.lettering import emboss
from shell.surfaces import Box, cut_star, facets, metal, shrunk
from svg import Canvas, circle, ellipse, group, line, path, place, polygon, rect, star_points, stroke

TILE = 120
STAR = 60

SETTING = [(27, 5), (93, 5), (115, 27), (115, 88), (93, 110), (27, 110), (5, 88), (5, 27)]
GIRDLE = shrunk(SETTING, 4.5)
TABLE = shrunk(GIRDLE, 11)
STAR_RAIL = Box(11, 92, 98, 27, 13.5)
GOAL_BADGE, LIMIT_BADGE = (20, 20), (101, 19)
GOAL_RADIUS, LIMIT_RADIUS = 18.5, 15.5


def _stone(canvas, ramp):
    """Its table is dark enough to carry the cream number."""
    table = canvas.linear([ramp.at(0.2), ramp.at(0.32), ramp.at(0.52)], (0.3, 0), (0.7, 1))
    return group(polygon(GIRDLE, **stroke(ramp.deep, 1.6)), facets(canvas, GIRDLE, TABLE, ramp, 0.5, 0.34),
                 polygon(TABLE, fill=table),
                 path("M0 0H104L0 78Z", fill=canvas.linear([(0.2, WHITE, 0.34), (0.62, WHITE, 0.08)], end=(0.8, 1)),
                      clip_path=canvas.clip(polygon(TABLE))),
                 polygon(TABLE, fill="none", opacity=0.7, **stroke(ramp.light, 0.9)))


def _star_rail(canvas):
    return (STAR_RAIL.shape(fill=INK), STAR_RAIL.inset(1.6).shape(
        fill=canvas.linear([GLASS.deep, GLASS.base]), **stroke(metal(canvas), 1.6)))


def _medallion(canvas, x, y, radius, ramp=GOLD):
    return (circle(x + 0.5, y + 1.5, radius, fill=INK, opacity=0.6, filter=canvas.blur(1)),
            circle(x, y, radius, fill=metal(canvas, ramp), **stroke(INK, 1)),
            circle(x, y, radius - 2.2, fill=canvas.linear([GLASS.deep, GLASS.base])))


def base():
    canvas = Canvas(TILE, TILE)
    return canvas.add(place(polygon(SETTING, **stroke(INK, 4)), y=2.5, opacity=0.7, filter=canvas.blur(1.3)),
                      polygon(SETTING, **stroke(INK, 3)), facets(canvas, SETTING, GIRDLE, GOLD, 0.58, 0.34),
                      _stone(canvas, GLASS), _star_rail(canvas))


def goal(ramp, piece):
    canvas = Canvas(TILE, TILE)
    x, y = GOAL_BADGE
    return canvas.add(_stone(canvas, ramp), _star_rail(canvas), _medallion(canvas, x, y, GOAL_RADIUS),
                      piece(canvas, x=x, y=y, size=29))


def limit(symbol):
    canvas = Canvas(TILE, TILE)
    return canvas.add(_medallion(canvas, *LIMIT_BADGE, LIMIT_RADIUS), emboss(canvas, symbol, *LIMIT_BADGE, 19))


def lock():
    """Puts the tile in shade. The padlock hangs where the stars would be, since the number is written over it."""
    canvas = Canvas(TILE, TILE)
    shade = group(polygon(SETTING, **stroke(GLASS.dark, 2)), circle(*GOAL_BADGE, GOAL_RADIUS),
                  circle(*LIMIT_BADGE, LIMIT_RADIUS), fill=GLASS.dark, opacity=0.7)
    links = (rect(x, 101, 15, 9, 4.5, fill="none", **stroke(SILVER.base, 2.4)) for x in (17, 30, 75, 88))
    shackle = "M52 98V92A8 8 0 0 1 68 92V98"
    return canvas.add(shade, STAR_RAIL.shape(fill=INK),
                      STAR_RAIL.inset(1.6).shape(fill=GLASS.deep, **stroke(SILVER.dark, 1.6)), links,
                      line(shackle, INK, 7.5), line(shackle, SILVER.light, 4.2),
                      rect(45.5, 95, 29, 23, 5, fill=metal(canvas, SILVER), **stroke(INK, 1.6)),
                      circle(60, 104, 3.3, fill=INK), line("M60 105V111", INK, 2.8))


def _star_outline(radius):
    return star_points(radius, radius * 0.54)


def gold_star(canvas, x, y, size):
    points = _star_outline(26.5)
    return place(place(polygon(points, **stroke(INK, 5)), y=1.4, opacity=0.6), polygon(points, **stroke(GOLD.deep, 5)),
                 polygon(points, **stroke(canvas.linear([YELLOW.pale, YELLOW.base, ORANGE.base]), 2.4)),
                 cut_star(canvas, points, YELLOW._replace(deep=ORANGE.dark, dark=ORANGE.at(0.56)), 0.52, 0.36),
                 glint(canvas, -7, -9, 7), x=x, y=y + size * 0.03, scale=size / STAR)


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
        "levelIcon_classic": partial(goal, BLUE, partial(jewel, colour="green")),
        "levelIcon_space": partial(goal, PURPLE, partial(meteor, hit_points=2)),
        "levelIcon_puzzle": partial(goal, PINK, heart),
        "levelIcon_timed": partial(limit, symbols.CLOCK),
        "levelIcon_moves": partial(limit, symbols.SWAP),
        "levelIcon_locked": lock,
        "starFilled": earned_star,
        "starGrey": empty_star,
        "prizeStar": prize_star,
    }, oversample=4)
