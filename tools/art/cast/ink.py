"""Draws in the game's style: inked shapes with one shadow and one highlight, lit from the top left.

Coordinates have y up and are in half world units, so a hero is about 100 tall.
"""

import math
import re
from dataclasses import dataclass

INK = "#2b2135"
WHITE = "#ffffff"
OUTLINE = 2.8
WORLD_UNITS_PER_STEP = 0.5

_CIRCLE_HANDLE = 0.5523
_COOL_SHADOW = "#2c2468"
_WARM_SHADOW = "#70243a"
_LIGHT_TINT = "#fffbe6"


def number(value):
    """The shortest text that gives a value to two decimals."""
    return f"{round(value, 2) + 0:g}"


def mix(color, other, share):
    pairs = ((int(color[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def darker(color, share=0.27):
    """The shadow tone of a colour: russet on warm colours, violet on the others."""
    warm = int(color[1:3], 16) - int(color[5:7], 16) > 35
    return mix(color, _WARM_SHADOW if warm else _COOL_SHADOW, share)


def lighter(color, share=0.4):
    return mix(color, _LIGHT_TINT, share)


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


@dataclass(frozen=True)
class Shape:
    """An outline, as path commands with their points."""

    steps: tuple

    def __add__(self, other):
        return Shape(self.steps + other.steps)

    def mapped(self, move):
        return Shape(tuple((command, tuple(move(*point) for point in points)) for command, points in self.steps))

    def at(self, x, y):
        return self.mapped(lambda px, py: (px + x, py + y))

    def scaled(self, x, y=None):
        return self.mapped(lambda px, py: (px * x, py * (x if y is None else y)))

    def turned(self, degrees):
        cos, sin = polar(1, degrees)
        return self.mapped(lambda px, py: (px * cos - py * sin, px * sin + py * cos))

    def mirrored(self, axis=0):
        return self.mapped(lambda px, py: (2 * axis - px, py))

    def paired(self, axis=0):
        """The shape together with its mirror image."""
        return self + self.mirrored(axis)

    def samples(self):
        """Points along the outline, close enough together to measure it."""
        pen = (0, 0)
        for _, points in self.steps:
            if len(points) > 1:
                yield from (_on_curve((pen, *points), eighth / 8) for eighth in range(1, 8))
            if points:
                pen = points[-1]
                yield pen

    def bounds(self, margin=0):
        xs, ys = zip(*self.samples())
        return min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin

    def data(self):
        return "".join(command + " ".join(f"{round(x, 1) + 0:g} {round(-y, 1) + 0:g}" for x, y in points)
                       for command, points in self.steps)


def _on_curve(points, t):
    while len(points) > 1:
        points = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in zip(points, points[1:])]
    return points[0]


def path(text):
    """Reads absolute M, L, Q, C and Z commands; further points after M or L are further lines."""
    steps = []
    for command, arguments in re.findall(r"([MLQCZ])([^MLQCZ]*)", text):
        values = [float(value) for value in re.findall(r"-?[\d.]+", arguments)]
        points = list(zip(values[::2], values[1::2], strict=True))
        if command == "Z":
            steps.append(("Z", ()))
        size = {"Q": 2, "C": 3}.get(command, 1)
        for start in range(0, len(points), size):
            steps.append(("L" if command == "M" and start else command, tuple(points[start:start + size])))
    return Shape(tuple(steps))


def symmetric(text):
    """Closes a path that starts and ends on x = 0 with its own mirror image."""
    half = path(text)
    way_back = []
    for (_, before), (command, points) in zip(half.steps, half.steps[1:]):
        way_back.insert(0, (command, tuple((-x, y) for x, y in (*reversed(points[:-1]), before[-1]))))
    return Shape((*half.steps, *way_back, ("Z", ())))


def polygon(points):
    return Shape((*(("L" if i else "M", (point, )) for i, point in enumerate(points)), ("Z", ())))


def oval(x, y, rx, ry=None):
    k = _CIRCLE_HANDLE
    return symmetric(f"M0 1 C{k} 1 1 {k} 1 0 C1 {-k} {k} -1 0 -1").scaled(rx, ry).at(x, y)


def box(x, y, width, height, radius=3):
    """A rounded rectangle around a centre."""
    w, h, r = width / 2, height / 2, radius
    return symmetric(f"M0 {h} L{w - r} {h} Q{w} {h} {w} {h - r} L{w} {r - h} Q{w} {-h} {w - r} {-h} L0 {-h}").at(x, y)


def star(x, y, outer, inner, points=5):
    return polygon([polar(inner if i % 2 else outer, 90 + i * 180 / points) for i in range(points * 2)]).at(x, y)


def sparkle(x, y, radius):
    return symmetric("M0 1 Q.16 .16 1 0 Q.16 -.16 0 -1").scaled(radius).at(x, y)


def cloud(x, y, rx, ry, lobes=8):
    """An oval with a scalloped edge."""
    step = 360 / lobes
    bulge = 1 + 2.4 / lobes
    arcs = (("C", (polar(bulge, (i + 0.1) * step), polar(bulge, (i + 0.9) * step), polar(0.9, (i + 1) * step)))
            for i in range(lobes))
    return Shape((("M", ((0.9, 0), )), *arcs, ("Z", ()))).scaled(rx, ry).at(x, y)


def leaf(x, y, length, width, degrees=0):
    """A pointed leaf that grows from a point, upwards when it is not turned."""
    return symmetric("M0 0 C.75 .15 .65 .7 0 1").scaled(width, length).turned(degrees).at(x, y)


def flame(x, y, size):
    outline = "M0 0 C-.5 0 -.55 .45 -.3 .72 Q-.26 .58 -.16 .55 Q-.2 .95 .12 1.2 Q.1 .9 .32 .68 C.58 .4 .45 0 0 0 Z"
    return path(outline).scaled(size).at(x, y)


def drop(x, y, size):
    return symmetric("M0 1.7 C.3 1.1 1 .6 1 0 C1 -.6 .55 -1 0 -1").scaled(size).at(x, y)


def heart(x, y, size):
    return symmetric("M0 .5 C.3 1.2 1.1 .9 1 .2 Q.9 -.4 0 -1").scaled(size).at(x, y)


@dataclass(frozen=True)
class Art:
    """Painted shapes, back to front, with the outlines they refer to and the box they cover."""

    markup: str = ""
    outlines: tuple = ()
    bounds: tuple = (math.inf, math.inf, -math.inf, -math.inf)

    def __add__(self, other):
        a, b = self.bounds, other.bounds
        return Art(self.markup + other.markup, self.outlines + other.outlines,
                   (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3])))

    def placed(self, x=0, y=0, turn=0, scale=1):
        if not self.markup:
            return self
        left, bottom, right, top = self.bounds
        corners = polygon([(left, bottom), (right, bottom), (right, top), (left, top)])
        transform = f"translate({number(x)} {number(-y)}) rotate({number(-turn)}) scale({number(scale)})"
        return Art(f'<g transform="{transform}">\n{self.markup}</g>\n', self.outlines,
                   corners.scaled(scale).turned(turn).at(x, y).bounds())

    def faded(self, opacity):
        return Art(f'<g opacity="{opacity}">\n{self.markup}</g>\n', self.outlines, self.bounds)

    def inside(self, shape):
        """The part of the art that lies within a shape."""
        return Art(f'<g clip-path="url(#in{_reference(shape)})">\n{self.markup}</g>\n', (*self.outlines, shape),
                   shape.bounds())


def group(*layers):
    return sum(layers, Art())


def _shape(shape):
    return path(shape) if isinstance(shape, str) else shape


def _reference(shape):
    return f"[{shape.data()}]"


def fill(shape, color):
    """A flat patch without an outline."""
    shape = _shape(shape)
    return Art(f'<path d="{shape.data()}" fill="{color}"/>\n', (), shape.bounds())


def line(shape, color=INK, width=2.2):
    shape = _shape(shape)
    return Art(f'<path d="{shape.data()}" stroke="{color}" stroke-width="{number(width)}"/>\n', (),
               shape.bounds(width / 2))


def flat(shape, color, outline=OUTLINE, ink=INK):
    """An inked shape of one tone, for details too small to shade."""
    shape = _shape(shape)
    return Art(f'<path d="{shape.data()}" fill="{color}" stroke="{ink}" stroke-width="{number(outline)}"/>\n', (),
               shape.bounds(outline / 2))


def rod(shape, color, width=4, ink=INK):
    """An inked stroke: a staff, a limb, a tail."""
    return line(shape, ink, width + 2 * OUTLINE - 0.6) + line(shape, color, width)


def solid(shape, color, *markings, shine=True):
    """An inked and shaded shape. Markings are painted on it and cut off at its edge."""
    shape = _shape(shape)
    left, bottom, right, top = shape.bounds()
    width, height = right - left, top - bottom
    depth = min(5, 0.2 * min(width, height))
    use = f'<use href="#{_reference(shape)}"'
    paint = Art(f'{use} fill="{darker(color)}"/>\n'
                f'{use} fill="{color}" x="{number(-0.7 * depth)}" y="{number(-depth)}"/>\n')
    if shine:
        glint = oval(0, 0, 0.17 * width, 0.08 * height).turned(28).at(left + 0.3 * width, top - 0.2 * height)
        paint += fill(glint, lighter(color))
    edge = Art(f'{use} stroke="{INK}" stroke-width="{OUTLINE}"/>\n', (), shape.bounds(OUTLINE / 2))
    return group(paint, *markings).inside(shape) + edge


def glow(x, y, radius, color, opacity=0.8):
    """A soft round light."""
    name = f"glow{color[1:]}-{round(opacity * 100)}"
    stops = "".join(f'<stop offset="{offset}" stop-color="{color}" stop-opacity="{number(opacity * share)}"/>'
                    for offset, share in ((0.2, 1), (0.6, 0.4), (1, 0)))
    return Art(
        f'<radialGradient id="{name}">{stops}</radialGradient>\n'
        f'<circle cx="{number(x)}" cy="{number(-y)}" r="{number(radius)}" fill="url(#{name})"/>\n', (),
        (x - radius, y - radius, x + radius, y + radius))


def beam(shape):
    """White light that fades towards the top of a shape."""
    fade = ('<linearGradient id="beam" x2="0" y2="1"><stop stop-color="#fff" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0.6"/></linearGradient>\n')
    return Art(fade) + fill(shape, "url(#beam)")


def svg(art, frame=None, scale=WORLD_UNITS_PER_STEP, pivot=True):
    """A picture file of the art, cropped to it unless a frame is given. Its pivot is the point (0, 0)."""
    left, bottom, right, top = frame or _whole_units(art.bounds)
    width, height = right - left, top - bottom
    markup, definitions = art.markup, ""
    for index, shape in enumerate(dict.fromkeys(art.outlines)):
        markup = markup.replace(_reference(shape), f"s{index}")
        definitions += (f'<path id="s{index}" d="{shape.data()}"/>'
                        f'<clipPath id="ins{index}"><use href="#s{index}"/></clipPath>\n')
    centred = left == -right and bottom == -top
    pivot_text = f' data-pivot="{-left / width + 0:.4g} {-bottom / height + 0:.4g}"' if pivot and not centred else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{number(width * scale)}" height="{number(height * scale)}"'
            f' viewBox="{number(left)} {number(-top)} {number(width)} {number(height)}"{pivot_text}'
            f' fill="none" stroke-linecap="round" stroke-linejoin="round">\n' +
            (f"<defs>\n{definitions}</defs>\n" if definitions else "") + f"{markup}</svg>\n")


def centred_frame(width, height):
    return -width / 2, -height / 2, width / 2, height / 2


def _whole_units(bounds):
    """Bounds widened to whole world units, with a little room for the smoothed edge."""
    left, bottom, right, top = bounds
    return (2 * math.floor(left / 2 - 0.3), 2 * math.floor(bottom / 2 - 0.3), 2 * math.ceil(right / 2 + 0.3),
            2 * math.ceil(top / 2 + 0.3))
