"""The game's colours. Shadows and highlights are derived, so every material is lit by the same light."""

INK = "#2b2135"
NIGHT = "#1d2240"
SLATE = "#323b66"
HAZE = "#5a68a6"
PARCHMENT = "#f4e7c8"
CREAM = "#fff8e6"
WHITE = "#ffffff"
WOOD = "#8a5a3c"
OAK = "#c08a54"
GOLD = "#f6c445"
AMBER = "#f29a38"
GO = "#58b858"
WARN = "#e0524d"
MANA = "#4aa8f0"
RARE = "#a86be0"
PINK = "#f2668b"
RED = "#f04a58"
GEM = "#d765e0"
TEAL = "#45cfc0"
STEEL = "#c3cede"
IRON = "#77809c"
BRONZE = "#cf8650"
STONE = "#cfc4b4"
SKIN = "#f7cba4"


def mix(first, second, share):
    """Blends two colours; a share of 0 gives the first, 1 the second."""
    channels = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def shade(colour, share=0.26):
    """The colour in shadow. Warm materials darken towards red, so that gold never turns muddy."""
    warm = int(colour[1:3], 16) - int(colour[5:7], 16) > 110
    return mix(colour, "#8a1c2c" if warm else "#2a2058", share)


def light(colour, share=0.42):
    return mix(colour, "#fffbe8", share)
