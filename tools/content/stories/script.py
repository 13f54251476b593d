"""Cuts a script into its sections."""

from dataclasses import dataclass, field

from tools.content.builder import BuildError


@dataclass(frozen=True)
class Line:
    text: str
    indented: bool
    origin: str

    def fault(self, message):
        return BuildError(f"{self.origin}: {message}")


@dataclass
class Section:
    """What follows a heading, `= kind title`: its `+ key: value` settings and its lines."""

    heading: Line
    kind: str
    title: str
    settings: dict = field(default_factory=dict)
    lines: list = field(default_factory=list)

    def need(self, key):
        if key not in self.settings:
            raise self.heading.fault(f"this {self.kind} needs '+ {key}:'")
        return self.settings[key]

    def allow(self, *keys):
        for key in self.settings.keys() - keys:
            raise self.heading.fault(f"a {self.kind} has no setting '{key}'")


def read_sections(text, file_name):
    sections = []
    for number, raw in enumerate(text.splitlines(), 1):
        line = Line(raw.strip(), raw.startswith(" "), f"{file_name}:{number}")
        if not line.text or line.text.startswith("#"):
            continue
        if line.text.startswith("= "):
            kind, _, title = line.text[2:].partition(" ")
            sections.append(Section(line, kind, title))
        elif not sections:
            raise line.fault("a script begins with a heading")
        elif line.text.startswith("+ "):
            key, _, value = line.text[2:].partition(":")
            sections[-1].settings[key] = value.strip()
        else:
            sections[-1].lines.append(line)
    return sections
