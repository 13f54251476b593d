"""The stage draws a face over a body that already has one, so the two must fit exactly."""

import io
import subprocess
import sys
import unittest
from pathlib import Path

import numpy
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))

from content.art import figure, stage, svg


def render(picture):
    png = subprocess.run(["rsvg-convert"], input=picture.encode(), capture_output=True, check=True)
    return Image.open(io.BytesIO(png.stdout)).convert("RGBA")


class FaceTest(unittest.TestCase):
    def test_a_face_over_the_body_gives_the_whole_expression(self):
        cases = ((12, "surprised", False), (9, "angry", False), (11, "laugh", True))
        for code, expression, closed in cases:
            with self.subTest(code=code, expression=expression):
                patch = figure.expression_patch(code, expression, closed)
                shown = render(figure.portrait(code, 240, 240, stage.FACE_BOX))
                shown.alpha_composite(render(svg.document(240, 240, patch, stage.FACE_BOX)))
                wanted = render(figure.portrait(code, 240, 240, stage.FACE_BOX, expression, closed))
                difference = numpy.abs(numpy.asarray(shown, int) - numpy.asarray(wanted, int))
                self.assertLess(difference.max(), 40)
