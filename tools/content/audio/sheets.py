"""Packs sounds as cue sheets. Recipes call `add_voices`; see docs/sound.md."""

import io
import subprocess
import tempfile
import wave
import zlib
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import NamedTuple

from .effects import EFFECTS
from .music import perform
from .scores import SCORES
from .signals import RATE
from .voices import TAKES, VOICE_RATE, murmur

KEEPERS = range(1, 13)
# The cues after the last piece play the pieces again in turn.
MUSIC_CUES = {str(1001 + i): list(SCORES)[i % len(SCORES)] for i in range(27)}
# Each keeper's title call, and the greeting on his download page.
BUILT_IN_VOICES = {f"{keeper}{line}": keeper for keeper in KEEPERS for line in ("001", "009")}


class Sound(NamedTuple):
    data: bytes
    seconds: float


def as_wav(signal, rate=RATE):
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as file:
        file.setnchannels(1 if signal.ndim == 1 else signal.shape[1])
        file.setsampwidth(2)
        file.setframerate(rate)
        file.writeframes((signal * 32767).astype("<i2").tobytes())
    return Sound(buffer.getvalue(), len(signal) / rate)


def as_vorbis(signals):
    """Encodes {name: signal} in one run of ffmpeg, whose start costs more than a short sound."""
    with tempfile.TemporaryDirectory() as folder:
        inputs, outputs = [], []
        for index, (name, signal) in enumerate(signals.items()):
            Path(folder, f"{name}.wav").write_bytes(as_wav(signal).data)
            inputs += ["-i", f"{name}.wav"]
            outputs += ["-map", str(index), "-c:a", "libvorbis", "-q:a", "3"]
            outputs += ["-fflags", "+bitexact", f"{name}.ogg"]
        subprocess.run(["ffmpeg", "-nostdin", "-v", "error", *inputs, *outputs], cwd=folder, check=True)
        return {
            name: Sound(Path(folder, f"{name}.ogg").read_bytes(), len(signal) / RATE)
            for name, signal in signals.items()
        }


def pack(cues):
    """The index and the wave bank of {cue: Sound}, joined by a NUL to make one cached result."""
    bank = bytearray()
    offsets = {}
    lines = ["meridian-cues 1"]
    for cue, sound in cues.items():
        if sound.data not in offsets:
            offsets[sound.data] = len(bank)
            bank += sound.data
        lines.append(f"{cue} {offsets[sound.data]} {len(sound.data)} {sound.seconds:.4f}")
    return "\n".join(lines).encode() + b"\n\0" + bank


def index_of(sheet):
    return sheet.partition(b"\0")[0]


def wave_bank_of(sheet):
    return sheet.partition(b"\0")[2]


def voice_sheet(speakers):
    cues = {}
    for cue, character in speakers.items():
        code = int(character) if str(character).isdigit() else 0
        cues[cue] = as_wav(murmur(code, zlib.crc32(str(cue).encode()) % TAKES), VOICE_RATE)
    return pack(cues)


def music_sheet():
    with ThreadPoolExecutor(4) as pool:
        pieces = pool.map(lambda mood: as_vorbis({mood: perform(mood)})[mood], SCORES)
        sounds = dict(zip(SCORES, pieces))
    return pack({cue: sounds[mood] for cue, mood in MUSIC_CUES.items()})


def effect_sheet():
    return pack(as_vorbis({cue: make() for cue, make in EFFECTS.items()}))


def add_sheet(build, folder, name, cues, sheet, prefix=""):
    """Writes the two files of a packed sheet, and declares its cues."""
    folder.file(f"{prefix}{name}.acb", build.cached(index_of, sheet))
    folder.file(f"{prefix}{name}.awb", build.cached(wave_bank_of, sheet))
    for cue in cues:
        build.provide("cue", f"{name}/{cue}")


class _VoiceSheets:
    """Gathers the cues of each voice sheet, since several recipes may add to the same one."""

    def __init__(self):
        self.speakers = defaultdict(dict)

    def finish(self, build):
        for name, speakers in self.speakers.items():
            _, kind, *rest = name.split("_")
            partition = int(rest[0]) if rest and rest[0].isdigit() else 1
            package = build.package(f"PackageVoice{kind.title()}", partition=partition)
            add_sheet(build, package, name, speakers, build.cached(voice_sheet, speakers))


def add_voices(build, name, speakers):
    """Adds {cue: character code} to the sheet `name`, in the package that the name leads to."""
    build.collector(_VoiceSheets).speakers[name].update({str(c): s for c, s in speakers.items()})


def add_voice_lines(build, name, lines):
    """The same for {code: (character code, text)}, with their rows of the voice master."""
    add_voices(build, name, {code: character for code, (character, _) in lines.items()})
    rows = {
        str(code): {"voice_cd": str(code), "sheet": name, "chara_cd": str(who), "message_text": text}
        for code, (who, text) in lines.items()
    }
    build.master("voice/mst", rows)
