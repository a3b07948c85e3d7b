"""The pictures that hold a popup's whole wording: the credits, the invitation and the like card."""

from functools import partial

from game.jewels import jewel
from game.light import glint
from game.obstacles import heart
from palette import GOLD, PINK, SKY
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


def card(title, lines, centrepiece, colours):
    """A heading, a picture among four jewels, and a few lines of text."""
    canvas = Canvas(WIDTH, 370)
    spots = ((-192, 178, 54, -16), (-120, 166, 74, -10), (120, 166, 74, 10), (192, 178, 54, 16))
    return canvas.add(
        ellipse(MIDDLE, 166, 260, 110, fill=canvas.halo(SKY.light, 0.8)),
        heading(canvas, title, MIDDLE, 36, 62), flourish(canvas, MIDDLE, 90, 230),
        (jewel(canvas, colour, MIDDLE + x, y, size, tilt) for colour, (x, y, size, tilt) in zip(colours, spots)),
        centrepiece(canvas, x=MIDDLE, y=168, size=128),
        glint(canvas, MIDDLE - 66, 122, 10), glint(canvas, MIDDLE + 68, 212, 8),
        paragraph(lines, MIDDLE, 264, 31))


def _friends(canvas, x, y, size):
    return emboss(canvas, symbols.FRIENDS, x, y, size * 0.88, GOLD.deep, (GOLD.pale, GOLD.light, GOLD.base))


def credits_roll():
    canvas = Canvas(WIDTH, 1500)
    canvas.add(place(wordmark(canvas), x=MIDDLE, y=88, scale=0.62),
               aside(["A match-3 game by"], MIDDLE, 196, 26),
               studio_mark(canvas, MIDDLE - 66, 252, 62), paragraph(["Vantle"], MIDDLE + 36, 252, 44))
    y = 322  # so that the first view cuts a line in two, which shows that there is more
    for section, entries in CREDITS:
        canvas.add(flourish(canvas, MIDDLE, y, 200), heading(canvas, section, MIDDLE, y + 46, 44))
        y += 106
        for name, purpose in entries:
            canvas.add(paragraph([name], MIDDLE, y, 32), aside([purpose], MIDDLE, y + 30, 22))
            y += 75
    return canvas.add(flourish(canvas, MIDDLE, y, 200),
                      heading(canvas, "Thanks for playing!", MIDDLE, y + 56, 48, PINK))


def pictures():
    return shell_pictures({
        "panel_credits_04": credits_roll,
        "text_inviteFriends_02": partial(
            card, "Play Together",
            ("Jewels shine brighter in company.", "Invite your friends to Brisel and", "see who earns the most stars!"),
            _friends, ("orange", "green", "red", "yellow")),
        "text_likeUs_02": partial(
            card, "Enjoying Brisel?",
            ("Show it with a like on our page,", "or follow us to hear the latest", "news from Vantle."),
            heart, ("yellow", "blue", "green", "purple")),
    })
