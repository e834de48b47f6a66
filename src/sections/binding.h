#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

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

void LoadCheckBox(QCheckBox *box, const QStringList &lines, QString scratch, const QString &key,
                  int start, int &slot, const QString &fileName);
void SaveCheckBox(QCheckBox *box, QStringList &lines, QString scratch, const QString &key,
                  int slot);

// A plain edit (no swatch) shows a string's contents; a colour edit (with a
// swatch) shows "#RRGGBB" or "null" and paints the swatch.
void LoadEdit(QLineEdit *edit, ColorSwatch *swatch, const QStringList &lines, QString scratch,
              const QString &key, int start, int &slot, HelpImage *helpImage,
              const QString &fileName);
void SaveEdit(QLineEdit *edit, QStringList &lines, QString scratch, const QString &key, int slot);

void LoadSpinEdit(DecimalSpinEdit *spin, TrackBar *bar, const QStringList &lines, QString scratch,
                  const QString &key, int start, int &slot, QWidget *helpControl,
                  const QString &fileName);
void SaveSpinEdit(DecimalSpinEdit *spin, QStringList &lines, QString scratch, const QString &key,
                  int slot);

void LoadComboBox(QComboBox *combo, const QStringList &lines, QString scratch, const QString &key,
                  int start, int &slot, QWidget *helpControl, const QString &fileName);
void SaveComboBox(QComboBox *combo, QStringList &lines, QString scratch, const QString &key,
                  int slot);

void LoadRadioPair(QRadioButton *onTrue, QRadioButton *onFalse, const QStringList &lines,
                   QString scratch, const QString &key, int start, int &slot,
                   const QString &fileName);
void SaveRadioPair(QRadioButton *onTrue, QStringList &lines, QString scratch, const QString &key,
                   int slot);

// Header labels read the main file's lines; `value` receives the shown text.
void LoadHeaderLabel(QLabel *label, const QStringList &mainLines, const QString &mainFile,
                     const QString &key, QString scratch, int start, int &slot,
                     HelpImage *helpImage, QString &value);

// Makes a control a help target: Hint := file name, Tag := line index, mouse
// entry shows the help balloon (bindingServices().showMemoHint).
void attachHelpTarget(QWidget *target, const QString &fileName, int lineIndex);
