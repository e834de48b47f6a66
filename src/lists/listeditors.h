#pragma once

// Hands the list editors of this library to the section routines
// (sections/listeditorhooks.h). The program calls it once at start-up,
// before the first load; calling it again changes nothing.
void installListEditors();
