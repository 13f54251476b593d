"""Building blocks of sound. A signal is a numpy array: one column per channel, or flat for mono."""

import numpy as np

RATE = 32000
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_class(name):
    """Semitones above C of a note name such as "F#" or "Bb"."""
    return _SEMITONES[name[0]] + name[1:].count("#") - name[1:].count("b")


def note_number(name):
    """The MIDI number of a note such as "C#5"."""
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def frequency(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def timeline(seconds, rate=RATE):
    return np.arange(int(seconds * rate), dtype=np.float32) / rate


def sine(hertz, time):
    return np.sin(np.float32(2 * np.pi * hertz) * time)


def envelope(time, attack, release):
    """Rises and falls smoothly, so that a sound starts and ends at silence."""
    edges = np.minimum(time / attack, (time[-1] - time) / release)
    return np.sin(np.clip(edges, 0, 1) * np.float32(np.pi / 2)) ** 2


def noise(seconds, low, high, seed=0):
    """Noise in a soft-edged band of frequencies. It joins its own start without a seam."""
    count = int(seconds * RATE)
    hertz = np.fft.rfftfreq(count, 1 / RATE) + 1e-3
    band = 1 / (1 + (low / hertz) ** 3) / (1 + (hertz / high) ** 3)
    white = np.random.default_rng(seed).standard_normal(count)
    return normalised(np.fft.irfft(np.fft.rfft(white) * band, count), 1)


def silence(seconds):
    return np.zeros((round(seconds * RATE), 2), dtype=np.float32)


def place(track, sound, seconds, gain=1.0, pan=0.0):
    """Adds a mono sound to a stereo track. What runs over the end wraps round, as in a loop."""
    angle = (pan + 1) * np.pi / 4
    stereo = sound[: len(track), None] * np.float32([np.cos(angle), np.sin(angle)]) * gain
    start = int(seconds * RATE) % len(track)
    head = min(len(stereo), len(track) - start)
    track[start : start + head] += stereo[:head]
    track[: len(stereo) - head] += stereo[head:]


def with_reverb(track, amount, seconds=2.2):
    """Puts a track in a hall. The tail wraps round, which keeps a loop seamless."""
    time = timeline(seconds)
    result = track.copy()
    for channel in range(2):
        hall = noise(seconds, 180, 3800, seed=channel + 1) * np.exp(-6.5 * time / seconds)
        hall *= np.minimum(time / 0.03, 1)
        response = np.fft.rfft(hall / np.linalg.norm(hall), len(track))
        wet = np.fft.irfft(np.fft.rfft(track[:, channel]) * response, len(track))
        result[:, channel] += 0.5 * amount * wet
    return result


def normalised(signal, peak):
    return (signal * (peak / np.abs(signal).max())).astype(np.float32)
