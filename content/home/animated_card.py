"""A card that breathes and blinks: its layers, and the template that moves them."""

from content.art import landscape, ornaments
from content.art.backgrounds import scenery
from content.art.figure import figure
from content.art.illustrations import WHOLE
from content.art.svg import backlit, clip, defocus, document, glow, linear, path, place, rect, shade, tint
from content.art.keepers import KEEPERS

_LIGHT, _AIR = "#fff0c8", "#fff4ec"
_SHARPNESS = 1.6  # Pixels to a unit.
# How much larger than the reference the stage is drawn, and the keeper at the top of a breath.
_STAGE, _BREATH = 1.085, 1.008

# The stage is larger than the reference, so that it also covers a tall phone; the canvas clips it
# to a portrait column on a wide screen.
_TEMPLATE = """<Object>
  <Camera id="Camera"/>
  <Canvas camera="#Camera" clip="true">
    <CanvasScaler attach="true"/>
    <MyPageBgControl _canvasScaler="#."/>
    <Object id="Stage" size="750 1334" scale="{stage}" anchorMin="0.5 0.7" anchorMax="0.5 0.7"
            pivot="0.5 0.7">
      <Image sprite="scenery" fill="0" raycastTarget="false"/>
      <Image id="Halo" sprite="halo" color="white/0.7" size="800" pos="{eyes}" raycastTarget="false"/>
      <Image id="Keeper" sprite="keeper" size="750 1334" anchor="bottom" raycastTarget="false">
        <Image id="Eyelids" sprite="eyelids" size="{lids}" pos="{eyes}" raycastTarget="false"/>
      </Image>
      <Image id="Light" sprite="light" fill="0" raycastTarget="false"/>
      <ParticleSystem sprite="petal" anchor="top-stretch" y="40" loop="true" rate="1.6" prewarm="14"
                      lifetime="13 16" speed="80 120" direction="255 280" angle="0 360"
                      spin="-70 70" sway="36" particleSize="18 34"/>
      <ParticleSystem sprite="Theme/sparkle" material="Additive" color="accent-light" fill="0"
                      loop="true" rate="5" prewarm="3" lifetime="2 3" speed="6 18" direction="70 110"
                      particleSize="10 28"/>
      <Animator>
        <Field name="clips">
          <Clip name="Idle" loop="true">
            <Track target="Halo" rotation="0: 0 | 96: -360"/>
          </Clip>
        </Field>
      </Animator>
    </Object>
    <Animator>
      <Field name="clips">
        <Clip name="Breathe" loop="true">
          <Track target="Keeper" ease="InOutSine" scale="0: 1 | 2.4: {breath} | 4.8: 1"/>
          <Track target="Light" ease="InOutSine" alpha="0: 1 | 2.4: 0.6 | 4.8: 1"/>
          <Track target="Eyelids" active="0: false | 4.2: true | 4.34: false"/>
        </Clip>
      </Field>
    </Animator>
  </Canvas>
</Object>
"""


def _layer(markup, view=WHOLE, sharpness=_SHARPNESS):
    return document(round(view[2] * sharpness), round(view[3] * sharpness), markup, view)


def _keeper(scene, closed):
    drawn = figure(scene.code, scene.expression, closed)
    return backlit(place(drawn, *scene.eyes_at, scene.scale, scene.angle), _LIGHT, _AIR)


def add_animated_card(build, card_code, scene):
    x, y = scene.eyes_at
    depth = shade(KEEPERS[scene.code].colour, 0.6)
    distance = place(place(scenery(scene.background), -375, -667), 375, 667, 1.22)
    light = landscape.shafts(60, -60, _LIGHT, opacity=0.1) + rect(
        0, 900, 750, 434, linear((0, depth, 0), (1, depth, 0.5))
    )
    petal = path("M0,-16 C16,-14 18,8 0,18 C-6,8 -14,-4 0,-16Z", linear(tint(scene.petals, 0.5), scene.petals))
    # The picture is larger than the patch, or the rim of light would run along its edges.
    lids = (x - 150, y - 100, 300, 200)
    patch = clip(f"M{x - 90},{y - 40} h180 v80 h-180Z", _keeper(scene, True))

    bundle = build.package("NotPackagePrefabCard3").bundle(card_code)
    bundle.picture("scenery.jpg", _layer(defocus(distance, 2.6) + glow(x, y, 420, _LIGHT, 0.3), sharpness=1))
    bundle.picture("halo.png", document(1000, 1000, ornaments.halo("#fff6dc"), (-130, -130, 260, 260)))
    bundle.picture("keeper.png", _layer(_keeper(scene, False)), shown_width=750 * _STAGE * _BREATH)
    bundle.picture("eyelids.png", _layer(patch, lids))
    bundle.picture("light.png", _layer(light, sharpness=0.5))
    bundle.picture("petal.png", document(48, 48, petal, (-20, -20, 40, 40)))
    template = _TEMPLATE.format(
        eyes=f"{x - 375} {667 - y}", lids=f"{lids[2]} {lids[3]}", stage=_STAGE, breath=_BREATH
    )
    bundle.file(f"{card_code}.xml", template)
