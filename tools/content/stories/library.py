"""Gathers sections into chapters, and chapters into each keeper's story."""

from dataclasses import dataclass, field

from .scenes import SceneWriter

TICKETS_PER_CHAPTER = 5
PROLOGUE_TICKETS = 8
NOBODY = "1000"
# The keeper of a story that is everyone's.
EVERYONE = "1001"
SAVED_TYPES = ("evt", "extra", "buy")
EVENT_ENDINGS = ("a", "b", "c")


@dataclass
class Ticket:
    code: str
    section: object
    scenes: list
    choice: dict | None

    def least_love(self):
        return min(love["a"] + love["b"] for love in self.choice["love"]) if self.choice else 0


@dataclass
class Chapter:
    """Also holds the one ticket of a story on the side, whose `kind` is then not "chapter"."""

    code: str
    keeper: str
    section: object
    number: int = 0
    tickets: list = field(default_factory=list)
    letter: object = None
    side_story: object = None
    event: str = ""

    @property
    def kind(self):
        return self.section.kind

    @property
    def route(self):
        return self.section.settings.get("route", "")


class Library:
    def __init__(self, troupe):
        self.chapters = []
        self.voices = []  # (keeper, section)
        self._troupe = troupe
        self._keeper = NOBODY
        self._event = ""
        self._open = None

    def add(self, section):
        read = getattr(self, f"_add_{section.kind}", None)
        if not read:
            raise section.heading.fault(f"there is no heading '= {section.kind}'")
        read(section)

    def story_of(self, keeper):
        return [c for c in self.chapters if c.keeper == keeper and c.kind == "chapter"]

    def following(self, chapter):
        """The chapters that can come next: one, the first of each route, or none."""
        return [
            other
            for other in self.story_of(chapter.keeper)
            if other.number == chapter.number + 1 and chapter.route in ("", other.route)
        ]

    def check(self):
        for chapter in self.chapters:
            count = {"chapter": TICKETS_PER_CHAPTER, "prologue": PROLOGUE_TICKETS}.get(chapter.kind)
            if count and len(chapter.tickets) != count:
                raise chapter.section.heading.fault(f"a {chapter.kind} has {count} tickets")
            if chapter.kind == "chapter":
                self._check_way_on(chapter)

    def _check_way_on(self, chapter):
        following, fault = self.following(chapter), chapter.section.heading.fault
        if not following:
            chapter.section.need("ending" if chapter.route else "sequel")
        if not any(other.route != chapter.route for other in following):
            return
        if [other.route for other in following] != ["a", "b"]:
            raise fault("route a and then route b must follow this chapter")
        common = [c for c in self.story_of(chapter.keeper) if not c.route]
        least = sum(ticket.least_love() for c in common for ticket in c.tickets)
        if least < sum(int(other.section.need("love")) for other in following) - 1:
            raise fault("some answers would leave both routes closed")

    def _add_keeper(self, section):
        if section.title not in map(str, self._troupe.codes.values()):
            raise section.heading.fault(f"there is no keeper '{section.title}'")
        self._keeper, self._open = section.title, None

    def _add_event(self, section):
        """What follows belongs to the scenario event of that code, keeper by keeper."""
        self._event, self._keeper, self._open = section.title, NOBODY, None

    def _add_episode(self, section):
        """A chapter of an event's route: common ones are numbered, the others are its endings."""
        section.allow("preview", "route")
        event, route = self._event_code(section), section.settings.get("route", "")
        if route not in ("", *EVENT_ENDINGS):
            raise section.heading.fault(f"an episode's route is one of {', '.join(EVENT_ENDINGS)}")
        number = 1 + sum(not c.route for c in self.episodes_of(event, self._keeper))
        code = f"{event}_{self._keeper}_{route or number}"
        # An ending comes after every common episode, and takes the number after theirs.
        chapter = Chapter(code, self._keeper, section, number, event=event)
        self._open = self._file(chapter)

    def _add_opening(self, section):
        """The prologue of an event, or of one of its routes."""
        section.allow()
        self._add_event_story(section, "prologue")

    def _add_epilogue(self, section):
        section.allow()
        self._add_event_story(section, "epilogue")

    def _add_secret(self, section):
        """The story that the secret ending brings."""
        section.allow()
        self._add_event_story(section, "secret")

    def _add_bonus(self, section):
        """A story that one of the event's bonuses gives; `+ get:` says how it is earned."""
        section.allow("get")
        section.need("get")
        self._add_event_story(section, "bonus")

    def episodes_of(self, event, keeper):
        return [c for c in self.chapters
                if c.event == event and c.keeper == keeper and c.kind == "episode"]

    def _event_code(self, section):
        if not self._event:
            raise section.heading.fault(f"this {section.kind} belongs to no event")
        return self._event

    def _add_event_story(self, section, name):
        event = self._event_code(section)
        owner = "" if self._keeper == NOBODY else f"_{self._keeper}"
        chapter = Chapter(f"{event}{owner}_{name}", self._keeper, section, event=event)
        self._write(self._file(chapter), section)

    def _add_prologue(self, section):
        self._open = self._file(Chapter("prologue", NOBODY, section, 1))

    def _add_chapter(self, section):
        section.allow("preview", "voice", "route", "love", "gifts", "ending", "both", "sequel")
        route = section.settings.get("route", "")
        number = 1 + sum(c.route in ("", route) for c in self.story_of(self._keeper))
        code = f"{self._keeper}_{number}{route}"
        self._open = self._file(Chapter(code, self._keeper, section, number))

    def _add_ticket(self, section):
        section.allow("still", "still name", "still text", "mission", "mission message",
                      "mission presents")
        self._write(self._chapter_for(section), section)

    def _add_letter(self, section):
        section.allow("love")
        self._chapter_for(section).letter = section

    def _add_pov(self, section):
        section.allow("present", "voice")
        self._add_side_story(section)

    def _add_premium(self, section):
        section.allow()
        self._add_side_story(section)

    def _add_outline(self, section):
        self._write(self._file(Chapter(f"{self._keeper}_outline", self._keeper, section)), section)

    def _add_digest(self, section):
        """The preview of a sale: one ticket, played from the shop."""
        section.allow()
        self._write(self._file(Chapter(f"{self._keeper}_digest", self._keeper, section)), section)

    def _add_common(self, section):
        """What follows is no single keeper's."""
        self._keeper, self._open = EVERYONE, None

    def _add_saved(self, section):
        """A story of one ticket that is kept in the collection: of an event, extra, or bought."""
        section.allow("type", "get")
        kind = section.need("type")
        if kind not in SAVED_TYPES:
            raise section.heading.fault(f"a saved story's type is one of {', '.join(SAVED_TYPES)}")
        section.need("get")
        code = f"{self._keeper}_{kind}"
        self._write(self._file(Chapter(code, self._keeper, section)), section)

    def _add_voices(self, section):
        self.voices.append((self._keeper, section))

    def _add_side_story(self, section):
        chapter = self._chapter_for(section)
        if chapter.side_story:
            raise section.heading.fault("a chapter has one story on the side at most")
        code = f"{chapter.code}_{section.kind}"
        chapter.side_story = self._file(Chapter(code, self._keeper, section, chapter.number))
        self._write(chapter.side_story, section)

    def _chapter_for(self, section):
        if not self._open:
            raise section.heading.fault(f"this {section.kind} belongs to no chapter")
        return self._open

    def _file(self, chapter):
        if any(other.code == chapter.code for other in self.chapters):
            raise chapter.section.heading.fault(f"there is a '{chapter.code}' already")
        self.chapters.append(chapter)
        return chapter

    def _write(self, chapter, section):
        code = f"{chapter.code}_{len(chapter.tickets) + 1}"
        writer = SceneWriter(code, self._troupe, section)
        if writer.choice and chapter.kind != "chapter":
            raise section.heading.fault("only a chapter's tickets report a choice")
        chapter.tickets.append(Ticket(code, section, writer.scenes, writer.choice))
