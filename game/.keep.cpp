// Keeps the game library valid while a folder is empty.
