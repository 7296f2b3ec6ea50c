"""What a character is made of, and the faces, clothes and weapons that several of them share.

A character looks to the left. Its body is drawn standing on (0, 0); head, weapon and back piece are each drawn around
the joint they turn on.
"""

from dataclasses import dataclass

from ink import (INK, WHITE, Art, box, darker, fill, flat, glow, group, lighter, line, mix, oval, path, rod, solid,
                 symmetric)
from palette import BONE, GOLD, LEATHER, RED, SKIN, STEEL, WOOD

FACE = symmetric("M0 24 C18 24 27 12 28 -4 C29 -19 16 -24 0 -24")
TUNIC = symmetric("M0 42 L10 42 Q19 30 20 12 Q12 7 0 7")
ROBE = symmetric("M0 42 L10 42 Q19 26 24 7 Q12 2 0 2")
BARREL = symmetric("M0 46 L12 46 C28 38 30 8 12 7 L0 6")
EYE_XS = (-15, 5)
EYE_Y = -6


@dataclass(frozen=True)
class Figure:
    """The pieces of one character, and the animator that moves them."""

    motion: str
    body: Art
    head: Art
    weapon: Art = None
    back: Art = None
    foot: Art = None
    head_at: tuple = (-1, 59)
    weapon_at: tuple = (-25, 24)
    back_at: tuple = (14, 40)
    stance: float = 9
    shadow_scale: float = 1

    def pieces(self):
        """Name, picture name, art and joint of every piece the character has, back to front."""
        every = (("Back", "Back", self.back, self.back_at), ("FarFoot", "Foot", self.foot, (-self.stance, 0)),
                 ("NearFoot", "Foot", self.foot, (self.stance, 0)), ("Body", "Body", self.body, (0, 0)),
                 ("Head", "Head", self.head, self.head_at), ("Weapon", "Weapon", self.weapon, self.weapon_at))
        return [piece for piece in every if piece[2]]

    def standing(self):
        return group(*(art.placed(*joint) for _, _, art, joint in self.pieces()))


def eyes(iris=INK, xs=EYE_XS, y=EYE_Y, size=1):

    def eye(x):
        ball = oval(x, y, 3.9 * size, 5.6 * size)
        colour = fill(oval(x, y - 3.2 * size, 2.7 * size, 2.4 * size), iris).inside(ball) if iris != INK else Art()
        return fill(ball, INK) + colour + fill(oval(x - 1.1 * size, y + 2.1 * size, 1.6 * size, 1.8 * size), WHITE)

    return group(*map(eye, xs))


def happy_eyes():
    return group(*(line(path("M-4.5 -1 Q0 6 4.5 -1").at(x, EYE_Y), INK, 2.8) for x in EYE_XS))


def glare(color, x=-5, y=-4, gap=10, size=1, pupil=True):
    """A pair of angry eyes."""
    eye = path("M-5.5 1 L6 6 C8 -7 -5 -8 -5.5 1 Z").scaled(size).at(gap, 0).paired().at(x, y)
    pupils = group(*(fill(oval(x + side * gap - size, y - 0.5 * size, 2 * size, 3 * size), INK) for side in (-1, 1)))
    return flat(eye, color, 2.2) + (pupils if pupil else Art())


def frown(y=2):
    return line(path("M5 -1 L14 2").paired().at(-5, y), INK, 2.6)


def cheeks(skin=SKIN):
    return fill(oval(-21, -13, 4, 2.6) + oval(13, -13, 4.6, 2.8), mix(skin, RED, 0.38))


def smile():
    return line("M-8.5 -14.5 Q-5 -18 -1.5 -14.5", INK, 2)


def laugh():
    return flat("M-9 -14 L-1 -14 C-1 -21 -9 -21 -9 -14 Z", "#d9485f", 1.6)


def fangs(x, y, width, size=5):
    """A grim mouth with two teeth that stick up from it."""
    tooth = path("M-.5 0 L.1 1.2 L.5 0 Z").scaled(size).at(width * 0.6, 0).paired().at(x, y)
    return line(path("M-1 -1 Q0 2 1 -1").scaled(width, 1).at(x, y), INK, 2.4) + flat(tooth, WHITE, 1.5)


def maw(x, y, width, height, inside="#5a1f3a", teeth=4):
    """An open mouth with a row of pointed teeth."""
    mouth = symmetric("M0 .4 L1 .55 C1 -.8 .4 -.7 0 -.7").scaled(width, height).at(x, y)
    tooth = path("M-1 .7 L-1 .4 L0 -.15 L1 .4 L1 .7 Z").scaled(width / teeth, height)
    row = group(*(fill(tooth.at(x - width + (2 * i + 1) * width / teeth, y), WHITE) for i in range(teeth)))
    return fill(mouth, inside) + row.inside(mouth) + line(mouth)


def face(*features, skin=SKIN):
    return solid(FACE, skin, cheeks(skin), *features, shine=False)


def skull(eye_color):
    cranium = "M0 24 C20 24 28 10 27 -2 Q26 -13 13 -15 L12 -24 L-18 -24 L-19 -14 Q-28 -10 -28 0 C-28 14 -18 24 0 24 Z"
    sockets = group(*(fill(oval(x, -4, 6.8, 7.4), INK) + glow(x, -4, 7, eye_color)
                      + fill(oval(x, -4, 2.6), lighter(eye_color)) for x in (-15, 6)))
    return solid(cranium, BONE, sockets, fill("M-5 -9 L-2 -15 L-8 -15 Z", INK),
                 line("M-11 -19 L-11 -24 M-4 -19 L-4 -24 M3 -19 L3 -24"))


def hood(color, *markings):
    """A hood with an opening for the face; it goes on after the face."""
    shell = path(
        "M-4 33 C18 35 30 24 37 22 Q33 14 34 -2 C35 -20 22 -28 0 -28 C-22 -28 -34 -20 -33 -2 C-33 18 -22 31 -4 33 Z")
    return solid(shell, color, *markings)


HOOD_OPENING = path("M-5 19 C12 17 22 4 22 -8 C22 -20 10 -23 -4 -23 C-18 -23 -28 -20 -28 -8 C-28 4 -20 17 -5 19 Z")


def hooded_face(*features, skin=SKIN):
    return solid(HOOD_OPENING, skin, *features, shine=False)


def boot(color=LEATHER, size=1):
    return solid(path("M6 14 L6 2 Q6 -1 3 -1 L-6 -1 C-10 -1 -9 6 -4 7 L-4 14 Z").scaled(size), color, shine=False)


def paw(color, size=1):
    toes = line(path("M-5 -1 L-5 3 M0 -1 L0 3").scaled(size), INK, 1.6)
    return solid(path("M7 18 L7 2 Q7 -1 3 -1 L-7 -1 C-11 0 -10 7 -6 8 L-6 18 Z").scaled(size), color, toes, shine=False)


def belt(color=LEATHER, buckle=GOLD, y=18):
    return flat(box(0, y, 80, 6), color, 1.8) + flat(box(-4, y, 8, 8, 2), buckle, 1.8)


def hand(color=SKIN, x=0, y=0, radius=5.4):
    return solid(oval(x, y, radius), color, shine=False)


def arm(sleeve, skin=SKIN, out=0):
    """The near arm, hanging at the side."""
    return rod(path("M13 33 Q20 30 21 23").at(out, 0), sleeve, 6) + hand(skin, 21 + out, 20, 4.8)


def sword(length, width, blade=STEEL, hilt=GOLD):
    edge = symmetric(f"M0 {length} L{width} {length - 1.7 * width} L{width * 0.85} 7 L0 7")
    return (rod("M0 -9 L0 6", LEATHER, 3) + flat(edge, lighter(blade))
            + fill(box(width, length / 2, 2 * width, length, 0), darker(blade, 0.15)).inside(edge)
            + line(edge, INK, 2.8) + flat(box(0, 7, 2 * width + 9, 5, 2.5), hilt, 2.4))


def club(length, width, color=WOOD, *markings):
    head = symmetric(f"M0 {length} C{width * 1.5} {length} {width} {length * 0.55} 3 6 L3 -8 L0 -9")
    return solid(head, color, *markings)


def staff(length, color=WOOD):
    return rod(f"M0 -20 L0 {length}", color, 3.2)


def bow(reach, color=WOOD):
    """A bow that shoots to the left, held at its middle."""
    return (line(f"M11 {reach} L11 {-reach}", INK, 3) + line(f"M11 {reach} L11 {-reach}", WHITE, 1)
            + rod(f"M12 {reach + 2} C-4 {reach * 0.7} -2 6 0 0 C-2 -6 -4 {-reach * 0.7} 12 {-reach - 2}", color, 3.6))


def held(weapon, turn=14, skin=SKIN, grip=5.4):
    """A weapon in a fist, leaning forward."""
    return weapon.placed(turn=turn) + hand(skin, radius=grip)


def crown(color, width=20, height=18):
    return solid(
        symmetric("M0 1.1 L.35 .5 L.62 .95 L.75 .5 L1.1 .85 L.9 0 Q.5 -.15 0 -.15").scaled(width, height), color)
