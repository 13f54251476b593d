"""Chimes for the screens and sound effects for the stories, by cue."""

import numpy as np

from .instruments import bell, harp, music_box, pizzicato
from .music import notes_of
from .signals import (
    RATE, envelope, noise, normalised, note_number, place, silence, sine, timeline, with_reverb,
)


def _chime(instrument, tune, step, ring, peak=0.55):
    """A phrase of `step` seconds a beat that rings on for `ring` seconds."""
    notes = list(notes_of(tune))
    seconds = notes[-1][0] * step + ring
    track = silence(seconds + 4)
    for index, (start, length, note) in enumerate(notes):
        place(track, instrument(note, length * step), start * step, pan=0.25 * (-1) ** index)
    fade = envelope(timeline(seconds), 0.001, 0.9 * ring)
    return normalised(with_reverb(track, 0.5, 1.2)[: len(fade)] * fade[:, None], peak)


def _knock(hertz, decay, rasp):
    time = timeline(decay * 7)
    body = sine(hertz, time) + 0.4 * sine(hertz * 2.3, time) * np.exp(-time / decay)
    grain = rasp * noise(decay * 7, hertz, hertz * 10)
    return (body + grain) * np.exp(-time / decay) * envelope(time, 0.002, decay)


def _hits(seconds, hits, peak=0.6):
    """Sounds at the given times, in a small room."""
    track = silence(seconds)
    for start, sound in hits:
        place(track, sound, start)
    return normalised(with_reverb(track, 0.3, 0.3), peak)


def _weather(low, high, swells, depth, peak, seconds=6):
    """Noise that swells a whole number of times, so that it can loop."""
    time = timeline(seconds)
    level = 1 - depth * (0.5 + 0.5 * np.cos(2 * np.pi * swells * time / seconds))
    sides = [noise(seconds, low, high, seed) * level for seed in (1, 2)]
    return normalised(np.stack(sides, axis=1), peak)


def _rustle(seconds, low, high):
    return noise(seconds, low, high) * envelope(timeline(seconds), 0.4 * seconds, 0.6 * seconds)


def _creak():
    time = timeline(0.6)
    phase = 2 * np.pi * np.cumsum(170 + 130 * time + 9 * sine(11, time)) / RATE
    return 0.12 * sum(np.sin(n * phase) / n for n in range(1, 7)) * envelope(time, 0.2, 0.3)


def _ticks(count, step):
    return [(i * step, _knock(1500 if i % 2 else 1150, 0.008, 1.2)) for i in range(count)]


def _tower_bell():
    stroke = bell(note_number("G3"), 3.5)
    return _hits(5.5, [(0, stroke), (1.6, stroke)])


EFFECTS = {
    "2001": lambda: _chime(music_box, "A5 E6", 0.05, 0.35, peak=0.4),
    "2002": lambda: _chime(harp, "E5 A4", 0.06, 0.3, peak=0.4),
    "2003": lambda: _chime(harp, "D5 F#5 A5 D6", 0.04, 0.5, peak=0.4),
    "2004": lambda: _chime(harp, "G4 C5 E5 G5:2 E5 G5 C6", 0.12, 1.0),
    "2005": lambda: _chime(music_box, "C5 E5 G5 C6:2 A5 C6 D6:2 E6:0 G5:0 C6", 0.13, 1.3),
    "2006": lambda: _chime(music_box, "G5 B5 D6 G6", 0.08, 0.8),
    "2007": lambda: _hits(1.9, [(0, _knock(130, 0.04, 1)), (0.1, 0.4 * music_box(88, 1))]),
    "2012": lambda: _chime(harp, "C4 E4 G4 B4 D5 E5 G5 B5 D6 E6:3 G6:0 C6", 0.06, 1.4),
    "2017": lambda: _chime(harp, "G4 C5 D5:2 C5 D5 G5:0 D5", 0.14, 1.0),
    "2018": lambda: _chime(music_box, "G5 G5 G5 C6:3 B5 C6 D6 G6:0 E6:0 C6", 0.12, 1.3),
    "2019": lambda: _chime(harp, "F4 A4 C5 F5:2 G4 B4 D5 G5:2 E6:0 G5:0 C6", 0.11, 1.4),
    "2099": lambda: _chime(music_box, "D5 A5 D6:2 Bb5 F6:2 C6 G6:2 A6:0 D6", 0.13, 1.5),
    "2101": _tower_bell,
    "2102": lambda: _hits(2, _ticks(4, 0.5), peak=0.35),
    "2103": lambda: _hits(1, [(t, _knock(190, 0.025, 0.9)) for t in (0, 0.2, 0.4)]),
    "2104": lambda: _hits(1.4, [(0, _creak()), (0.65, _knock(95, 0.06, 1))]),
    "2105": lambda: _hits(2, [(i / 2, _knock(140 + i % 2 * 25, 0.02, 2)) for i in range(4)], 0.45),
    "2106": lambda: _hits(1, [(0, _knock(62, 0.06, 0.1)), (0.27, 0.7 * _knock(72, 0.05, 0.1))]),
    "2107": lambda: _weather(250, 650, swells=2, depth=0.7, peak=0.4),
    "2108": lambda: _weather(900, 5000, swells=3, depth=0.1, peak=0.22),
    "2109": lambda: _weather(120, 1400, swells=1, depth=0.85, peak=0.4),
    "2110": lambda: _chime(music_box, "E6 B6 G#6 E7 B6 F#7", 0.06, 0.9, peak=0.35),
    "2111": lambda: _hits(1.3, [(0, _knock(58, 0.14, 2.5))], peak=0.75),
    "2112": lambda: _hits(0.7, [(0, _rustle(0.2, 1200, 5000)), (0.16, _rustle(0.14, 700, 3000))], 0.3),
    "2113": lambda: _hits(1.6, _ticks(16, 0.1) + [(0, 0.5 * _rustle(1.6, 70, 220))], peak=0.4),
    "2114": lambda: _chime(pizzicato, "C5 G5", 0.09, 0.45),
}
