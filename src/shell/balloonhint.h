#pragma once

#include <QLabel>

class QTimer;

// The help balloon of the main window: a small popup of plain text below a
// control, at most 500 pixels wide, that hides itself after five seconds.
// Its texts hold file names and words from outside files, so it never
// interprets them as rich text. While inactive (help balloons switched off in
// the menu) it shows nothing. A new text replaces the one showing and starts
// a fresh time-out.
class BalloonHint final : public QLabel
{
    Q_OBJECT

public:
    static constexpr int MaxWidth = 500;
    static constexpr int HideDelayMs = 5000;

    explicit BalloonHint(QWidget *parent = nullptr);

    bool isActive() const { return m_active; }
    // Switching it off also hides a balloon that is showing.
    void setActive(bool active);

    // Shows `text` with its top centre at `globalPoint`, kept on the screen.
    void showAt(const QPoint &globalPoint, const QString &text);
    // Shows `text` at the bottom centre of `control`.
    void showBelow(const QWidget *control, const QString &text);

    void HideBaloonHint();

    bool isHideTimerRunning() const;
    int hideTimerInterval() const;

private:
    QSize fittingSize(const QString &text) const;

    QTimer *m_hideTimer = nullptr; // owned by this balloon
    bool m_active = true;
};
