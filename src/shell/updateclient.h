#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class HttpGet;
class QTimer;

// One GET at a time against the update server, without blocking the window:
// over https only to a server whose certificate passes the check, redirects
// within the server only (a circle of them is refused), no
// cookies, a size limit and a time limit per request, and a time-out when no
// byte arrives for a while. The connection holds at most kReadBufferBytes
// that have not been taken yet, so the program stops reading from the
// server while it is busy, and the size limit counts bytes as they arrive:
// memory stays flat whatever the server sends. A request given up for any
// reason closes its connection at once. The body is collected, or handed
// chunk by chunk to a sink (the installer goes straight to its file).
class UpdateClient final : public QObject
{
    Q_OBJECT

public:
    // The most a reply holds before the program takes it.
    static constexpr qint64 kReadBufferBytes = 64 * 1024;
    // Redirects within the server followed for one request.
    static constexpr int kMaxRedirects = 10;

    enum class Failure {
        None,
        NoServer, // no address, or one the program may not ask
        HttpStatus, // the server answered with an error status
        Redirected, // the server sent the request to another address, which is not followed
        NoRedirectAddress, // a 304, or a 3xx status without an address (a host) to follow
        RedirectLoop, // the server's redirects went round in a circle
        TooManyRedirects, // more than kMaxRedirects redirects, each to another address
        Network, // no connection could be made
        Unanswered, // the server took the connection, then closed it without a byte
        Unverified, // the server's certificate did not pass the check: nothing was asked
        CutShort, // the connection ended before the answer did
        NotHttp, // the server sent something that is no HTTP answer
        BadAnswer, // an HTTP answer the program cannot read, or header lines without end
        TimedOut, // no byte for the stall time
        TooSlow, // the request's time limit passed
        TooLarge,
        SinkFailed, // the sink refused a chunk (the file could not be written)
        Cancelled
    };

    struct Result
    {
        Failure failure = Failure::None;
        int httpStatus = 0;
        QByteArray body; // empty when a sink took the bytes
        QUrl redirectTarget; // where a refused redirect pointed, when the server said
        qint64 received = 0; // body bytes taken from the connection
        qint64 largestBuffered = 0; // the most the reply held at once before it was taken

        bool ok() const { return failure == Failure::None; }
    };

    // Returns false to stop the transfer.
    using Sink = std::function<bool(const QByteArray &chunk)>;
    using Done = std::function<void(const Result &result)>;

    explicit UpdateClient(const QUrl &server, QObject *parent = nullptr);
    ~UpdateClient() override;

    QUrl server() const { return m_server; }
    bool hasServer() const;
    bool isBusy() const { return !m_request.isNull(); }

    // Milliseconds without progress before a transfer is given up.
    void setStallTimeout(int milliseconds);
    int stallTimeout() const;

    // Starts a GET of `path` on the server; `done` runs once, later, on this
    // thread. A call while another transfer runs fails at once. More than
    // `maxBytes` of body ends the transfer as TooLarge, and a transfer not
    // done within `timeLimitMs` (redirects included) as TooSlow.
    void get(const QString &path, qint64 maxBytes, int timeLimitMs, const Done &done,
        const Sink &sink = {});

    // Stops the running transfer and closes its connection; its `done` is
    // not called.
    void cancel();

signals:
    // Bytes received so far and the expected total (-1 when unknown).
    void progress(qint64 received, qint64 total);

private:
    void request(const QUrl &url);
    bool headArrived(const QUrl &url, int status, const QByteArray &location, qint64 length);
    bool bodyArrived(const QByteArray &chunk);
    // Ends the running transfer: its connection closes at once, and `done`
    // hears of it unless it was cancelled.
    void finish(Failure failure);

    QUrl m_server;
    int m_stallMs = 0;
    QTimer *m_timeLimit = nullptr; // owned by this; runs while a transfer does
    QPointer<HttpGet> m_request; // owned by this
    QList<QUrl> m_visited; // by the running transfer's redirects
    Done m_done;
    Sink m_sink;
    qint64 m_maxBytes = 0;
    qint64 m_total = -1;
    Result m_result;
};
