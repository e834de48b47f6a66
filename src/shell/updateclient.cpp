#include "updateclient.h"

#include "config/updaterules.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

constexpr int kDefaultStallMs = 15000;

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
    connect(m_stallTimer, &QTimer::timeout, this, [this] {
        if (!m_reply)
            return;
        m_result.failure = Failure::TimedOut;
        m_reply->abort();
    });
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
    m_received = 0;
    m_result = Result();
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateClient::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateClient::onFinished);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 got, qint64 total) {
        m_stallTimer->start();
        emit progress(got, total);
    });
    m_stallTimer->start();
}

void UpdateClient::cancel()
{
    if (!m_reply)
        return;
    m_result.failure = Failure::Cancelled;
    m_reply->abort();
}

UpdateClient::Result UpdateClient::getAndWait(const QString &path, qint64 maxBytes)
{
    QEventLoop loop;
    Result outcome;
    get(path, maxBytes, [&loop, &outcome](const Result &result) {
        outcome = result;
        loop.quit();
    });
    loop.exec();
    return outcome;
}

void UpdateClient::onReadyRead()
{
    if (!m_reply || m_result.failure != Failure::None)
        return;
    m_stallTimer->start();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300) {
        // An error page is never taken as content.
        m_reply->readAll();
        return;
    }
    const qint64 expected = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (expected > m_maxBytes) {
        m_result.failure = Failure::TooLarge;
        m_reply->abort();
        return;
    }
    const QByteArray chunk = m_reply->readAll();
    m_received += chunk.size();
    if (m_received > m_maxBytes) {
        m_result.failure = Failure::TooLarge;
        m_reply->abort();
        return;
    }
    if (m_sink) {
        if (!m_sink(chunk)) {
            m_result.failure = Failure::SinkFailed;
            m_reply->abort();
        }
        return;
    }
    m_result.body.append(chunk);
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
    if (result.failure == Failure::None) {
        if (result.httpStatus >= 300)
            result.failure = Failure::HttpStatus;
        else if (reply->error() != QNetworkReply::NoError)
            result.failure = Failure::Network;
    }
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
