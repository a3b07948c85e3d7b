"""A small toolkit for writing SVG.

Shapes are plain strings. Their keyword arguments become attributes, with `_` for `-`: `stroke_width=2`.
A `Canvas` collects the shapes of one picture and hands out the gradients, filters and clips that they refer to:

    canvas = Canvas(64, 64)
    canvas.add(circle(32, 32, 28, fill=canvas.linear([GOLD.light, GOLD.dark]), filter=canvas.shadow(1, 2, 2)))
"""

import math
from xml.sax.saxutils import escape, quoteattr

from palette import INK, WHITE

FONT = "Dosis"


def number(value):
    """A number as SVG text, short and the same on every machine."""
    return f"{round(value, 3) + 0:g}"


def element(tag, *children, **attributes):
    """Any element. A child is a string or a nest of iterables of strings; attributes that are None are left out."""
    written = "".join(
        f" {name.rstrip('_').replace('_', '-')}={quoteattr(value if isinstance(value, str) else number(value))}"
        for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{_joined(children)}</{tag}>"


def _joined(children):
    return children if isinstance(children, str) else "".join(_joined(child) for child in children)


def group(*children, **attributes):
    return element("g", *children, **attributes)


def place(*children, x=0, y=0, scale=1, rotate=0, **attributes):
    """Shapes drawn about the origin, scaled, turned clockwise by degrees and then moved to (x, y)."""
    transform = f"translate({number(x)} {number(y)}) rotate({number(rotate)}) scale({number(scale)})"
    return group(*children, transform=transform, **attributes)


def rect(x, y, width, height, radius=None, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, **attributes)


def circle(x, y, radius, **attributes):
    return element("circle", cx=x, cy=y, r=radius, **attributes)


def ellipse(x, y, radius_x, radius_y, **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, **attributes)


def path(outline, **attributes):
    return element("path", d=outline, **attributes)


def trace(points, closed=True):
    """The path data of straight lines through (x, y) points."""
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + ("Z" if closed else "")


def polygon(points, **attributes):
    return path(trace(points), **attributes)


def stroke(colour, width):
    """The attributes of a round-cornered outline, to be spread into a shape: `**stroke(INK, 2)`."""
    return {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round", "stroke_linecap": "round"}


def line(outline, colour, width, **attributes):
    """An unfilled line along path data or through (x, y) points."""
    data = outline if isinstance(outline, str) else trace(outline, closed=False)
    return path(data, fill="none", **{**stroke(colour, width), **attributes})


def text(words, x, y, size, anchor="middle", family=FONT, weight=800, **attributes):
    """One line of lettering with its baseline at y."""
    return element("text", escape(words), x=x, y=y, font_size=size, font_family=family, font_weight=weight,
                   text_anchor=anchor, **attributes)


def polar(radius, degrees, x=0, y=0):
    """The point at a distance from (x, y), at an angle clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def star_points(outer, inner, tips=5, x=0, y=0):
    """The corners of a star with one tip straight up."""
    return [polar(inner if i % 2 else outer, 180 * i / tips, x, y) for i in range(2 * tips)]


def sparkle(x, y, radius, fill=WHITE, rotate=0, **attributes):
    """A four-pointed glint."""
    rays = path("M0-1Q.1-.1 1 0Q.1 .1 0 1Q-.1 .1-1 0Q-.1-.1 0-1Z", fill=fill)
    return place(rays, x=x, y=y, scale=radius, rotate=rotate, **attributes)


class Canvas:
    """One picture in the making. The methods that define something return the `url(#...)` that refers to it."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self._definitions = {}
        self._shapes = []

    def add(self, *shapes):
        """Draws shapes over what is there, and returns the canvas."""
        self._shapes.append(_joined(shapes))
        return self

    def document(self):
        definitions = (body.replace(" ", f' id="{name}" ', 1) for body, name in self._definitions.items())
        return element("svg", element("defs", definitions), self._shapes, xmlns="http://www.w3.org/2000/svg",
                       width=self.width, height=self.height, viewBox=f"0 0 {self.width} {self.height}")

    def define(self, tag, *children, **attributes):
        """Any definition with at least one attribute. Equal definitions are shared."""
        name = self._definitions.setdefault(element(tag, *children, **attributes), f"d{len(self._definitions)}")
        return f"url(#{name})"

    def linear(self, stops, start=(0, 0), end=(0, 1), absolute=False):
        """A straight gradient, by default from top to bottom.

        A stop is a colour (spaced evenly), (offset, colour) or (offset, colour, opacity). Positions are fractions
        of the shape's bounds or, if `absolute`, in the shape's own coordinates.
        """
        return self.define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                           gradientUnits=_units(absolute))

    def radial(self, stops, centre=(0.5, 0.5), radius=0.5, focus=None, absolute=False):
        """A round gradient; stops and positions are as for `linear`."""
        focus = focus or centre
        return self.define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius, fx=focus[0],
                           fy=focus[1], gradientUnits=_units(absolute))

    def halo(self, colour, opacity=1):
        """A fill that fades softly from the middle of a circle or ellipse to nothing at its edge."""
        return self.radial([(i / 8, colour, opacity * (1 - (i / 8) ** 2) ** 3) for i in range(9)])

    def clip(self, *shapes):
        """For `clip_path=`: shows only what lies inside the shapes."""
        return self.define("clipPath", *shapes, clipPathUnits="userSpaceOnUse")

    def mask(self, *shapes):
        """For `mask=`: shows what lies under the shapes, as far as they are white."""
        return self.define("mask", *shapes, maskUnits="userSpaceOnUse", **self._everywhere())

    def filter(self, *primitives):
        """For `filter=`: any chain of filter primitives, never cut off at the shape's bounds."""
        return self.define("filter", *primitives, filterUnits="userSpaceOnUse", color_interpolation_filters="sRGB",
                           **self._everywhere())

    def blur(self, deviation):
        return self.filter(element("feGaussianBlur", stdDeviation=deviation))

    def shadow(self, dx, dy, deviation, colour=INK, opacity=0.6):
        """A filter that lays a soft shadow under a shape; with no offset and a light colour, a glow."""
        # Spelt out, because older versions of librsvg draw nothing for feDropShadow.
        return self.filter(
            element("feGaussianBlur", in_="SourceAlpha", stdDeviation=deviation),
            element("feOffset", dx=dx, dy=dy, result="shape"),
            element("feFlood", flood_color=colour, flood_opacity=opacity),
            element("feComposite", in2="shape", operator="in"),
            element("feMerge", element("feMergeNode"), element("feMergeNode", in_="SourceGraphic")))

    def _everywhere(self):
        reach = 2 * max(self.width, self.height, 200)
        return {"x": -reach, "y": -reach, "width": 2 * reach, "height": 2 * reach}


def _units(absolute):
    return "userSpaceOnUse" if absolute else "objectBoundingBox"


def _stops(stops):
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)
