"""Draws SVG. Every picture is redrawn when this file changes, so it holds nothing else."""

import io
import subprocess

from PIL import Image

from . import BuildError

JPEG_QUALITY = 90


def to_png(svg, width, height):
    command = ["rsvg-convert", f"--width={width}", f"--height={height}"]
    result = subprocess.run(command, input=svg, capture_output=True, check=False)
    if result.returncode != 0:
        raise BuildError(result.stderr.decode(errors="replace").strip())
    return result.stdout


def to_jpeg(svg, width, height):
    drawn = Image.open(io.BytesIO(to_png(svg, width, height))).convert("RGBA")
    opaque = Image.alpha_composite(Image.new("RGBA", drawn.size, "white"), drawn)
    encoded = io.BytesIO()
    opaque.convert("RGB").save(encoded, "JPEG", quality=JPEG_QUALITY, subsampling=0)
    return encoded.getvalue()
