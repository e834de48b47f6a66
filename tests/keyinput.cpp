#include "keyinput.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

namespace TestSupport {

static int keyOf(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    if (u >= 'A' && u <= 'Z')
        return Qt::Key_A + (u - 'A');
    switch (c.unicode()) {
    case '.':
        return Qt::Key_Period;
    case ',':
        return Qt::Key_Comma;
    case '-':
        return Qt::Key_Minus;
    case ' ':
        return Qt::Key_Space;
    default:
        return c.unicode();
    }
}

void typeKey(QWidget *target, int key, const QString &text, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

void typeText(QWidget *target, const QString &text)
{
    for (const QChar c : text)
        typeKey(target, keyOf(c), QString(c));
}

static void selectAll(QWidget *target)
{
    typeKey(target, Qt::Key_End);
    typeKey(target, Qt::Key_Home, QString(), Qt::ShiftModifier);
}

void retypeText(QWidget *target, const QString &text)
{
    selectAll(target);
    typeKey(target, Qt::Key_Backspace);
    typeText(target, text);
}

void typeOver(QWidget *target, const QString &text)
{
    selectAll(target);
    typeText(target, text);
}

void pasteOver(QWidget *target, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    selectAll(target);
    typeKey(target, Qt::Key_V, QString(), Qt::ControlModifier);
}

} // namespace TestSupport
