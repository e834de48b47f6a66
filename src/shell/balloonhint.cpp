/*
 * Shows a tooltip-style label that never takes the focus and hides itself through a single-shot
 * timer. showAt sizes the label to its text through fittingSize, places its top centre at the
 * point, keeps it within the screen's available area and restarts the timer. showBelow feeds
 * showAt a control's bottom centre, and switching the balloon off hides it at once.
 */
#include "balloonhint.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

BalloonHint::BalloonHint(QWidget *parent)
    : QLabel(parent, Qt::ToolTip | Qt::FramelessWindowHint)
    , m_hideTimer(new QTimer(this))
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setMaximumWidth(MaxWidth);
    setMargin(6);
    setFrameShape(QFrame::Box);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_ShowWithoutActivating);

    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(HideDelayMs);
    connect(m_hideTimer, &QTimer::timeout, this, &BalloonHint::HideBaloonHint);
}

void BalloonHint::setActive(bool active)
{
    m_active = active;
    if (!active)
        HideBaloonHint();
}

void BalloonHint::showAt(const QPoint &globalPoint, const QString &text)
{
    if (!m_active)
        return;
    // The files write line breaks as CR LF; a lone CR would show as a glyph.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setText(shown);
    resize(fittingSize(shown));

    QPoint topLeft(globalPoint.x() - width() / 2, globalPoint.y());
    // With no screen under the point, the position is left unclamped.
    if (const QScreen *screen = QGuiApplication::screenAt(globalPoint)) {
        const QRect area = screen->availableGeometry();
        // qMax keeps the upper bound from falling below the area's edge when the balloon is wider
        // or taller than the area, and qBound then pins the balloon to that edge.
        topLeft.setX(qBound(area.left(), topLeft.x(), qMax(area.left(), area.right() - width())));
        topLeft.setY(qBound(area.top(), topLeft.y(), qMax(area.top(), area.bottom() - height())));
    }
    move(topLeft);
    show();
    m_hideTimer->start();
}

// As wide as the longest line needs, up to MaxWidth; longer lines wrap.
QSize BalloonHint::fittingSize(const QString &text) const
{
    const QMargins margins = contentsMargins();
    const int chrome = margins.left() + margins.right() + 2 * margin();
    const QRect bounds(0, 0, MaxWidth - chrome, QWIDGETSIZE_MAX);
    const int textWidth
        = fontMetrics().boundingRect(bounds, Qt::TextWordWrap | Qt::TextExpandTabs, text).width();
    // For example, text 100 pixels wide with 14 pixels of frame and margins gives a width of 114;
    // longer text is capped at 500 and wraps.
    const int width = qMin(textWidth + chrome, MaxWidth);
    return QSize(width, heightForWidth(width));
}

void BalloonHint::showBelow(const QWidget *control, const QString &text)
{
    if (!control)
        return;
    showAt(control->mapToGlobal(QPoint(control->width() / 2, control->height())), text);
}

void BalloonHint::HideBaloonHint()
{
    m_hideTimer->stop();
    hide();
}

bool BalloonHint::isHideTimerRunning() const
{
    return m_hideTimer->isActive();
}

int BalloonHint::hideTimerInterval() const
{
    return m_hideTimer->interval();
}
