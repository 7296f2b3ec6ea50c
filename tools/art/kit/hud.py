"""The pictures of the battle's head-up display."""

from draw import fill, line, mirrored, oval, path, place, rect, rod, save, solid, star
from palette import CREAM, GO, GOLD, INK, OAK, WARN, WOOD


def trumpet():
    """A herald's trumpet that points right, with a pennant below."""
    return [
        solid("M52 44h52v52l-26-14l-26 14z", WARN, fill(star(78, 64, 12, 5), GOLD), depth=3),
        solid("M14 35h96q24 0 40-26v62q-16-26-40-26h-96z", GOLD, depth=3),
        solid(oval(150, 40, 7, 32), WOOD, depth=2),
        solid(rect(5, 30, 11, 20, 4), GOLD, depth=2),
        [solid(rect(x, 31, 8, 18, 3), CREAM, depth=2) for x in (48, 100)],
    ]


def laurel():
    leaf = solid("M0 0q-15-16 0-38q15 22 0 38z", GO, depth=3)
    joints = [(92, 176, -78), (62, 162, -58), (40, 136, -36), (29, 106, -16), (29, 76, 4), (38, 50, 24)]
    branch = [
        rod("M122 182C50 176 8 116 38 50", WOOD, 5),
        [place(x, y, leaf, turn=turn + side, scale=0.9) for x, y, turn in joints for side in (-30, 34)],
    ]
    return mirrored(122, place(6, 0, branch))


def draw_all():
    save("Hud/Trumpet", 162, 100, trumpet())
    save("Hud/Laurel", 244, 208, laurel())
    save("Hud/Stop", 72, 60, fill(oval(36, 35, 34, 23), INK, 0.25), solid(oval(36, 29, 32, 24), OAK, depth=4))
    save("Hud/Road", 440, 12, line(path("M", 6, 6, "H", 434), WOOD, 6, dashes="6 14"))
