#include "wheelguard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QScrollArea>
#include <QWheelEvent>

WheelGuard::WheelGuard(QWidget *window, ScrollFunction scroll, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_scroll(std::move(scroll))
{
    if (!m_window)
        return;
    const QList<QWidget *> controls = m_window->findChildren<QWidget *>();
    for (QWidget *control : controls)
        keepWheelFromFocusing(control);
}

bool WheelGuard::eventFilter(QObject *watched, QEvent *event)
{
    // A control can meet the wheel only once it is shown; controls built
    // after the guard lose the wheel focus here.
    if (event->type() == QEvent::Show) {
        keepWheelFromFocusing(qobject_cast<QWidget *>(watched));
        return false;
    }
    if (event->type() != QEvent::Wheel)
        return false;
    QScrollArea *scrollBox = scrollBoxOf(watched);
    return scrollBox && m_scroll(scrollBox, static_cast<QWheelEvent *>(event)->angleDelta().y());
}

bool WheelGuard::isWindowValueControl(const QWidget *control) const
{
    const bool valueControl = qobject_cast<const QComboBox *>(control)
        || qobject_cast<const QAbstractSpinBox *>(control)
        || qobject_cast<const QAbstractSlider *>(control);
    return valueControl && m_window && control->window() == m_window;
}

void WheelGuard::keepWheelFromFocusing(QWidget *control) const
{
    if (!control || !isWindowValueControl(control))
        return;
    constexpr int wheelOnly = Qt::WheelFocus & ~Qt::StrongFocus;
    if (control->focusPolicy() & wheelOnly)
        control->setFocusPolicy(Qt::FocusPolicy(control->focusPolicy() & ~wheelOnly));
}

// The scroll box of the window that holds `watched`, when it is a value
// control without focus; the page's scroll boxes carry "ScrollBox" in their name.
QScrollArea *WheelGuard::scrollBoxOf(QObject *watched) const
{
    auto *control = qobject_cast<QWidget *>(watched);
    if (!control || !isWindowValueControl(control) || control->hasFocus())
        return nullptr;
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
        if (auto *scrollBox = qobject_cast<QScrollArea *>(w))
            return scrollBox->objectName().contains(QLatin1String("ScrollBox")) ? scrollBox
                                                                                : nullptr;
    }
    return nullptr;
}
