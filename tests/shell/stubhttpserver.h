#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <memory>

// A tiny HTTP/1.1 server on 127.0.0.1 for the update tests: each path
// answers with a status, headers and a body, all at once, a byte at a time
// (a dripping server), in chunks, without end (an endless body, or header
// lines that never end), cut short of its end, or never (a stalled server);
// or with bytes that are no HTTP at all, or none, before it closes.
// It runs on a thread of its own, as a real server would, so it goes on
// sending while the program under test is busy. Every request, every body
// byte sent and every connection still open is counted by path. Given a
// certificate and its key, it speaks HTTPS: a request counts only once it
// came through the encryption.
class StubHttpServer final
{
public:
    // PEM text of the server's certificate and of its private key.
    struct Tls
    {
        QByteArray certificate;
        QByteArray key;
    };

    // A certificate of the tests' own authority (fixtures/tls, valid from
    // 2000 to 2100): "server.pem" for 127.0.0.1, "elsewhere.pem" for
    // updates.example.org.
    static Tls testTls(const char *certificate = "server.pem")
    {
        return { fixture(certificate), fixture("server.key") };
    }

    // While it lives, the program trusts the tests' authority as it trusts
    // those of the system.
    class TrustedAuthority final
    {
    public:
        TrustedAuthority()
            : m_saved(QSslConfiguration::defaultConfiguration())
        {
            QSslConfiguration trusting = m_saved;
            trusting.addCaCertificates(QSslCertificate::fromData(fixture("authority.pem")));
            QSslConfiguration::setDefaultConfiguration(trusting);
        }
        ~TrustedAuthority() { QSslConfiguration::setDefaultConfiguration(m_saved); }
        TrustedAuthority(const TrustedAuthority &) = delete;
        TrustedAuthority &operator=(const TrustedAuthority &) = delete;

    private:
        QSslConfiguration m_saved;
    };

    struct Reply
    {
        int status = 200;
        QByteArray body;
        bool stall = false; // never answers
        QByteArray headers; // further header lines, each ending in "\r\n"
        int dripInterval = 0; // milliseconds between the body's bytes; 0: all at once
        bool endless = false; // the body repeats without end, its length untold
        bool endlessHeaders = false; // header lines without end, and never a body
        bool cutShort = false; // ends a byte short of the length told, or without its last chunk
        int chunkSize = 0; // the body in chunks of this size, its length untold; 0: whole
        // The body alone, as it is, with no status line nor header lines,
        // then the connection closes: with an empty body, closed unanswered.
        bool raw = false;
    };

    // Bytes that are no HTTP answer, sent as they are before the connection
    // closes; none: the connection closes unanswered.
    static Reply rawReply(const QByteArray &bytes = {})
    {
        Reply reply;
        reply.body = bytes;
        reply.raw = true;
        return reply;
    }

    explicit StubHttpServer(const Tls &tls = {})
        : m_tls(!tls.certificate.isEmpty())
    {
        m_context.moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            &m_context,
            [this, tls] {
                m_server = tls.certificate.isEmpty()
                    ? new QTcpServer(&m_context)
                    : new TlsListener(
                        QSslCertificate(tls.certificate), QSslKey(tls.key, QSsl::Rsa), &m_context);
                m_server->listen(QHostAddress::LocalHost, 0);
                m_port = m_server->serverPort();
                QObject::connect(m_server, &QTcpServer::newConnection, &m_context, [this] {
                    while (QTcpSocket *socket = m_server->nextPendingConnection())
                        serve(socket);
                });
            },
            Qt::BlockingQueuedConnection);
    }

    ~StubHttpServer()
    {
        QMetaObject::invokeMethod(
            &m_context,
            [this] {
                const QObjectList children = m_context.children();
                qDeleteAll(children);
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    QUrl url() const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2")
                        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
                        .arg(m_port));
    }
    void set(const QByteArray &path, const Reply &reply)
    {
        const QMutexLocker lock(&m_mutex);
        m_replies.insert(path, reply);
    }
    void set(const QByteArray &path, const QByteArray &body) { set(path, Reply { 200, body }); }
    int hits(const QByteArray &path) const
    {
        const QMutexLocker lock(&m_mutex);
        return m_hits.value(path);
    }
    // Body bytes handed to the connection for `path`, over all requests.
    qint64 sent(const QByteArray &path) const
    {
        const QMutexLocker lock(&m_mutex);
        return m_sent.value(path);
    }
    // Connections that asked for `path` and that the client has not closed.
    int open(const QByteArray &path) const
    {
        const QMutexLocker lock(&m_mutex);
        return m_open.value(path);
    }
    void close()
    {
        QMetaObject::invokeMethod(
            &m_context, [this] { m_server->close(); }, Qt::BlockingQueuedConnection);
    }

private:
    static QByteArray fixture(const char *name)
    {
        QFile file(QStringLiteral(PLINDOR_FIXTURES "/tls/") + QLatin1String(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Takes each connection through the encryption before it is served.
    class TlsListener final : public QTcpServer
    {
    public:
        TlsListener(const QSslCertificate &certificate, const QSslKey &key, QObject *parent)
            : QTcpServer(parent)
            , m_certificate(certificate)
            , m_key(key)
        { }

    protected:
        void incomingConnection(qintptr descriptor) override
        {
            auto *socket = new QSslSocket(this);
            if (!socket->setSocketDescriptor(descriptor)) {
                delete socket;
                return;
            }
            socket->setLocalCertificate(m_certificate);
            socket->setPrivateKey(m_key);
            socket->setPeerVerifyMode(QSslSocket::VerifyNone);
            addPendingConnection(socket);
            socket->startServerEncryption();
        }

    private:
        QSslCertificate m_certificate;
        QSslKey m_key;
    };

    void serve(QTcpSocket *socket)
    {
        auto *request = new QByteArray;
        auto asked = std::make_shared<QByteArray>(); // the path, once asked
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket, request, asked] {
            delete request;
            if (!asked->isEmpty()) {
                const QMutexLocker lock(&m_mutex);
                --m_open[*asked];
            }
            socket->deleteLater();
        });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request, asked] {
            request->append(socket->readAll());
            if (!asked->isEmpty() || request->indexOf("\r\n\r\n") < 0)
                return;
            const QByteArray path = request->left(request->indexOf("\r\n")).split(' ').value(1);
            request->clear();
            *asked = path;
            Reply reply;
            {
                const QMutexLocker lock(&m_mutex);
                ++m_hits[path];
                ++m_open[path];
                reply = m_replies.value(path, Reply { 404, "not found" });
            }
            if (reply.stall)
                return;
            answer(socket, path, reply);
        });
    }

    void answer(QTcpSocket *socket, const QByteArray &path, const Reply &reply)
    {
        if (reply.raw) {
            socket->write(reply.body);
            countSent(path, reply.body.size());
            socket->disconnectFromHost();
            return;
        }
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
        if (reply.endlessHeaders) {
            socket->write(head);
            QByteArray lines;
            for (int i = 0; i < 1024; ++i)
                lines += "X-Filler-" + QByteArray::number(i) + ": one more line\r\n";
            refillWithoutEnd(socket, path, lines, false);
            return;
        }
        if (reply.chunkSize > 0)
            head += "Transfer-Encoding: chunked\r\n";
        else if (!reply.endless)
            head += "Content-Length: "
                + QByteArray::number(reply.body.size() + (reply.cutShort ? 1 : 0)) + "\r\n";
        head += reply.headers + "Connection: close\r\n\r\n";
        if (reply.chunkSize > 0) {
            QByteArray chunks;
            for (qsizetype at = 0; at < reply.body.size(); at += reply.chunkSize) {
                const QByteArray chunk = reply.body.mid(at, reply.chunkSize);
                chunks += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
            }
            if (!reply.cutShort)
                chunks += "0\r\n\r\n";
            socket->write(head + chunks);
            countSent(path, reply.body.size());
            socket->disconnectFromHost();
            return;
        }
        if (reply.endless) {
            socket->write(head);
            refillWithoutEnd(socket, path, QByteArray(64 * 1024, 'x'), true);
            return;
        }
        if (reply.dripInterval <= 0) {
            socket->write(head + reply.body);
            countSent(path, reply.body.size());
            socket->disconnectFromHost();
            return;
        }
        socket->write(head);
        auto *drip = new QTimer(socket);
        auto next = std::make_shared<int>(0);
        QObject::connect(drip, &QTimer::timeout, socket, [this, socket, path, reply, drip, next] {
            if (*next >= reply.body.size()) {
                drip->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(reply.body.mid((*next)++, 1));
            countSent(path, 1);
        });
        drip->start(reply.dripInterval);
    }

    // Keeps a little of `block` queued, over and over, so that the client's
    // reading sets the pace.
    void refillWithoutEnd(
        QTcpSocket *socket, const QByteArray &path, const QByteArray &block, bool body)
    {
        const auto refill = [this, socket, path, block, body] {
            while (socket->state() == QAbstractSocket::ConnectedState
                && socket->bytesToWrite() < 4 * block.size()) {
                socket->write(block);
                if (body)
                    countSent(path, block.size());
            }
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, refill);
        refill();
    }

    void countSent(const QByteArray &path, qint64 bytes)
    {
        const QMutexLocker lock(&m_mutex);
        m_sent[path] += bytes;
    }

    QThread m_thread;
    QObject m_context; // lives on m_thread; owns the server and its connections
    QTcpServer *m_server = nullptr; // owned by m_context
    quint16 m_port = 0;
    bool m_tls = false;
    mutable QMutex m_mutex; // guards the tables below
    QHash<QByteArray, Reply> m_replies;
    QHash<QByteArray, int> m_hits;
    QHash<QByteArray, qint64> m_sent;
    QHash<QByteArray, int> m_open;
};
