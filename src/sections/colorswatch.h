#pragma once

#include "config/textprimitives.h"

#include <QFrame>

// The small filled square beside a colour edit. Its Hint (ControlProps)
// remembers the edit's last corrected text, and its Tag is the one its edit
// carries, by which the edit finds it among its siblings. Beside an edit that
// shows no value (greyed) it shows no colour either: only its frame, with the
// window's background inside, until a colour is given again.
class ColorSwatch final : public QFrame
{
    Q_OBJECT

public:
    // What a swatch shows for a text that names no colour: null, a
    // reference, or a colour text that cannot be read.
    static constexpr TColor kBlankColor = 0xFFFFFF;

    explicit ColorSwatch(QWidget *parent = nullptr);

    TColor brushColor() const { return m_color; }
    void setBrushColor(TColor color);
    // Shows no colour; brushColor() then gives kBlankColor, where a colour
    // picker opened on it would start.
    void clearColor();
    // Shows kBlankColor for a value that names no colour (null, a
    // reference): while the swatch is greyed it shows no colour at all.
    void showBlank();
    bool showsColor() const { return m_showsColor && (isEnabled() || !m_blank); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    TColor m_color = kBlankColor;
    bool m_showsColor = true;
    bool m_blank = false; // kBlankColor stands for a value that names no colour
};
