"""What a build is to produce. A `Build` is what every recipe is handed."""

from collections import defaultdict

from . import BuildError
from .blobs import Derived
from .folders import BuiltInFolder, Folder, clean_path
from .packages import Catalogue
from .strings import TABLE_PATH, StringTable


class Build:
    def __init__(self):
        self.assets = BuiltInFolder()
        self.site = Folder("site")
        self.data = Folder("data")
        # Other players' pictures, where the game looks for them: "750/thumbnail/...".
        self.userdata = Folder("userdata")
        self.strings = StringTable()
        self.catalogue = Catalogue()
        self.current_source = ""
        self._masters = {}
        self._provided = defaultdict(set)
        self._required = {}
        self._collectors = {}

    def package(self, code, partition=1):
        """The folder of one partition of a downloadable package."""
        return self.catalogue.find(code).partition(partition)

    def cached(self, function, /, *args, **kwargs):
        """Stands for the bytes or text that the function returns; it runs only when needed."""
        return Derived(function, *args, **kwargs)

    def master(self, action, value):
        """Adds to a master action's data: objects are merged and lists joined."""
        action = clean_path(action)
        known = action in self._masters
        self._masters[action] = _merge(self._masters[action], value, action) if known else value

    def collector(self, kind):
        """The build's one `kind()`, for several recipes to fill. Its `finish(build)` runs last."""
        if kind not in self._collectors:
            self._collectors[kind] = kind()
        return self._collectors[kind]

    def provide(self, kind, name):
        self._provided[kind].add(str(name).lstrip("/"))

    def require(self, kind, name):
        """Fails the build unless something provides `name`, in whichever recipe."""
        self._required.setdefault((kind, str(name).lstrip("/")), self.current_source)

    def finish(self):
        """Checks the references and gives every blob by its path in the output folder."""
        for collector in self._collectors.values():
            collector.finish(self)
        self.assets.file(TABLE_PATH, self.strings.to_csv())
        masters = Folder("masters")
        for action, value in self._masters.items():
            masters.json(f"{action}.json", value)

        outputs = {}
        for kind, prefix, folder in (
            ("asset", "assets", self.assets),
            ("site", "content/site", self.site),
            ("data", "content/data", self.data),
            ("userdata", "content/750", self.userdata),
            ("master file", "content/masters", masters),
        ):
            files = folder.finish()
            self._provided[kind].update(files)
            outputs.update({f"{prefix}/{path}": blob for path, blob in files.items()})
        for code, package in self.catalogue.packages.items():
            outputs.update({f"content/{path}": blob for path, blob in package.finish().items()})
            self._provided[code].update(package.paths())
        self._check_references()
        return outputs

    def _check_references(self):
        self._provided["sprite"].update(self.assets.sprites)
        self._provided["text"].update(self.strings.origins)
        self._provided["master"].update(self._masters)
        dangling = [
            f"{source} refers to {kind} '{name}', which nothing provides"
            for (kind, name), source in self._required.items()
            if name not in self._provided[kind]
        ]
        if dangling:
            raise BuildError("\n".join(dangling))


def _merge(old, new, where):
    if isinstance(old, list) and isinstance(new, list):
        return old + new
    if isinstance(old, dict) and isinstance(new, dict):
        shared = {key: _merge(old[key], new[key], f"{where}.{key}") for key in old if key in new}
        return old | new | shared
    if old != new:
        raise BuildError(f"master {where} is given as both {old!r} and {new!r}")
    return old
