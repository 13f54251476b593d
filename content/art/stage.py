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


def _face_sheet(code, prefix):
    width, height = _pixels(FACE_BOX)
    faces = [(name, state) for name in EXPRESSIONS for state in ("opened", "closed")]
    markup, cells = "", {}
    for index, (name, state) in enumerate(faces):
        x, y = index % _COLUMNS * width, index // _COLUMNS * height
        patch = place(expression_patch(code, name, state == "closed"), -FACE_BOX[0], -FACE_BOX[1])
        markup += place(patch, x, y, PIXELS_PER_UNIT)
        cells[f"{prefix}{name}_{state}"] = (x, y, width, height)
    rows = -(-len(faces) // _COLUMNS)
    return document(width * _COLUMNS, height * rows, markup), cells


def _template(prefix):
    width, height = (side * SCALE for side in _pixels(BODY_BOX))
    (body_x, body_y), (face_x, face_y) = _centre(BODY_BOX), _centre(FACE_BOX)
    x, y = (distance * PIXELS_PER_UNIT * SCALE for distance in (face_x - body_x, body_y - face_y))
    expressions = "\n".join(
        f'      <Item Name="{name}" Opened="{prefix}{name}_opened" Closed="{prefix}{name}_closed"/>'
        for name in EXPRESSIONS
    )
    return f"""<Object size="{width:g} {height:g}">
  <CharacterImage2D Body="#Body" Face="#Face" _bodyImage="{prefix}body">
    <Field name="Expressions">
{expressions}
    </Field>
  </CharacterImage2D>
  <Animator clips="Animations/Story/Character"/>
  <Object id="Body">
    <CharacterRenderer BaseSprite="{prefix}body" Scale="{SCALE}" Hem="{HEM}"/>
    <Object id="Face" pos="{x:g} {y:g}">
      <CharacterRenderer BaseSprite="{prefix}no_opened" Scale="{SCALE}"/>
    </Object>
  </Object>
</Object>
"""


def add_figure(folder, code, template, prefix=""):
    """`prefix` goes before the names of the pictures."""
    folder.picture(f"{prefix}body.png", portrait(code, *_pixels(BODY_BOX), "full"))
    folder.sprite_sheet(f"{prefix}faces.png", *_face_sheet(code, prefix))
    folder.file(f"{template}.xml", _template(prefix))


def add_character(package, code):
    name = image_name(code)
    add_figure(package.bundle(name), code, name)
