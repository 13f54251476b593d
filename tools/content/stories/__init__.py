"""Compiles story scripts to what the server serves. docs/stories.md describes the form."""
