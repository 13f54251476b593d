"""The pieces of music, as tunes over chords.

Bars are parted by "|". A note is NAME or NAME:BEATS (one beat if not given) and "-" is a rest.
Each bar has one chord. `figure` is what the accompaniment plays in a bar, evenly spaced: chord
tones counted upward from the root, or None for a rest.
"""

from dataclasses import dataclass
from typing import Callable

from .instruments import flute, harp, music_box, piano, pizzicato


@dataclass(frozen=True)
class Score:
    tempo: int
    beats: int
    transpose: int
    lead: Callable
    accompaniment: Callable
    figure: tuple
    pad_level: float
    chords: str
    tune: str


SCORES = {
    "title": Score(
        tempo=96, beats=3, transpose=2, lead=music_box, accompaniment=harp,
        figure=(0, 2, 3, 4, 3, 2), pad_level=0.09,
        chords="C G Am Em F C Dm7 G  C E7 Am C7 F Fm G7 C",
        tune="""E5 G5 C6 | B5:2 G5 | A5 E5 C5 | B4 E5 G5 |
                A5:1.5 G5:.5 F5 | G5 E5 C5 | D5 F5 A5 | G5:3 |
                E5 G5 C6 | D6:2 B5 | C6:1.5 B5:.5 A5 | G5:2 Bb5 |
                A5 C6 F6 | D6:1.5 C6:.5 Ab5 | G5 F5 D5 | C5:3""",
    ),
    "home": Score(
        tempo=88, beats=4, transpose=-2, lead=piano, accompaniment=harp,
        figure=(0, 2, 3, 4, None, 3, 2, 3), pad_level=0.06,
        chords="Cmaj7 Am7 Fmaj7 G Em7 Am7 Dm7 G7  Fmaj7 G Em7 Am7 Dm7 G7 C Gsus",
        tune="""E5:1.5 G5:.5 G5 E5:.5 D5:.5 | C5:2 - E5 | A5:1.5 G5:.5 F5 E5 | D5:3 - |
                G5:1.5 B5:.5 B5 G5 | A5 E5:2 C5 | D5 F5 A5 C6 | B5:2 G5:2 |
                A5:1.5 C6:.5 C6 A5 | B5:1.5 D6:.5 D6 B5 | G5 B5 E6 D6 | C6:3 E5 |
                F5 A5 C6:1.5 A5:.5 | G5 F5 E5 D5 | C5:4 | -:2 C5 D5""",
    ),
    "daily": Score(
        tempo=120, beats=4, transpose=0, lead=flute, accompaniment=pizzicato,
        figure=(0, None, 4, 2, None, 3, 4, 2), pad_level=0.03,
        chords="C F G C Am Dm D7 G  C C7 F Fm C A7 G7 C",
        tune="""C5:.5 E5:.5 G5 G5:.5 A5:.5 G5 | A5 F5 C5 - | B4:.5 D5:.5 G5 F5 D5 | E5:2 C5 - |
                C5:.5 E5:.5 A5 A5:.5 B5:.5 C6 | A5 F5 D5 - | F#5 A5 D5:.5 E5:.5 F#5 | G5:3 - |
                C5:.5 E5:.5 G5 G5:.5 A5:.5 G5 | Bb5 G5 E5 - | A5 C6 A5:.5 G5:.5 F5 | Ab5:2 F5 - |
                G5 E5:.5 G5:.5 C6 G5 | A5 G5 E5 C#5 | D5 F5 B4 D5 | C5:2 -:2""",
    ),
    "romance": Score(
        tempo=72, beats=4, transpose=1, lead=piano, accompaniment=piano,
        figure=(0, 2, 3, 4, 5, 4, 3, 2), pad_level=0.1,
        chords="Fmaj7 G Em7 Am Dm7 E7 Am C7  Fmaj7 Fm Gsus C",
        tune="""A4:.5 C5:.5 E5:2 F5:.5 E5:.5 | D5:2 B4 D5 | G5:1.5 E5:.5 D5 B4 | C5:3 E5 |
                F5 A5 C6:1.5 A5:.5 | B5 G#5 E5 D5 | C5:.5 E5:.5 A5:2 B5 | C6:2 Bb5 G5 |
                A5:1.5 C6:.5 E6:2 | D6 C6 Ab5 F5 | G5:2 D5:1.5 C5:.5 | C5:3 -""",
    ),
    "sorrow": Score(
        tempo=66, beats=3, transpose=-2, lead=piano, accompaniment=harp,
        figure=(0, 2, 4, None, 3, None), pad_level=0.09,
        chords="Am F C G Dm Am B7 E  F Dm E7 Am",
        tune="""E5:2 C5 | A5:2 G5:.5 F5:.5 | E5:1.5 G5:.5 E5 | D5:3 |
                F5:2 A5 | E5:1.5 D5:.5 C5 | B4 D#5 F#5 | E5:3 |
                C6:2 A5 | F5:1.5 E5:.5 D5 | B4 D5 G#4 | A4:3""",
    ),
    "tension": Score(
        tempo=112, beats=4, transpose=-5, lead=piano, accompaniment=pizzicato,
        figure=(0, 2, 3, 2, 0, 2, 4, 3), pad_level=0.11,
        chords="Am Am F F Dm Dm E E7  Am Bb Dm E7",
        tune="""A4:3 B4:.5 C5:.5 | E5:2 D#5 E5 | F5:3 E5 | C5:2 A4:2 |
                D5:3 E5:.5 F5:.5 | A5:2 G#5 A5 | B5:3 G#5 | E5:2 D5:2 |
                C5 E5 A5:2 | Bb5:2 F5:2 | A5 F5 D5 F5 | E5:2 G#4:2""",
    ),
    "night": Score(
        tempo=64, beats=4, transpose=3, lead=music_box, accompaniment=harp,
        figure=(0, 2, 5, None, 4, None, 3, None), pad_level=0.13,
        chords="Am7 Fmaj7 Cmaj7 Em7 Dm7 Bbmaj7 Fmaj7 Esus",
        tune="""E5 B5 A5:2 | - E5 G5 A5 | B5:1.5 G5:.5 E5:2 | - D5 G5 B4 |
                A5 E5 F5:2 | - D5 F5 A5 | C6:1.5 B5:.5 A5 E5 | B4:4""",
    ),
    "festival": Score(
        tempo=150, beats=3, transpose=5, lead=flute, accompaniment=harp,
        figure=(0, None, 4, 2, 5, 3), pad_level=0.04,
        chords="C C G7 G7 G7 G7 C C  C C7 F Dm C G7 C C  Am Em F C Dm Am D7 G7",
        tune="""G4 C5 E5 | G5:2 E5 | F5 D5 B4 | G4:3 | G4 B4 D5 | F5:2 A5 | G5 E5 C5 | E5:3 |
                G4 C5 E5 | G5:2 Bb5 | A5 F5 C5 | D5:2 F5 | E5 G5 E5 | D5 F5 B4 | C5:3 | -:2 B4 |
                C5:2 E5 | B4:2 G4 | A4 C5 F5 | E5:3 | F5:2 D5 | E5:2 C5 | A4 D5 F#5 | G5:2 -""",
    ),
}
