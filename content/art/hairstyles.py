"""Hairstyles as fans of locks, in the head's coordinates."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Fan:
    """`count` locks spread between two guide curves, each given from root to tip."""

    first: str
    last: str
    count: int
    width: float
    wave: float = 0
    scatter: float = 7


@dataclass(frozen=True)
class Hairstyle:
    front: tuple  # Over the face, drawn in order.
    nape: tuple  # Behind the head, in front of nothing.
    hairline: str = "L70,-30 C50,-80 -50,-90 -72,-30"  # Closes the cap, from right to left.
    braid: str | None = None


# fmt: off
def _nape(length, flare=0, wave=0):
    return (
        Fan(f"-40,-110 -104,-70 -76,20 {-80 - flare},{length - 40}",
            f"0,-90 -50,-40 -36,50 {-52 - flare},{length}", 4, 38, wave),
        Fan(f"50,-110 116,-70 88,20 {98 + flare},{length - 40}",
            f"10,-90 70,-40 50,50 {66 + flare},{length}", 5, 38, wave),
    )


def _crown(part, flick=0, wave=0):
    """The outer layer, which falls from the parting and makes the silhouette."""
    return (
        Fan(f"{part},-144 -76,-152 -100,-96 {-108 - flick},-30",
            f"{part},-134 -50,-134 -80,-96 -84,-34", 3, 27, wave),
        Fan(f"{part},-144 80,-156 106,-98 {116 + flick},-30",
            f"{part},-134 44,-138 80,-100 88,-36", 4, 28, wave),
    )


def _sides(length, wave=0, flick=0):
    return (
        Fan(f"-40,-125 -108,-100 -86,-30 {-100 - flick},{length - 40}",
            f"-40,-120 -90,-90 -84,-10 -70,{length}", 3, 25, wave),
        Fan(f"40,-128 118,-104 92,-40 {110 + flick},{length - 50}",
            f"40,-120 86,-90 82,-20 68,{length}", 3, 25, wave),
    )


def _fringe(part, wave=0, scatter=7):
    return (
        Fan(f"{part},-134 -70,-130 -82,-60 -72,-4", f"{part},-134 -30,-110 -44,-70 -36,-20",
            3, 31, wave, scatter),
        Fan(f"{part},-134 70,-130 76,-60 70,-2", f"{part},-134 20,-110 30,-66 18,-18",
            4, 31, wave, scatter),
        Fan(f"{part},-134 -20,-100 -22,-40 -6,10", f"{part},-134 0,-100 6,-50 -12,-2",
            2, 23, wave, 3),
    )


def _curtains(part, wave=0):
    """A fringe that lifts from the parting and leaves some forehead bare."""
    return (
        Fan(f"{part},-132 -70,-136 -92,-70 -88,-6",
            f"{part},-96 {part - 24},-124 -66,-66 -66,6", 4, 25, wave),
        Fan(f"{part},-134 60,-144 92,-80 90,-10",
            f"{part},-100 {part + 36},-134 44,-60 54,-12", 5, 29, wave),
        Fan(f"{part},-98 {part + 30},-124 20,-60 28,-16",
            f"{part},-96 {part + 16},-108 {part + 26},-50 -6,12", 3, 21, wave, 4),
    )


def _long_back(wave):
    return (
        Fan("-40,-120 -130,-40 -84,200 -168,520", "0,-80 -40,0 -30,300 -50,560", 7, 56, wave, 20),
        Fan("50,-120 140,-40 96,200 190,520", "10,-80 40,0 30,300 50,560", 7, 56, wave, 20),
    )


def _tresses(wave):
    return (
        Fan("-60,-100 -116,-30 -84,160 -122,340", "-60,-90 -94,-20 -66,180 -88,400", 3, 26, wave, 14),
        Fan("66,-100 126,-30 96,160 140,330", "70,-90 108,-20 84,180 108,390", 3, 26, wave, 14),
    )


def _parted_hairline(part):
    return f"L76,-20 C60,-70 {part + 30},-96 {part},-94 C{part - 20},-90 -70,-60 -74,-20"


_SPIKES = (
    Fan("-20,-60 -60,-70 -96,-50 -124,-26", "0,-70 -40,-110 -76,-130 -114,-124", 4, 46, 0, 3),
    Fan("0,-70 -20,-120 -50,-140 -88,-146", "0,-70 20,-130 50,-146 96,-148", 5, 50, 0, 3),
    Fan("20,-60 70,-70 104,-50 132,-22", "0,-70 50,-110 86,-130 126,-120", 4, 46, 0, 3),
    Fan("-10,-100 -20,-140 -10,-160 -40,-168", "0,-100 10,-140 24,-166 62,-166", 3, 36, 0, 3),
)
_COWLICKS = (
    Fan("0,-130 -50,-156 -80,-110 -122,-98", "-30,-110 -90,-100 -90,-30 -124,-14", 3, 28),
    Fan("0,-130 50,-166 90,-124 124,-116", "30,-110 104,-100 96,-30 134,-8", 3, 28),
    Fan("6,-130 4,-156 20,-170 44,-168", "6,-130 -6,-156 -22,-164 -40,-160", 2, 13),
)
_SWEPT_BACK = (
    Fan("-34,-84 -50,-160 -100,-130 -98,-50", "-36,-80 -66,-100 -84,-60 -80,8", 4, 28, 0, 3),
    Fan("60,-110 100,-90 104,-40 96,0", "50,-100 76,-70 78,-20 72,24", 3, 24, 0, 3),
    Fan("-34,-82 -50,-150 96,-176 106,-64", "-32,-78 0,-116 74,-96 94,-14", 7, 33, 0, 5),
    Fan("-32,-82 -56,-96 -66,-50 -52,-6", "-32,-80 -14,-92 -2,-56 -14,-14", 2, 12, 0, 2),
)
_SIDE_SWEEP = (
    Fan("40,-130 90,-130 98,-70 88,-6", "42,-92 66,-100 78,-50 72,16", 4, 24, 0, 3),
    Fan("40,-134 -62,-156 -108,-90 -88,-4", "42,-98 0,-124 -56,-70 -70,-8", 5, 32, 0, 3),
    Fan("42,-98 6,-116 -30,-60 -52,-22", "42,-94 20,-104 4,-60 -16,-22", 3, 22, 0, 3),
)
_PONYTAIL = (Fan("50,-100 190,-250 110,60 206,260", "50,-100 140,-170 80,80 150,360", 6, 32, 7, 16),)

HAIRSTYLES = {
    "long": Hairstyle(_tresses(0) + _crown(-8, -8) + _curtains(-12), _long_back(0),
                      _parted_hairline(-12)),
    "tousled": Hairstyle(_COWLICKS + _sides(44, 2, 8) + _fringe(12, 3, 11) + _crown(10, 10, 2),
                         _nape(122, 12)),
    "wavy": Hairstyle(_sides(92, 9, 14) + _fringe(-6, 6) + _crown(-4, 10, 7), _nape(150, 26, 12)),
    "short": Hairstyle(
        _sides(18, 0, -6)
        + (Fan("30,-134 80,-124 78,-70 76,-20", "30,-130 50,-110 50,-70 40,-30", 3, 30, 2),
           Fan("30,-134 -70,-146 -70,-70 -92,-26", "30,-130 20,-100 24,-56 -2,-16", 6, 34, 3, 9))
        + _crown(24, 0, 3), _nape(84, -10)),
    "spiky": Hairstyle(_SPIKES + _sides(20, 0, 6) + (
        Fan("-10,-112 -60,-126 -80,-80 -92,-36", "-10,-108 -30,-100 -40,-70 -34,-20", 3, 29),
        Fan("-10,-112 60,-140 80,-80 96,-42", "-10,-108 10,-100 10,-60 -4,-8", 5, 29)),
        _nape(92, 6)),
    "ponytail": Hairstyle(_sides(78, 0, -10) + _crown(0, -10) + _fringe(-20, 0, 5),
                          _PONYTAIL + _nape(70, -14)),
    "curly": Hairstyle(
        tuple(Fan(fan.first, fan.last, fan.count, 34, 11) for fan in _COWLICKS[:2])
        + _sides(34, 11, 8) + _fringe(4, 10, 9) + _crown(4, 6, 10), _nape(100, 12, 9)),
    "parted": Hairstyle(_sides(24, 0, -12) + _SIDE_SWEEP, _nape(92, -12),
                        "L76,-20 C70,-60 56,-86 42,-92 C0,-90 -60,-60 -74,-20"),
    "swept": Hairstyle(_SWEPT_BACK, _nape(118, 0),
                       "L76,14 L74,-40 C66,-70 50,-88 30,-90 H-40 C-64,-80 -74,-50 -77,-6"),
    "braid": Hairstyle(_sides(66, 3) + _crown(-20, -4) + _curtains(-22, 2), _nape(120, -6),
                       _parted_hairline(-22), "-76,50 -80,160 -112,300 -100,450"),
    "flowing": Hairstyle(_tresses(11) + _crown(16, 2, 3) + _curtains(-30, 5), _long_back(14),
                         _parted_hairline(-30)),
    "princely": Hairstyle(_sides(56, 5, 14) + _crown(-24, 10, 4) + _curtains(-28, 3.5), _nape(122, 22, 5),
                          _parted_hairline(-28)),
}
# fmt: on
