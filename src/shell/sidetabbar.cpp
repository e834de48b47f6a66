#include "sidetabbar.h"

#include <QStyleOptionTab>
#include <QStylePainter>

namespace {
constexpr int kHorizontalPadding = 12;
constexpr int kVerticalPadding = 14;
constexpr int kIconGap = 8;
} // namespace

SideTabBar::SideTabBar(QWidget *parent)
    : QTabBar(parent)
{
    setIconSize(QSize(16, 16));
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(true);
}

void SideTabBar::setMinimumTabWidth(int width)
{
    if (width == m_minimumTabWidth)
        return;
    m_minimumTabWidth = width;
    updateGeometry();
    // The bar lays its tabs out again when its tabs' sizes may have changed.
    setIconSize(iconSize());
}

QFont SideTabBar::boldFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

QSize SideTabBar::tabSizeHint(int index) const
{
    const QFontMetrics metrics(boldFont());
    const int width = qMax(m_minimumTabWidth,
        kHorizontalPadding + iconSize().width() + kIconGap
            + metrics.horizontalAdvance(tabText(index)) + kHorizontalPadding);
    const int height = qMax(metrics.height(), iconSize().height()) + kVerticalPadding;
    return QSize(width, height);
}

QSize SideTabBar::minimumTabSizeHint(int index) const
{
    return tabSizeHint(index);
}

void SideTabBar::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i))
            continue;
        QStyleOptionTab option;
        initStyleOption(&option, i);
        painter.drawControl(QStyle::CE_TabBarTabShape, option);

        const bool active = i == currentIndex();
        const QRect rect = tabRect(i).adjusted(kHorizontalPadding, 0, -kHorizontalPadding / 2, 0);
        const QRect iconRect(rect.left(), rect.center().y() - iconSize().height() / 2,
            iconSize().width(), iconSize().height());
        if (!tabIcon(i).isNull())
            tabIcon(i).paint(&painter, iconRect);

        const QRect textRect = rect.adjusted(iconSize().width() + kIconGap, 0, 0, 0);
        painter.setFont(active ? boldFont() : font());
        const QPalette::ColorRole role = active ? QPalette::WindowText : QPalette::ButtonText;
        painter.setPen(
            palette().color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled, role));
        painter.drawText(
            textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, tabText(i));
    }
}
