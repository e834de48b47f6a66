#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// One GET at a time against the update server, without blocking the window:
// same-origin redirects only, no cookies, a size limit per request and a
// time-out when no byte arrives for a while. The reply holds at most
// kReadBufferBytes that have not been taken yet, so the network layer stops
// reading from the server while the program is busy, and the size limit
// counts bytes as they arrive: memory stays flat whatever the server sends.
// The body is collected, or handed chunk by chunk to a sink (the installer
// goes straight to its file).
class UpdateClient final : public QObject
{
    Q_OBJECT

public:
    // The most a reply holds before the program takes it.
    static constexpr qint64 kReadBufferBytes = 64 * 1024;

    enum class Failure {
        None,
        NoServer, // no address, or one the program may not ask
        HttpStatus, // the server answered with an error status
        Redirected, // the server sent the request to another address, which is not followed
        Network, // no connection, refused, broken off
        TimedOut,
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
        qint64 received = 0; // body bytes taken from the reply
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
    bool isBusy() const { return !m_reply.isNull(); }

    // Milliseconds without progress before a transfer is given up.
    void setStallTimeout(int milliseconds);
    int stallTimeout() const;

    // Starts a GET of `path` on the server; `done` runs once, later, on this
    // thread. A call while another transfer runs fails at once. More than
    // `maxBytes` of body ends the transfer as TooLarge.
    void get(const QString &path, qint64 maxBytes, const Done &done, const Sink &sink = {});

    // Stops the running transfer; its `done` is not called.
    void cancel();

signals:
    // Bytes received so far and the expected total (-1 when unknown).
    void progress(qint64 received, qint64 total);

private:
    void onReadyRead();
    void onDownloadProgress(qint64 received, qint64 total);
    void onFinished();
    void stop(Failure failure);
    void finish(const Result &result);

    QUrl m_server;
    QNetworkAccessManager *m_manager = nullptr; // owned by this
    QTimer *m_stallTimer = nullptr; // owned by this
    QPointer<QNetworkReply> m_reply; // owned by m_manager
    Done m_done;
    Sink m_sink;
    qint64 m_maxBytes = 0;
    Result m_result;
};
