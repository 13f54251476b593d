"""What a scenario event's players earn its points with, as each event's module gives it: its
lesson's rivals and cards, the tonic of its secret date, and its love items with their sale."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Rival:
    """Another clock-mender in the event, with her event deck. Her own charm and her deck's set who
    wins a lesson against her."""

    code: str
    nickname: str
    charm: int
    points: int  # Her event parameter.
    partner: str
    sub: str = ""


@dataclass(frozen=True)
class Tonic:
    """The stamina tonic that the event's secret date brings and its shop sells while it runs: a
    phial of its sky with its emblem floating in it."""

    name: str
    about: str  # As the item master says.
    sale: str  # As the shop says.
    sky: tuple  # The liquid's colours, top and bottom.
    glow: str
    emblem: str  # "star" or "anchor".


@dataclass(frozen=True)
class Lesson:
    rivals: tuple
    # Cards that earn more of the event parameter in its lesson.
    gain_cards: tuple
    gain_message: str
    tonic: Tonic


@dataclass(frozen=True)
class LoveItem:
    """An item that raises the event's parameter, sold for gems or gold while the event runs. Its
    code is also the name of its picture; its shop row is named by the code and the currency."""

    code: str
    name: str
    about: str  # As the item master says.
    effect: int
    sale: str  # As the shop says.
    gems: int = 0
    gold: int = 0
    at_once: bool = False
    most: int = 10
    limit: int = 0
    constraint: str = ""

    @property
    def shop_code(self):
        return f"{self.code}_{'gems' if self.gems else 'gold'}"
