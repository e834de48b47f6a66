#pragma once

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

// The splash of the load sequence: what it is doing and how far it has come.
// Two fixed steps and one per loaded section file, so its maximum is the
// number of main pages plus 11. It lets pending events run after a step (the
// first, then at most every few tens of milliseconds), so it repaints while
// the load blocks the event loop; it is modal to the
// whole program, so the main window takes no input meanwhile.
class TPreLoadForm final : public QWidget
{
    Q_OBJECT

public:
    explicit TPreLoadForm(int mainPageCount, QWidget *parent = nullptr);

    void setText(const QString &text);
    // Advances the progress bar by one and lets pending events run when the
    // last time they ran was long enough ago.
    void step();

    int position() const;
    int maximum() const;
    QString text() const;

private:
    QLabel *m_label1 = nullptr; // owned by the splash
    QProgressBar *m_progressBar1 = nullptr; // owned by the splash
    QElapsedTimer m_sinceEvents; // since events last ran; invalid before the first step
    int m_position = 0; // the bar shows it when events run
};
