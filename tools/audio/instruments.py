"""The band. A pitched instrument takes a pitch and a length; the rest are noises for drums and effects."""

from functools import cache

from synth import decaying, mix, noise, shaped, struck, tone


@cache
def harp(frequency, seconds):
    return struck(frequency, seconds + 0.7, ((1, 1, 1), (2, 0.4, 1.6), (3, 0.16, 2.4), (4, 0.07, 3.5)))


@cache
def lute(frequency, seconds):
    return struck(frequency, seconds + 0.2, [(n, 0.8 / n ** 1.2, 0.6 + 0.45 * n) for n in range(1, 8)])


@cache
def bell(frequency, seconds):
    return struck(frequency, seconds + 0.5, ((1, 1, 1), (2, 0.22, 1.8), (3.01, 0.12, 3), (5.4, 0.04, 6)))


@cache
def marimba(frequency, seconds):
    return struck(frequency, min(seconds, 0.5) + 0.2, ((1, 1, 1), (4, 0.22, 4), (9.2, 0.04, 9)))


@cache
def bass(frequency, seconds):
    return struck(frequency, seconds + 0.25, ((1, 1, 0.7), (2, 0.55, 1), (3, 0.25, 1.5), (4, 0.08, 2)))


@cache
def flute(frequency, seconds):
    return shaped(tone(frequency, frequency, seconds + 0.04, (0.6, 0.13, 0.05), vibrato=0.004), 0.05, 0.12)


@cache
def horn(frequency, seconds):
    return shaped(tone(frequency, frequency, seconds + 0.02, (0.45, 0.3, 0.17, 0.08, 0.035), vibrato=0.003), 0.035, 0.08)


@cache
def strings(frequency, seconds):
    players = ((0, 0.3, tone(frequency * detune, frequency * detune, seconds + 0.3, (1, 0.35, 0.15)))
               for detune in (0.998, 1.002))
    return shaped(mix(*players), 0.3, 0.4)


@cache
def thump(frequency, seconds):
    return decaying(tone(frequency, frequency * 0.4, seconds, (1, 0.25)), 0.002)


@cache
def puff(start, end, seconds):
    return decaying(noise(start, end, seconds), 0.002)


def swish(start, end, seconds):
    return shaped(noise(start, end, seconds, 0.5), seconds * 0.4, seconds * 0.6)


def blip(start, end, seconds):
    return decaying(tone(start, end, seconds, (1, 0.15)))


def clang(frequency, seconds):
    return struck(frequency, seconds, ((1, 1, 1), (1.51, 0.5, 1.3), (2.76, 0.35, 2), (4.1, 0.15, 3)))


def growl(start, end, seconds):
    throat = tone(start, end, seconds, (0.6, 0.7, 0.5, 0.4, 0.25, 0.15), vibrato=0.09, wobble=27)
    return shaped(mix((0, 0.5, throat), (0, 0.5, noise(600, 300, seconds))), 0.08, seconds / 2)
