#pragma once

#include <QString>

class QWidget;
struct ConfigState;

// The transparency page TabSheet12: the named transparencies of "alphaRating"
// and "alphaHP" (ScrollBox23, ScrollBox24: a group per name with its value
// spin edit and the substitution name it is offered under) and the sixteen
// threshold tables (ScrollBox26..ScrollBox41: a group per row with the
// threshold edit, the transparency edit and a combo of the named
// transparencies). Groups are built the first time an index is loaded and
// only refreshed afterwards; groups of entries the file no longer holds are
// hidden. The substitution names are read-only. A save writes only what the
// player changed since the last load, each value into its own entry as the
// file holds it then.
void LoadSectionAlpha(QWidget *window, ConfigState &state);
// False with a message naming the file when it could not be read or written;
// true with `error` set when changed values found no entry of theirs.
bool SaveSectionAlpha(QWidget *window, ConfigState &state, QString *error = nullptr);
