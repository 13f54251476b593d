"""A keeper as the story's stage needs him: a body, a sheet of faces and their template."""

from .face import EXPRESSIONS
from .figure import CROPS, expression_patch, portrait
from .svg import document, place

PIXELS_PER_UNIT = 1.2  # Of the figure's coordinates.
SCALE = 0.78  # Canvas units per pixel.
HEM = 110  # Canvas units; more than a keeper ever hops.
BODY_BOX = CROPS["full"]
FACE_BOX = (-100, -75, 200, 200)
_COLUMNS = 6


def image_name(code):
    """Story data tells an image from its expression by the image's name having four pieces."""
    return f"keeper_{code}_stand_a"


def _pixels(box):
    return [round(side * PIXELS_PER_UNIT) for side in box[2:]]


def _centre(box):
    return box[0] + box[2] / 2, box[1] + box[3] / 2


def _face_sheet(code):
    width, height = _pixels(FACE_BOX)
    faces = [(name, state) for name in EXPRESSIONS for state in ("opened", "closed")]
    markup, cells = "", {}
    for index, (name, state) in enumerate(faces):
        x, y = index % _COLUMNS * width, index // _COLUMNS * height
        patch = place(expression_patch(code, name, state == "closed"), -FACE_BOX[0], -FACE_BOX[1])
        markup += place(patch, x, y, PIXELS_PER_UNIT)
        cells[f"{name}_{state}"] = (x, y, width, height)
    rows = -(-len(faces) // _COLUMNS)
    return document(width * _COLUMNS, height * rows, markup), cells


def _template():
    width, height = (side * SCALE for side in _pixels(BODY_BOX))
    (body_x, body_y), (face_x, face_y) = _centre(BODY_BOX), _centre(FACE_BOX)
    x, y = (distance * PIXELS_PER_UNIT * SCALE for distance in (face_x - body_x, body_y - face_y))
    expressions = "\n".join(
        f'      <Item Name="{name}" Opened="{name}_opened" Closed="{name}_closed"/>'
        for name in EXPRESSIONS
    )
    return f"""<Object size="{width:g} {height:g}">
  <CharacterImage2D Body="#Body" Face="#Face" _bodyImage="body">
    <Field name="Expressions">
{expressions}
    </Field>
  </CharacterImage2D>
  <Animator clips="Animations/Story/Character"/>
  <Object id="Body">
    <CharacterRenderer BaseSprite="body" Scale="{SCALE}" Hem="{HEM}"/>
    <Object id="Face" pos="{x:g} {y:g}">
      <CharacterRenderer BaseSprite="no_opened" Scale="{SCALE}"/>
    </Object>
  </Object>
</Object>
"""


def add_character(package, code):
    name = image_name(code)
    bundle = package.bundle(name)
    bundle.picture("body.png", portrait(code, *_pixels(BODY_BOX), "full"))
    bundle.sprite_sheet("faces.png", *_face_sheet(code))
    bundle.file(f"{name}.xml", _template())
