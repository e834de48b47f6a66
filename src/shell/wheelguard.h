#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QScrollArea;
class QWidget;

// Turning the mouse wheel over a combo box, spin edit or bar that the player
// has not clicked into scrolls the page (the scroll box around it) instead of
// changing the value: otherwise scrolling a long page would quietly change
// values that the next save writes. Installed on the application, so that
// controls built later are covered too. The window's value controls take the
// focus by click or Tab only: the toolkit would otherwise hand the focus to
// the control under the wheel before any filter sees the turn, and the turn
// would then count as one the player meant for the control.
class WheelGuard final : public QObject
{
    Q_OBJECT

public:
    using ScrollFunction = std::function<bool(QScrollArea *scrollBox, int delta)>;

    WheelGuard(QWidget *window, ScrollFunction scroll, QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isWindowValueControl(const QWidget *control) const;
    void keepWheelFromFocusing(QWidget *control) const;
    QScrollArea *scrollBoxOf(QObject *watched) const;

    QPointer<QWidget> m_window; // the main window; owns this guard
    ScrollFunction m_scroll;
};
