"""Films still pictures: slow camera moves, dissolves and captions, over a piece of music."""

import io
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np
from PIL import Image

from .audio.music import perform
from .audio.sheets import as_wav
from .audio.signals import RATE, envelope, timeline

SIZE = (576, 1024)
FRAME_RATE = 24
FADE = 0.8


def _ease(share):
    share = min(max(share, 0), 1)
    return share * share * (3 - 2 * share)


class _Shot:
    def __init__(self, start, picture, caption, seconds, zoom, focus):
        self.start, self.seconds, self.zoom, self.focus = start, seconds, zoom, focus
        self.dissolve = min(FADE, seconds / 4)
        self.picture = Image.open(io.BytesIO(picture)).convert("RGB")
        self.caption = Image.open(io.BytesIO(caption)).convert("RGBA").resize(SIZE, Image.LANCZOS)

    def frame(self, time):
        share = min((time - self.start) / (self.seconds + FADE), 1)
        shown = 1 / (self.zoom[0] + (self.zoom[1] - self.zoom[0]) * share)
        width, height = self.picture.size
        left, top = width * (1 - shown) * self.focus[0], height * (1 - shown) * self.focus[1]
        box = (left, top, min(left + width * shown, width), min(top + height * shown, height))
        frame = self.picture.resize(SIZE, Image.BILINEAR, box)
        frame.paste(self.caption, mask=self.caption)
        return frame


def _frame(shots, time):
    index = max(i for i, shot in enumerate(shots) if shot.start <= time)
    shot = shots[index]
    frame = shot.frame(time)
    if index > 0 and time < shot.start + shot.dissolve:
        arrived = _ease((time - shot.start) / shot.dissolve)
        frame = Image.blend(shots[index - 1].frame(time), frame, arrived)
    light = _ease(min(time, shots[-1].start + shots[-1].seconds - time) / FADE)
    return (frame if light == 1 else Image.blend(Image.new("RGB", SIZE), frame, light)).tobytes()


def _soundtrack(mood, seconds):
    fade = envelope(timeline(seconds), 0.05, 2 * FADE)
    return as_wav(np.resize(perform(mood), (len(fade), 2)) * fade[:, None], RATE).data


def film(shot_list, mood):
    """A movie's bytes. Each shot gives `picture` and `caption` (image files' bytes), `seconds`,
    `zoom` (at its start and end, from 1) and the `focus` to zoom on (0 to 1 from the top left)."""
    shots, seconds = [], 0
    for shot in shot_list:
        shots.append(_Shot(seconds, **shot))
        seconds += shot["seconds"]
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "music.wav").write_bytes(_soundtrack(mood, seconds))
        command = (
            f"ffmpeg -v error -f rawvideo -pix_fmt rgb24 -s {SIZE[0]}x{SIZE[1]} -r {FRAME_RATE} -i - "
            f"-i music.wav -c:v libx264 -preset superfast -crf 24 -g {FRAME_RATE} -pix_fmt yuv420p "
            "-c:a libvorbis -fflags +bitexact movie.mkv"
        )
        with subprocess.Popen(command.split(), stdin=subprocess.PIPE, cwd=folder) as encoder:
            times = np.arange(0, seconds, 1 / FRAME_RATE)
            with ThreadPoolExecutor(4) as pool:
                # A second at a time, or the finished frames would pile up in memory.
                for batch in np.array_split(times, int(seconds) + 1):
                    encoder.stdin.writelines(pool.map(lambda time: _frame(shots, time), batch))
        if encoder.returncode != 0:
            raise subprocess.CalledProcessError(encoder.returncode, command)
        return Path(folder, "movie.mkv").read_bytes()
