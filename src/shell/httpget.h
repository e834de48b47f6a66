#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class QTimer;

// One HTTP/1.1 GET on a connection of its own, on this thread and without
// blocking it. The answer's head (status and header lines) may take no more
// than kMaxHeadBytes; the body follows as it arrives, by its length, in
// chunks, or up to the end of the connection. The connection holds at most
// `readBufferBytes` that the reader has not taken, so a busy reader slows the
// server down instead of filling memory. No byte for `stallMs` ends the
// transfer. abort() closes the connection at once, whatever the server is
// sending, and nothing more is reported.
class HttpGet final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kMaxHeadBytes = 64 * 1024;

    enum class Outcome {
        Complete, // the whole body arrived
        NoConnection, // no connection could be made
        Unanswered, // the server took the connection, then closed it without a byte
        CutShort, // the connection ended before the answer did
        NotHttp, // what the server sent does not begin as an HTTP answer
        BadAnswer, // an HTTP answer the program cannot read: a bad head, or one without end
        Stalled, // no byte for the stall time
        Unverified, // the server's certificate did not pass the check: nothing was asked
    };

    struct Head
    {
        int status = 0;
        QByteArray location; // the Location header, as sent
        qint64 length = -1; // the body's announced length; -1 when untold
    };

    // The reader's part. `head` and `body` return false to stop the transfer
    // (which then ends without `end`); `end` is called once otherwise.
    struct Reader
    {
        std::function<bool(const Head &head)> head;
        std::function<bool(const QByteArray &chunk)> body;
        std::function<void(Outcome outcome)> end;
    };

    HttpGet(const QUrl &url, qint64 readBufferBytes, int stallMs, const Reader &reader,
        QObject *parent = nullptr);
    ~HttpGet() override;

    void start();
    void abort();
    bool isRunning() const { return !m_ended; }
    // The most the connection held at once before the reader took it.
    qint64 largestBuffered() const { return m_largestBuffered; }

private:
    enum class Stage { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer };

    void sendRequest();
    void onReadyRead();
    void onClosed();
    void onError(QAbstractSocket::SocketError error);
    void take(const QByteArray &bytes);
    qsizetype headLength();
    bool takeHead();
    bool takeBody();
    bool takeChunks();
    void deliver(qint64 bytes);
    bool flush();
    // Hands on what is left of the body, then ends the transfer as whole.
    void complete();
    bool takeLine(QByteArray *line);
    void end(Outcome outcome);
    // Ends the transfer as no answer this program takes; false.
    bool refuse();

    QUrl m_url;
    Reader m_reader;
    qint64 m_readBufferBytes = 0;
    QPointer<QAbstractSocket> m_socket; // owned by this
    QTimer *m_stallTimer = nullptr; // owned by this
    bool m_ended = false;
    bool m_connected = false;
    bool m_anyByte = false;
    Stage m_stage = Stage::Head;
    QByteArray m_pending; // received, not yet taken
    QByteArray m_body; // body bytes taken, not yet handed on
    qsizetype m_headScan = 0; // where the search for the head's end goes on
    qint64 m_headBytes = 0; // of the heads taken so far
    qint64 m_left = -1; // body or chunk bytes still to come; -1: up to the end of the connection
    qint64 m_largestBuffered = 0;
};
