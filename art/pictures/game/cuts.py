"""The geometry of cut stones, seen from above.

A stone's outline is its girdle. The crown rises from there, in facets, to the flat table in the middle.
Coordinates are those of a board cell whose centre is the origin.
"""

import math
from typing import NamedTuple

from svg import polar

CURVE_STEPS = 6  # straight pieces in the curved edge of one facet


class Facet(NamedTuple):
    corners: list
    slope: float  # degrees from the level
    facing: tuple  # the unit vector that points downhill
    fire: float = 0  # brightness gained or lost through reflections inside the stone


class Cut(NamedTuple):
    girdle: list
    table: list
    crown: list  # of Facet
    heart: tuple = (0, 0)  # where the facets beneath the table meet


def between(start, end, amount):
    return tuple(a + (b - a) * amount for a, b in zip(start, end))


def outward(start, end):
    """The unit vector square to an edge of a clockwise outline, pointing out of it."""
    length = math.dist(start, end)
    return (end[1] - start[1]) / length, (start[0] - end[0]) / length


def edges(ring):
    """The pairs of neighbouring corners of a closed outline."""
    return list(zip(ring, ring[1:] + ring[:1]))


def brilliant(outline, sides=8, table_size=0.56, heart=(0, 0)):
    """The cut for curved stones: star facets round the table, then kites, then pairs of slivers on the girdle.

    `outline` maps a fraction of a clockwise turn, starting at the top, to a point of the girdle.
    """
    def point(side, size=1):
        return between(heart, outline(side / sides % 1), size)

    def arc(side):
        return [point(side + 0.5 * step / CURVE_STEPS) for step in range(CURVE_STEPS + 1)]

    def facing(side):
        return outward(point(side - 0.2), point(side + 0.2))

    star_size = (1 + table_size) / 2
    crown = []
    for side in range(sides):
        corner, star = point(side, table_size), point(side + 0.5, star_size)
        crown += [
            Facet([corner, star, point(side + 1, table_size)], 26, facing(side + 0.5), -0.13),
            Facet([corner, point(side - 0.5, star_size), point(side), star], 34, facing(side), 0.1),
            Facet([star, *arc(side)], 48, facing(side + 0.15), -0.12),
            Facet([star, *arc(side + 0.5)], 48, facing(side + 0.85), -0.01),
        ]
    girdle = [corner for half in range(2 * sides) for corner in arc(half / 2)[:-1]]
    return Cut(girdle, [point(side, table_size) for side in range(sides)], crown, heart)


def step(girdle, table_size=0.54):
    """The cut for stones with many straight sides: two terraces that follow the girdle."""
    terraces = [(1, 0.8, 44, 0.07), (0.8, table_size, 30, -0.11)]
    crown = [Facet([_scaled(a, outer), _scaled(b, outer), _scaled(b, inner), _scaled(a, inner)], slope,
                   outward(a, b), fire + (0.06 if index % 2 else -0.06))
             for outer, inner, slope, fire in terraces for index, (a, b) in enumerate(edges(girdle))]
    return Cut(girdle, [_scaled(corner, table_size) for corner in girdle], crown)


def scissors(girdle, table_size=0.52):
    """The cut for stones with a few long sides: each of those is crossed into four triangles."""
    longest = max(math.dist(a, b) for a, b in edges(girdle))
    crown = []
    for a, b in edges(girdle):
        inner_a, inner_b, out = _scaled(a, table_size), _scaled(b, table_size), outward(a, b)
        if math.dist(a, b) < longest / 2:
            crown.append(Facet([a, b, inner_b, inner_a], 40, out, 0.1))
            continue
        cross = _scaled(between(a, b, 0.5), (1 + table_size) / 2)
        crown += [
            Facet([a, b, cross], 52, out, -0.08),
            Facet([inner_a, cross, inner_b], 26, out, -0.13),
            Facet([a, cross, inner_a], 38, _turned(out, -24), 0.03),
            Facet([b, inner_b, cross], 38, _turned(out, 24), 0.12),
        ]
    return Cut(girdle, [_scaled(corner, table_size) for corner in girdle], crown)


def chamfered(corners, length):
    """A polygon with `length` cut off both edges at every corner."""
    return [between(start, end, length / math.dist(start, end))
            for a, b in edges(corners) for start, end in ((a, b), (b, a))]


def oval(half_width, half_height):
    def outline(turn):
        x, y = polar(1, 360 * turn)
        return half_width * x, half_height * y
    return outline


def pear(half_width, half_height):
    """A drop with its point at the top."""
    def outline(turn):
        x, y = polar(1, 360 * turn)
        return 1.19 * half_width * x * math.sin(math.pi * turn) ** 0.56, half_height * y
    return outline


def marquise(half_width, half_height):
    """A lens with its points at the sides."""
    def outline(turn):
        x, y = polar(1, 360 * turn)
        return half_width * x, half_height * math.copysign(abs(y) ** 1.55, y)
    return outline


def _scaled(point, factor):
    return point[0] * factor, point[1] * factor


def _turned(vector, degrees):
    cosine, sine = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return vector[0] * cosine - vector[1] * sine, vector[0] * sine + vector[1] * cosine
