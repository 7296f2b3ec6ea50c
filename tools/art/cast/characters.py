"""Turns the figures into piece pictures, portraits and the templates that join the pieces."""

import heroes
import monsters
from ink import INK, WORLD_UNITS_PER_STEP, box, centred_frame, fill, line, number, oval, svg
from palette import GOLD

PORTRAIT_SIZE = 144
PORTRAIT_STEPS = 120

# The final boss of each theme, and the point of it that its tag shows.
BOSS_FACES = {1: (monsters.treant, -4, 92), 2: (monsters.sand_king, -4, 134), 3: (monsters.frost_dragon, -20, 120)}

CASTS = {"Heroes": heroes.FIGURES, "Monsters": monsters.FIGURES}


def portrait(figure):
    """The whole figure in the middle of a square, shrunk if it would not fit."""
    art = figure.standing()
    left, bottom, right, top = art.bounds
    steps = round(max(PORTRAIT_STEPS, right - left + 2, top - bottom + 2))
    x, y = round(left + right - steps) / 2, round(bottom + top - steps) / 2
    return svg(art, (x, y, x + steps, y + steps), PORTRAIT_SIZE / steps, pivot=False)


def boss_tag(draw, x, y):
    disc = oval(0, 0, 56)
    face = (fill(box(0, 0, 120, 120), "#7a2a44") + draw().standing().placed(-x, -y)).inside(disc)
    return svg(face + line(disc, INK, 13) + line(disc, GOLD, 6), centred_frame(128, 128), 0.75)


def pictures():
    yield "Characters/Shadow", svg(fill(oval(0, 1, 28, 9), INK).faded(0.3))
    for cast in CASTS.values():
        for name, draw in cast.items():
            figure = draw()
            yield f"Sprites/Unit_{name}", portrait(figure)
            for _, picture, art, _ in figure.pieces():
                yield f"Characters/{name}/{picture}", svg(art)
    for theme, face in BOSS_FACES.items():
        yield f"Sprites/Boss_Tag_Icon_{theme:02}", boss_tag(*face)


def _template(name, figure):

    def area(piece):
        left, bottom, right, top = piece[2].bounds
        return (right - left) * (top - bottom)

    pieces = figure.pieces()
    joints = " ".join(
        f'{node[0].lower()}{node[1:]}="{number(x * WORLD_UNITS_PER_STEP)} {number(y * WORLD_UNITS_PER_STEP)}"'
        for node, _, _, (x, y) in pieces)
    largest_first = sorted(pieces, key=lambda piece: (piece[0] not in ("Head", "Body"), -area(piece)))
    return (
        f'  <Template name="Characters/{name}">\n'
        f'    <Use template="Rigs/Figure" art="Characters/{name}" motion="{figure.motion}" shadowScale="{figure.shadow_scale}"\n'
        f'         {joints}\n'
        f'         pieces="{" ".join("#" + piece[0] for piece in largest_first)}"/>\n'
        f'  </Template>\n')


def libraries():
    """The template files, as pairs of name and file text."""
    for file, cast in CASTS.items():
        templates = "".join(_template(name, draw()) for name, draw in cast.items())
        yield f"Characters/{file}", (
            '<?xml version="1.0" encoding="utf-8"?>\n'
            "<!-- Written by tools/art/cast. A character drawn by hand goes in a file of its own. -->\n"
            f"<Library>\n{templates}</Library>\n")
