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
// Everything in the edit selected (End, then Shift+Home) and deleted, then
// `text` typed, as a player clears a field and types anew.
void retypeText(QWidget *target, const QString &text);
// Everything in the edit selected as above and typed over with `text`: the
// first key replaces the selection, so the edit is never empty between.
void typeOver(QWidget *target, const QString &text);
// Everything in the edit selected as above and replaced by `text` from the
// clipboard (Ctrl+V), as a player pastes.
void pasteOver(QWidget *target, const QString &text);

} // namespace TestSupport
