#pragma once

#include "keyinput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

// Helpers for driving the colour picker from tests without a real keyboard
// or a user to close its modal window.
namespace ColorPickTesting {

using TestSupport::typeKey;
using TestSupport::typeText;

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
