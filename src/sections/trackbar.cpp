/*
 * Paints a QSlider as groove and tick marks first, then a highlight band from the minimum to the
 * clamped SelEnd, then the handle on top. setSelEnd repaints only when the end changes.
 */
#include "trackbar.h"

#include <QStyleOptionSlider>
#include <QStylePainter>

TrackBar::TrackBar(QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
    // Key presses and page clicks both move the bar by one.
    setRange(0, 10);
    setSingleStep(1);
    setPageStep(1);
}

QSize TrackBar::minimumSizeHint() const
{
    const QSize hint = QSlider::minimumSizeHint();
    return QSize(qMax(hint.width(), kMinimumWidth), hint.height());
}

void TrackBar::setSelEnd(int end)
{
    if (end == m_selEnd)
        return;
    m_selEnd = end;
    update();
}

void TrackBar::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionSlider opt;
    initStyleOption(&opt);

    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderTickmarks;
    painter.drawComplexControl(QStyle::CC_Slider, opt);

    // The selection: a band over the groove from the start to SelEnd.
    const QRect groove
        = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QRect handle
        = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    // Span is how far the handle centre can travel. For example, a groove 200 wide, a handle 20
    // wide, a range of 0..10 and a SelEnd of 5 give a span of 180, so the band ends 90 pixels past
    // the handle centre at the minimum.
    const int span = groove.width() - handle.width();
    const int end = qBound(minimum(), m_selEnd, maximum());
    // No band is drawn when there is no room or when the end sits at the minimum.
    if (span > 0 && end > minimum()) {
        const int left = groove.left() + handle.width() / 2;
        const int x = left
            + QStyle::sliderPositionFromValue(minimum(), maximum(), end, span, opt.upsideDown);
        const QRect band(QPoint(left, groove.center().y() - 2), QPoint(x, groove.center().y() + 1));
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(
            isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Highlight));
        painter.drawRoundedRect(band, 1.5, 1.5);
    }

    opt.subControls = QStyle::SC_SliderHandle;
    painter.drawComplexControl(QStyle::CC_Slider, opt);
}
