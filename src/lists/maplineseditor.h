#pragma once

#include <QString>

class QWidget;
struct ConfigState;

// The minimap lines page TabSheet9_3, built at run time on four scroll boxes:
//  - sScrollBox10: the switch of all lines En_MapEnLine and one group
//    "MapLine<n>" per line definition (vehicle, camera, dot, traverseAngle in
//    this order) with its switch En_MapLine<n>, the in-metres radio pair
//    InMT_/InMF_ in InM_MapLine<n>, the colour trio Clr_Edt/Clr_Prv/Clr_Btn
//    and the read-only name Subst_EdtMapLine<n> it is offered under;
//  - sScrollBox11 to sScrollBox13: one group "MapLine<n>" per row of the
//    lists "vehicle", "camera" and "traverseAngle", with the read-only path
//    Pth_EdtMapLine<n>, the combo of definition names Pth_CBMapLine<n>, and
//    the pairs From_, To_, Thck_ and Alp_ (spin edit _SpnEdt, bar _TrckBr).
// Groups are built the first time an index is loaded and only refreshed
// afterwards; groups of definitions or rows the file no longer holds are
// hidden. Texts come from the language file's [Lines].
//
// A row whose path holds no "." ends the reading of its list and hides the
// lines page. Neither routine runs while the other (or itself) is running.
void LoadSectionMinimapLines(QWidget *window, ConfigState &state);
// Writes what the player changed since the last load, each value into its
// own token of the file as it is now; a definition or row that the file no
// longer holds as it was loaded is passed over. False with a message naming
// the file when it could not be read or written; true with `error` naming
// the passed-over entries.
bool SaveSectionMinimapLines(QWidget *window, ConfigState &state, QString *error = nullptr);
