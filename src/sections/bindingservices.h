#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QLineEdit;
class QWidget;
class ColorSwatch;

// What the binding layer needs from the windows around it. The shell fills
// these in at start-up; tests fill in what they need. Every member may be
// empty, in which case the service does nothing (or reads as empty text).
struct BindingServices
{
    // Help balloon for a help target (mouse entry).
    std::function<void(QWidget *target)> showMemoHint;
    // Language text of section and key (empty when missing).
    std::function<QString(const QString &section, const QString &key)> languageText;
    // The colour substitution list ("name=#RRGGBB" entries) for colour edits.
    std::function<QStringList()> colorSubstitutions;
    // Opens the colour picker on a colour edit and its swatch.
    std::function<void(QLineEdit *edit, ColorSwatch *swatch)> pickColor;
    // A text of the hint file (empty when missing), as it stands.
    std::function<QString(const QString &section, const QString &key)> hintText;
    // Shows a text in the help balloon below a control (while hints are on).
    std::function<void(QWidget *target, const QString &text)> showBalloon;
    // The active configuration's folder relative to the XVM folder.
    std::function<QString()> configSubDir;
};

BindingServices &bindingServices();
