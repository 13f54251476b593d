"""The pictures of the present box's first-use tutorial."""

from content.tutorials.pictures import _guide, _page, _plate, _prop, _tap


def pages():
    """{file name without its extension: SVG}"""
    gifts = _prop("gift", 330, 150, 0.9) + _prop("gem", 470, 110, 0.5, 12) + _prop("ticket", 470, 200, 0.35, -16)
    return {
        "present_box_1": _page("hall", _guide("smile"), gifts, _plate(330, 292, 250, "點一下就能領取", True), _tap(370, 190)),
        "present_box_2": _page(
            "workshop",
            _prop("watch", 120, 170, 0.7),
            _plate(400, 120, 300, "領取期限：今天 23:59"),
            _plate(400, 210, 300, "衣櫥已滿時，先擴充", True),
        ),
    }
