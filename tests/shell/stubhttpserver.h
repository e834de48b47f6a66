#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A tiny HTTP/1.1 server on 127.0.0.1 for the update tests: each path
// answers with a status and a body, or never answers (a stalled server).
// Every request is counted by path.
class StubHttpServer final
{
public:
    struct Reply
    {
        int status = 200;
        QByteArray body;
        bool stall = false;
    };

    StubHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
    }
    void set(const QByteArray &path, const Reply &reply) { m_replies.insert(path, reply); }
    void set(const QByteArray &path, const QByteArray &body) { set(path, Reply { 200, body }); }
    int hits(const QByteArray &path) const { return m_hits.value(path); }
    void close() { m_server.close(); }

private:
    void serve(QTcpSocket *socket)
    {
        auto *buffer = new QByteArray;
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> words = buffer->left(buffer->indexOf("\r\n")).split(' ');
            const QByteArray path = words.value(1);
            buffer->clear();
            ++m_hits[path];
            const Reply reply = m_replies.value(path, Reply { 404, "not found" });
            if (reply.stall)
                return;
            QByteArray answer = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
            answer += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
            answer += "Connection: close\r\n\r\n" + reply.body;
            socket->write(answer);
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QHash<QByteArray, Reply> m_replies;
    QHash<QByteArray, int> m_hits;
};
