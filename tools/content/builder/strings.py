"""Joins every feature's strings.tsv into the one table that the game reads."""

import re

from . import BuildError

TABLE_PATH = "Data/stringsdata.csv"
HEADER = "Key,Japanese,ChineseTW"
# How the game splits a line. It has no escape for a quote inside a quoted field.
FIELD = re.compile(r'(?:(?=,)()|"((?:[^"]|"")+)"|([^,]+)),?')


class StringTable:
    def __init__(self):
        self.origins = {}
        self._lines = []

    def add_file(self, text, name):
        for number, line in enumerate(text.split("\n"), 1):
            line = line.removesuffix("\r")
            if line.strip() and not line.startswith("#"):
                self._add(line, f"{name}:{number}")

    def to_csv(self):
        return "\n".join([HEADER, *self._lines]) + "\n"

    def _add(self, line, origin):
        key, _, text = line.partition("\t")
        if not text or not re.fullmatch(r"\S+", key) or re.search(r"[\t\r]", text):
            raise BuildError(f"{origin}: a row is a key, one tab and a text")
        if key in self.origins:
            raise BuildError(f"{origin}: {key} is already in {self.origins[key]}")
        rows = (f"{key},,{text}", f'{key},,"{text}"')
        row = next((row for row in rows if _split(row) == [key, "", text]), None)
        if row is None:
            raise BuildError(f"{origin}: the table cannot hold these straight quotes; use 「」")
        self.origins[key] = origin
        self._lines.append(row)


def _split(line):
    return ["".join(groups) for groups in FIELD.findall(line)]
