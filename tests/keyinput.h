#pragma once

#include <QString>
#include <Qt>

class QWidget;

// Typing as a player does: key events sent to the widget, so that its
// validator, typing limit and key filters see every character, as they do
// not for setText().
namespace TestSupport {

// One key pressed and released.
void typeKey(QWidget *target, int key, const QString &text = QString(),
    Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Each character of `text` as its own key.
void typeText(QWidget *target, const QString &text);
// Everything in the edit selected (Ctrl+A) and typed over with `text`; an
// empty text deletes the selection.
void retypeText(QWidget *target, const QString &text);

} // namespace TestSupport
