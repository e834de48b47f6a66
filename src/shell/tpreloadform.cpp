#include "tpreloadform.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include <chrono>

static qint64 steadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

TPreLoadForm::TPreLoadForm(int mainPageCount, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_clock(steadyMilliseconds)
{
    // While it shows, the windows behind it take no input: a click or a key
    // there would be lost when the load fills the pages it lands on.
    setWindowModality(Qt::ApplicationModal);
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    m_label1 = new QLabel(frame);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setTextFormat(Qt::PlainText);
    m_progressBar1 = new QProgressBar(frame);
    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar1->setTextVisible(false);
    m_progressBar1->setRange(0, mainPageCount + 11);
    m_progressBar1->setValue(0);

    auto *icon = new QLabel(frame);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/plindor.png")).pixmap(36, 36));

    auto *texts = new QVBoxLayout;
    texts->addWidget(m_label1);
    texts->addWidget(m_progressBar1);
    auto *inner = new QHBoxLayout(frame);
    inner->setContentsMargins(12, 10, 12, 12);
    inner->setSpacing(12);
    inner->addWidget(icon);
    inner->addLayout(texts, 1);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    setFixedSize(400, 66);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TPreLoadForm::setText(const QString &text)
{
    m_label1->setText(text);
}

void TPreLoadForm::begin()
{
    m_begunAt = m_clock();
    if (m_showAfter <= 0)
        show();
}

void TPreLoadForm::step()
{
    m_position = qMin(m_position + 1, m_progressBar1->maximum());
    // Repainting after every small file costs more than loading it: the bar
    // moves (a progress bar repaints at once) and events run on the first
    // step and then at most every few tens of milliseconds, which the eye
    // cannot tell apart.
    constexpr qint64 kRepaintInterval = 40;
    const qint64 now = m_clock();
    if (!isVisible()) {
        if (m_begunAt < 0 || now - m_begunAt < m_showAfter)
            return;
        show();
    } else if (m_eventsRanAt >= 0 && now - m_eventsRanAt < kRepaintInterval) {
        return;
    }
    m_progressBar1->setValue(m_position);
    QCoreApplication::processEvents();
    m_eventsRanAt = m_clock();
}

void TPreLoadForm::letEventsRun()
{
    if (isVisible())
        QCoreApplication::processEvents();
}

int TPreLoadForm::position() const
{
    return m_position;
}

int TPreLoadForm::maximum() const
{
    return m_progressBar1->maximum();
}

QString TPreLoadForm::text() const
{
    return m_label1->text();
}
