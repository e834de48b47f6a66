#include "httpget.h"

#include <QTcpSocket>
#include <QTimer>
#if QT_CONFIG(ssl)
#include <QSslSocket>
#endif

#include <utility>

namespace {

// A chunk-size line is a few hexadecimal digits and perhaps an extension.
constexpr qsizetype kMaxChunkLine = 1024;

// "HTTP/1.1 200 OK": the status, or 0 when the line is no status line.
int statusOf(const QByteArray &line)
{
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() < 2 || !parts.first().startsWith("HTTP/1."))
        return 0;
    const QByteArray &code = parts.at(1);
    bool ok = false;
    const int status = code.toInt(&ok);
    return ok && code.size() == 3 && status >= 100 ? status : 0;
}

} // namespace

HttpGet::HttpGet(
    const QUrl &url, qint64 readBufferBytes, int stallMs, const Reader &reader, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_reader(reader)
    , m_readBufferBytes(readBufferBytes)
    , m_stallTimer(new QTimer(this))
{
    m_stallTimer->setSingleShot(true);
    m_stallTimer->setInterval(stallMs);
    connect(m_stallTimer, &QTimer::timeout, this, [this] { end(Outcome::Stalled); });
}

HttpGet::~HttpGet()
{
    abort();
}

void HttpGet::start()
{
    const bool secure = m_url.scheme() == QLatin1String("https");
#if QT_CONFIG(ssl)
    if (secure) {
        auto *socket = new QSslSocket(this);
        connect(socket, &QSslSocket::encrypted, this, &HttpGet::sendRequest);
        m_socket = socket;
    }
#endif
    if (!m_socket) {
        m_socket = new QTcpSocket(this);
        connect(m_socket, &QAbstractSocket::connected, this, &HttpGet::sendRequest);
    }
    // Bytes not taken yet stay with the server.
    m_socket->setReadBufferSize(m_readBufferBytes);
    connect(m_socket, &QAbstractSocket::connected, this, [this] { m_connected = true; });
    connect(m_socket, &QAbstractSocket::readyRead, this, &HttpGet::onReadyRead);
    connect(m_socket, &QAbstractSocket::disconnected, this, &HttpGet::onClosed);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &HttpGet::onError);
    m_stallTimer->start();
    const quint16 port = quint16(m_url.port(secure ? 443 : 80));
#if QT_CONFIG(ssl)
    if (auto *socket = qobject_cast<QSslSocket *>(m_socket)) {
        socket->connectToHostEncrypted(m_url.host(), port);
        return;
    }
#endif
    if (secure) {
        // No encryption in this build: never in plain text.
        QTimer::singleShot(0, this, [this] { end(Outcome::NoConnection); });
        return;
    }
    m_socket->connectToHost(m_url.host(), port);
}

void HttpGet::abort()
{
    if (m_ended)
        return;
    m_ended = true;
    m_stallTimer->stop();
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

void HttpGet::end(Outcome outcome)
{
    if (m_ended)
        return;
    abort();
    if (m_reader.end)
        m_reader.end(outcome);
}

void HttpGet::complete()
{
    if (flush())
        end(Outcome::Complete);
}

bool HttpGet::refuse()
{
    end(Outcome::BadAnswer);
    return false;
}

void HttpGet::sendRequest()
{
    QByteArray target = m_url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (m_url.hasQuery())
        target += '?' + m_url.query(QUrl::FullyEncoded).toLatin1();
    // Host and port as the address gives them, an IPv6 host in brackets.
    const QByteArray host = m_url
                                .toEncoded(QUrl::RemoveScheme | QUrl::RemoveUserInfo
                                    | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
                                .mid(2);
    m_socket->write("GET " + target + " HTTP/1.1\r\nHost: " + host
        + "\r\nUser-Agent: Plindor\r\nAccept: */*\r\nAccept-Encoding: identity\r\n"
          "Connection: close\r\n\r\n");
}

void HttpGet::onReadyRead()
{
    if (m_ended)
        return;
    m_largestBuffered = qMax(m_largestBuffered, m_socket->bytesAvailable());
    while (!m_ended && m_socket->bytesAvailable() > 0) {
        const QByteArray bytes = m_socket->read(m_readBufferBytes);
        if (bytes.isEmpty())
            break;
        m_anyByte = true;
        m_stallTimer->start();
        take(bytes);
    }
}

// The server closed the connection: what it sent before is still read.
void HttpGet::onClosed()
{
    if (m_ended)
        return;
    onReadyRead();
    if (m_ended)
        return;
    // A body of untold length ends with its connection.
    const bool whole = m_stage == Stage::Body && m_left < 0;
    if (!m_anyByte)
        end(m_connected ? Outcome::Unanswered : Outcome::NoConnection);
    else
        end(whole ? Outcome::Complete : Outcome::CutShort);
}

void HttpGet::onError(QAbstractSocket::SocketError error)
{
    if (error == QAbstractSocket::RemoteHostClosedError) {
        onClosed();
        return;
    }
#if QT_CONFIG(ssl)
    // A certificate that failed the check ends the handshake before the
    // request was sent.
    const auto *secure = qobject_cast<QSslSocket *>(m_socket);
    if (secure && !secure->sslHandshakeErrors().isEmpty()) {
        end(Outcome::Unverified);
        return;
    }
#endif
    end(m_anyByte ? Outcome::CutShort : Outcome::NoConnection);
}

void HttpGet::take(const QByteArray &bytes)
{
    m_pending += bytes;
    for (;;) {
        bool more = false;
        switch (m_stage) {
        case Stage::Head:
            more = takeHead();
            break;
        case Stage::Body:
            more = takeBody();
            break;
        default:
            more = takeChunks();
            break;
        }
        if (m_ended)
            return;
        if (!more)
            break;
    }
    flush();
}

bool HttpGet::takeLine(QByteArray *line)
{
    const qsizetype end = m_pending.indexOf('\n');
    if (end < 0)
        return false;
    *line = m_pending.left(end);
    if (line->endsWith('\r'))
        line->chop(1);
    m_pending.remove(0, end + 1);
    return true;
}

// The length of the head at the start of the pending bytes, blank line
// included, once it has come whole; 0 before.
qsizetype HttpGet::headLength()
{
    for (;;) {
        const qsizetype lineEnd = m_pending.indexOf('\n', m_headScan);
        if (lineEnd < 0)
            return 0;
        const qsizetype lineStart = m_headScan;
        m_headScan = lineEnd + 1;
        if (lineEnd == lineStart || (lineEnd == lineStart + 1 && m_pending.at(lineStart) == '\r'))
            return m_headScan;
    }
}

// Takes the status and header lines once the blank line after them came.
bool HttpGet::takeHead()
{
    // Whatever does not begin as an HTTP answer is given up at once, not
    // waited on until it ends or passes the head's limit.
    static constexpr QByteArrayView kStart = "HTTP/1.";
    if (!kStart.startsWith(
            QByteArrayView(m_pending).first(qMin(m_pending.size(), kStart.size())))) {
        end(Outcome::NotHttp);
        return false;
    }
    const qsizetype length = headLength();
    // Interim answers count too: a head never ends without end.
    if (m_headBytes + (length > 0 ? length : m_pending.size()) > kMaxHeadBytes)
        return refuse();
    if (length == 0)
        return false;
    m_headBytes += length;
    m_headScan = 0;
    QByteArray line;
    takeLine(&line);
    const int status = statusOf(line);
    Head head;
    head.status = status;
    bool chunked = false;
    bool lengthTold = false;
    while (takeLine(&line) && !line.isEmpty()) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            bool ok = false;
            const qint64 told = value.toLongLong(&ok);
            if (!ok || told < 0 || (lengthTold && told != head.length))
                return refuse();
            head.length = told;
            lengthTold = true;
        } else if (name == "transfer-encoding") {
            chunked = value.toLower().endsWith("chunked");
        } else if (name == "location") {
            head.location = value;
        }
    }
    if (status == 0)
        return refuse();
    if (status < 200) // an interim answer: the real one follows
        return true;
    if (chunked)
        head.length = -1;
    else if (status == 204 || status == 304)
        head.length = 0;
    if (!m_reader.head(head)) {
        abort();
        return false;
    }
    if (m_ended)
        return false;
    m_stage = chunked ? Stage::ChunkSize : Stage::Body;
    m_left = head.length;
    if (m_stage == Stage::Body && m_left == 0) {
        complete();
        return false;
    }
    return true;
}

void HttpGet::deliver(qint64 bytes)
{
    m_body.append(m_pending.constData(), bytes);
    m_pending.remove(0, bytes);
    if (m_left > 0)
        m_left -= bytes;
}

// Hands on the body bytes taken from one read at once: a server sending
// chunks of a byte each costs a call per read, not per byte.
bool HttpGet::flush()
{
    if (m_body.isEmpty())
        return !m_ended;
    const QByteArray piece = std::exchange(m_body, QByteArray());
    if (!m_reader.body(piece)) {
        abort();
        return false;
    }
    return !m_ended;
}

bool HttpGet::takeBody()
{
    if (m_pending.isEmpty())
        return false;
    deliver(m_left < 0 ? m_pending.size() : qMin<qint64>(m_left, m_pending.size()));
    if (m_left == 0) {
        complete();
        return false;
    }
    return !m_pending.isEmpty();
}

bool HttpGet::takeChunks()
{
    QByteArray line;
    switch (m_stage) {
    case Stage::ChunkSize: {
        if (!takeLine(&line))
            return m_pending.size() > kMaxChunkLine ? refuse() : false;
        const QByteArray digits = line.split(';').constFirst().trimmed(); // no extension
        bool ok = false;
        const qint64 size = digits.toLongLong(&ok, 16);
        if (!ok || size < 0 || line.size() > kMaxChunkLine)
            return refuse();
        m_left = size;
        m_stage = size == 0 ? Stage::Trailer : Stage::ChunkData;
        return true;
    }
    case Stage::ChunkData:
        if (m_pending.isEmpty())
            return false;
        deliver(qMin<qint64>(m_left, m_pending.size()));
        if (m_left == 0)
            m_stage = Stage::ChunkEnd;
        return true;
    case Stage::ChunkEnd:
        // Only the line end that closes the chunk's data.
        if (m_pending.startsWith("\r\n") || m_pending.startsWith('\n')) {
            m_pending.remove(0, m_pending.startsWith('\n') ? 1 : 2);
            m_stage = Stage::ChunkSize;
            return true;
        }
        if (m_pending.size() >= 2 || (!m_pending.isEmpty() && m_pending.front() != '\r'))
            return refuse();
        return false;
    case Stage::Trailer:
        // Header lines after the last chunk count with the head's.
        if (!takeLine(&line))
            return m_headBytes + m_pending.size() > kMaxHeadBytes ? refuse() : false;
        m_headBytes += line.size() + 1;
        if (m_headBytes > kMaxHeadBytes)
            return refuse();
        if (line.isEmpty()) {
            complete();
            return false;
        }
        return true;
    case Stage::Head:
    case Stage::Body:
        break;
    }
    return false;
}
