"""The sample art, drawn as SVG. docs/art.md lists the pictures and the functions to reuse."""
