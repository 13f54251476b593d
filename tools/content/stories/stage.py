"""What is on stage. A script names only changes, while each scene that is served tells it all."""

from dataclasses import dataclass, field

from . import words
from .words import look_up

VOICE_SHEET = "VOICE_STORY"
MURMURS_PER_KEEPER = 8
LONGEST_LINE = 64  # What the message window holds.
_WEATHER, _BURST = 1, 2  # Animation channels.


@dataclass(frozen=True)
class Troupe:
    """Who can appear: {name: character code}, and the expressions that each of them has."""

    codes: dict
    expressions: tuple


@dataclass
class Figure:
    position: int
    expression: str = "no"
    # These two last for one scene.
    move: str = "in"
    gesture: str = ""


def murmur_cue(code, take):
    return f"{code}_murmur_{take % MURMURS_PER_KEEPER}"


@dataclass
class Stage:
    """The methods named `on_...` are the `@` directions. A wrong word raises ValueError."""

    troupe: Troupe
    background: dict = field(default_factory=dict)
    figures: dict = field(default_factory=dict)
    lasting: dict = field(default_factory=dict)
    weather: str = ""
    shown_tone: str = ""
    # Keys of the coming scene, and those with which the scene after it clears up.
    coming: dict = field(default_factory=dict)
    afterwards: dict = field(default_factory=dict)

    def on_bg(self, name, way="fade"):
        image = f"{name}.jpg" if name.startswith("still_") else f"bg_{name}.jpg"
        self.background = {"img_hash": image, "base_color": "000000"}
        self.figures = {}
        self.on_fx("off")
        self.on_scenery(way)

    def on_scenery(self, way):
        self.background["effect"] = look_up(words.BACKGROUND_EFFECTS, way, "background effect")

    def on_pan(self, start, end, seconds):
        self.background |= {
            "init_position": start,
            "move_direction": end,
            "move_duration": float(seconds),
        }

    def on_scroll(self, x, y):
        self.background |= {"scroll_x": float(x), "scroll_y": float(y)}

    def on_bgm(self, name, way="fade", delay="0"):
        if name in ("off", "stop"):
            self.coming["bgm_effect"] = words.MUSIC_EFFECTS[name]
            return
        self.coming |= {
            "bgm_sheet": "BUILDIN_BGM",
            "bgm_cd": str(look_up(words.MUSIC, name, "music")),
            "bgm_effect": look_up(words.MUSIC_EFFECTS, way, "way to start music"),
            "bgm_delay": int(delay),
        }

    def on_se(self, name, way="once"):
        self.coming["se_sound_cd"] = str(look_up(words.SOUNDS, name, "sound"))
        self.coming["se_effect"] = look_up(words.SOUND_EFFECTS, way, "way to play a sound")

    def on_fx(self, code):
        weather = "" if code == "off" else code
        if weather != self.weather:
            self.coming[f"ss_{_WEATHER}_effect_cd"] = weather or "stop"
            self.coming[f"ss_{_WEATHER}_continue_flg"] = int(bool(weather))
        self.weather = weather

    def on_burst(self, code):
        self.coming[f"ss_{_BURST}_effect_cd"] = code
        self.afterwards[f"ss_{_BURST}_effect_cd"] = "stop"

    def on_cut(self, name, way="fade"):
        entrance, leaving = look_up(words.CUT_IN_WAYS, way, "way for a cut-in")
        self.coming |= {"cut_in_file": f"{name}.png", "cut_in_effect": entrance}
        self.afterwards |= {"cut_in_file": f"{name}.png", "cut_in_effect": leaving}

    def on_tone(self, name):
        tone = look_up(words.TONES, name, "tone")
        if tone and self.shown_tone not in ("", tone):
            raise ValueError("the stage keeps its tone until a line without one: '@tone off' first")
        self.lasting["change_color"] = tone

    def on_filter(self, name):
        self.lasting["filter"] = look_up(words.FILTERS, name, "filter")

    def on_flash(self):
        self.coming["flash_flg"] = 1

    def on_shake(self, name):
        self.coming["shake"] = look_up(words.SHAKES, name, "shake")

    def on_rattle(self):
        self.coming |= {
            "textwindow_shake_flg": 1,
            "textwindow_shake_sec": 0.4,
            "textwindow_shake_max_width": 10,
            "textwindow_shake_max_height": 6,
        }

    def on_cast(self, *names):
        before, self.figures = self.figures, {}
        for name, position in zip(names, look_up(words.LINE_UPS, len(names), "size of cast")):
            code = look_up(self.troupe.codes, name, "keeper")
            figure = before.get(code) or Figure(position)
            if figure.position != position:
                figure.position, figure.move = position, "in"
            self.figures[code] = figure

    def on_do(self, who):
        """`name/word/word`. A keeper who is not on stage takes it alone."""
        name, *acts = who.split("/")
        code = look_up(self.troupe.codes, name, "keeper")
        if code not in self.figures:
            self.on_cast(name)
        for word in acts:
            self._act(self.figures[code], word)

    def speak(self, who, text):
        if len(text) > LONGEST_LINE:
            raise ValueError(f"a line holds {LONGEST_LINE} characters, and this has {len(text)}")
        self.coming["story_text"] = text
        name, *acts = who.split("/")
        self.coming["name_window_text"] = "%NAME%" if name == "我" else name
        if name not in self.troupe.codes:
            if acts:
                raise ValueError(f"'{name}' is no keeper, and cannot act")
            return
        self.coming["voice_sheet"] = VOICE_SHEET
        self.coming["voice_cd"] = murmur_cue(self.troupe.codes[name], sum(map(ord, text)))
        if acts != ["off"] and not self.still():
            self.on_do(who)

    def still(self):
        image = self.background.get("img_hash", "")
        return image if image.startswith("still_") else ""

    def setting(self):
        """What the branches of a choice must leave as they found it."""
        places = {code: figure.position for code, figure in self.figures.items()}
        looks = {key: value for key, value in self.lasting.items() if value}
        return self.background["img_hash"], places, looks, self.weather

    def take_scene(self):
        if "img_hash" not in self.background:
            raise ValueError("a ticket begins with '@bg'")
        scene = {
            "background": dict(self.background),
            "characters": [_character(*entry) for entry in self.figures.items()],
            **{key: value for key, value in self.lasting.items() if value},
            **self.coming,
        }
        if self.still():
            scene["still_image1"] = self.still()
        self._settle()
        return scene

    def _act(self, figure, word):
        if word in self.troupe.expressions:
            figure.expression = word
        elif word == "jump" and figure.position != words.CENTRE:
            raise ValueError("a jump leaps to the centre: at the side, use 'startle'")
        elif word in words.MOVES:
            figure.move = word
        elif word in words.GESTURES:
            figure.gesture = word
        elif word in words.POP_UPS:
            x, y = words.BESIDE_THE_HEAD[figure.position]
            if len(self.figures) == max(words.LINE_UPS):
                y = words.ABOVE_THE_HEADS  # Beside each head there is another.
            self.coming |= {"popup_1_effect_cd": word, "popup_1_position_x": x}
            self.coming["popup_1_position_y"] = y
            self.afterwards["popup_1_effect_cd"] = ""
        else:
            raise ValueError(f"'{word}' is no expression, move, gesture or pop-up")

    def _settle(self):
        self.coming, self.afterwards = self.afterwards, {}
        self.shown_tone = self.lasting.get("change_color", "")
        effects = words.BACKGROUND_EFFECTS
        is_gone = self.background["effect"] in (effects["hide"], effects["out"])
        self.background = {
            "img_hash": self.background["img_hash"],
            "base_color": self.background["base_color"],
            "effect": effects["hide" if is_gone else "cut"],
        }
        self.figures = {
            code: Figure(figure.position, figure.expression, "show")
            for code, figure in self.figures.items()
            if figure.move not in words.EXITS
        }


def _character(code, figure):
    image = f"keeper_{code}_stand_a"
    character = {
        "chara_cd": str(code),
        "position_type": figure.position,
        "z_order": int(figure.position != words.CENTRE),  # The greater is further back.
        "main_chara_img": image,
        "changed_face_img": f"{image}_{figure.expression}",
        "chara_effect": words.MOVES[figure.move],
    }
    if figure.gesture:
        character |= {"shake_pattern": words.GESTURES[figure.gesture], "shake_count": 1}
    return character
