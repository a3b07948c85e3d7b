"""The symbols on buttons and badges: white shapes about the origin, 100 across, with black for holes."""

from palette import BLACK, WHITE
from svg import circle, group, line, path, place, polar, polygon, rect, star_points, stroke


def _solid(outline, rounding=6, colour=WHITE):
    return path(outline, fill=colour, **stroke(colour, rounding))


def _star(radius, x=0, y=0, colour=WHITE):
    return polygon(star_points(radius, radius * 0.48, x=x, y=y), fill=colour, **stroke(colour, radius * 0.2))


def _person(x, y, scale, colour=WHITE, margin=0):
    return place(circle(0, -22, 20), path("M-34 42C-34 14-18 6 0 6S34 14 34 42Z"),
                 x=x, y=y, scale=scale, fill=colour, **stroke(colour, 4 + margin))


PLAY = _solid("M-26-38L38 0-26 38Z", 16)
PAUSE = group(rect(x, -42, 28, 84, 9, fill=WHITE) for x in (-37, 9))
CROSS = line("M-32-32L32 32M32-32L-32 32", WHITE, 25)
BACK = line("M14-36L-22 0 14 36", WHITE, 25)
ONWARD = line("M-38-32L-8 0-38 32M8-32L38 0 8 32", WHITE, 20)
HOME = group(_solid("M0-42L46 0H33V40H-33V0H-46Z", 9), rect(-11, 10, 22, 40, 8, fill=BLACK))
GEAR = group((place(_solid("M-7-45H7L11-28H-11Z"), rotate=45 * tooth) for tooth in range(8)),
             circle(0, 0, 36, fill=WHITE), circle(0, 0, 16, fill=BLACK))
QUESTION = group(line("M-22-21C-22-47 23-47 23-20C23-4 0-3 0 13", WHITE, 19), circle(0, 40, 11, fill=WHITE))

_SPEAKER = _solid("M-44-14H-27L-3-36V36L-27 14H-44Z", 9)
SOUND_ON = group(_SPEAKER, line("M16-15Q26 0 16 15M32-31Q54 0 32 31", WHITE, 10))
SOUND_OFF = group(_SPEAKER, line("M19-14L47 14M47-14L19 14", WHITE, 11))

HEART = _solid("M0 41C-22 24-44 8-44-14C-44-42-10-46 0-20C10-46 44-42 44-14C44 8 22 24 0 41Z", 4)
FRIENDS = group(_person(24, -4, 0.76), _person(-15, 0, 0.95, BLACK, 14), _person(-15, 0, 0.95))
INVITE = group(_person(-14, 0, 1), line("M35-26V4M20-11H50", WHITE, 11))
BUBBLE = group(_solid("M-24-36H24Q44-36 44-16V4Q44 24 24 24H0L-24 43V24Q-44 24-44 4V-16Q-44-36-24-36Z"),
               (circle(x, -6, 7.5, fill=BLACK) for x in (-23, 0, 23)))
ENVELOPE = group(rect(-48, -34, 96, 68, 10, fill=WHITE), line("M-36-20L0 8 36-20", BLACK, 8))
GAMEPAD = group(
    _solid("M-26-28H26C42-28 48 0 49 20C49 38 32 36 20 18H-20C-32 36-49 38-49 20C-48 0-42-28-26-28Z", 4),
    line("M-24-15V5M-34-5H-14", BLACK, 8), circle(18, 0, 6, fill=BLACK), circle(30, -11, 6, fill=BLACK))
MORE_GAMES = group((rect(x, y, 38, 38, 10, fill=WHITE) for x, y in ((-44, -44), (-44, 6), (6, 6))),
                   _star(24, 26, -24))
TROPHY = group(line("M-26-30H-42C-42-8-34-2-20 0M26-30H42C42-8 34-2 20 0", WHITE, 8),
               _solid("M-26-42H26V-16C26 4 14 12 4 15V30H20V43H-20V30H-4V15C-14 12-26 4-26-16Z"),
               _star(13, 0, -17, BLACK))
RANKING = group(rect(-47, 10, 28, 34, 4, fill=WHITE), rect(-14, -8, 28, 52, 4, fill=WHITE),
                rect(19, 20, 28, 24, 4, fill=WHITE), _star(18, 0, -31))
MEDAL = group(_solid("M-22 10L-32 42-17 39-9 48 0 20 9 48 17 39 32 42 22 10Z", 4), circle(0, -12, 42, fill=BLACK),
              circle(0, -12, 35, fill=WHITE), _star(19, 0, -11, BLACK))
GIFT = group(line("M0-22C-10-52-42-38-22-24M0-22C10-52 42-38 22-24", WHITE, 9),
             rect(-45, -22, 90, 22, 6, fill=WHITE), rect(-37, 6, 74, 41, 6, fill=WHITE),
             rect(-5, -16, 10, 66, fill=BLACK))
CLOCK = group(circle(0, 6, 42, fill=WHITE), line("M-12-45H12M0-45V-30", WHITE, 10),
              line([(0, -19), (0, 7), polar(20, 120, 0, 7)], BLACK, 11))
SWAP = group(place(line("M-34-22H16", WHITE, 15), _solid("M16-42L42-22 16-2Z"), rotate=turn) for turn in (0, 180))
