"""Single-stroke digits and capitals, 12 wide and 20 high, for the few pictures that carry writing."""

from draw import join, line, place
from palette import INK

GLYPHS = {
    "0": "M0 6a6 6 0 0 1 12 0v8a6 6 0 0 1-12 0z",
    "1": "M2 4l5-4v20",
    "2": "M0 5c1-7 12-7 12 1c0 5-9 9-12 14h12",
    "3": "M1 2c8-6 16 6 4 7.5c13 0 7 16-5 8.5",
    "4": "M9 20v-20l-10 14h14",
    "5": "M11 0h-9l-1 9c15-5 14 17-1 9.5",
    "6": "M9 0c-6 1-9 7-9 14a6 6 0 1 0 0-.1",
    "7": "M0 0h12l-8 20",
    "8": "M6 9a4.6 4.6 0 1 1 .1 0a6 5.5 0 1 1-.2 0",
    "9": "M3 20c6-1 9-7 9-14a6 6 0 1 0 0 .1",
    "+": "M1 10h10M6 5v10",
    "A": "M-1 20l7-20l7 20M2 14h8",
    "C": "M12 2c-17-10-17 26 0 16",
    "E": "M11 0h-10v20h10M1 10h8",
    "G": "M11 1.5c-17-9-16 27 1 17v-7h-5",
    "I": "M6 0v20",
    "M": "M-1 20v-20l7 12l7-12v20",
    "N": "M0 20v-20l12 20v-20",
    "O": "M-1.5 10a7.5 10 0 1 1 15 0a7.5 10 0 1 1-15 0",
    "R": "M1 20v-20h4c9 0 9 11 0 11h-4M6 11l6 9",
    "S": "M11 2c-9-7-16 5-5 8c11 3 4 15-6 8",
    "T": "M-1 0h14M6 0v20",
    " ": "",
}


def write(text, colour, weight=4, ink=2.5, advance=17):
    """The text, centred on the origin."""
    left = -(advance * (len(text) - 1) + 12) / 2

    def strokes(paint, width):
        return [
            place(left + i * advance, -10, line(GLYPHS[letter], paint, width))
            for i, letter in enumerate(text)
            if letter != " "
        ]

    return join(strokes(INK, weight + 2 * ink) if ink else "", strokes(colour, weight))
