"""Turns the sources in assets/ and content/ into what the game and its server read."""


class BuildError(Exception):
    """A fault in the sources, told to their author without a stack trace."""
