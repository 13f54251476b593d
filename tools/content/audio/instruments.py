"""Each instrument turns a MIDI note and a length in seconds into a mono signal."""

from functools import lru_cache

import numpy as np

from .signals import RATE, envelope, frequency, sine, timeline


def _struck(note, seconds, partials, attack, release=0.25):
    """Partials that die away: (multiple of the pitch, strength, seconds to fall to a third)."""
    time = timeline(seconds)
    pitch = frequency(note)
    sound = sum(
        strength * sine(pitch * multiple, time) * np.exp(-time / decay)
        for multiple, strength, decay in partials
        if pitch * multiple < 0.45 * RATE
    )
    return sound * envelope(time, attack, release)


@lru_cache(maxsize=None)
def music_box(note, seconds):
    partials = [(1, 1, 0.7), (1.002, 0.25, 0.9), (2, 0.14, 0.4), (4.02, 0.07, 0.12), (6.27, 0.04, 0.05)]
    return _struck(note, max(seconds, 1.8), partials, attack=0.003, release=0.6)


@lru_cache(maxsize=None)
def harp(note, seconds):
    partials = [(n, 1 / n**1.9, 0.9 / n**0.8) for n in range(1, 7)]
    return _struck(note, max(seconds, 1.6), partials, attack=0.006, release=0.6)


@lru_cache(maxsize=None)
def piano(note, seconds):
    partials = [(n * (1 + 0.0003 * n * n), 1 / n**1.7, 1.3 / n**0.7) for n in range(1, 8)]
    return _struck(note, seconds + 0.5, partials + [(1.0015, 0.3, 1.8)], attack=0.008, release=0.5)


@lru_cache(maxsize=None)
def pizzicato(note, _seconds):
    partials = [(n, 1 / n**1.4, 0.17 / n**0.7) for n in range(1, 6)]
    return _struck(note, 0.6, partials, attack=0.006)


@lru_cache(maxsize=None)
def bass(note, seconds):
    partials = [(1, 1, 1.3), (2, 0.4, 0.8), (3, 0.12, 0.4)]
    return _struck(note, seconds + 0.2, partials, attack=0.02)


@lru_cache(maxsize=None)
def bell(note, seconds):
    partials = [(0.5, 0.5, 2.2), (1, 1, 1.6), (1.004, 0.3, 1.8), (1.19, 0.35, 1.1), (1.5, 0.2, 0.9)]
    partials += [(2, 0.5, 0.8), (2.67, 0.15, 0.4), (4.07, 0.08, 0.2)]
    return _struck(note, max(seconds, 3.5), partials, attack=0.004, release=1.5)


@lru_cache(maxsize=None)
def flute(note, seconds):
    time = timeline(seconds + 0.1)
    vibrato = 0.004 * np.minimum(time / 0.5, 1) * sine(5, time)
    phase = 2 * np.pi * frequency(note) * np.cumsum(1 + vibrato, dtype=np.float64) / RATE
    tone = np.sin(phase) + 0.2 * np.sin(2 * phase) + 0.06 * np.sin(3 * phase)
    return np.float32(0.55 * tone) * envelope(time, 0.05, 0.16)


@lru_cache(maxsize=None)
def pad(note, seconds):
    time = timeline(seconds + 0.9)
    pitch = frequency(note)
    tone = sum(
        sine(pitch * n * detune, time) / n**1.8 for n in (1, 2, 3) for detune in (0.998, 1, 1.0025)
    )
    return tone / 3 * envelope(time, 0.7, 1.0)
