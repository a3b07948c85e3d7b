"""The animations that clear jewels: lightning strips and the plasma ring."""

import random
from functools import partial

from game import BOARD_CELLS, CELL
from game.light import arcs, glint, glow, jagged
from palette import PINK, PLASMA, PURPLE, WHITE
from picture import GAME_TEXTURES, Picture
from svg import Canvas, circle, element, group, place, polar, rect

LIGHTNING_FRAMES = 8
PLASMA_FRAMES = 16
PLASMA_SIZE = 256


def _bolt(canvas, length, chance):
    """One frame of a bolt along a strip whose middle line is y = 0."""
    def course(sway, stride):
        steps = round((length - 20) / stride)
        return jagged([(10 + (length - 20) * i / steps, chance.uniform(-sway, sway) if 0 < i < steps else 0)
                       for i in range(steps + 1)], chance, 0.27, 9)

    trunk = course(11, 34)
    forks = [jagged([(x, y), (x + chance.choice((-1, 1)) * chance.uniform(12, 28), chance.choice((-23, 23)))], chance)
             for x, y in chance.sample(trunk[3:-3], length // 40)]
    strands = [(trunk, chance.uniform(3.6, 5)), (course(16, 44), 1.5), *((fork, 1) for fork in forks)]
    return group(
        rect(12, -11, length - 24, 22, 11, fill=PLASMA.dark, opacity=0.6, filter=canvas.blur(7)),
        arcs(canvas, strands),
        (glint(canvas, x, 0, chance.uniform(10, 14), PLASMA.light) for x in (13, length - 13)))


def _spark(canvas, _, chance):
    """One frame of the discharge on a single jewel, whose cell's middle line is y = 0."""
    turn = chance.uniform(0, 360)
    strands = [(jagged([(0, 0), polar(chance.uniform(22, 28), turn + 60 * i + chance.uniform(-18, 18))], chance, 0.3),
                2.2 if i % 2 else 1.3) for i in range(6)]
    return place(glow(canvas, 0, 0, 32, PLASMA.base, 0.7), arcs(canvas, strands),
                 glow(canvas, 0, 0, chance.uniform(14, 20), WHITE), x=CELL / 2)


def _lightning_sheet(cells, draw_frame):
    """The frames from top to bottom, each faded at its edges so that no glow is cut off or spills into the next."""
    length = cells * CELL
    canvas = Canvas(length, LIGHTNING_FRAMES * CELL)
    chance = random.Random(cells)
    window = canvas.mask(rect(3.5, 3.5 - CELL / 2, length - 7, CELL - 7, 12, fill=WHITE, filter=canvas.blur(1.3)))
    return canvas.add(place(group(draw_frame(canvas, length, chance), mask=window), y=(frame + 0.5) * CELL)
                      for frame in range(LIGHTNING_FRAMES))


def plasma_ring(canvas, radius, thickness, seed):
    """A ring of fire about the origin, bright at its front and trailing inward to a clear middle."""
    chance = random.Random(seed)
    outer = radius + 0.45 * thickness

    def at(depth):
        return max(radius - depth * thickness, 0) / outer

    fire = canvas.radial([(at(1.5), PURPLE.base, 0), (at(0.85), PURPLE.base, 0.55), (at(0.5), PINK.base, 0.8),
                          (at(0.24), PLASMA.base, 0.95), (at(0), PLASMA.pale, 1), (at(-0.2), PLASMA.base, 0.7),
                          (1, PLASMA.dark, 0)], (0, 0), outer, absolute=True)
    flames = canvas.filter(
        element("feTurbulence", type="fractalNoise", baseFrequency=0.055, numOctaves=2, seed=seed),
        element("feDisplacementMap", in_="SourceGraphic", scale=0.7 * thickness, xChannelSelector="R",
                yChannelSelector="G"))

    def crackle(sway):
        points = [polar(radius + chance.uniform(-1.6 * sway, sway), angle) for angle in range(0, 360, 20)]
        return jagged(points + points[:1], chance, 0.18)

    return group(circle(0, 0, outer, fill=fire, filter=flames),
                 arcs(canvas, [(crackle(0.06 * thickness), 0.11 * thickness), (crackle(0.3 * thickness), 0.8)]))


def _plasma(frame):
    canvas = Canvas(PLASMA_SIZE, PLASMA_SIZE)
    time = frame / (PLASMA_FRAMES - 1)
    radius = 34 + 78 * (1 - (1 - time) ** 1.7)
    thickness = 15 + 62 * time * (1 - time) ** 0.8 - 3 * time
    chance = random.Random(3)
    embers = [glint(canvas, *polar(radius * chance.uniform(0.7, 1.08), 26 * i + chance.uniform(-10, 10) + 14 * time),
                    chance.uniform(3, 7), PLASMA.light) for i in range(14)]
    return canvas.add(place(plasma_ring(canvas, radius, thickness, frame), embers, x=PLASMA_SIZE / 2,
                            y=PLASMA_SIZE / 2, opacity=min(1, 0.14 + 2.6 * (1 - time))))


def pictures():
    for name, cells, draw_frame in (("removeType", 1, _spark), ("m3", 3, _bolt), ("fullRow", BOARD_CELLS, _bolt)):
        yield Picture(f"{GAME_TEXTURES}spritesheet_lightning_{name}_04.png",
                      partial(_lightning_sheet, cells, draw_frame), colour_step=15)
    for frame in range(PLASMA_FRAMES):
        yield Picture(f"{GAME_TEXTURES}Plasma_320/plasma_f{frame + 1:02}_02.png", partial(_plasma, frame),
                      colour_step=15)
