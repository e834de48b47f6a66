/*
 * Sizes and paints the tabs of a west-side tab bar so that each caption lies horizontal.
 * tabSizeHint makes each tab as wide as its padded icon column plus its bold caption, and never
 * narrower than the set minimum. paintEvent lets the style draw only the tab shape, then paints
 * the icon and caption itself. Bold caption widths and the line height are cached, and changeEvent
 * drops both caches when the font or style changes.
 */
#include "sidetabbar.h"

#include <QEvent>
#include <QFontMetrics>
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

int SideTabBar::captionWidth(const QString &text) const
{
    const auto known = m_captionWidths.constFind(text);
    if (known != m_captionWidths.constEnd())
        return *known;
    const int width = QFontMetrics(boldFont()).horizontalAdvance(text);
    m_captionWidths.insert(text, width);
    return width;
}

QSize SideTabBar::tabSizeHint(int index) const
{
    if (m_lineHeight < 0)
        m_lineHeight = QFontMetrics(boldFont()).height();
    // Every tab is measured in the bold font, even an inactive one, so a tab keeps its width when
    // it becomes active. Example: a caption 100 pixels wide in bold gives 12 + 16 + 8 + 100 + 12 =
    // 148, unless the minimum width is larger.
    const int width = qMax(m_minimumTabWidth,
        kHorizontalPadding + iconSize().width() + kIconGap + captionWidth(tabText(index))
            + kHorizontalPadding);
    const int height = qMax(m_lineHeight, iconSize().height()) + kVerticalPadding;
    return QSize(width, height);
}

void SideTabBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_captionWidths.clear();
        m_lineHeight = -1;
    }
    QTabBar::changeEvent(event);
}

// Same as the full hint, so the bar has no smaller size to squeeze a tab's caption into.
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
        // The icon column starts at the left padding on every tab, so captions line up whether or
        // not a tab has an icon. The right padding is halved to leave the caption more room.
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
