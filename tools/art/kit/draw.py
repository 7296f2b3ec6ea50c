"""A small vocabulary for writing SVG: outlines (path data), ways to paint them, and the picture files.

Coordinates are SVG's: x to the right, y down. Painting functions return markup; where they take
several parts, those may be nested in lists and generators.
"""

import hashlib
import math
import re
from pathlib import Path

from palette import INK, light, shade

PICTURES = Path(__file__).resolve().parents[3] / "content" / "Pictures"

_definitions = {}


def number(value):
    return f"{round(value, 2) + 0:g}"


def path(*words):
    """Path data from command letters and numbers."""
    return " ".join(word if isinstance(word, str) else number(word) for word in words)


def polar(x, y, radius, degrees):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def rect(x, y, width, height, radius=0):
    if not radius:
        return path("M", x, y, "h", width, "v", height, "h", -width, "z")
    r = min(radius, width / 2, height / 2)
    arc = path("a", r, r, "0 0 1")
    across, down = width - 2 * r, height - 2 * r
    return path(
        "M",
        x + r,
        y,
        "h",
        across,
        arc,
        r,
        r,
        "v",
        down,
        arc,
        -r,
        r,
        "h",
        -across,
        arc,
        -r,
        -r,
        "v",
        -down,
        arc,
        r,
        -r,
        "z",
    )


def oval(x, y, radius, radius_y=None):
    arc = path("a", radius, radius_y or radius, "0 1 1")
    return path("M", x - radius, y, arc, 2 * radius, 0, arc, -2 * radius, 0, "z")


def arch(x, bottom, width, height):
    """A doorway: straight sides under a half circle."""
    r = width / 2
    return path("M", x - r, bottom, "v", r - height, "a", r, r, "0 0 1", width, 0, "v", height - r, "z")


def polygon(points):
    return path("M", *(value for point in points for value in point), "z")


def star(x, y, outer, inner, tips=5):
    return polygon(polar(x, y, inner if i % 2 else outer, i * 180 / tips - 90) for i in range(2 * tips))


def twinkle(x, y, size):
    """A four-pointed glint."""
    pull = size * 0.14
    return path(
        "M",
        x,
        y - size,
        "Q",
        x + pull,
        y - pull,
        x + size,
        y,
        "Q",
        x + pull,
        y + pull,
        x,
        y + size,
        "Q",
        x - pull,
        y + pull,
        x - size,
        y,
        "Q",
        x - pull,
        y - pull,
        x,
        y - size,
        "z",
    )


def puff(x, y, radius, radius_y, lobes, turn=0):
    """A scalloped oval: a tree's crown, a bush, a beard."""
    angles = [turn + 360 * (i + 0.16 * math.sin(i * 2.4)) / lobes for i in range(lobes)]
    points = [(polar(x, y, radius, angle)[0], polar(x, y, radius_y, angle)[1]) for angle in angles]
    words = ["M", *points[0]]
    for start, end in zip(points, points[1:] + points[:1]):
        bulge = math.dist(start, end) * 0.6
        words += ["A", bulge, bulge, "0 0 1", *end]
    return path(*words, "z")


def _define(tag, attributes, content=""):
    name = tag[0] + hashlib.sha1((attributes + content).encode()).hexdigest()[:7]
    _definitions[name] = f'<{tag} id="{name}"{attributes}>{content}</{tag}>'
    return name


def _stops(colours):
    """Evenly spaced stops; each is a colour or a pair of colour and opacity."""
    pairs = [(colour, 1) if isinstance(colour, str) else colour for colour in colours]
    return "".join(
        f'<stop offset="{number(i / (len(pairs) - 1))}" stop-color="{colour}" stop-opacity="{opacity}"/>'
        for i, (colour, opacity) in enumerate(pairs)
    )


def downward(*colours):
    return "url(#" + _define("linearGradient", ' x2="0" y2="1"', _stops(colours)) + ")"


def across(*colours):
    return "url(#" + _define("linearGradient", "", _stops(colours)) + ")"


def outward(*colours):
    return "url(#" + _define("radialGradient", "", _stops(colours)) + ")"


def join(*parts):
    return "".join(part if isinstance(part, str) else join(*part) for part in parts)


def _opacity(attribute, value):
    return "" if value == 1 else f' {attribute}="{number(value)}"'


def fill(outline, paint, opacity=1):
    return f'<path d="{outline}" fill="{paint}"{_opacity("fill-opacity", opacity)}/>\n'


def line(outline, colour=INK, width=3, opacity=1, dashes=None):
    pattern = f' stroke-dasharray="{dashes}"' if dashes else ""
    return (
        f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{number(width)}"'
        f'{_opacity("stroke-opacity", opacity)}{pattern}/>\n'
    )


def flat(outline, paint, ink=3, edge=INK):
    """An outlined shape without shading."""
    return f'<path d="{outline}" fill="{paint}" stroke="{edge}" stroke-width="{number(ink)}"/>\n'


def inside(outline, *parts):
    clip = _define("clipPath", "", f'<path d="{outline}"/>')
    return f'<g clip-path="url(#{clip})">{join(parts)}</g>\n'


def solid(outline, colour, *decoration, depth=4, ink=3, edge=INK):
    """An outlined shape lit from the top left. The decoration is clipped to it."""
    surround = _define("path", f' fill-rule="evenodd" d="M-4000-4000h8000v8000h-8000z {outline}"')

    def rim(offset, paint):
        return f'<use href="#{surround}" x="{number(offset * 0.8)}" y="{number(offset)}" fill="{paint}"/>'

    lit = inside(
        outline, rim(ink / 2 + min(depth * 0.55, 6), light(colour)), rim(-ink / 2 - depth, shade(colour)), decoration
    )
    return fill(outline, colour) + lit + (line(outline, edge, ink) if ink else "")


def rod(outline, colour, width, ink=3):
    """An outlined stroke with a highlight along it: handles, letters, glyphs."""
    return join(
        line(outline, INK, width + 2 * ink),
        line(outline, shade(colour, 0.2), width),
        place(-width * 0.06, -width * 0.12, line(outline, colour, width * 0.72)),
    )


def glow(x, y, radius, colour, strength=0.8, radius_y=None):
    falloff = outward(
        (colour, strength), (colour, round(strength * 0.5, 2)), (colour, round(strength * 0.15, 2)), (colour, 0)
    )
    return fill(oval(x, y, radius, radius_y), falloff)


def place(x, y, *parts, scale=1, turn=0, flip=False, squash=1, opacity=1):
    """Moves parts drawn around the origin to (x, y). The turn is in degrees, clockwise."""
    steps = [f"translate({number(x)} {number(y)})"]
    if turn:
        steps.append(f"rotate({number(turn)})")
    if scale != 1 or flip or squash != 1:
        steps.append(f"scale({number(-scale if flip else scale)} {number(scale * squash)})")
    return f'<g transform="{" ".join(steps)}"{_opacity("opacity", opacity)}>{join(parts)}</g>\n'


def faint(opacity, *parts):
    """Fades each shape by itself. The opacity of `place` is drawn on a second sheet as large as the picture."""
    return f'<g{_opacity("fill-opacity", opacity)}{_opacity("stroke-opacity", opacity)}>{join(parts)}</g>\n'


def mirrored(axis, *parts):
    """The parts and their reflection in the vertical line at x = axis."""
    once = stamp(parts)
    return once + place(2 * axis, 0, once, flip=True)


def stamp(*parts):
    """Stores the parts once in the file, however often the result is placed."""
    return f'<use href="#{_define("g", "", join(parts))}"/>'


def _collect_definitions(markup, found):
    for name in re.findall(r'(?:href="|url\()#(\w+)', markup):
        if name not in found:
            found[name] = _definitions[name]
            _collect_definitions(found[name], found)
    return found


def save(name, width, height, *parts, view=None, slices=None, pivot=None):
    """Writes content/Pictures/<name>.svg. The view (x, y, width, height) is the area of the drawing it shows."""
    body = join(parts)
    attributes = f'width="{width}" height="{height}" viewBox="{path(*(view or (0, 0, width, height)))}"'
    if slices:
        attributes += f' data-slice="{path(*slices)}"'
    if pivot:
        attributes += f' data-pivot="{path(*pivot)}"'
    definitions = "\n".join(_collect_definitions(body, {}).values())
    file = PICTURES / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" {attributes} stroke-linecap="round" '
        f'stroke-linejoin="round">\n{f"<defs>{definitions}</defs>" if definitions else ""}\n{body}</svg>\n'
    )
