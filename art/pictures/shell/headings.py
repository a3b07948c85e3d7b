"""The popups' headings and captions."""

from functools import partial

from game.light import glint
from palette import BLUE, GOLD, GREEN, ORANGE, PINK, PLASMA, SKY
from shell import shell_pictures
from shell.lettering import heading, heading_width
from shell.surfaces import flourish
from svg import Canvas, ellipse

CAPTION_HEIGHT = 52


def title(width, height, words, ramp=GOLD, festive=False):
    """A heading over a gold rule, as large as its picture allows."""
    canvas = Canvas(width, height)
    size = min(height * 0.68, width * 0.86 / heading_width(words, 1))
    x, y = width / 2, height * 0.39
    reach = heading_width(words, size) / 2
    canvas.add(ellipse(x, height / 2, width / 2, height / 2, fill=canvas.halo(SKY.light, 0.55)),
               flourish(canvas, x, height - 7, width * 0.46), heading(canvas, words, x, y, size, ramp))
    if festive:
        canvas.add(glint(canvas, x + reach * across, y + size * down, size * radius)
                   for across, down, radius in ((-0.97, -0.32, 0.2), (0.42, -0.3, 0.13), (1.03, 0.3, 0.17)))
    return canvas


def caption(width, words, ramp):
    """A word flush right, to stand before a number or a row of buttons."""
    canvas = Canvas(width, CAPTION_HEIGHT)
    return canvas.add(heading(canvas, words, width - 6, CAPTION_HEIGHT / 2, 38, ramp, "end"))


def pictures():
    return shell_pictures({
        "level_selectMode_01": partial(title, 420, 80, "Choose a Level"),
        "label_paused_02": partial(title, 400, 110, "Paused"),
        "results_success_01": partial(title, 500, 110, "Level Cleared!", festive=True),
        "results_failure_01": partial(title, 500, 110, "Try Again!", PLASMA),
        "label_powerupHelp_02": partial(title, 420, 80, "Power-Ups"),
        "label_gameOver_mode_easy_classic_02": partial(title, 300, 80, "Easy", GREEN),
        "label_gameOver_mode_medium_puzzle_02": partial(title, 300, 80, "Medium", ORANGE),
        "label_gameOver_mode_hard_speedPuzzle_02": partial(title, 300, 80, "Hard", PINK),
        "label_score_last_02": partial(caption, 150, "Score", GOLD),
        "label_score_top_02": partial(caption, 150, "Best", GOLD),
        "label_score_share_03": partial(caption, 130, "Share", BLUE),
    }, oversample=3)
