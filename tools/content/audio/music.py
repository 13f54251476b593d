"""Performs a score as a seamless loop."""

import re

import numpy as np

from . import instruments
from .scores import SCORES
from .signals import RATE, normalised, note_number, pitch_class, place, silence, with_reverb

_CHORDS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "sus": (0, 5, 7),
}
_LOWEST_ROOT = note_number("G2")
_LOWEST_PAD_NOTE = note_number("G3")
# Whole multiples of this many samples keep the reverb's transform fast.
_BEAT_GRID = 400


def notes_of(tune):
    """Yields (start, length, MIDI note) of a tune, in beats, leaving out its rests."""
    start = 0.0
    for word in tune.replace("|", " ").split():
        name, _, length = word.partition(":")
        if name != "-":
            yield start, float(length or 1), note_number(name)
        start += float(length or 1)


def _from_octave(lowest, semitone):
    return lowest + (semitone - lowest) % 12


def _accompany(track, score, chord, start, bar_seconds):
    name, quality = re.fullmatch(r"([A-G][#b]?)(.*)", chord).groups()
    root = _from_octave(_LOWEST_ROOT, pitch_class(name) + score.transpose)
    intervals = _CHORDS[quality]
    place(track, instruments.bass(root - 12 * (root > 47), bar_seconds), start, 0.2)
    for index, interval in enumerate(intervals):
        voice = instruments.pad(_from_octave(_LOWEST_PAD_NOTE, root + interval), bar_seconds)
        place(track, voice, start - 0.2, score.pad_level, pan=0.5 * (-1) ** index)
    step = bar_seconds / len(score.figure)
    for index, tone in enumerate(score.figure):
        if tone is not None:
            note = root + intervals[tone % 3] + 12 * (tone // 3)
            accent = 0.2 if index % 2 == 0 else 0.15
            sound = score.accompaniment(note, 2 * step)
            place(track, sound, start + index * step, accent, pan=0.12 * tone - 0.45)


def _check_bars(mood, score):
    bars = score.tune.split("|")
    lengths = {sum(float(word.partition(":")[2] or 1) for word in bar.split()) for bar in bars}
    if lengths != {score.beats} or len(bars) != len(score.chords.split()):
        raise ValueError(f"the tune of '{mood}' does not fit its bars")


def perform(mood):
    """The stereo loop of one of `SCORES`."""
    score = SCORES[mood]
    _check_bars(mood, score)
    beat = round(60 / score.tempo * RATE / _BEAT_GRID) * _BEAT_GRID / RATE
    bar_seconds = beat * score.beats
    chords = score.chords.split()
    track = silence(bar_seconds * len(chords))
    for index, chord in enumerate(chords):
        _accompany(track, score, chord, index * bar_seconds, bar_seconds)
    touch = np.random.default_rng(0)
    for start, length, note in notes_of(score.tune):
        gain = (0.42 if start % score.beats == 0 else 0.36) * touch.uniform(0.9, 1.05)
        sound = score.lead(note + score.transpose, length * beat)
        place(track, sound, start * beat + touch.uniform(0, 0.012), gain, pan=0.15)
    return normalised(with_reverb(track, 0.6), 0.6)
