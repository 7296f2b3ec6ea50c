"""The pictures that arrows, effects and barricades are made of. White ones are tinted by their templates."""

from figure import skull
from ink import (INK, WHITE, beam, box, cloud, darker, fill, flame, flat, glow, group, heart, leaf, lighter, line, oval,
                 path, polar, polygon, rod, solid, sparkle, star, svg, symmetric)
from palette import (CREAM, FIRE, GOLD, GREEN, ICE, IRON, PALE_WOOD, PINK, PURPLE, RED, SLATE, STEEL, VENOM, WOOD,
                     YELLOW)

SHADE_VIOLET = "#5a34a0"


def _fire(shape, core):
    return flat(shape, FIRE, 2.4, "#b8322f") + fill(core, YELLOW)


def _comet(radius, length):
    """A ball that flies to the left, with a ragged tail."""
    outline = "M0 1 C-1.35 1 -1.35 -1 0 -1 Q.6 -1 2.2 -.7 L1.5 -.35 L3 0 L1.5 .35 L2.2 .7 Q.6 1 0 1 Z"
    return path(outline).mapped(lambda x, y: (x * (radius if x < 0 else length / 3), y * radius))


def _note(color):
    return solid("M4 16 Q10 10 16 9 L14 2 Q10 3 7 6 L7 -7 C7 -17 -11 -17 -11 -8 C-11 -2 -3 0 1 -3 L1 16 Z", color)


def _crystal(x, y, height, width, turn=0):
    body = symmetric("M0 1 L.5 .68 L.36 0 L0 -.05").scaled(width, height).turned(turn).at(x, y)
    facet = path("M0 1 L.5 .68 L.36 0 L.04 -.05 L.1 .66 Z").scaled(width, height).turned(turn).at(x, y)
    return fill(body, "#d2f4ff") + fill(facet, "#6cbcf0") + line(body, INK, 2.8)


def arrows():
    fletching = flat("M12 0 L18 6 L28 6 L23 0 L28 -6 L18 -6 Z", RED, 2)
    return {
        "Arrow":
        fletching + rod("M-16 0 L22 0", CREAM, 1.6) + flat("M-28 0 L-14 6 L-16 0 L-14 -6 Z", STEEL, 2.2),
        "Fire":
        glow(0, 0, 20, FIRE) + _fire(_comet(9, 28), _comet(5, 14)),
        "Fireball":
        glow(0, 0, 44, FIRE) + _fire(_comet(21, 62), _comet(14, 36)) + fill(oval(-2, 0, 8), WHITE),
        "Ice":
        glow(0, 0, 20, ICE) + _crystal(18, 0, 38, 14, 90),
        "Light":
        glow(0, 0, 22, YELLOW) + flat(sparkle(0, 0, 15), WHITE, 2.6, "#d98e1c"),
        "Note":
        glow(0, 0, 22, PINK, 0.6) + _note("#ff6fa5"),
        "Star":
        fill(_comet(9, 40), "#6a68e8").faded(0.8) + solid(star(0, 0, 14, 7.5), YELLOW),
        "Bomb":
        rod("M8 4 Q14 10 18 6", CREAM, 1) + solid(oval(0, 0, 11), lighter(SLATE, 0.12))
        + flat(star(20, 6, 7, 3, 6), YELLOW, 1.4, FIRE),
        "Stone":
        solid("M-8 -3 L-5 7 L4 8 L9 0 L4 -8 L-4 -8 Z", lighter(IRON, 0.2)),
        "Poison":
        solid(_comet(10, 24), VENOM),
        "Dark":
        glow(0, 0, 24, PURPLE) + flat(_comet(10, 32), SHADE_VIOLET, 2.4, "#d8a8ff") + fill(oval(-2, 0, 4.4), "#f0dcff"),
    }


def _crescent(radius, thickness):
    """A blade's trail over the top of a circle: thick on the left, fading to the right."""
    angles = range(20, 181, 8)
    inner = [polar(radius - thickness * ((a - 20) / 160)**1.5 * min(1, (180 - a) / 30), a) for a in reversed(angles)]
    return polygon([polar(radius, a) for a in angles] + inner)


def _tintable():
    puff = cloud(0, 0, 22, 19, 6)
    rays = group(*(fill(path("M0 0 L6 34 L0 68 L-6 34 Z").scaled(0.75 if angle % 60 else 1).turned(angle), WHITE)
                   for angle in range(0, 360, 30)))
    runes = group(*(fill(star(*polar(42, angle), 5, 3.5, 2), WHITE) for angle in range(0, 360, 45)))
    return {
        "Glow": glow(0, 0, 50, WHITE, 1),
        "Ring": line(oval(0, 0, 46), WHITE, 11).faded(0.3) + line(oval(0, 0, 48), WHITE, 4.5),
        "Spark": fill(sparkle(0, 0, 14), WHITE),
        "Dot": fill(oval(0, 0, 6), WHITE),
        "Burst": fill(star(0, 0, 40, 16, 7), WHITE),
        "Puff": (fill(puff, "#c4c0d4") + fill(puff.at(-3, 5), WHITE)).inside(puff),
        "Rays": rays.faded(0.85) + glow(0, 0, 50, WHITE),
        "Runes": line(oval(0, 0, 50), WHITE, 3.5) + line(oval(0, 0, 34), WHITE, 2) + runes,
        "Beam": beam(symmetric("M0 160 L38 160 L34 14 Q30 0 0 0")),
        "Up": flat(symmetric("M0 20 L17 2 L8 2 L8 -16 L0 -16"), WHITE),
    }


def _strikes():
    trail = _crescent(140, 46)
    streak = lambda width: symmetric(f"M0 306 L{width} 250 L{width * 0.45} 256 L0 10").turned(90)
    bolt = "M0 0 L18 44 L4 42 L22 92 L8 90 L18 136 L-16 76 L0 78 L-16 28 L-2 32 Z"
    zigzag = "M0 0 L-16 26 L14 48 L-12 78 L18 104 L-14 134 L10 166 L0 200"
    scythe = rod("M26 -34 L14 34", SLATE, 3.4) + solid("M18 36 C-8 48 -36 34 -42 8 Q-16 26 20 22 Z", STEEL)
    return {
        "Slash":
        flat(_crescent(44, 30).at(4, -26), WHITE, 2.4, "#6a86c8"),
        "Whirl":
        group(*(flat(trail.turned(angle), WHITE, 4, "#ff7a70")
                + fill(trail.scaled(0.68).turned(angle + 90), WHITE).faded(0.7) for angle in (0, 180))),
        "Streak":
        fill(streak(30), "#4fe0d4").faded(0.75) + fill(streak(15), WHITE),
        "Bolt":
        glow(0, 10, 40, YELLOW) + flat(bolt, WHITE, 4, GOLD),
        "BoltLine":
        line(zigzag, YELLOW, 15).faded(0.6) + line(zigzag, WHITE, 5),
        "Scythe":
        scythe + skull(RED).placed(-6, -12, scale=0.72),
    }


def _elements():
    fissure = path("M14 0 L44 12 L66 -6 L98 10 L128 2 L98 0 L66 -18 L42 0 Z")
    cracks = group(*(fill(fissure.scaled(reach).turned(angle), "#3a2630")
                     for angle, reach in ((10, 1), (62, 0.75), (112, 1), (168, 0.9), (215, 0.7), (262, 1), (315,
                                                                                                            0.85))))
    spokes = path("M0 -11 L0 11") + path("M0 -11 L0 11").turned(60) + path("M0 -11 L0 11").turned(120)
    fire_ring = group(*(_fire(flame(x, y * 0.5, 17), flame(x, y * 0.5 + 1, 9))
                        for x, y in sorted((polar(44, angle)
                                            for angle in range(0, 360, 36)), key=lambda point: -point[1])))
    return {
        "Flame":
        _fire(flame(0, -12, 26), flame(0, -10, 14)),
        "Blast": (flat(cloud(0, 0, 118, 108, 10), "#f0542c", 5, "#a02a30") + fill(cloud(-3, 6, 92, 84, 9), FIRE)
                  + fill(cloud(-5, 10, 62, 56, 8), YELLOW) + fill(star(-5, 10, 40, 22, 8), WHITE)),
        "FireRing":
        line(oval(0, 0, 44, 22), FIRE, 9).faded(0.5) + fire_ring,
        "IceSpikes":
        group(*(_crystal(*crystal) for crystal in ((-22, 2, 40, 17, 26), (22, 2, 46, 17, -24), (0, 0, 68, 24, 0),
                                                   (-12, -5, 26, 14, 14), (13, -5, 22, 13, -18)))),
        "Snowflake":
        rod(spokes, WHITE, 2.4, "#3f8fd8"),
        "Cracks":
        glow(0, 0, 70, "#3a2630", 0.5) + cracks,
        "Rock":
        solid("M-9 -4 L-6 7 L5 9 L10 0 L4 -8 Z", PALE_WOOD),
    }


def _charms():
    bubble = oval(0, 0, 56)
    wisp = "M0 20 C16 20 18 6 16 -6 Q14 -20 2 -26 Q6 -16 0 -14 C-18 -12 -20 20 0 20 Z"
    return {
        "Star":
        solid(star(0, 0, 12, 6.4), YELLOW),
        "ManaStar":
        flat(star(0, 0, 13, 6.4), "#a8e0ff", 2.6, "#2a6fd0"),
        "Cross":
        flat(symmetric("M0 11 L4 11 L4 4 L11 4 L11 -4 L4 -4 L4 -11 L0 -11"), "#c4ffa0", 2.6, darker(GREEN)),
        "Note":
        _note("#ff6fa5"),
        "Coin":
        solid(oval(0, 0, 15), GOLD, line(oval(0, 0, 9), darker(GOLD), 2.4)),
        "Bubble":
        fill(bubble, WHITE).faded(0.2) + line(bubble, WHITE, 4) + line("M-42 18 Q-34 38 -16 43", WHITE, 6),
        "Wisp":
        flat(wisp, WHITE, 2.4, "#8f9cc8") + fill(oval(-7, 6, 2.2, 3.2) + oval(3, 6, 2.2, 3.2), SLATE),
        "Familiar": (glow(0, 2, 22, PURPLE) + flat(flame(0, -11, 25), SHADE_VIOLET, 2.4)
                     + fill(oval(-5, -1, 2.2, 3) + oval(3, -1, 2.2, 3), "#f0dcff")),
    }


def stump():
    thorns = group(*(flat(leaf(x, y, 10, 7, turn), "#d8d0a0", 1.8)
                     for x, y, turn in ((-32, 22, 50), (-14, 20, 0), (12, 31, 10), (33, 30, -50))))
    trunk = solid(symmetric("M0 56 L29 56 Q28 20 44 2 Q32 -4 22 3 Q12 -8 0 -5"), WOOD,
                  line("M-16 44 L-19 12 M16 44 Q14 24 20 8", darker(WOOD, 0.6)), shine=False)
    rings = solid(oval(0, 56, 29, 13), "#e0b678", line(oval(0, 56, 18, 7.5) + oval(0, 56, 7, 2.6), PALE_WOOD),
                  shine=False)
    return trunk + rings + thorns + rod("M-36 16 Q-16 12 0 22 Q20 32 32 26", "#4f7a3c", 3.6) + flat(
        leaf(24, 60, 18, 12, -30), GREEN, 2.2)


def pillar():
    stone = "#d9b078"
    flutes = line("M-13 70 L-13 14 M0 70 L0 14 M13 70 L13 14", darker(stone, 0.4))
    return (solid("M-26 14 L-26 62 L-12 74 L-2 62 L10 68 L16 54 L26 56 L26 14 Z", stone, flutes,
                  flat(box(0, 30, 60, 9), "#3f8fa0", 2), shine=False)
            + solid(box(0, 7, 74, 22, 4), darker(stone, 0.1), line("M14 18 L10 9 L16 4"))
            + solid("M26 -6 L28 6 L40 8 L45 -5 Z", stone))


def crystals():
    shards = ((-18, 6, 52, 26, 22), (20, 6, 58, 26, -20), (0, 4, 80, 34, 2), (14, -2, 30, 20, -30))
    return group(*(_crystal(*shard) for shard in shards)) + solid(cloud(0, 0, 38, 9, 9), "#eef4ff", shine=False)


def life_flag():
    cloth = solid("M-14 20 Q2 26 20 18 L14 7 L20 -5 Q2 2 -14 -4 Z", RED, fill(heart(0, 10, 7), CREAM), shine=False)
    return rod("M-15 -24 L-15 22", PALE_WOOD, 2.6) + cloth + solid(oval(-15, 24, 4), GOLD, shine=False)


def pictures():
    for name, art in arrows().items():
        yield f"Arrows/{name}", svg(art)
    for name, art in (_tintable() | _strikes() | _elements() | _charms()).items():
        yield f"Effects/{name}", svg(art, (-60, 0, 60, 200) if name == "BoltLine" else None)
    for name, draw in (("Stump", stump), ("Pillar", pillar), ("Crystals", crystals)):
        yield f"Board/{name}", svg(draw())
    yield "Board/LifeFlag", svg(life_flag(), scale=1, pivot=False)
