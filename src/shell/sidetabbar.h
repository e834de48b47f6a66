#pragma once

#include <QHash>
#include <QTabBar>

// A tab bar for tabs on the west side that keeps each caption horizontal, so
// that long page names read like a sidebar instead of being turned on their
// side. The active tab's caption is bold; its icon sits left of the caption
// in a column kept free on every tab, so captions never move.
class SideTabBar final : public QTabBar
{
    Q_OBJECT

public:
    explicit SideTabBar(QWidget *parent = nullptr);

    // Every tab is at least this wide, so that what sits below the column
    // (the exit button) fits into it.
    void setMinimumTabWidth(int width);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QFont boldFont() const;
    // Caption widths in the bold font, measured once per text: the bar asks
    // for every tab's size at each relayout.
    int captionWidth(const QString &text) const;

    int m_minimumTabWidth = 0;
    mutable QHash<QString, int> m_captionWidths;
    mutable int m_lineHeight = -1;
};
