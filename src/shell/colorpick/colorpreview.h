#pragma once

#include "config/textprimitives.h"

#include <QFrame>

// A framed patch filled with one colour: the picker's "new" and "current"
// colours. The new colour's patch holds the picker's working colour, so it
// reports every change of it.
class ColorPreview final : public QFrame
{
    Q_OBJECT

public:
    explicit ColorPreview(QWidget *parent = nullptr);

    TColor color() const { return m_color; }
    // Emits colorChanged() when the colour differs from the one shown.
    void setColor(TColor color);

    QSize sizeHint() const override;

signals:
    void colorChanged(TColor color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TColor m_color = 0;
};
