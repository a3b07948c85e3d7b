"""Light as a thing to draw: glows, glints, rays and electric arcs."""

import math

from palette import PLASMA, WHITE
from svg import circle, group, line, place, polar, polygon, star_points


def glow(canvas, x, y, radius, colour, opacity=1, squash=1, tilt=0):
    """A soft pool of light, `squash` times as high as it is wide.

    Its gradient is absolute, because librsvg overestimates the bounds of a turned shape.
    """
    stops = [(i / 10, colour, opacity * (1 - (i / 10) ** 2) ** 3) for i in range(11)]
    pool = circle(0, 0, radius, fill=canvas.radial(stops, (0, 0), radius, absolute=True))
    return place(group(pool, transform=f"scale(1 {squash:.3f})"), x=x, y=y, rotate=tilt)


def glint(canvas, x, y, radius, colour=WHITE):
    """A sparkle in a small bloom of light."""
    spikes = polygon(star_points(1, 0.15, 4), fill=WHITE)
    return place(glow(canvas, 0, 0, 0.85 * radius, colour, 0.75), place(spikes, scale=radius),
                 place(spikes, scale=0.45 * radius, rotate=45), x=x, y=y)


def rays(canvas, angles, spread, length, colour, opacity=1, solid=0.2):
    """Beams from the origin, each `spread` degrees wide, that fade out beyond the `solid` part of their length."""
    fill = canvas.radial([(solid, colour, opacity), ((1 + solid) / 2, colour, 0.35 * opacity), (1, colour, 0)],
                         (0, 0), length, absolute=True)
    return group((polygon([(0, 0), polar(length, angle - spread / 2), polar(length, angle + spread / 2)])
                  for angle in angles), fill=fill)


def jagged(points, chance, roughness=0.22, finest=7):
    """A line through the points, broken at random again and again until no piece is longer than `finest`."""
    broken = [points[0]]
    for a, b in zip(points, points[1:]):
        if math.dist(a, b) <= finest:
            broken.append(b)
            continue
        along, aside = chance.uniform(0.35, 0.65), chance.uniform(-roughness, roughness)
        dx, dy = b[0] - a[0], b[1] - a[1]
        kink = (a[0] + along * dx - aside * dy, a[1] + along * dy + aside * dx)
        broken += jagged([a, kink, b], chance, roughness, finest)[1:]
    return broken


def arcs(canvas, strands, ramp=PLASMA):
    """Electric arcs, white-hot in a coloured haze. A strand is (points, width)."""
    def layer(colour, scale, extra=0, **attributes):
        return group((line(points, colour, scale * width + extra) for points, width in strands), **attributes)

    return group(layer(ramp.dark, 3.4, 4, filter=canvas.blur(4), opacity=0.9),
                 layer(ramp.base, 2, 1.2, filter=canvas.blur(1.4)),
                 layer(ramp.light, 1.3, 0.3), layer(WHITE, 0.8))
