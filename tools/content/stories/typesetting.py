"""Line breaks for the story window, which otherwise just fills each line."""

import re

_LINE_LETTERS = 20
_LONGEST_ORPHAN = 2
_CLOSING = "，、。！？：；」』》〉）"
# One closing mark may hang over the edge.
_LINE = re.compile(f".{{1,{_LINE_LETTERS}}}[{_CLOSING}]?")
_UP_TO_LAST_CLAUSE = re.compile(f".{{4,}}[，。！？：；](?=[^{_CLOSING}])")


def avoid_orphan(message):
    """Moves a page's last clause down whole where only a letter or two would spill over."""
    lines = _LINE.findall(message)
    length_unknown = "%" in message  # It holds the player's name.
    if len(lines) < 2 or length_unknown or len(lines[-1].rstrip(_CLOSING + "…")) > _LONGEST_ORPHAN:
        return message
    *earlier, full, orphan = lines
    kept = _UP_TO_LAST_CLAUSE.match(full + orphan[0])
    if not kept:
        return message
    return "".join(earlier) + kept[0] + "\n" + (full + orphan)[kept.end() :]
