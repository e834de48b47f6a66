#pragma once

#include "sectiontable.h"

#include <QString>
#include <QStringList>

class QGroupBox;
class QIcon;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;
class HelpImage;

// The widgets a row's kind creates. Everything is parented to the container
// given; `group` is set when the kind built a group box of its own around its
// controls (a spin edit and bar whose help target is a group, a radio pair).
struct RowWidgets
{
    QWidget *first = nullptr;
    QWidget *second = nullptr;
    QWidget *button = nullptr;
    QLabel *label = nullptr; // bound label (caption label of a header value)
    HelpImage *helpImage = nullptr;
    QGroupBox *group = nullptr;
};

// The controls of a row found again on a page by object name.
struct RowControls
{
    QWidget *first = nullptr;
    QWidget *second = nullptr;
    QWidget *help = nullptr; // help image or help control; nullptr where the kind takes none
};

// What a load routine of a kind works with.
struct LoadArgs
{
    const QStringList &lines;
    const QString &fileName;
    QString &scratch; // the row's scratch string; the header label hands its value back here
    const QString &key;
    int start; // where the search for the key starts: the key's own line when found
    int &slot;
};

// One entry per kind: create the controls, put a value in (load), take a
// value out (save), and show no value (clear: an empty text, no selection,
// nothing checked, a bar at its start, a swatch without colour), for a
// control that a load leaves greyed: it shows no value the file does not
// hold. Object rows are handled by the engine itself and have none of the
// last three; header labels have no save (the header editor saves them) and
// clear to the text they had before any value.
struct ControlKind
{
    Kind kind;
    RowWidgets (*create)(const KeyRow &row, QWidget *container);
    void (*load)(const KeyRow &row, const RowControls &controls, const LoadArgs &args);
    void (*save)(const KeyRow &row, const RowControls &controls, QStringList &lines,
        const QString &scratch, const QString &key, int slot);
    void (*clear)(const KeyRow &row, const RowControls &controls);
};

const ControlKind &controlKind(Kind kind);

// The glyph of every colour button (a small palette; no caption).
QIcon colorButtonIcon();
// A button that opens the colour picker: the glyph on a small flat button
// with a hand cursor, one size on the pages and in the lists alike.
QToolButton *createColorButton(const QString &name, QWidget *parent);
// From now on a colour edit holding a reference, which may be longer than
// the edit, offers the whole of it as its tooltip.
void showColorReferenceAsToolTip(QLineEdit *edit);

// The most characters the player may type into a spin edit of this design:
// its designed MaxLength, widened where that would not admit both ends of its
// range as the edit shows them (sign and decimal separator included), so
// that -20..20 takes "-20" and 0..10 in tenths takes "10,0". 0 (no limit)
// stays 0.
int typedLength(const SpinDesign &design);

// Which of the row's named controls its kind needs on the page (help
// targets that the kind may go without are not needed).
struct RequiredControls
{
    bool first = false;
    bool second = false;
    bool help = false;
};
RequiredControls requiredControls(const KeyRow &row);

// The names of the controls the row's kind needs on the page.
QStringList requiredControlNames(const KeyRow &row);

// After every load of a key row, found or not: the row's help mark (the
// image beside it) shows the row's help, greyed or not, on the key's line
// `slot` (-1 when the file does not hold it there). An edit's mark, which
// stands in for the edit while the edit is greyed, shows the edit's help.
void attachRowHelpMark(
    const KeyRow &row, const RowControls &controls, const QString &fileName, int slot);
