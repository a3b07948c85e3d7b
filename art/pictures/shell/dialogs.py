"""The parts of the desktop's own dialogs and lists, which letter their buttons themselves."""

from functools import partial

from game.light import glint
from palette import BLUE, GOLD, GREEN, RED, SILVER
from shell import shell_pictures, symbols
from shell.buttons import CLOSE, blank_pill, round_button
from shell.lettering import emboss, heading
from shell.panels import popup_frame, text_box
from shell.surfaces import Box, metal
from svg import Canvas

FOLDER = "platform/"

BUTTON_HEIGHT = 84
BUTTON_WIDTHS = {"narrow": 228, "wide": 380}
BADGE = 72


def title(words):
    canvas = Canvas(480, 80)
    return canvas.add(heading(canvas, words, 240, 38, 60))


def badge(earned):
    """A trophy that shines once its achievement is earned."""
    canvas = Canvas(BADGE, BADGE)
    box = Box(4, 4, 64, 64, 32)
    if not earned:
        return canvas.add(box.shape(fill=SILVER.deep, stroke=SILVER.dark, stroke_width=2.5),
                          emboss(canvas, symbols.TROPHY, *box.middle, 38, face=(SILVER.base, SILVER.dark)))
    return canvas.add(box.shape(fill=canvas.radial([GOLD.at(0.4), GOLD.deep]), stroke=metal(canvas), stroke_width=4),
                      emboss(canvas, symbols.TROPHY, *box.middle, 40, GOLD.deep, (GOLD.pale, GOLD.light, GOLD.base)),
                      glint(canvas, 15, 13, 11))


def pictures():
    small = {
        **{f"button_{role}_{size}": partial(blank_pill, width, BUTTON_HEIGHT, ramp)
           for role, ramp in (("plain", BLUE), ("affirmative", GREEN)) for size, width in BUTTON_WIDTHS.items()},
        "button_close": partial(round_button, CLOSE, RED, symbols.CROSS),
        "badge_earned": partial(badge, earned=True),
        "badge_locked": partial(badge, earned=False),
    }
    return shell_pictures(small, FOLDER, oversample=4) + shell_pictures({
        "panel": popup_frame,
        "row": partial(text_box, 96),
        "title_achievements": partial(title, "Achievements"),
        "title_leaderboard": partial(title, "Leaderboard"),
    }, FOLDER)
