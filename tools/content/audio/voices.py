"""A voice is a short wordless murmur, pitched and paced per character."""

from functools import lru_cache

import numpy as np

from .signals import envelope, normalised, timeline

VOICE_RATE = 11025
TAKES = 4

# Character code: pitch in hertz, seconds a syllable, liveliness in semitones.
_SPEAKERS = {
    1: (122, 0.19, 1.2),
    2: (98, 0.17, 1.6),
    3: (140, 0.23, 1.0),
    4: (116, 0.16, 2.2),
    5: (128, 0.13, 3.0),
    6: (146, 0.15, 1.8),
    7: (172, 0.115, 3.4),
    8: (112, 0.135, 1.0),
    9: (92, 0.18, 1.5),
    10: (132, 0.19, 1.7),
    11: (154, 0.16, 3.2),
    12: (108, 0.18, 2.0),
}
_OTHER_SPEAKER = (185, 0.15, 2.0)
# The two lowest resonances of soft, half-closed vowels.
_VOWELS = np.array([(620, 1100), (450, 850), (330, 800), (430, 1600), (320, 1800), (500, 1300)])
# Where the pitch goes by the end of each take, in semitones: a statement, a question...
_CADENCES = (-3, 3, -1.5, -4)


@lru_cache(maxsize=None)
def murmur(character, take):
    """A mono signal at `VOICE_RATE`. Anyone who is not a keeper shares one voice."""
    pitch, pace, liveliness = _SPEAKERS.get(character, _OTHER_SPEAKER)
    chance = np.random.default_rng([pitch, take])
    lengths = pace * chance.uniform(0.8, 1.25, 4 + take % 3)
    lengths[-1] *= 1.7
    edges = np.concatenate([[0], np.cumsum(lengths)])
    centres = edges[:-1] + lengths / 2
    time = timeline(edges[-1], VOICE_RATE)

    semitones = np.interp(time, centres, chance.uniform(-liveliness, liveliness, len(lengths)))
    semitones += _CADENCES[take] * (time / edges[-1]) ** 3
    hertz = pitch * 2 ** (semitones / 12)
    phase = 2 * np.pi * np.cumsum(hertz) / VOICE_RATE
    vowels = _VOWELS[chance.integers(len(_VOWELS), size=len(lengths))]
    first, second = (np.interp(time, centres, vowels[:, i]) for i in range(2))
    # The mouth closes to a hum between syllables.
    openness = np.sin(np.pi * np.interp(time, edges, np.arange(len(edges)))) ** 2

    sound = np.zeros(len(time))
    for n in range(1, 17):
        resonance = 1 / (1 + ((n * hertz - first) / 110) ** 2)
        resonance += 0.45 / (1 + ((n * hertz - second) / 150) ** 2)
        sound += np.sin(n * phase) * (0.6 / n**2 + 1.6 * openness * resonance / n)
    return normalised(sound * (0.35 + 0.65 * openness) * envelope(time, 0.05, 0.15), 0.55)
