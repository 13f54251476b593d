"""Bytes that are known by a key before they exist, so that unchanged work is never redone."""

import dataclasses
import hashlib
from pathlib import Path

from . import BuildError
from .fingerprint import fingerprint_of


def digest(data):
    return hashlib.sha1(data if isinstance(data, bytes) else data.encode()).hexdigest()


class Blob:
    """Equal keys mean equal bytes."""

    key: str


class Literal(Blob):
    def __init__(self, data):
        self.data = data.encode() if isinstance(data, str) else bytes(data)
        self.key = digest(self.data)


class Derived(Blob):
    """What a pure function returns for some arguments, which may hold other blobs."""

    def __init__(self, function, *args, **kwargs):
        self.function = function
        self.arguments = (args, kwargs)
        self.inputs = []
        self.label = function.__name__
        self.key = digest(repr(self._describe((function, args, kwargs))))
        self.depth = 1 + max((blob.depth for blob in self.inputs), default=0)

    def compute(self, read):
        """Calls the function; `read` gives the bytes of each blob among the arguments."""
        args, kwargs = _resolve(self.arguments, read)
        result = self.function(*args, **kwargs)
        return result.encode() if isinstance(result, str) else bytes(result)

    def _describe(self, value):
        """A form of `value` whose text is the same in every run and checkout."""
        if isinstance(value, Blob):
            if isinstance(value, Derived):
                self.inputs.append(value)
            return ("blob", value.key)
        if isinstance(value, (list, tuple)):
            return [self._describe(item) for item in value]
        if isinstance(value, dict):
            return ("dict", self._describe(list(value.items())))
        if isinstance(value, (set, frozenset)):
            return ("set", sorted(repr(self._describe(item)) for item in value))
        if isinstance(value, Path):
            return ("file", digest(value.read_bytes()))
        if hasattr(value, "tobytes"):
            return ("array", digest(value.tobytes()))
        if hasattr(value, "__qualname__"):
            return fingerprint_of(value)
        if dataclasses.is_dataclass(value):
            fields = [getattr(value, field.name) for field in dataclasses.fields(value)]
            return self._describe((type(value), fields))
        if " at 0x" in repr(value):
            raise BuildError(f"{self.label}: {value!r} cannot be part of a cache key")
        return value


def as_blob(data):
    if isinstance(data, Blob):
        return data
    return Literal(data.read_bytes() if isinstance(data, Path) else data)


def _resolve(value, read):
    if isinstance(value, Blob):
        return read(value)
    if type(value) in (list, tuple):
        return type(value)(_resolve(item, read) for item in value)
    if type(value) is dict:
        return {key: _resolve(item, read) for key, item in value.items()}
    return value
