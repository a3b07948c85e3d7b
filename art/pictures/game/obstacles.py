"""What else lies on the board: meteors, the heart, wall blocks and the border round a wall."""

import math
import random
from functools import partial

from game import CELL
from game.cuts import between, edges
from game.light import glint
from palette import GLASS, GOLD, INK, ORANGE, PINK, RED, ROCK, SILVER, WHITE, YELLOW, mix
from picture import GAME_TEXTURES, Picture
from svg import Canvas, circle, ellipse, group, line, path, place, polar, polygon, rect, stroke

METEOR_RADII = (26.5, 29.5, 28.5, 24.5, 28.5, 29.5, 26, 29.5, 28, 24.5, 28, 29, 25.5, 29.5, 30, 26, 28)
CRATERS = ((-9.5, -9, 8), (11, 7.5, 6.8), (-9.5, 13, 5), (10.5, -14.5, 4.4), (-20, 2.5, 3), (21, -4.5, 2.6),
           (3, 21, 2.5), (-2, -21.5, 2))
# Each crack runs from its widest point to its tip, and opens once the meteor is down to that many hit points.
CRACKS = (
    (2, [(1, 1), (4, -5), (1.5, -11), (4.5, -18), (3, -28)]),
    (2, [(1, 1), (-2, 7), (1, 13), (-3, 19), (-4, 28)]),
    (2, [(4, -5), (11, -4), (15, -9), (21, -11)]),
    (1, [(1, 1), (-6, 3), (-12, 2), (-17, 9), (-27, 11)]),
    (1, [(1, 13), (8, 16.5), (14, 16), (20, 21)]),
    (1, [(11, -4), (17, 1), (21, 1.5), (28, 5)]),
    (1, [(-12, 2), (-18, -3), (-20, -9), (-25, -13)]),
    (1, [(4.5, -18), (-4, -18), (-9, -20), (-13, -25)]),
    (1, [(15, -9), (17, -14), (21, -19)]),
)

HEART = ("M0 26C-7 21-27 9-27-8C-27-18-20-24-12.5-24C-7-24-2.5-21 0-16.5"
         "C2.5-21 7-24 12.5-24C20-24 27-18 27-8C27 9 7 21 0 26Z")

BORDER_WIDTH = 3
BORDER_RADIUS = 9
# The sides that carry a border in each unturned tile.
BORDERED_SIDES = {"four": "top right bottom left", "three": "right bottom left", "two": "bottom left",
                  "line": "top bottom", "one": "bottom", "blank": ""}


def _rounded(corners, softness):
    """The path data of a polygon whose corners are rounded over a fraction of each edge."""
    pieces = [(between(b, a, softness), b, between(b, c, softness)) for (a, b), (_, c) in edges(edges(corners))]
    return "M" + "L".join("{:.2f} {:.2f}Q{:.2f} {:.2f} {:.2f} {:.2f}".format(*a, *b, *c) for a, b, c in pieces) + "Z"


def _crater(canvas, x, y, radius):
    """A bowl with a raised lip, foreshortened by how far round the meteor it lies."""
    squash = math.sqrt(1 - (math.hypot(x, y) / 30) ** 2)
    bowl = partial(ellipse, 0, 0, transform=f"rotate({math.degrees(math.atan2(y, x)):.1f})")
    hollow = bowl(radius * squash, radius)
    return place(
        place(bowl(1.3 * radius * squash, 1.3 * radius, fill=ROCK.deep, opacity=0.55, filter=canvas.blur(0.7)),
              x=0.5, y=0.8),
        place(bowl(1.25 * radius * squash, 1.25 * radius, fill=ROCK.at(0.82), filter=canvas.blur(0.45)),
              x=-0.1, y=-0.2),
        place(hollow, x=0.35, y=0.5, fill=ROCK.pale),
        group(hollow, fill=ROCK.at(0.06)),
        group(place(hollow, x=0.3 * radius, y=0.4 * radius, fill=ROCK.at(0.4), filter=canvas.blur(0.5)),
              clip_path=canvas.clip(hollow)),
        x=x, y=y)


def _fissure(points, width, **attributes):
    """A line that tapers from `width` towards its last point."""
    steps = len(points) - 1
    return group((line(points[i:i + 2], None, width * (1 - 0.62 * i / steps)) for i in range(steps)), **attributes)


def _lava(canvas, hit_points):
    cracks = [points for opens_at, points in CRACKS if hit_points <= opens_at]
    width = 2.6 if hit_points == 2 else 3.4

    def layer(colour, scale, **attributes):
        return group((_fissure(points, width * scale) for points in cracks), stroke=colour, **attributes)

    return group(
        circle(1, 1, 36, fill=canvas.halo(RED.base, 0.55)) if hit_points == 1 else "",
        layer(mix(RED.base, ORANGE.base, 0.4), 2.6, filter=canvas.blur(2), opacity=0.8),
        layer(RED.deep, 1.65), layer(ORANGE.base, 1), layer(YELLOW.light, 0.42),
        circle(1, 1, 12, fill=canvas.halo(YELLOW.light)) if hit_points == 1 else "")


def meteor(canvas, hit_points, x, y, size=CELL):
    """A meteor with 1 to 3 hit points left, centred on (x, y), as it would fill a board cell `size` wide."""
    corners = [polar(radius, 8 + 360 * i / len(METEOR_RADII)) for i, radius in enumerate(METEOR_RADII)]
    body = partial(path, _rounded(corners, 0.35))
    chance = random.Random(5)
    pits = [(*polar(26 * math.sqrt(chance.random()), chance.uniform(0, 360)), chance.uniform(0.4, 0.95))
            for _ in range(46)]
    chips = (polygon([a, b, between(b, (0, 0), 0.2 + 0.08 * (i % 2)), between(a, (0, 0), 0.28 - 0.08 * (i % 2))],
                     fill=ROCK.at(0.52 - (0.6 * (a[0] + b[0]) + 0.8 * (a[1] + b[1])) / 125 + 0.08 * (-1) ** i))
             for i, (a, b) in enumerate(edges(corners)))
    roundness = canvas.radial([(0, ROCK.pale, 0.18), (0.4, ROCK.light, 0), (0.6, ROCK.deep, 0.14), (1, ROCK.deep, 0.7)],
                              (0.34, 0.28), 0.78)
    return place(
        body(fill=INK, opacity=0.6, filter=canvas.blur(0.8), transform="translate(.8 1.8)"),
        body(filter=canvas.blur(1), **stroke(ORANGE.base, 3)) if hit_points == 1 else "",
        body(**stroke(ROCK.deep, 2.2)),
        group(body(fill=ROCK.at(0.62)), group(chips, opacity=0.8),
              ((circle(px + 0.3, py + 0.4, r, fill=ROCK.pale, opacity=0.4),
                circle(px, py, r, fill=ROCK.dark, opacity=0.7)) for px, py, r in pits),
              (_crater(canvas, *crater) for crater in CRATERS),
              body(fill=roundness),
              body(fill="none", **stroke(canvas.linear([(0, ROCK.pale, 0.9), (0.5, ROCK.pale, 0),
                                                        (1, GLASS.pale, 0.6)], (0.2, 0), (0.8, 1)), 2)),
              _lava(canvas, hit_points) if hit_points < 3 else "",
              clip_path=canvas.clip(body())),
        x=x, y=y, scale=size / CELL)


def heart(canvas, x, y, size=CELL):
    """The heart, centred on (x, y): smooth, pink and set in gold, where the red jewel is faceted and bare."""
    shape = partial(path, HEART)
    gold = canvas.linear([GOLD.pale, GOLD.light, GOLD.base, GOLD.dark, GOLD.base], (0.2, 0), (0.8, 1))
    enamel = group(
        shape(fill=canvas.radial([PINK.at(0.85), PINK.at(0.58), PINK.at(0.4), PINK.at(0.15)], (0.36, 0.28), 0.78)),
        shape(fill="none", filter=canvas.blur(2), opacity=0.7, **stroke(PINK.dark, 6)),
        line("M20 0C16 9 8 15 1 19", PINK.light, 3.5, filter=canvas.blur(1.4)),
        ellipse(-13, -13.5, 9, 5.6, transform="rotate(-32 -13 -13.5)",
                fill=canvas.linear([(0, WHITE, 1), (1, WHITE, 0.2)])),
        ellipse(11.5, -17, 5.5, 2.8, transform="rotate(-14 11.5 -17)",
                fill=canvas.linear([(0, WHITE, 0.8), (1, WHITE, 0.1)])),
        clip_path=canvas.clip(shape()))
    return place(
        shape(fill=INK, opacity=0.6, filter=canvas.blur(0.8), transform="translate(.8 2)", **stroke(INK, 4)),
        shape(**stroke(GOLD.deep, 6)), shape(**stroke(gold, 4.2)),
        place(shape(**stroke(GOLD.deep, 1.8)), enamel, scale=0.93),
        glint(canvas, 21, -19, 7),
        x=x, y=y, scale=size / CELL)


def _piece(draw):
    canvas = Canvas(CELL, CELL)
    return canvas.add(draw(canvas, x=CELL / 2, y=CELL / 2 - 0.5))


def brick(canvas, x, y, width, height, level):
    """A bevelled stone of the wall, at a brightness from 0 to 1."""
    bevel = 2.2
    right, bottom = x + width, y + height
    return group(
        rect(x, y, width, height, fill=_stone(level - 0.24)),
        polygon([(x, y), (right, y), (right - bevel, y + bevel), (x + bevel, bottom - bevel), (x, bottom)],
                fill=_stone(level + 0.14)),
        polygon([(x, y), (right, y), (right - bevel, y + bevel), (x + bevel, y + bevel)], fill=_stone(level + 0.3)),
        rect(x + bevel, y + bevel, width - 2 * bevel, height - 2 * bevel, 1,
             fill=canvas.linear([_stone(level + 0.06), _stone(level - 0.08)], end=(0.4, 1))),
        clip_path=canvas.clip(rect(x, y, width, height, 2.5)))


def _stone(brightness):
    return mix(SILVER.at(brightness), GLASS.at(brightness + 0.2), 0.45)


def _blocker():
    """Three courses of masonry, drawn just inside the cell so that the border of the tile beneath it shows."""
    canvas = Canvas(CELL, CELL)
    face = rect(4, 4, 56, 56, 5)
    bricks = ((4, 4, 27.5, 18, 0.5), (32.5, 4, 27.5, 18, 0.44),
              (4, 23, 13, 18, 0.42), (18, 23, 28, 18, 0.5), (47, 23, 13, 18, 0.4),
              (4, 42, 27.5, 18, 0.44), (32.5, 42, 27.5, 18, 0.38))
    return canvas.add(rect(3, 3, 58, 58, 6, fill=GLASS.deep),
                      group((brick(canvas, *each) for each in bricks), clip_path=canvas.clip(face)))


def _outline(bordered):
    """A tile of dark glass with a gold border on some sides.

    Tiles are turned, so nothing in them is lit from one side. A tile cannot know whether the wall bends inward at a
    corner between two open sides, so each such corner gets the quarter circle that would join the border there;
    within a wall, four of them make a stud.
    """
    canvas = Canvas(CELL, CELL)
    left, top = (0 if side in bordered else -CELL for side in ("left", "top"))
    right, bottom = (CELL if side in bordered else 2 * CELL for side in ("right", "bottom"))
    region = partial(rect, left, top, right - left, bottom - top, BORDER_RADIUS)
    joints = [(x, y) for x, side in ((0, "left"), (CELL, "right")) for y, end in ((0, "top"), (CELL, "bottom"))
              if side not in bordered and end not in bordered]
    lattice = (line([(offset, 0), (offset + lean * CELL, CELL)], GLASS.light, 1, stroke_linecap="square")
               for offset in range(-CELL, 2 * CELL + 1, 16) for lean in (-1, 1))
    bands = ((BORDER_WIDTH + 1, GLASS.deep), (BORDER_WIDTH, GOLD.base), (BORDER_WIDTH - 1, GOLD.light))
    return canvas.add(group(
        region(fill=GLASS.dark, opacity=0.8), group(lattice, opacity=0.3),
        ((region(fill="none", **stroke(colour, 2 * depth)), (circle(x, y, depth, fill=colour) for x, y in joints))
         for depth, colour in bands),
        clip_path=canvas.clip(region())))


def pictures():
    for hit_points, file in ((3, "rock"), (2, "rock2"), (1, "rock3")):
        yield Picture(f"{GAME_TEXTURES}{file}.png", partial(_piece, partial(meteor, hit_points=hit_points)), 4)
    yield Picture(f"{GAME_TEXTURES}puzzle_rescuePieces.png", partial(_piece, heart), 4)
    yield Picture(f"{GAME_TEXTURES}blocker.png", _blocker, 4)
    for name, sides in BORDERED_SIDES.items():
        yield Picture(f"{GAME_TEXTURES}outline_{name}.png", partial(_outline, sides.split()), 4)
