// Keeps the content library valid while a folder is empty.
