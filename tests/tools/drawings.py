"""What the art tests compare drawings by."""

import re


def shape(markup):
    """The drawing with its colours and gradients taken out."""
    markup = re.sub(r"url\(#[^)]*\)", "", markup)
    return re.sub(r"#[0-9a-fA-F]{3,8}\b", "", markup)
