#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

// Helpers for driving the colour picker from tests without a real keyboard
// or a user to close its modal window.
namespace ColorPickTesting {

inline void pressKey(QWidget *widget, int key, const QString &text = QString(),
    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        pressKey(widget, c.toUpper().unicode(), QString(c));
}

// Runs `whileOpen` on the picker window once its modal loop runs.
template <typename Window> void whenModalOpens(const std::function<void(Window *)> &whileOpen)
{
    QTimer::singleShot(0, qApp, [whileOpen] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<Window *>(top); window && window->isVisible()) {
                whileOpen(window);
                return;
            }
        }
    });
}

} // namespace ColorPickTesting
