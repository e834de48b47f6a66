#pragma once

#include <QSlider>

// A horizontal bar paired with a spin edit: Min, Max (0..10 unless set),
// Position and the end of its highlighted selection, which runs from the
// bar's start to SelEnd and shows where the paired value stands.
class TrackBar final : public QSlider
{
    Q_OBJECT

public:
    explicit TrackBar(QWidget *parent = nullptr);

    int position() const { return value(); }
    void setPosition(int position) { setValue(position); }
    int selEnd() const { return m_selEnd; }
    void setSelEnd(int end);

    // Wide enough to be aimed at: a layout short of room squeezes the
    // labels' column or scrolls the page rather than the bar.
    static constexpr int kMinimumWidth = 80;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_selEnd = 0;
};
