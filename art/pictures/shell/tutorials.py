"""The first-play helps: a few words and an arrow, whose tip is at the middle of the picture's top or bottom edge."""

from functools import partial

from game.obstacles import heart, meteor
from game.powerups import POWER_UPS, medal
from palette import GOLD, INK, SKY, YELLOW
from picture import GAME_TEXTURES
from shell import shell_pictures, symbols
from shell.lettering import emboss, heading, label, paragraph
from shell.surfaces import Box, glass_panel
from svg import Canvas, circle, path, place, stroke

BUBBLE_HEIGHT = 116


def _arrow(canvas, x, tip, length, pointing_down):
    """Lit from above whichever way it points."""
    way = -1 if pointing_down else 1
    outline = f"M0 0l25 {28 * way}h-14V{length * way}h-22V{28 * way}h-14Z"
    return place(path(outline, transform="translate(.5 2)", opacity=0.6, filter=canvas.blur(1), **stroke(INK, 8)),
                 path(outline, **stroke(INK, 8)), path(outline, **stroke(YELLOW.pale, 4)),
                 path(outline, fill=canvas.linear([YELLOW.light, YELLOW.base, GOLD.at(0.45)], (0.3, 0), (0.7, 1))),
                 x=x, y=tip)


def _bubble(canvas, top, title, words, picture):
    box = Box(4, top, canvas.width - 8, BUBBLE_HEIGHT, 26)
    return (glass_panel(canvas, box, rim=4, opacity=1),
            circle(64, box.middle[1], 54, fill=canvas.halo(SKY.light)), picture(canvas, x=64, y=box.middle[1], size=76),
            heading(canvas, title, 118, top + 36, 36, anchor="start"),
            paragraph([words], 118, top + 81, 26, anchor="start"))


def help_below(title, words, picture):
    """Hangs under what it explains. It fits within seven cells, since walls at the board's sides may lie over it."""
    canvas = Canvas(444, 176)
    return canvas.add(_bubble(canvas, 54, title, words, picture), _arrow(canvas, 222, 5, 54, pointing_down=False))


def help_above(title, words, picture):
    """Stands over what it explains."""
    canvas = Canvas(460, 220)
    return canvas.add(_bubble(canvas, 30, title, words, picture), _arrow(canvas, 230, 212, 70, pointing_down=True))


def swap_help():
    """One cell wide. The words follow below the cell that the arrow points at, so as not to hide it."""
    canvas = Canvas(64, 136)
    return canvas.add(_arrow(canvas, 32, 54, 48, pointing_down=True),
                      glass_panel(canvas, Box(1, 80, 62, 55, 10), rim=1.5, shadow=0),
                      label(canvas, "Drag", 32, 96, 22), label(canvas, "down", 32, 119, 22))


def _swap_symbol(canvas, x, y, size):
    return emboss(canvas, symbols.SWAP, x, y, size * 0.85, face=(GOLD.pale, GOLD.light, GOLD.base))


def _plasma_burst(canvas, x, y, size):
    power_up = next(each for each in POWER_UPS if each.name == "plasmaBurst")
    return place(medal(canvas, power_up), x=x, y=y, scale=size / 200)


def pictures():
    return shell_pictures({
        "swapHelp_01": swap_help,
        "meteorHelp": partial(help_below, "Break the meteors!", "Match jewels next to them.",
                              partial(meteor, hit_points=1)),
        "puzzleHelp_02": partial(help_below, "Drop the heart!", "Clear the jewels beneath it.", heart),
        "moveHelp_01": partial(help_below, "Moves are limited!", "No clock: take your time.", _swap_symbol),
        "powerupHelp_01": partial(help_above, "Try a Plasma Burst!", "Tap it, then tap any jewel.", _plasma_burst),
    }, GAME_TEXTURES, oversample=3)
