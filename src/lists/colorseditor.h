#pragma once

#include <QString>

class QComboBox;
class QWidget;
struct ConfigState;

// The colours page TabSheet11: one list per scroll box, built at run time
// from the colours file. On ScrollBox1 to ScrollBox7 the named values of
// "def", "def.colorRating", "def.colorHP", "system", "dmg_kind", "vtype" and
// "damage"; on ScrollBox8 to ScrollBox22, ScrollBox42, sScrollBox8,
// sScrollBox14 and sScrollBox15 the threshold tables.
//
// With B the scroll box's name and i the entry's index in its list:
//  - a named colour is the group Color_GroupBox<B><i> (caption: [colors] and
//    the key) holding the colour edit Color_Value<B><i>, its swatch
//    Color_ValuePreview<B><i> and picker button Color_BitBtn<B><i>; on the
//    "def" lists the read-only name for references Color_SubstEdit<B><i>,
//    on the others the combo Color_SubStrValue<B><i> of those names;
//  - a true/false value is the check box Color_Bool<B><i>;
//  - a table row is the group Color_GroupBox<B><i> with the threshold edit
//    Color_Edit<B><i>, the colour trio and the combo.
// A list's controls are built when its scroll box is first shown (the player
// opens its inner page), from the colours file as the last load read it,
// and only refreshed afterwards; an entry the file no longer has is hidden
// and never saved. A list not built yet has no controls: a load only keeps
// what it is to show, and a save writes nothing of it. A list whose block
// the file lacks hides its inner page (the "def" pages and the colour
// groups' pages); when all three "def" pages are hidden, TabSheet10_1 is
// hidden too and TabSheet10_2 shown.

// Reads the colours file again, refreshes the lists already built below
// `window` and builds those its pages show now; fills state.ColorSubstList
// with the "def" lists' names, built or not.
void LoadSectionColors(QWidget *window, ConfigState &state);
// Fills state.ColorSubstList with the "def" lists' names from the colours
// file's lines already read (state.section(SectionId::Colors).Lines), as a
// load does, without the page.
void ReadColorSubstitutions(ConfigState &state);
// Writes what the player changed since the last load, each value at its own
// entry found again in the file as it is now; nothing else changes, and a
// file with nothing to change is not written. False with a message when the
// file could not be read or written; true with `error` naming the entries
// that could not be written.
bool SaveSectionColors(QWidget *window, ConfigState &state, QString *error = nullptr);

// A choice in a substitution combo: the name goes into the colour edit of
// the combo's group and the swatch takes its colour; "Select" changes nothing.
void ClickColorSelectComboBox(QComboBox *combo);
