"""The mystery chest: it shakes, flies open and pours out light.

The chest is a model, so that its lid can swing: x runs to the right, y up from the floor and z towards its front. The
view has no perspective, which lets each flat side be drawn as a plain picture and slanted into place.
"""

import math
import random
from functools import partial

from game.jewels import CUTS, jewel
from game.light import glint, glow, rays
from palette import GOLD, INK, ORANGE, PINK, PURPLE, WHITE, WOOD, YELLOW
from picture import GAME_TEXTURES, SHELL_TEXTURES, Picture
from svg import Canvas, circle, group, line, number, path, place, polygon, rect, stroke

SIZE = 480
FRAMES = 25
ICON_SIZE = 96

HALF_WIDTH, HALF_DEPTH, HEIGHT, DOME = 132, 76, 122, 84
TRIM = 19  # the width of the gold bands
YAW, PITCH = math.radians(22), math.radians(17)
TOWARDS_EYE = (math.sin(YAW) * math.cos(PITCH), math.sin(PITCH), math.cos(YAW) * math.cos(PITCH))
EDGE_ON = math.degrees(math.atan2(*TOWARDS_EYE[1:]))  # the swing at which the inside of the lid comes into view
DOME_STRIPS = 60
DOME_PLANKS = 6
SPARKS = 18

# Frame by frame: the tilt of the whole chest and the swing of its lid, in degrees.
TILTS = (0, -2.5, 3, -4, 4.5, -5.5, 6, -5, 3.5, 0)
SWINGS = (0, 0, 0, 1, 0, 3, 1, 5, 3, 8, 30, 58, 86, 110, 122, 120, 114, 109, 108, 109, 111, 112, 111, 110, 110)
SQUASHES = {8: 0.97, 9: 0.93, 10: 1.02, 11: 1.06, 12: 1.04, 13: 1.01, 14: 0.98, 15: 0.99}
BURST = len(TILTS) - 1  # the last frame before the lid flies


def _project(x, y, z):
    nearness = x * math.sin(YAW) + z * math.cos(YAW)
    return x * math.cos(YAW) - z * math.sin(YAW), nearness * math.sin(PITCH) - y * math.cos(PITCH)


def _lid_point(swing, x, y, z):
    """The place on screen of a point of the lid, given with y measured from the lid's rim."""
    cosine, sine, reach = math.cos(math.radians(swing)), math.sin(math.radians(swing)), z + HALF_DEPTH
    return _project(x, HEIGHT + reach * sine + y * cosine, reach * cosine - y * sine - HALF_DEPTH)


def _slanted(to_screen, *shapes):
    """A flat drawing, laid on the plane whose point (u, v) appears at `to_screen(u, v)`."""
    (x, y), (ux, uy), (vx, vy) = to_screen(0, 0), to_screen(1, 0), to_screen(0, 1)
    matrix = " ".join(f"{value:.4f}" for value in (ux - x, uy - y, vx - x, vy - y, x, y))
    return group(*shapes, transform=f"matrix({matrix})")


def _gilt(canvas, level=0.0):
    levels = (0.9, 0.62, 0.74, 0.46, 0.58, 0.36)
    return canvas.linear([GOLD.at(each + level) for each in levels], end=(0.7, 1))


def _rivet(canvas, x, y, radius=4.6):
    return group(circle(x + 0.8, y + 1.4, radius + 0.7, fill=GOLD.deep, opacity=0.75),
                 circle(x, y, radius, fill=canvas.radial([WHITE, GOLD.light, GOLD.dark], (0.35, 0.3), 0.75)))


def _band(canvas, x, y, width, height, level, radius=3):
    """A bevelled strip of gold."""
    return group(rect(x, y, width, height, radius, fill=_gilt(canvas, level), **stroke(GOLD.deep, 2.5)),
                 line([(x + 2.6, y + height - 4), (x + 2.6, y + 2.6), (x + width - 4, y + 2.6)], GOLD.at(1 + level),
                      1.8),
                 line([(x + 4, y + height - 2.4), (x + width - 2.4, y + height - 2.4), (x + width - 2.4, y + 4)],
                      GOLD.at(0.28 + level), 2))


def _planks(canvas, half_width, tops, height, level):
    chance = random.Random(half_width)
    for top in tops:
        yield rect(-half_width, top, 2 * half_width, height, **stroke(WOOD.deep, 2.5),
                   fill=canvas.linear([(0, WOOD.at(0.85 + level)), (0.16, WOOD.at(0.6 + level)),
                                       (1, WOOD.at(0.36 + level))]))
        for _ in range(half_width // 20):
            x, y = chance.uniform(-half_width, half_width - 64), top + chance.uniform(7, height - 5)
            yield line(f"M{number(x)} {number(y)}q16 -3 32 0t32 0", WOOD.dark, 1.2, opacity=0.45)


def _wall(canvas, half_width, level):
    """One side of the box, with its top edge on y = 0."""
    plank = (HEIGHT - 2 * TRIM) / 3
    posts = (-half_width, half_width - TRIM - 4)
    return group(
        _planks(canvas, half_width, (TRIM + plank * i for i in range(3)), plank, level),
        rect(TRIM + 4 - half_width, TRIM, 2 * (half_width - TRIM - 4), HEIGHT - 2 * TRIM, fill="none", opacity=0.6,
             filter=canvas.blur(4), **stroke(WOOD.deep, 11)),
        (_band(canvas, x, 0, TRIM + 4, HEIGHT, level) for x in posts),
        (_band(canvas, -half_width, y, 2 * half_width, TRIM, level) for y in (0, HEIGHT - TRIM)),
        (_band(canvas, x, HEIGHT - 28, 34, 36, level, 5) for x in (-half_width - 1, half_width - 33)),
        (_rivet(canvas, x + TRIM / 2 + 2, y) for x in posts for y in (TRIM / 2, 42, 72)),
        (_rivet(canvas, side * (half_width - 16), HEIGHT - 10, 6.5) for side in (-1, 1)))


def _lock(canvas):
    shield = partial(path, "M-36-2H36V38Q36 68 0 86Q-36 68-36 38Z")
    return group(shield(fill=_gilt(canvas, 0.05), filter=canvas.shadow(3, 5, 3, WOOD.deep), **stroke(GOLD.deep, 3)),
                 place(shield(fill=_gilt(canvas, -0.14), **stroke(GOLD.pale, 2)), y=7, scale=0.8),
                 path("M-4.5 42A11 11 0 1 1 4.5 42L8 60H-8Z", fill=INK, **stroke(GOLD.light, 2)))


def _handle(canvas):
    return group(circle(0, 66, 19, fill="none", filter=canvas.shadow(2, 4, 2), **stroke(GOLD.deep, 10)),
                 circle(0, 66, 19, fill="none", **stroke(_gilt(canvas, -0.1), 6)), _rivet(canvas, 0, 46, 10))


def _box(canvas):
    return group(
        _slanted(lambda u, v: _project(HALF_WIDTH, HEIGHT - v, -u), _wall(canvas, HALF_DEPTH, -0.2), _handle(canvas)),
        _slanted(lambda u, v: _project(u, HEIGHT - v, HALF_DEPTH), _wall(canvas, HALF_WIDTH, 0), _lock(canvas)))


def _rim(canvas, fill, level):
    """The gold-edged opening of the box or of the lid."""
    return group(_band(canvas, -HALF_WIDTH, -HALF_DEPTH, 2 * HALF_WIDTH, 2 * HALF_DEPTH, level),
                 rect(14 - HALF_WIDTH, 14 - HALF_DEPTH, 2 * HALF_WIDTH - 28, 2 * HALF_DEPTH - 28, 4, fill=fill,
                      **stroke(GOLD.deep, 3)))


def _lining(canvas):
    """The inside of the lid: quilted velvet, lit by the treasure."""
    opening = partial(rect, 15 - HALF_WIDTH, 15 - HALF_DEPTH, 2 * HALF_WIDTH - 30, 2 * HALF_DEPTH - 30)
    seams = (line([(x, -HALF_DEPTH), (x + lean * 2 * HALF_DEPTH, HALF_DEPTH)], PURPLE.deep, 2)
             for x in range(-304, 305, 38) for lean in (-1, 1))
    return group(_rim(canvas, canvas.linear([PURPLE.deep, PURPLE.dark, PURPLE.base]), 0),
                 group(group(seams, opacity=0.5), opening(fill="none", filter=canvas.blur(6), **stroke(INK, 14)),
                       clip_path=canvas.clip(opening())))


def _dome_strips(swing, start, end, ramp, bulge=0):
    """The visible part of the lid's curve from x = start to x = end, as narrow strips shaded one by one."""
    for index in range(DOME_STRIPS):
        angle = 180 * (index + 0.5) / DOME_STRIPS
        normal = math.radians(angle + swing)
        if math.sin(normal) * TOWARDS_EYE[1] + math.cos(normal) * TOWARDS_EYE[2] < -0.03:
            continue
        gleam = math.exp(-((angle + swing - 44) / 11) ** 2)
        level = 0.2 + 0.42 * max(math.cos(normal - math.radians(48)), 0) ** 2
        if ramp is GOLD:
            level += 0.08 + 0.32 * gleam
        else:
            across_plank = index % (DOME_STRIPS // DOME_PLANKS)
            level = 0.08 if across_plank == 0 else level + 0.16 * gleam + 0.018 * (across_plank - 5)
        corners = [_dome_point(swing, x, 180 * step / DOME_STRIPS, bulge)
                   for x, step in ((start, index), (end, index), (end, index + 1), (start, index + 1))]
        yield corners, ramp.at(level)


def _dome_point(swing, x, angle, bulge=0):
    """The place on screen of a point of the lid's curve, at an angle from its front edge."""
    return _lid_point(swing, x, TRIM + (DOME - TRIM + bulge) * math.sin(math.radians(angle)),
                      (HALF_DEPTH + bulge) * math.cos(math.radians(angle)))


def _dome(canvas, swing):
    hoops = ((-HALF_WIDTH, TRIM + 4 - HALF_WIDTH), (-17, 17), (HALF_WIDTH - TRIM - 4, HALF_WIDTH))
    for start, end, ramp, bulge in ((-HALF_WIDTH, HALF_WIDTH, WOOD, 0), *((*hoop, GOLD, 2) for hoop in hoops)):
        strips = list(_dome_strips(swing, start, end, ramp, bulge))
        yield group((polygon(corners) for corners, _ in strips), **stroke(ramp.deep, 4.5))
        yield group(polygon(corners, fill=colour, **stroke(colour, 0.6)) for corners, colour in strips)
    for start, end in (hoops[0], hoops[-1]):
        yield group(_rivet(canvas, *_dome_point(swing, (start + end) / 2, angle, 2))
                    for angle in (16, 42, 70) if angle + swing < 110)


def _lid_end(canvas):
    arch = partial(path, f"M{-HALF_DEPTH} 0V{-TRIM}A{HALF_DEPTH} {DOME - TRIM} 0 0 1 {HALF_DEPTH} {-TRIM}V0Z")
    return group(
        group(_planks(canvas, HALF_DEPTH, (-TRIM - 26 * i for i in (1, 2, 3)), 26, -0.2),
              arch(fill="none", **stroke(GOLD.deep, 2 * TRIM)),
              arch(fill="none", **stroke(_gilt(canvas, -0.2), 2 * TRIM - 5)), clip_path=canvas.clip(arch())),
        arch(fill="none", **stroke(GOLD.deep, 2.5)), _band(canvas, -HALF_DEPTH, -TRIM, 2 * HALF_DEPTH, TRIM, -0.2))


def _lid_front(canvas):
    return group(_band(canvas, -HALF_WIDTH, -TRIM, 2 * HALF_WIDTH, TRIM, 0.05),
                 (_rivet(canvas, side * x, -TRIM / 2) for side in (-1, 1) for x in (HALF_WIDTH - 11.5, 76)),
                 circle(0, -24, 31, fill=_gilt(canvas, 0.05), **stroke(GOLD.deep, 3)),
                 jewel(canvas, "red", 0, -24, 54))


def _lid(canvas, swing):
    at = partial(_lid_point, swing)
    return group(
        _dome(canvas, swing),
        _slanted(lambda u, v: at(HALF_WIDTH, -v, -u), _lid_end(canvas)),
        _slanted(lambda u, v: at(u, -v, HALF_DEPTH), _lid_front(canvas)) if swing < 90 + EDGE_ON else "",
        _slanted(lambda u, v: at(u, 0, -v), _lining(canvas)) if swing > EDGE_ON else "")


def _treasure(canvas, heap):
    """Jewels that fill the box and rise `heap` above its rim."""
    chance = random.Random(2)
    colours = [colour for colour in CUTS if colour != "olive"]
    stones = []
    for row, z in enumerate((-42, -14, 16, 46)):
        for column in range(6):
            x = -98 + 39 * column + chance.uniform(-7, 7)
            lift = heap * math.cos(x / 85) * math.cos(z / 50) - 4
            stones.append(jewel(canvas, colours[(column + 2 * row + row // 2) % len(colours)],
                                *_project(x, HEIGHT + lift, z), chance.uniform(46, 56), chance.uniform(-35, 35)))
    left, right, front = 14 - HALF_WIDTH, HALF_WIDTH - 14, HALF_DEPTH - 14
    above_rim = [_project(*point) for point in ((left, 400, front), (left, HEIGHT, front), (right, HEIGHT, front),
                                                (right, HEIGHT, -front), (right, 400, -front))]
    return group(stones, clip_path=canvas.clip(polygon(above_rim)))


def chest(canvas, swing=0):
    """The chest with its lid swung open by some degrees, standing on the origin."""
    lid = _lid(canvas, swing)
    mouth = _slanted(lambda u, v: _project(u, HEIGHT, v), _rim(canvas, YELLOW.light, 0.15))
    if swing <= EDGE_ON:
        return group(mouth, _box(canvas), lid)
    x, y = _project(0, HEIGHT + 30, -30)
    return group(lid, mouth, glow(canvas, x, y, 190, ORANGE.base, min(1, swing / 90), 0.85),
                 glow(canvas, x, y, 160, YELLOW.pale, min(1, swing / 90), 0.8),
                 _treasure(canvas, 26 * min(1, swing / 100)), _box(canvas))


def _leaking_light(canvas, swing):
    """The light that escapes between the box and a lid that is still nearly shut."""
    seam = [_project(-HALF_WIDTH, HEIGHT + swing, HALF_DEPTH), _project(HALF_WIDTH, HEIGHT + swing, HALF_DEPTH),
            _project(HALF_WIDTH, HEIGHT, -HALF_DEPTH)]
    return group(line(seam, YELLOW.base, 8 + 3 * swing, filter=canvas.blur(8), opacity=0.8),
                 line(seam, YELLOW.pale, 1 + 1.4 * swing, filter=canvas.blur(1.5)))


def _radiance(canvas, time):
    """The sunburst behind the open chest."""
    length = 238 * min(1, 0.6 + 1.6 * time)
    broad, narrow = ([angle + 14 * time for angle in range(first, first + 360, 30)] for first in (-14, 1))
    return group(glow(canvas, 0, 0, length, PINK.dark), glow(canvas, 0, 0, length, ORANGE.base),
                 group(rays(canvas, broad, 13, length, ORANGE.base, 1, 0.55),
                       rays(canvas, broad, 8, 0.95 * length, YELLOW.light, 1, 0.55),
                       rays(canvas, narrow, 3, length, YELLOW.base, 1, 0.5), filter=canvas.blur(1.6)))


def _outpouring(canvas, time):
    """The beams and sparks that rise from the treasure, in front of the lid."""
    chance = random.Random(6)
    flash = math.exp(-((time - 0.2) / 0.16) ** 2)
    sparks = []
    for index in range(SPARKS):
        x = (2 * index + 1) / SPARKS - 1
        flown = (0.4 + 0.6 * (0.618 * index % 1)) * (1 - (1 - time) ** 2)
        size = chance.uniform(8, 19) * (0.75 + 0.25 * math.sin(14 * time + 40 * x))
        sparks.append(glint(canvas, x * (90 + 130 * flown), -10 - 215 * flown * (1 - 0.55 * x * x), size, GOLD.light))
    beams = rays(canvas, (-36, -19, -2, 16, 34), 10, 170 + 150 * min(1, 2.5 * time), YELLOW.light, 0.9, 0.35)
    above_treasure = canvas.mask(rect(-240, -300, 480, 258, fill=WHITE, filter=canvas.blur(9)))
    return group(group(place(beams, y=70, filter=canvas.blur(2.5)), mask=above_treasure),
                 glow(canvas, 0, -14, 130 + 100 * flash, YELLOW.pale, 0.9 * flash, 0.8) if flash > 0.02 else "", sparks)


def _frame(frame):
    canvas = Canvas(SIZE, SIZE)
    floor_x, floor_y = SIZE / 2 - 6, 388
    swing, time = SWINGS[frame], (frame - BURST) / (FRAMES - 1 - BURST)
    tilt, squash = TILTS[min(frame, BURST)], SQUASHES.get(frame, 1)
    body = group(chest(canvas, swing), _leaking_light(canvas, swing) if swing and frame <= BURST else "",
                 glint(canvas, -128, -182, 22 - 2 * frame, GOLD.pale) if frame <= BURST else "",
                 transform=f"translate(0 {-2 * abs(tilt)}) rotate({tilt}) scale({number(squash ** -0.5)} {squash})")
    return canvas.add(
        glow(canvas, SIZE / 2, 280, 235, PURPLE.base, 0.9, 0.84),
        place(_radiance(canvas, time), x=SIZE / 2, y=SIZE / 2) if time > 0 else "",
        glow(canvas, floor_x, floor_y + 16, 232, PURPLE.base, 0.55, 0.3),
        glow(canvas, floor_x + 8, floor_y + 14, 215, INK, 1, 0.24),
        place(body, x=floor_x, y=floor_y),
        place(_outpouring(canvas, time), x=floor_x - 8, y=floor_y - HEIGHT) if time > 0 else "")


def _icon():
    canvas = Canvas(ICON_SIZE, ICON_SIZE)
    return canvas.add(glow(canvas, 48, 48, 48, GOLD.light), place(chest(canvas), x=48, y=73, scale=0.26),
                      glint(canvas, 20, 26, 10), glint(canvas, 82, 66, 7))


def pictures():
    yield Picture(f"{GAME_TEXTURES}icon_mysteryChest_03.png", _icon, 4)
    for frame in range(FRAMES):
        yield Picture(f"{SHELL_TEXTURES}chest_480/chest_animation_frame_{frame:02}.png", partial(_frame, frame),
                      colour_step=5)
