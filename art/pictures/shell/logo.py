"""The game's logo, the studio's mark, and the loading screens that show them."""

from game.jewels import jewel
from game.light import glint, rays
from game.scene import HEIGHT, WIDTH, sky
from palette import CREAM, GLASS, GOLD, INK, ORANGE, PINK, PURPLE, SILVER, SKY, WHITE, YELLOW
from picture import GAME_TEXTURES
from shell import shell_pictures
from shell.lettering import label
from shell.surfaces import CUT_GOLD, cut_star, facets, metal, outline_of, shrunk
from svg import Canvas, circle, group, line, path, place, polygon, rect, star_points, stroke, text

# The letters are cut like stones. Each is 100 high: a clockwise outline, then any holes, anticlockwise.
LETTERS = {
    "B": ([(-5, 0), (46, 0), (63, 7), (71, 22), (68, 37), (58, 47), (71, 55), (77, 71), (70, 91), (50, 100), (-5, 100),
           (1, 87), (1, 13)],
          [(27, 21), (27, 39), (39, 39), (45, 30), (39, 21)],
          [(27, 59), (27, 79), (43, 79), (50, 69), (43, 59)]),
    "R": ([(-5, 0), (44, 0), (63, 8), (72, 27), (68, 46), (56, 58), (71, 86), (82, 100), (49, 100), (33, 65), (27, 65),
           (27, 87), (33, 100), (-5, 100), (1, 87), (1, 13)],
          [(27, 22), (27, 43), (39, 43), (46, 32), (39, 22)]),
    "I": ([(-5, 0), (35, 0), (29, 13), (29, 87), (35, 100), (-5, 100), (1, 87), (1, 13)],),
    "S": ([(27, -1), (49, -1), (66, 6), (60, 31), (43, 22), (32, 22), (28, 28), (33, 34), (55, 44), (67, 56), (69, 75),
           (60, 93), (41, 101), (18, 101), (-1, 93), (4, 67), (24, 78), (37, 78), (42, 72), (37, 65), (15, 55), (3, 43),
           (1, 25), (9, 8)],),
    "E": ([(-5, 0), (63, 0), (63, 29), (51, 23), (27, 23), (27, 39), (54, 39), (54, 61), (27, 61), (27, 77), (52, 77),
           (65, 70), (65, 100), (-5, 100), (1, 87), (1, 13)],),
    "L": ([(-5, 0), (34, 0), (28, 13), (28, 76), (49, 76), (64, 66), (64, 100), (-5, 100), (1, 87), (1, 13)],),
}
BEVEL = 6.5

# The word on its arch, about its own middle: letter, left edge, top edge, scale and tilt.
SETTING = (("B", -261, -61, 1.38, -5.5), ("R", -143, -62, 1.24, -3), ("I", -32, -67, 1.24, -0.5),
           ("S", 17, -67, 1.24, 1), ("E", 115, -66, 1.24, 3.5), ("L", 209, -58, 1.24, 6))

# The jewels that crown the word, from the back to the front: colour, x, y, size and tilt.
CROWN = (("orange", -214, -98, 64, -20), ("olive", 214, -96, 72, 10), ("green", -154, -110, 84, -14),
         ("yellow", 154, -110, 90, 12), ("red", -82, -120, 104, -16), ("purple", 82, -118, 98, 14),
         ("blue", 0, -132, 134, 0))


def _each_letter(draw):
    return group(place(draw(LETTERS[name]), x=x, y=y, scale=scale, rotate=tilt) for name, x, y, scale, tilt in SETTING)


def _plaque(canvas):
    """An amethyst in a gold setting, arched like the word and pointed at both ends."""
    def arch(y):
        return [(x, y + x * x / 4300) for x in (-280, -170, -58, 58, 170, 280)]

    setting = [*arch(-93), (316, 14), *reversed(arch(88)), (-316, 14)]
    girdle, table = shrunk(setting, 5.5), shrunk(setting, 17)
    return (place(polygon(setting, **stroke(INK, 4)), y=6, opacity=0.75, filter=canvas.blur(3)),
            place(polygon(setting, fill=GOLD.deep, **stroke(INK, 3)), y=4), polygon(setting, **stroke(INK, 2)),
            facets(canvas, setting, girdle, GOLD, 0.66, 0.24), polygon(girdle, **stroke(PURPLE.deep, 2)),
            facets(canvas, girdle, table, PURPLE, 0.44, 0.24),
            polygon(table, fill=canvas.linear([PURPLE.at(0.04), PURPLE.at(0.14), PURPLE.at(0.3)])),
            group(polygon(table), (line(edge, None, 0.8) for edge in zip(girdle, table)),
                  fill="none", opacity=0.55, **stroke(PURPLE.light, 0.9)))


def _cut_letter(canvas, rings):
    tables = [shrunk(ring, BEVEL) for ring in rings]
    table = outline_of(tables)
    polish = canvas.linear([(0, GOLD.pale), (0.25, YELLOW.light), (0.52, YELLOW.at(0.48)), (0.53, CUT_GOLD.at(0.55)),
                            (0.8, ORANGE.at(0.6)), (1, CUT_GOLD.at(0.66))], (0, 0), (10, 98), absolute=True)
    streaks = group(path("M-20 52L90-14V2L-20 68Z", opacity=0.3), path("M-20 74L90 8V13L-20 79Z", opacity=0.22),
                    fill=WHITE, clip_path=canvas.clip(path(table)))
    return (path(outline_of(rings), **stroke(INK, 3)),
            (path(outline_of(rings), fill=CUT_GOLD.at(0.1 - 0.016 * drop), transform=f"translate(0 {drop})")
             for drop in range(6, 0, -1)),
            (facets(canvas, ring, inner, CUT_GOLD, 0.54, 0.44) for ring, inner in zip(rings, tables)),
            path(table, fill=polish, **stroke(GOLD.pale, 0.6)), streaks)


def wordmark(canvas):
    """The name in cut gold on its plaque, about 640 by 210, centred on the origin."""
    shadow = _each_letter(lambda rings: path(outline_of(rings), **stroke(INK, 5)))
    return group(_plaque(canvas), place(shadow, x=2, y=10, opacity=0.7, filter=canvas.blur(3)),
                 _each_letter(lambda rings: _cut_letter(canvas, rings)),
                 glint(canvas, -255, -53, 17), glint(canvas, 86, -58, 13), glint(canvas, 272, 38, 14))


def _burst(canvas, length, opacity):
    """Broad and narrow rays in turn about the origin."""
    return group(rays(canvas, range(0, 360, 24), 8, length, PURPLE.light, opacity),
                 rays(canvas, range(12, 360, 24), 3.5, length, PINK.light, opacity), filter=canvas.blur(1.2))


def _emblem(canvas):
    """The wordmark under its crown of jewels, 640 by 360, with the origin in the middle of the word."""
    glow = group(circle(0, 0, 200, fill=canvas.halo(PURPLE.base)), _burst(canvas, 200, 0.9),
                 circle(0, 0, 150, fill=canvas.halo(PINK.pale, 0.9)), transform="translate(0 -76) scale(1.6 .74)")
    return group(glow, (jewel(canvas, *stone) for stone in CROWN), wordmark(canvas),
                 label(canvas, "Jewels among the stars", 0, 120, 30),
                 (glint(canvas, x, y, radius) for x, y, radius in
                  ((-168, 124, 9), (168, 124, 9), (-128, -168, 9), (130, -166, 12), (268, -118, 8), (-266, -122, 7))))


def title_logo():
    canvas = Canvas(600, 340)
    return canvas.add(place(_emblem(canvas), x=300, y=207, scale=0.92))


def game_logo():
    canvas = Canvas(250, 110)
    return canvas.add(place((jewel(canvas, *stone) for stone in CROWN), x=125, y=66, scale=0.335),
                      place(wordmark(canvas), x=125, y=66, scale=0.385))


def game_loading_screen():
    """The emblem over a stream of jewels; the word "Loading" goes at a height of 768."""
    canvas = Canvas(WIDTH, HEIGHT)
    colours = ("orange", "purple", "green", "red", "blue", "yellow", "olive")
    stream = (jewel(canvas, colour, 320 + 80 * step, 680 - 5 * step * step, 76 - 7 * abs(step), -7 * step)
              for step, colour in enumerate(colours, -3))
    return canvas.add(sky(canvas), place(circle(0, 0, 460, fill=canvas.halo(SKY.light, 0.5)),
                                         _burst(canvas, 520, 0.24),
                                         place(_emblem(canvas), scale=0.92), x=320, y=390),
                      stream)


def studio_mark(canvas, x, y, size):
    """Vantle's mark: a V of cut silver that holds up a star, in a gold ring."""
    letter = [(-33, -17), (-12, -17), (0, 11), (12, -17), (33, -17), (0, 39)]
    ridge = [(-21, -12), (-19.9, -12), (0, 25), (19.9, -12), (21, -12), (0, 25.1)]
    return place(circle(0, 0, 48, fill=GLASS.deep, fill_opacity=0.5, stroke=metal(canvas), stroke_width=2.6),
                 facets(canvas, letter, ridge, SILVER, 0.74, 0.3),
                 place(cut_star(canvas, star_points(17, 5, tips=4), CUT_GOLD, 0.72), y=-22),
                 x=x, y=y, scale=size / 100)


def company_loading_screen():
    """The word "Loading" goes at a height of 720."""
    canvas = Canvas(WIDTH, HEIGHT)
    return canvas.add(rect(0, 0, WIDTH, HEIGHT, fill=SKY.deep), circle(320, 400, 520, fill=canvas.halo(SKY.base, 0.75)),
                      studio_mark(canvas, 320, 330, 250),
                      text("Vantle", 323, 570, 104, weight=600, fill=CREAM, letter_spacing=6))


def pictures():
    return shell_pictures({
        "gameLogo_titleScreen_03": title_logo,
        "loadingScreen_game_04": game_loading_screen,
        "loadingScreen_company_02": company_loading_screen,
    }) + shell_pictures({"gameLogo_gameScreen_03": game_logo}, GAME_TEXTURES, oversample=4)
