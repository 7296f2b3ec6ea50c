"""Pictures of what the shop sells, on a 96 by 96 grid."""

import icons
import landmarks
from draw import fill, flat, glow, join, oval, place, rect, rod, save, solid, twinkle
from items import shrunk
from palette import GOLD, INK, MANA, OAK, RARE, WHITE, WOOD, light

GLINTS = [fill(twinkle(x, y, size), WHITE) for x, y, size in ((14, 26, 7), (82, 18, 9))]


def heap(piece, scale, spots):
    return join(shrunk(x, y, scale, piece) for x, y in spots)


def ground(radius):
    return fill(oval(48, 84, radius, 7), INK, 0.25)


def amounts(piece, cloth):
    """A few pieces, a pile of them, and a full sack."""
    sack = [
        flat(oval(48, 34, 27, 8), WOOD),
        heap(piece, 0.42, ((48, 15), (33, 26), (63, 26), (48, 30))),
        solid("M22 40c-18 26-12 46 26 46s44-20 26-46z", cloth, depth=6),
        rod("M21 36q27 12 54 0", light(cloth, 0.25), 7),
        heap(piece, 0.42, ((16, 77), (80, 77), (48, 64))),
    ]
    return (
        [ground(32), heap(piece, 0.62, ((48, 42), (31, 66), (65, 66)))],
        [ground(43), heap(piece, 0.52, ((48, 27), (35, 48), (61, 48), (21, 70), (75, 70), (48, 71))), GLINTS],
        [ground(45), sack, GLINTS],
    )


def card(colour, emblem):
    return place(
        48,
        48,
        solid(rect(-29, -39, 58, 78, 8), GOLD, depth=2),
        solid(rect(-22, -32, 44, 64, 4), colour, ink=2),
        shrunk(0, 0, 0.66, emblem),
        turn=8,
    )


def draw_all():
    money = icons.currencies()
    wares = {
        "Experience": [shrunk(48, 48, 1.3, money["Exp"]), GLINTS],
        "ChosenExperience": [card(MANA, icons.question(WHITE)), shrunk(72, 72, 0.66, money["Exp"])],
        "NewHero": [card(RARE, icons.helm()), GLINTS],
        "Hearts_1": shrunk(48, 50, 1.15, money["Heart"]),
        "Hearts_2": [heap(money["Heart"], 0.72, ((27, 36), (69, 36))), shrunk(48, 58, 1, money["Heart"])],
    }
    for name, piece, cloth in (("Gold", money["Gold"], OAK), ("Gems", money["Cash"], MANA)):
        wares |= {f"{name}_{size}": drawing for size, drawing in enumerate(amounts(piece, cloth), 1)}
    for name, colours in zip(("WoodenChest", "SilverChest", "RoyalChest"), landmarks.CHESTS):
        crowned = name == "RoyalChest"
        wares[name] = place(48, 88, landmarks.chest(*colours, False, crowned), scale=0.37)
        wares[f"{name}_Up"] = [glow(48, 48, 48, light(GOLD), 1), wares[name], GLINTS]
    for name, drawing in wares.items():
        save(f"ShopItems/{name}", 96, 96, drawing)
    save("Sprites/ShopItem_110", 96, 96, wares["ChosenExperience"])
