"""Names a function by its code: its module and every project module that this imports."""

import ast
import functools
import hashlib
import importlib.util
from pathlib import Path

from . import BuildError

PROJECT_PACKAGES = ("assets", "content", "tools")


def fingerprint_of(function):
    if getattr(function, "__closure__", None):
        raise BuildError(f"{function.__qualname__} captures variables; pass them as arguments")
    code = getattr(function, "__code__", None)
    line = code.co_firstlineno if code else 0
    return (function.__qualname__, line, _code_digest(function.__module__))


@functools.cache
def _code_digest(module_name):
    reached = set()
    waiting = [module_name]
    while waiting:
        name = waiting.pop()
        if name not in reached and _source_of(name) is not None:
            reached.add(name)
            waiting.extend(_imports_of(name))
    sources = [module_name] + [_source_of(name) for name in sorted(reached)]
    return hashlib.sha1("\0".join(sources).encode()).hexdigest()


@functools.cache
def _source_of(module_name):
    """None for what is not a module of this project."""
    if module_name.partition(".")[0] not in PROJECT_PACKAGES:
        return None
    try:
        found = importlib.util.find_spec(module_name)
    except ModuleNotFoundError:
        return None
    return Path(found.origin).read_text("utf-8") if found and found.origin else None


@functools.cache
def _imports_of(module_name):
    package = importlib.util.find_spec(module_name).parent
    names = []
    for node in ast.walk(ast.parse(_source_of(module_name))):
        if isinstance(node, ast.Import):
            names += [alias.name for alias in node.names]
        elif isinstance(node, ast.ImportFrom):
            base = importlib.util.resolve_name("." * node.level + (node.module or ""), package)
            names += [base] + [f"{base}.{alias.name}" for alias in node.names]
    return names
