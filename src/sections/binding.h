#pragma once

#include "config/refusedvalue.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
class ColorSwatch;
class DecimalSpinEdit;
class HelpImage;
class TrackBar;

// The routines that tie one key of a section file to one control. A load
// routine finds the key's line from `start`, stores its index in `slot` (-1
// when missing, which disables the control), shows the value and makes the
// help target show the key's help. A save routine writes the control's value
// as the token after the key on line `slot`, only when the control's own
// Enabled flag is set and the slot is not -1. No routine adds or removes a
// line. `scratch` is a working copy, as in the section records.

void DisableControls(std::initializer_list<QWidget *> controls);
void EnableControls(std::initializer_list<QWidget *> controls);
// Keeps `companion`'s own Enabled flag equal to `control`'s, whatever
// enables or disables it: the colour button beside a colour edit, which
// would otherwise put a colour into an edit that no save writes.
void followEnabledState(QWidget *control, QWidget *companion);

// Says why controls are greyed: the reason becomes each one's tooltip, and
// its bound label's, which Qt shows on a disabled widget too. An empty reason
// takes it back: a control gets the tooltip it had before, unless it was
// given another since (a colour edit showing its reference).
void showWhyGreyed(std::initializer_list<QWidget *> controls, const QString &reason);
// The reason a control shows, empty when it is not greyed.
QString whyGreyed(const QWidget *control);

// True when a value token read after a key's colon is the key's value: not
// empty (the value stands on a later line) nor a comment that follows the
// colon.
bool valueStandsOnItsLine(const QString &token);
// True when a save can write a value over `token`, the token after a key's
// colon on its line: one that stands there and is no object or list, of
// which a save would replace the opening bracket alone and break the file.
bool isPlainValue(const QString &token);
// Why a save cannot write over `token` (see isPlainValue()): the value
// stands apart from its key's line, or it is an object or a list where the
// page showed a plain value, so another program changed it. None for a
// plain value.
std::optional<RefusedValue::Reason> whyNotWritable(const QString &token);

// What every load routine does first: finds the key from `start` into `slot`
// and enables the controls, or disables them when the key is missing. The
// value token after the key, or no value when it is missing.
//
// A key whose value stands on a later line (the line ends after the colon,
// or a comment follows it) has no token on its own line: there is nothing to
// show, and a save would have nothing to replace or would write over the
// comment. So has one whose value is an object or a list, of which a save
// would replace the opening bracket alone. Their controls are disabled like
// those of an unreadable value, the slot keeping the key's line.
std::optional<QString> findValueToken(std::initializer_list<QWidget *> controls,
    const QStringList &lines, const QString &key, int start, int &slot);

void LoadCheckBox(QCheckBox *box, const QStringList &lines, QString scratch, const QString &key,
    int start, int &slot, const QString &fileName);
void SaveCheckBox(
    QCheckBox *box, QStringList &lines, QString scratch, const QString &key, int slot);

// A plain edit (no swatch) shows a string's contents as written (escapes
// included) and writes its text as a quoted string that a reader takes whole
// ("null" and a text that is one whole reference stay bare); a colour edit
// (with a swatch) shows "#RRGGBB" or "null", paints the swatch and writes the
// colour form. A reference is shown as written. An edit whose text is still
// the one its load showed writes the loaded token back unchanged.
void LoadEdit(QLineEdit *edit, ColorSwatch *swatch, const QStringList &lines, QString scratch,
    const QString &key, int start, int &slot, HelpImage *helpImage, const QString &fileName);
void SaveEdit(QLineEdit *edit, QStringList &lines, QString scratch, const QString &key, int slot);

// Which handlers run during a load: the first successful load of a key with a
// bar attaches the pair handlers, SpinEditChange and SpinEditKeyPress after it
// has set the value and TrackBarChange after it has set the bar's position;
// they stay attached, so a later load's changes run them and the first load's
// do not. Other handlers on the spin edit's valueChanged always run. A number
// the spin edit cannot hold (outside its range, or negative where it takes
// none) disables it and its bar, as an unreadable one does: it is never shown
// as another number.
void LoadSpinEdit(DecimalSpinEdit *spin, TrackBar *bar, const QStringList &lines, QString scratch,
    const QString &key, int start, int &slot, QWidget *helpControl, const QString &fileName);
void SaveSpinEdit(
    DecimalSpinEdit *spin, QStringList &lines, QString scratch, const QString &key, int slot);

// The item equal to the value (quotes removed, letter case counting) is
// selected; an item's value is its code (item data) where it has one, else
// its text. With no equal item the combo box shows no selection, whatever it
// showed before, and a save leaves the value as it is. A save writes the
// picked item bare when it is a whole number or null, else quoted; an item
// still selected as loaded writes the loaded token back as it stood.
void LoadComboBox(QComboBox *combo, const QStringList &lines, QString scratch, const QString &key,
    int start, int &slot, QWidget *helpControl, const QString &fileName);
void SaveComboBox(
    QComboBox *combo, QStringList &lines, QString scratch, const QString &key, int slot);

void LoadRadioPair(QRadioButton *onTrue, QRadioButton *onFalse, const QStringList &lines,
    QString scratch, const QString &key, int start, int &slot, const QString &fileName);
void SaveRadioPair(
    QRadioButton *onTrue, QStringList &lines, QString scratch, const QString &key, int slot);

// Header labels read the main file's lines; `value` receives the shown text:
// a quoted string's contents, or any other token as it is written.
void LoadHeaderLabel(QLabel *label, const QStringList &mainLines, const QString &mainFile,
    const QString &key, QString scratch, int start, int &slot, HelpImage *helpImage,
    QString &value);
// Shows in a header label what it showed before a load gave it a value, and
// forgets the value's hint: a value the file no longer holds is not shown.
void clearHeaderLabel(QLabel *label);

// Makes a control a help target: Hint := file name, Tag := line index, mouse
// entry shows the help balloon (bindingServices().showMemoHint).
void attachHelpTarget(QWidget *target, const QString &fileName, int lineIndex);

// Makes a help mark (the image beside a row) a help target that shows its
// row's help whether the row is greyed or not: the help text named
// `helpName` (the mark's own, or that of the edit it stands beside), on the
// key's line where the file holds the key (`lineIndex`, else -1, when the
// balloon still says what the key is, only not where).
void attachHelpMark(QWidget *mark, const QString &helpName, const QString &fileName, int lineIndex);
// True for a help target made by attachHelpMark().
bool isHelpMark(const QWidget *target);
// The name of the help text a help target shows: the one attachHelpMark()
// gave it, else its own object name.
QString helpTextName(const QWidget *target);
