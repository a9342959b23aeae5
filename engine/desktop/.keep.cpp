// Keeps engine_desktop a valid library while it has no other sources.
