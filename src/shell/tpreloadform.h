#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;

// The splash of the load sequence: what it is doing and how far it has come.
// Two fixed steps and one per loaded section file, so its maximum is the
// number of main pages plus 11. A load that ends within a fifth of a second
// shows no splash, which would only flicker; a longer one shows it from the
// first step after that. While it shows, it lets pending events run after a
// step (at most every few tens of milliseconds), so it repaints while the
// load blocks the event loop; it is modal to the whole program, so the main
// window takes no input meanwhile. Before it shows, no events run at all.
class TPreLoadForm final : public QWidget
{
    Q_OBJECT

public:
    // Milliseconds from any fixed point; the splash times itself by it.
    using Clock = std::function<qint64()>;

    explicit TPreLoadForm(int mainPageCount, QWidget *parent = nullptr);

    // The monotonic clock unless set otherwise; set before begin().
    void setClock(const Clock &clock) { m_clock = clock; }

    // The load starts: the splash shows once it has run for showAfter()
    // milliseconds (0: at once).
    void begin();
    void setShowAfter(int milliseconds) { m_showAfter = milliseconds; }
    int showAfter() const { return m_showAfter; }

    void setText(const QString &text);
    // Advances the progress bar by one, shows the splash when the load has
    // run long enough, and then lets pending events run when the last time
    // they ran was long enough ago.
    void step();
    // Lets pending events run, only while the splash shows.
    void letEventsRun();

    int position() const;
    int maximum() const;
    QString text() const;

private:
    QLabel *m_label1 = nullptr; // owned by the splash
    QProgressBar *m_progressBar1 = nullptr; // owned by the splash
    Clock m_clock;
    qint64 m_eventsRanAt = -1; // when events last ran; -1 before the first step
    qint64 m_begunAt = -1; // -1 before begin()
    int m_showAfter = 200;
    int m_position = 0; // the bar shows it when events run
};
