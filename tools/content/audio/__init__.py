"""Synthesised music, effects and voices, packed as cue sheets (docs/sound.md)."""
