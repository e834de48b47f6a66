/*
 * Runs one HttpGet at a time and reports a single Result for it through a callback. get builds the
 * URL from the server and a path, then starts an overall time limit and the request. headArrived
 * follows redirects that stay on the same origin, up to kMaxRedirects, without revisiting any URL,
 * and stops on error statuses and oversized lengths. bodyArrived counts the bytes, enforces the
 * byte limit, and hands each chunk to the sink or buffers it. finish is the single end: it aborts
 * the request, stops the timer and calls done once, but never for Cancelled.
 */
#include "updateclient.h"

#include "httpget.h"

#include "config/updaterules.h"

#include <QTimer>

namespace {

constexpr int kDefaultStallMs = 15000;

int portOf(const QUrl &url)
{
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
}

// The same scheme, host and port: a redirect that stays on the server.
bool sameOrigin(const QUrl &a, const QUrl &b)
{
    // Host names compare without regard to case; the scheme must match exactly.
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && portOf(a) == portOf(b);
}

UpdateClient::Failure failureOf(HttpGet::Outcome outcome)
{
    switch (outcome) {
    case HttpGet::Outcome::Complete:
        return UpdateClient::Failure::None;
    case HttpGet::Outcome::NoConnection:
        return UpdateClient::Failure::Network;
    case HttpGet::Outcome::Unanswered:
        return UpdateClient::Failure::Unanswered;
    case HttpGet::Outcome::CutShort:
        return UpdateClient::Failure::CutShort;
    case HttpGet::Outcome::NotHttp:
        return UpdateClient::Failure::NotHttp;
    case HttpGet::Outcome::BadAnswer:
        return UpdateClient::Failure::BadAnswer;
    case HttpGet::Outcome::Stalled:
        return UpdateClient::Failure::TimedOut;
    case HttpGet::Outcome::Unverified:
        return UpdateClient::Failure::Unverified;
    }
    // Reached for no listed outcome; it falls back to Network.
    return UpdateClient::Failure::Network;
}

} // namespace

UpdateClient::UpdateClient(const QUrl &server, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_stallMs(kDefaultStallMs)
    , m_timeLimit(new QTimer(this))
{
    m_timeLimit->setSingleShot(true);
    // The limit covers the whole get, redirects included, and ends it with TooSlow.
    connect(m_timeLimit, &QTimer::timeout, this, [this] { finish(Failure::TooSlow); });
}

// The running request, a child, closes its connection as it goes.
UpdateClient::~UpdateClient() = default;

bool UpdateClient::hasServer() const
{
    return UpdateRules::serverAllowed(m_server);
}

void UpdateClient::setStallTimeout(int milliseconds)
{
    m_stallMs = milliseconds;
}

int UpdateClient::stallTimeout() const
{
    return m_stallMs;
}

void UpdateClient::get(
    const QString &path, qint64 maxBytes, int timeLimitMs, const Done &done, const Sink &sink)
{
    if (!hasServer() || isBusy()) {
        Result refused;
        // Busy with a server gives Network; otherwise NoServer.
        refused.failure = hasServer() ? Failure::Network : Failure::NoServer;
        // A refusal is answered on a later turn of the event loop, never inside get itself, just
        // like a real answer.
        QTimer::singleShot(0, this, [done, refused] { done(refused); });
        return;
    }
    QUrl url = m_server;
    // Only the path comes from the caller. Any query or fragment on the server URL is dropped.
    url.setPath(path);
    url.setQuery(QString());
    url.setFragment(QString());
    m_done = done;
    m_sink = sink;
    m_maxBytes = maxBytes;
    m_total = -1;
    m_result = Result();
    // The first URL counts as visited, so a redirect back to it is a loop.
    m_visited = { url };
    m_timeLimit->start(timeLimitMs);
    request(url);
}

void UpdateClient::request(const QUrl &url)
{
    // On a redirect, this runs inside the old request's head callback, so the old request is
    // aborted and deleted later rather than at once. Its buffer peak is carried over.
    if (m_request) {
        m_result.largestBuffered = qMax(m_result.largestBuffered, m_request->largestBuffered());
        m_request->abort();
        m_request->deleteLater();
    }
    HttpGet::Reader reader;
    reader.head = [this, url](const HttpGet::Head &head) {
        return headArrived(url, head.status, head.location, head.length);
    };
    reader.body = [this](const QByteArray &chunk) { return bodyArrived(chunk); };
    reader.end = [this](HttpGet::Outcome outcome) { finish(failureOf(outcome)); };
    m_request = new HttpGet(url, kReadBufferBytes, m_stallMs, reader, this);
    m_request->start();
}

bool UpdateClient::headArrived(
    const QUrl &url, int status, const QByteArray &location, qint64 length)
{
    m_result.httpStatus = status;
    // Returning false stops the body of the redirect from being read.
    if (status >= 300 && status < 400) {
        // A 304 is no redirect, whatever it carries: this program asks
        // nothing that could be "not modified".
        const QUrl target = location.isEmpty() || status == 304
            ? QUrl()
            : url.resolved(QUrl::fromEncoded(location));
        if (!target.isValid() || target.host().isEmpty()) {
            // No address to go to: none at all, or one without a host
            // ("//", "http://").
            finish(Failure::NoRedirectAddress);
        } else if (!sameOrigin(target, m_server)) {
            m_result.redirectTarget = target;
            finish(Failure::Redirected);
        } else if (m_visited.contains(target)) {
            finish(Failure::RedirectLoop);
        } else if (m_visited.size() > kMaxRedirects) {
            finish(Failure::TooManyRedirects);
        } else {
            m_visited.append(target);
            request(target);
        }
        return false;
    }
    if (status >= 400) {
        // An error page is never taken as content, nor waited for.
        finish(Failure::HttpStatus);
        return false;
    }
    // A declared length over the limit is refused before any body arrives.
    if (length > m_maxBytes) {
        finish(Failure::TooLarge);
        return false;
    }
    m_total = length;
    emit progress(0, m_total);
    return true;
}

bool UpdateClient::bodyArrived(const QByteArray &chunk)
{
    m_result.received += chunk.size();
    // Counted again on the body itself, since the declared length can be missing or wrong.
    if (m_result.received > m_maxBytes) {
        finish(Failure::TooLarge);
        return false;
    }
    if (m_sink) {
        if (!m_sink(chunk)) {
            finish(Failure::SinkFailed);
            return false;
        }
    } else {
        m_result.body.append(chunk);
    }
    emit progress(m_result.received, m_total);
    return true;
}

void UpdateClient::cancel()
{
    finish(Failure::Cancelled);
}

void UpdateClient::finish(Failure failure)
{
    // No request means it has already finished, so a late cancel or timeout does nothing.
    if (!m_request)
        return;
    // The connection closes now, whatever the server is still sending.
    m_result.largestBuffered = qMax(m_result.largestBuffered, m_request->largestBuffered());
    m_request->abort();
    m_request->deleteLater();
    m_request.clear();
    m_timeLimit->stop();
    Result result = m_result;
    result.failure = failure;
    // A failed result never carries partial content.
    if (!result.ok())
        result.body.clear();
    // The callbacks are taken out before done runs, so a done that calls get again keeps the
    // callbacks it installs.
    const Done done = std::move(m_done);
    m_done = nullptr;
    m_sink = nullptr;
    if (done && failure != Failure::Cancelled)
        done(result);
}
