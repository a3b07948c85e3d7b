"""The popups' frame and boxes, and the panels of the heads-up display."""

import random
from functools import partial

from game.light import glint
from palette import BLACK, GOLD, SKY, WHITE, mix
from picture import GAME_TEXTURES
from shell import shell_pictures, symbols
from shell.lettering import emboss
from shell.surfaces import Box, glass_panel, well
from svg import Canvas, circle, ellipse, group, path, rect


def _stardust(box, count, seed):
    """Faint stars caught in the glass."""
    chance = random.Random(seed)
    return group(circle(box.x + chance.random() * box.width, box.y + chance.random() * box.height,
                        0.5 + chance.random() * 0.6, fill=SKY.pale, opacity=0.1 + chance.random() * 0.3)
                 for _ in range(count))


def popup_frame():
    """Stretched to between 0.6 and 1 of its height, so nothing on it has a shape that stretching would spoil."""
    canvas = Canvas(600, 720)
    box = Box(5, 4, 590, 709, 30)
    pane = box.inset(5)
    light = group(ellipse(260, 0, 420, 260, fill=canvas.halo(SKY.light, 0.45)),
                  ellipse(420, 730, 380, 200, fill=canvas.halo(SKY.base, 0.7)),
                  path("M0 0H330L0 400Z", fill=canvas.linear([(0, WHITE, 0.07), (0.6, WHITE, 0.015)], end=(1, 1))),
                  _stardust(pane, 90, seed=3), clip_path=canvas.clip(pane.shape()))
    return canvas.add(glass_panel(canvas, box, rim=4, opacity=0.985, shadow=4), light,
                      box.inset(7.5).shape(fill="none", stroke=GOLD.base, stroke_width=1, opacity=0.35))


def text_box(height, shown_at=1):
    """A hollow for text, drawn so that its corners are round once its height is scaled by `shown_at`."""
    canvas = Canvas(540, height)
    return canvas.add(group(well(canvas, Box(2, 2, 536, height * shown_at - 4, 18)),
                            transform=f"scale(1 {1 / shown_at:.4f})"))


def prize_border():
    canvas = Canvas(540, 140)
    box = Box(4, 3, 532, 133, 24)
    return canvas.add(glass_panel(canvas, box, rim=4, opacity=1),
                      ellipse(270, 8, 260, 90, fill=canvas.halo(SKY.light, 0.5),
                              clip_path=canvas.clip(box.inset(5).shape())),
                      _stardust(box.inset(12), 30, seed=8), glint(canvas, 17, 12, 11), glint(canvas, 524, 127, 8))


def score_panel():
    """Its texts start 6 pixels from the left edge, hence the fine rim and tight corners.

    It stops short on the right, where the picture reaches past the screen's margin, to end flush with the pause button.
    """
    canvas = Canvas(260, 64)
    return canvas.add(glass_panel(canvas, Box(0.5, 1, 251, 62, 9), rim=2, opacity=0.9, shadow=0))


def timer_frame():
    canvas = Canvas(576, 44)
    return canvas.add(glass_panel(canvas, Box(6, 1.5, 564, 41, 20.5), rim=3, shadow=0),
                      well(canvas, Box(16, 7, 544, 30, 15), 0.9))


def timer_fill():
    """Tinted by removing colour channels, so its greys become the shading of a glass tube.

    They stay light, or the daily challenge's purple would sink into its panel.
    """
    canvas = Canvas(540, 28)
    tube = canvas.linear([(height, mix(BLACK, WHITE, grey)) for height, grey in
                          ((0, 0.78), (0.14, 1), (0.36, 1), (0.47, 0.94), (0.52, 0.85), (0.84, 0.82), (1, 0.58))])
    return canvas.add(rect(0, 0, 540, 28, 14, fill=tube))


def move_bar():
    """A low band for the label, which hangs from the picture's middle, and a raised plaque for the count."""
    canvas = Canvas(576, 60)
    plaque = Box(240, 1, 96, 58.5, 24)
    trail = (emboss(canvas, symbols.SWAP, 386 + 34 * step, 44, 18, face=(GOLD.light, GOLD.base)) for step in range(3))
    return canvas.add(glass_panel(canvas, Box(66, 29.5, 444, 30, 15), rim=2, shadow=0),
                      (group(arrows, opacity=1 - 0.3 * step) for step, arrows in enumerate(trail)),
                      glass_panel(canvas, plaque, rim=3, opacity=1, shadow=0))


def pictures():
    return shell_pictures({
        "frame_600_720_03": popup_frame,
        "textBox_250_01": partial(text_box, 180, shown_at=0.6),
        "textBox_350_01": partial(text_box, 240),
        "border": prize_border,
    }) + shell_pictures({
        "game_score_area_03": score_panel,
        "game_bar_timer_base_03": timer_frame,
        "game_bar_timer_overlay_white_03": timer_fill,
        "game_bar_move_counter_04": move_bar,
    }, GAME_TEXTURES)
