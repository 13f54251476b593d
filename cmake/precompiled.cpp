// Gives every object library at least one source, and carries the precompiled header.
