"""What the menus are made of: dark glass in a gold rim, glossy buttons and cut stone."""

from typing import NamedTuple

from game.cuts import edges, outward
from game.jewels import TOWARDS_LIGHT
from palette import GLASS, GOLD, INK, ORANGE, WHITE, YELLOW, Ramp, mix
from svg import ellipse, group, line, path, place, polygon, rect, stroke, trace

# Gold as its facets show it: warmer in the shade and yellower in the light than a rim.
CUT_GOLD = Ramp(ORANGE.deep, ORANGE.dark, mix(ORANGE.base, YELLOW.base, 0.5), YELLOW.light, YELLOW.pale)


class Box(NamedTuple):
    """A rounded rectangle."""

    x: float
    y: float
    width: float
    height: float
    radius: float

    @property
    def middle(self):
        return self.x + self.width / 2, self.y + self.height / 2

    def inset(self, by):
        return Box(self.x + by, self.y + by, self.width - 2 * by, self.height - 2 * by, max(self.radius - by, 0))

    def lowered(self, by):
        return self._replace(y=self.y + by)

    def shape(self, **attributes):
        return rect(*self, **attributes)


def metal(canvas, ramp=GOLD):
    """The fill of a polished rim."""
    return canvas.linear([(0, ramp.pale), (0.18, ramp.light), (0.45, ramp.base), (0.62, ramp.at(0.34)),
                          (0.82, ramp.at(0.62)), (1, ramp.dark)], (0.3, 0), (0.7, 1))


def inner_glow(canvas, box, colour, reach, opacity, drop=0):
    """Light or shade that creeps in from a box's edge."""
    edge = box.lowered(drop).inset(-reach).shape(fill="none", stroke=colour, stroke_width=3 * reach,
                                                 opacity=opacity, filter=canvas.blur(reach * 0.7))
    return group(edge, clip_path=canvas.clip(box.shape()))


def glass_panel(canvas, box, rim=3, opacity=0.95, shadow=3):
    """Dark glass in a thin gold rim."""
    pane = box.inset(rim)
    body = canvas.linear([(0, GLASS.at(0.56)), (0.45, GLASS.dark), (1, GLASS.at(0.1))], (0.35, 0), (0.65, 1))
    return group(
        box.lowered(shadow / 2).shape(fill=INK, opacity=0.55, filter=canvas.blur(shadow / 2 + 0.2)),
        box.inset(1).shape(fill=body, opacity=opacity),
        inner_glow(canvas, pane, GLASS.light, min(box.height / 12, 14), 0.55),
        box.inset(rim / 2).shape(fill="none", stroke=INK, stroke_width=rim + 2),
        box.inset(rim / 2).shape(fill="none", stroke=metal(canvas), stroke_width=rim))


def well(canvas, box, opacity=0.7):
    """A hollow sunk into the glass."""
    lip = canvas.linear([(0, INK, 0.9), (0.55, GLASS.light, 0.6), (1, GLASS.pale, 0.65)])
    return group(box.shape(fill=GLASS.deep, opacity=opacity), inner_glow(canvas, box, INK, 4, 0.7, drop=3),
                 box.shape(fill="none", stroke=lip, stroke_width=1.5))


def button_face(canvas, box, ramp, pressed=False):
    """A plump, glossy button in a gold rim; it stands on a lip of `box.height / 22` unless it is pressed."""
    rim = 1.5 + box.height / 30
    lip = 0 if pressed else box.height / 22
    body = box.inset(rim + 1)
    tone = -0.16 if pressed else 0
    colour = canvas.linear([(0, ramp.at(0.68 + tone)), (0.5, ramp.at(0.46 + tone)), (1, ramp.at(0.3 + tone))])
    return group(
        box.lowered(lip + 1.5).shape(fill=INK, opacity=0.6, filter=canvas.blur(box.height / 50 + 0.6)),
        box.lowered(lip).shape(fill=GOLD.at(0.1), **stroke(INK, 1.5)),
        box.shape(fill=metal(canvas), **stroke(GOLD.deep, 0.8)),
        box.inset(rim).shape(fill=ramp.deep),
        body.shape(fill=colour),
        inner_glow(canvas, body, ramp.dark, box.height / 20, 0.75, drop=-box.height / 40),
        _gloss(canvas, body, ramp, 0.4 if pressed else 1))


def _gloss(canvas, body, ramp, strength):
    """The sky's reflection on a button's upper half, and the light that leaves it at the bottom."""
    x, _ = body.middle
    cap = body.inset(body.height * 0.055)
    horizon = ellipse(x - body.width * 0.08, body.y - body.height * 0.12, body.width * 0.78, body.height * 0.62)
    sheen = canvas.linear([(0, WHITE, 0.72), (0.2, WHITE, 0.3), (0.5, WHITE, 0.08)])
    return group(
        ellipse(x, body.y + body.height * 0.98, body.width * 0.52, body.height * 0.38,
                fill=canvas.halo(ramp.light, 0.95), clip_path=canvas.clip(cap.shape())),
        cap.shape(fill=sheen, clip_path=canvas.clip(horizon)),
        place(ellipse(0, 0, body.height * 0.085, body.height * 0.04, fill=WHITE, opacity=0.9), rotate=-42,
              x=body.x + body.radius * 0.52, y=body.y + body.radius * 0.48),
        opacity=strength)


def flourish(canvas, x, y, reach):
    """A gold rule that tapers to both sides of a small diamond."""
    wing = path(f"M12-1.6L{reach} 0 12 1.6Z", fill=canvas.linear([(0, GOLD.light), (1, GOLD.base, 0.3)], end=(1, 0)))
    return place(wing, place(wing, rotate=180), polygon([(0, -6), (7, 0), (0, 6), (-7, 0)], fill=metal(canvas)),
                 x=x, y=y)


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1]


def shrunk(ring, by):
    """A clockwise ring of points with every edge moved inwards (outwards, if `by` is negative)."""
    normals = [outward(*edge) for edge in edges(ring)]
    moved = []
    for corner, before, after in zip(ring, normals[-1:] + normals, normals):
        mitre = by / (1 + _dot(before, after))
        moved.append(tuple(c - (b + a) * mitre for c, b, a in zip(corner, before, after)))
    return moved


def outline_of(rings):
    return "".join(trace(ring) for ring in rings)


def facets(canvas, outer, inner, ramp, tone=0.5, contrast=0.42):
    """The slopes between two clockwise rings of as many points, each shaded by its angle to the light."""
    slopes = []
    for (a, b), (c, d) in zip(edges(outer), edges(inner)):
        brightness = tone + contrast * _dot(outward(a, b), TOWARDS_LIGHT)
        fill = canvas.linear([ramp.at(brightness + 0.09), ramp.at(brightness - 0.07)], end=(1, 1))
        slopes.append(polygon([a, b, d, c], fill=fill, **stroke(fill, 0.3)))
    return group(slopes)


def cut_star(canvas, points, ramp, tone=0.62, contrast=0.3):
    """A star (or any shape about the origin) whose faces rise from its edges to a peak in the middle."""
    return group(facets(canvas, points, [(0, 0)] * len(points), ramp, tone, contrast),
                 (line([(0, 0), tip], ramp.pale, 0.6, opacity=0.5) for tip in points[::2]))
