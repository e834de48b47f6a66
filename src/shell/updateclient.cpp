#include "updateclient.h"

#include "config/updaterules.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

constexpr int kDefaultStallMs = 15000;

// Where a redirect that was not followed pointed, when the server said.
QUrl redirectTarget(QNetworkReply *reply)
{
    QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (target.isEmpty())
        target = QUrl::fromEncoded(reply->rawHeader("Location"));
    return target.isEmpty() ? QUrl() : reply->url().resolved(target);
}

// What went wrong with a finished reply, by its status and the network
// layer's error. A redirect that is still there at the end was one the
// same-origin policy refused.
UpdateClient::Failure failureOf(QNetworkReply *reply, int status)
{
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::InsecureRedirectError
        || error == QNetworkReply::TooManyRedirectsError || (status >= 300 && status < 400))
        return UpdateClient::Failure::Redirected;
    if (status >= 400)
        return UpdateClient::Failure::HttpStatus;
    if (error != QNetworkReply::NoError)
        return UpdateClient::Failure::Network;
    return UpdateClient::Failure::None;
}

} // namespace

UpdateClient::UpdateClient(const QUrl &server, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_manager(new QNetworkAccessManager(this))
    , m_stallTimer(new QTimer(this))
{
    m_manager->setCookieJar(nullptr);
    m_manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    m_stallTimer->setSingleShot(true);
    m_stallTimer->setInterval(kDefaultStallMs);
    connect(m_stallTimer, &QTimer::timeout, this, [this] { stop(Failure::TimedOut); });
}

UpdateClient::~UpdateClient()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

bool UpdateClient::hasServer() const
{
    return UpdateRules::serverAllowed(m_server);
}

void UpdateClient::setStallTimeout(int milliseconds)
{
    m_stallTimer->setInterval(milliseconds);
}

int UpdateClient::stallTimeout() const
{
    return m_stallTimer->interval();
}

void UpdateClient::get(const QString &path, qint64 maxBytes, const Done &done, const Sink &sink)
{
    if (!hasServer() || isBusy()) {
        Result refused;
        refused.failure = hasServer() ? Failure::Network : Failure::NoServer;
        QTimer::singleShot(0, this, [done, refused] { done(refused); });
        return;
    }
    QUrl url = m_server;
    url.setPath(path);
    url.setQuery(QString());
    url.setFragment(QString());
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Plindor"));

    m_done = done;
    m_sink = sink;
    m_maxBytes = maxBytes;
    m_result = Result();
    m_reply = m_manager->get(request);
    // Bytes the program has not taken yet stay with the server, not in memory.
    m_reply->setReadBufferSize(kReadBufferBytes);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateClient::onReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &UpdateClient::onDownloadProgress);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateClient::onFinished);
    m_stallTimer->start();
}

void UpdateClient::cancel()
{
    stop(Failure::Cancelled);
}

void UpdateClient::stop(Failure failure)
{
    if (!m_reply || m_result.failure != Failure::None)
        return;
    m_result.failure = failure;
    m_reply->abort();
}

void UpdateClient::onDownloadProgress(qint64 received, qint64 total)
{
    m_stallTimer->start();
    // Counted as they reach the reply, before the program takes them.
    if (received > m_maxBytes || total > m_maxBytes) {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        stop(status >= 300 ? Failure::HttpStatus : Failure::TooLarge);
        return;
    }
    emit progress(received, total);
}

void UpdateClient::onReadyRead()
{
    if (!m_reply || m_result.failure != Failure::None)
        return;
    m_stallTimer->start();
    m_result.largestBuffered = qMax(m_result.largestBuffered, m_reply->bytesAvailable());
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300) {
        // An error page is never taken as content, nor waited for.
        stop(Failure::HttpStatus);
        return;
    }
    while (m_reply && m_result.failure == Failure::None && m_reply->bytesAvailable() > 0) {
        const QByteArray chunk = m_reply->read(kReadBufferBytes);
        m_result.received += chunk.size();
        if (m_result.received > m_maxBytes) {
            stop(Failure::TooLarge);
            return;
        }
        if (m_sink) {
            if (!m_sink(chunk))
                stop(Failure::SinkFailed);
        } else {
            m_result.body.append(chunk);
        }
    }
}

void UpdateClient::onFinished()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_stallTimer->stop();
    onReadyRead();
    Result result = m_result;
    result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A refused redirect or an error status is known by then, whoever ended the transfer.
    if (result.failure == Failure::None || result.failure == Failure::HttpStatus)
        result.failure = failureOf(reply, result.httpStatus);
    if (result.failure == Failure::Redirected)
        result.redirectTarget = redirectTarget(reply);
    if (!result.ok())
        result.body.clear();
    reply->disconnect(this);
    reply->deleteLater();
    m_reply.clear();
    finish(result);
}

void UpdateClient::finish(const Result &result)
{
    const Done done = std::move(m_done);
    m_done = nullptr;
    m_sink = nullptr;
    if (done && result.failure != Failure::Cancelled)
        done(result);
}
