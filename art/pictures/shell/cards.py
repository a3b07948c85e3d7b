"""The pictures that hold a popup's whole wording: the credits, the invitation and the like card."""

from functools import partial

from game.jewels import glint, jewel
from palette import BLUE, GOLD, PINK, SKY
from shell import shell_pictures, symbols
from shell.lettering import aside, emboss, heading, paragraph
from shell.logo import studio_mark, wordmark
from shell.surfaces import flourish
from svg import Canvas, ellipse, place

WIDTH = 520
MIDDLE = WIDTH / 2

# Sections of the credits: a heading, then names, each with what it does for the game.
CREDITS = (
    ("Libraries", (("SDL2", "window, drawing and touch"), ("SDL2_image", "pictures"), ("SDL2_ttf", "lettering"),
                   ("SDL2_mixer", "music and sound"), ("SQLite", "best scores"), ("CLI11", "command line"))),
    ("Fonts", (("Dosis", "SIL Open Font License"), ("Liberation Sans", "SIL Open Font License"))),
    ("Instruments", (("FluidSynth", "synthesiser"), ("FluidR3", "General MIDI sound font"))),
)


def card(title, lines, symbol, ramp, colours):
    """A heading, a symbol among four jewels, and a few lines of text."""
    canvas = Canvas(WIDTH, 370)
    spots = ((-190, 178, 46, -20), (-116, 166, 64, -10), (116, 166, 64, 10), (190, 178, 46, 20))
    return canvas.add(
        ellipse(MIDDLE, 166, 260, 110, fill=canvas.halo(SKY.light, 0.8)),
        heading(canvas, title, MIDDLE, 36, 62), flourish(canvas, MIDDLE, 90, 230),
        (jewel(canvas, colour, MIDDLE + x, y, size, tilt) for colour, (x, y, size, tilt) in zip(colours, spots)),
        emboss(canvas, symbol, MIDDLE, 168, 116, face=(ramp.pale, ramp.light, ramp.base, ramp.at(0.35))),
        glint(canvas, MIDDLE - 66, 122, 10), glint(canvas, MIDDLE + 68, 212, 8),
        paragraph(lines, MIDDLE, 264, 31))


def credits():
    canvas = Canvas(WIDTH, 1500)
    canvas.add(place(wordmark(canvas), x=MIDDLE - 2, y=84, scale=0.66),
               aside(["A match-3 game by"], MIDDLE, 184, 26),
               studio_mark(canvas, MIDDLE - 66, 234, 54), paragraph(["Vantle"], MIDDLE + 30, 234, 44))
    y = 300
    for section, entries in CREDITS:
        canvas.add(flourish(canvas, MIDDLE, y, 200), heading(canvas, section, MIDDLE, y + 46, 44))
        y += 106
        for name, purpose in entries:
            canvas.add(paragraph([name], MIDDLE, y, 32), aside([purpose], MIDDLE, y + 30, 22))
            y += 75
    return canvas.add(flourish(canvas, MIDDLE, y, 200), heading(canvas, "Thanks for playing!", MIDDLE, y + 56, 48, PINK))


def pictures():
    return shell_pictures({
        "panel_credits_04": credits,
        "text_inviteFriends_02": partial(
            card, "Play Together",
            ("Jewels shine brighter in company.", "Invite your friends to Brisel and", "see who earns the most stars!"),
            symbols.FRIENDS, BLUE, ("orange", "green", "red", "yellow")),
        "text_likeUs_02": partial(
            card, "Enjoying Brisel?",
            ("Like our page to show it,", "or follow us to hear", "the latest from Vantle."),
            symbols.HEART, PINK, ("yellow", "blue", "green", "purple")),
    })
