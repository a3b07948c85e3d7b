"""The night sky behind every screen, and the two pictures that give the board its measurements."""

import random

from game import BOARD_CELLS, CELL
from game.light import glint, glow
from palette import BLUE, CREAM, GLASS, GOLD, ORANGE, PINK, PLASMA, PURPLE, SKY, WHITE, mix
from picture import GAME_TEXTURES, Picture
from svg import Canvas, circle, element, group, rect, stroke

WIDTH, HEIGHT = 640, 960
BOARD_TOP, BOARD_BOTTOM = 216, 792

# Clouds as (x, y, half width, half height, tilt, colour, opacity). Only the faintest crosses the board.
NEBULAE = (
    (90, 50, 460, 230, -22, SKY.light, 0.85),
    (30, 130, 270, 130, -30, PURPLE.base, 0.5),
    (580, 60, 340, 190, 18, BLUE.dark, 0.75),
    (480, 10, 200, 90, 10, PLASMA.base, 0.35),
    (500, 930, 520, 230, -18, PURPLE.base, 0.7),
    (590, 890, 260, 120, -28, PINK.base, 0.6),
    (50, 920, 340, 180, 16, BLUE.dark, 0.8),
    (-30, 560, 130, 380, 6, SKY.light, 0.35),
    (670, 430, 130, 380, 6, PURPLE.dark, 0.45),
    (320, 500, 620, 170, -52, PURPLE.dark, 0.16),
    (30, 60, 130, 70, -30, PINK.light, 0.4),
    (610, 900, 120, 56, -28, ORANGE.light, 0.4),
    (70, 935, 170, 70, 16, PLASMA.base, 0.4),
)
BRIGHT_STARS = ((292, 38, 9), (612, 176, 7), (18, 300, 6), (625, 640, 7), (44, 872, 10), (596, 842, 8), (150, 812, 5),
                (14, 706, 5), (340, 132, 5), (566, 934, 5))


def _wisps(canvas, frequency, seed, contrast):
    """A filter that tears a smooth cloud into wisps."""
    return canvas.filter(
        element("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=5, seed=seed),
        element("feColorMatrix", values=f"{'0 ' * 15}{contrast} 0 0 0 {0.5 - contrast / 2}"),
        element("feComposite", in_="SourceGraphic", operator="in"))


def _stars(count):
    """Fine stars, fainter behind the board, where they would only be clutter."""
    chance = random.Random(11)
    for _ in range(count):
        x, y, size = chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT), chance.random() ** 4
        behind_board = BOARD_TOP < y < BOARD_BOTTOM and 32 < x < WIDTH - 32
        yield circle(x, y, 0.5 + size * (0.6 if behind_board else 1.1),
                     fill=chance.choice((WHITE, CREAM, SKY.pale, PLASMA.light)),
                     opacity=chance.uniform(0.3, 1) * (0.5 if behind_board else 1))


def sky(canvas):
    """The sky, filling the stage. Its middle is nearly black, so that jewels and dark score texts stand out."""
    middle = mix(SKY.deep, PURPLE.deep, 0.2)
    clouds = [glow(canvas, x, y, 1.2 * rx, colour, opacity, ry / rx, tilt)
              for x, y, rx, ry, tilt, colour, opacity in NEBULAE]
    return group(
        rect(0, 0, WIDTH, HEIGHT, fill=canvas.linear([(0, SKY.dark), (0.3, SKY.at(0.08)), (0.5, middle),
                                                      (0.72, middle), (1, mix(SKY.base, PURPLE.deep, 0.6))])),
        group(clouds, opacity=0.2),
        group(clouds, filter=_wisps(canvas, "0.0045 0.007", 8, 2.8)),
        group(clouds, filter=_wisps(canvas, "0.012 0.016", 3, 3.2), opacity=0.35, style="mix-blend-mode:screen"),
        _stars(1100),
        (glint(canvas, x, y, 1.4 * radius, SKY.pale) for x, y, radius in BRIGHT_STARS))


def _background():
    canvas = Canvas(WIDTH, HEIGHT)
    return canvas.add(sky(canvas))


def _frame():
    canvas = Canvas(620, 660)
    return canvas.add(rect(2, 2, 616, 656, 24, fill=GLASS.dark, fill_opacity=0.6,
                           **stroke(canvas.linear([GOLD.light, GOLD.dark]), 4)))


def _game_area():
    side = BOARD_CELLS * CELL
    return Canvas(side, side).add(
        rect(column * CELL, row * CELL, CELL, CELL, fill=GLASS.base if (row + column) % 2 else GLASS.dark, opacity=0.6)
        for row in range(BOARD_CELLS) for column in range(BOARD_CELLS))


def pictures():
    yield Picture(f"{GAME_TEXTURES}background_static_game_01.png", _background, 1)
    yield Picture(f"{GAME_TEXTURES}gameboard_frame_03.png", _frame, 1)
    yield Picture(f"{GAME_TEXTURES}gameboard_game_area_04.png", _game_area, 1)
