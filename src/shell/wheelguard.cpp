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
{ }

bool WheelGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    QScrollArea *scrollBox = scrollBoxOf(watched);
    return scrollBox && m_scroll(scrollBox, static_cast<QWheelEvent *>(event)->angleDelta().y());
}

// The scroll box of the window that holds `watched`, when it is a value
// control without focus; the page's scroll boxes carry "ScrollBox" in their name.
QScrollArea *WheelGuard::scrollBoxOf(QObject *watched) const
{
    auto *control = qobject_cast<QWidget *>(watched);
    const bool valueControl = qobject_cast<QComboBox *>(control)
        || qobject_cast<QAbstractSpinBox *>(control) || qobject_cast<QAbstractSlider *>(control);
    if (!valueControl || control->hasFocus() || !m_window || control->window() != m_window)
        return nullptr;
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
        if (auto *scrollBox = qobject_cast<QScrollArea *>(w))
            return scrollBox->objectName().contains(QLatin1String("ScrollBox")) ? scrollBox
                                                                                : nullptr;
    }
    return nullptr;
}
