#pragma once

// Starts the application: number format, title, main window, message loop.
int ProgramMainBlock(int argc, char *argv[]);
