/*
 * Runs the update window and the installer launch. A start-up check fetches the published version
 * quietly under a single-shot deadline and emits updateFound when it differs from the program's
 * own. The Check button fetches the version and then the change log. The Download button fetches
 * the published checksum, then reuses or downloads the installer while hashing it with SHA-256,
 * keeps the checksum beside it and asks to install. Every transfer goes through the one
 * UpdateClient, which answers each get through a callback; setBusy keeps the buttons in step with
 * it. A transfer cancelled through stopTransfer never calls back.
 */
#include "tupdateform.h"

#include "dialogframe.h"
#include "shellprompts.h"
#include "updateclient.h"

#include "config/inifile.h"
#include "config/pathcase.h"
#include "config/sectionfile.h"
#include "config/updaterules.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString kUpdate = QStringLiteral("Update");

// With no language file (m_lang stays null until FormCreate), every text is an empty string rather
// than a null dereference.
QString langText(const IniFile *lang, const char *section, const char *key)
{
    return lang ? lang->readString(QLatin1String(section), QLatin1String(key)) : QString();
}

QString applicationTitle()
{
    const QString title = QGuiApplication::applicationDisplayName();
    // Fallback title for messages when the application sets no display name.
    return title.isEmpty() ? QStringLiteral("Plindor") : title;
}

// The last part of a server path: what a message calls the file.
QString fileNameOf(const QString &path)
{
    // lastIndexOf gives -1 when there is no slash, so the whole path is returned; "/a/version.txt"
    // gives "version.txt".
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Clearing writes only HasUpdate "0": a FileName written earlier stays in [Update] untouched.
void remember(IniFile &settings, bool pending, const QString &fileName = QString())
{
    settings.writeString(
        kUpdate, QStringLiteral("HasUpdate"), pending ? QStringLiteral("1") : QStringLiteral("0"));
    if (pending)
        settings.writeString(kUpdate, QStringLiteral("FileName"), fileName);
}

} // namespace

TUpdateForm::TUpdateForm(const Setup &setup, QWidget *parent)
    : QDialog(parent, DialogFrame::kFixedSize)
    , m_setup(setup)
    , m_client(new UpdateClient(setup.server, this))
    , m_checkDeadline(new QTimer(this))
{
    // Single-shot, so each CheckVersion gets one timeout, which connectSignals wires to
    // stopTransfer.
    m_checkDeadline->setSingleShot(true);
    m_checkDeadline->setInterval(kCheckDeadlineMs);
    setObjectName(QStringLiteral("UpdateForm"));
    setModal(true);
    // The widgets must exist before connectSignals connects to them; the QPointers are null until
    // then.
    createControls();
    connectSignals();
    // A Russian caption until FormCreate replaces every text with the language file's.
    setWindowTitle(QStringLiteral("Обновление программы"));
}

TUpdateForm::~TUpdateForm() = default;

void TUpdateForm::createControls()
{
    // Returns the widget it was given, so creating, naming and assigning a control fit in one
    // expression.
    auto named = [this](auto *widget, const char *name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    m_label1 = named(new QLabel(QStringLiteral("Ваша версия:"), this), "Label1");
    m_label3 = named(new QLabel(m_setup.selfVersion, this), "Label3");
    m_label2 = named(new QLabel(QStringLiteral("Актуальная версия:"), this), "Label2");
    m_label4 = named(new QLabel(this), "Label4");
    // Plain text, so a version string from the setup or from the server is never read as rich
    // text.
    m_label3->setTextFormat(Qt::PlainText);
    m_label4->setTextFormat(Qt::PlainText);
    m_button1 = named(new QPushButton(QStringLiteral("Проверить"), this), "Button1");
    m_button2 = named(new QPushButton(QStringLiteral("Скачать"), this), "Button2");
    // Stays disabled until a check finds another version and sets m_canDownload.
    m_button2->setEnabled(false);
    m_memo1 = named(new QPlainTextEdit(this), "Memo1");
    m_memo1->setReadOnly(true);
    m_memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_progressBar1 = named(new QProgressBar(this), "ProgressBar1");
    m_progressBar1->setRange(0, 100);
    m_progressBar1->setValue(0);
    m_progressBar1->setTextVisible(false);
    m_btExit = named(new QPushButton(QStringLiteral("Выход"), this), "BtExit");
    // With auto-default off on every button, pressing Enter triggers none of them.
    m_btExit->setAutoDefault(false);
    m_button1->setAutoDefault(false);
    m_button2->setAutoDefault(false);

    auto *versions = new QGridLayout;
    versions->addWidget(m_label1, 0, 0);
    versions->addWidget(m_label3, 0, 1);
    versions->addWidget(m_button1, 0, 2);
    versions->addWidget(m_label2, 1, 0);
    versions->addWidget(m_label4, 1, 1);
    versions->addWidget(m_button2, 1, 2);
    versions->setColumnStretch(1, 1);
    auto *foot = new QHBoxLayout;
    foot->addWidget(m_progressBar1, 1);
    foot->addWidget(m_btExit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(versions);
    layout->addWidget(m_memo1, 1);
    layout->addLayout(foot);
    setFixedSize(520, 360);
}

void TUpdateForm::connectSignals()
{
    connect(m_button1, &QPushButton::clicked, this, &TUpdateForm::Button1Click);
    connect(m_button2, &QPushButton::clicked, this, &TUpdateForm::Button2Click);
    connect(m_btExit, &QPushButton::clicked, this, &TUpdateForm::BtExitClick);
    // Every transfer, the checks included, drives the one progress bar.
    connect(m_client, &UpdateClient::progress, this, &TUpdateForm::showProgress);
    // Whatever the server still sends, the start-up check is over.
    connect(m_checkDeadline, &QTimer::timeout, this, &TUpdateForm::stopTransfer);
}

void TUpdateForm::FormCreate(const IniFile &lang)
{
    // Only a pointer is kept, so the language file must outlive the window.
    m_lang = &lang;
    setWindowTitle(text("FormCaption"));
    m_label1->setText(text("UserVersion"));
    m_label2->setText(text("ActualVersion"));
    m_button1->setText(text("CheckButton"));
    m_button2->setText(text("DownloadButton"));
    // The exit caption is read from another section of the language file, "pl_d_panel1".
    m_btExit->setText(langText(m_lang, "pl_d_panel1", "BtExit"));
}

QString TUpdateForm::text(const char *key) const
{
    return langText(m_lang, "Update", key);
}

QString TUpdateForm::updatesFolder() const
{
    return m_setup.programDir + QStringLiteral("/Updates");
}

bool TUpdateForm::isTransferring() const
{
    return m_client->isBusy();
}

// ---------------------------------------------------------------- start-up

bool TUpdateForm::isCheckingVersion() const
{
    // The deadline timer runs only during the start-up check, so its being active is what marks
    // the check as running. Both startupVersionArrived and stopTransfer stop it.
    return m_checkDeadline->isActive();
}

void TUpdateForm::setCheckDeadline(int milliseconds)
{
    m_checkDeadline->setInterval(milliseconds);
}

void TUpdateForm::CheckVersion()
{
    // Cancelling means the previous check's callback never runs, so two answers cannot overlap.
    if (isCheckingVersion())
        stopTransfer();
    // Reset so that installerStarted reports only what happened after this check.
    m_installerStarted = false;
    // No server or a transfer already running: the check is skipped silently, and the deadline is
    // not started, so isCheckingVersion stays false.
    if (!m_client->hasServer() || m_client->isBusy())
        return;
    // If the deadline fires first, stopTransfer cancels the request and the callback below is
    // never called.
    m_checkDeadline->start();
    // kMaxFileMs is the client's own limit per transfer. The shorter deadline (kCheckDeadlineMs,
    // 5000 ms) bounds the check as a whole.
    m_client->get(UpdateRules::versionPath(), UpdateRules::kMaxVersionBytes,
        UpdateRules::kMaxFileMs,
        [this](const UpdateClient::Result &result) { startupVersionArrived(result); });
}

void TUpdateForm::startupVersionArrived(const UpdateClient::Result &result)
{
    m_checkDeadline->stop();
    setBusy(false);
    // A failed transfer and a body that is no version both give nullopt, and the check stays
    // silent.
    const std::optional<QString> published
        = result.ok() ? UpdateRules::publishedVersion(result.body) : std::nullopt;
    if (!published)
        return;
    // The published version is the program's own. A HasUpdate flag left over from earlier is
    // cleared, but written only when it was set.
    if (*published == m_setup.selfVersion) {
        if (m_setup.settings
            && m_setup.settings->readBool(kUpdate, QStringLiteral("HasUpdate"), false))
            m_setup.settings->writeString(
                kUpdate, QStringLiteral("HasUpdate"), QStringLiteral("0"));
        return;
    }
    // The opener decides whether to show the window, through showFoundUpdate.
    emit updateFound();
}

bool TUpdateForm::showFoundUpdate()
{
    m_installerStarted = false;
    // Tells showEvent to start the check once the window is visible. exec then blocks until the
    // window closes.
    m_checkOnShow = true;
    exec();
    return m_installerStarted;
}

void TUpdateForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Opened from the menu while the start-up check runs: the player checks here.
    if (isCheckingVersion())
        stopTransfer();
    // The flag is cleared so that a later opening from the menu does not check on its own.
    if (m_checkOnShow) {
        m_checkOnShow = false;
        // A zero timer runs the click after showEvent returns, so the check starts with the window
        // already on screen.
        QTimer::singleShot(0, this, &TUpdateForm::Button1Click);
    }
}

// ---------------------------------------------------------------- check

void TUpdateForm::setBusy(bool busy)
{
    m_button1->setEnabled(!busy);
    // Download is enabled only when idle and when the last check found another version.
    m_button2->setEnabled(!busy && m_canDownload);
    if (!busy) {
        // Undoes the busy bar (range 0,0) or the kibibyte range that showProgress may have set.
        m_progressBar1->setRange(0, 100);
        m_progressBar1->setValue(0);
    }
}

void TUpdateForm::stopTransfer()
{
    // Stopped first, so isCheckingVersion is false once this returns.
    m_checkDeadline->stop();
    // A transfer given up hears nothing more of its server, its end
    // included: the window is made idle here.
    m_client->cancel();
    setBusy(false);
}

void TUpdateForm::showProgress(qint64 received, qint64 total)
{
    // A total that is not positive means the server gave no length.
    if (total <= 0) {
        m_progressBar1->setRange(0, 0); // the size is unknown: a busy bar
        return;
    }
    // The bar counts in kibibytes so that large installers fit an int.
    m_progressBar1->setRange(0, int(qMax<qint64>(1, total / 1024)));
    m_progressBar1->setValue(int(received / 1024));
}

void TUpdateForm::report(const QString &message)
{
    // Without a prompts object, failures are not shown at all.
    if (m_setup.prompts)
        m_setup.prompts->message(this, message, applicationTitle(), ShellPrompts::Icon::Warning);
}

void TUpdateForm::checkFailed(const QString &message)
{
    setBusy(false);
    report(message);
}

QString TUpdateForm::failureText(const UpdateClient::Result &result, const QString &fileName) const
{
    const QString lineEnd = QStringLiteral("\r\n");
    switch (result.failure) {
    // None and Cancelled fall through to the empty string at the end: there is nothing to tell.
    case UpdateClient::Failure::None:
    case UpdateClient::Failure::Cancelled:
        break;
    case UpdateClient::Failure::NoServer:
        return text("NoServer");
    case UpdateClient::Failure::HttpStatus:
        // 404 and 410 are reported as a missing file. Any other status is named with its number,
        // for example "(HTTP 503)".
        if (result.httpStatus == 404 || result.httpStatus == 410)
            return text("File") + QLatin1Char(' ') + fileName + QLatin1Char(' ') + text("NotFound");
        return text("ServerError") + lineEnd + fileName
            + QStringLiteral(" (HTTP %1)").arg(result.httpStatus);
    case UpdateClient::Failure::Redirected:
        return text("Redirected") + lineEnd + result.redirectTarget.toDisplayString();
    case UpdateClient::Failure::NoRedirectAddress:
        return text("RedirectNoAddress") + lineEnd + fileName
            + QStringLiteral(" (HTTP %1)").arg(result.httpStatus);
    case UpdateClient::Failure::RedirectLoop:
        return text("RedirectLoop") + lineEnd + fileName;
    case UpdateClient::Failure::TooManyRedirects:
        // This text carries a %1 that is filled with the redirect limit.
        return text("TooManyRedirects").arg(UpdateClient::kMaxRedirects) + lineEnd + fileName;
    case UpdateClient::Failure::Network:
        return text("NotConnect") + lineEnd + text("Repeat");
    case UpdateClient::Failure::Unanswered:
        return text("Unanswered") + lineEnd + fileName;
    case UpdateClient::Failure::Unverified:
        return text("Unverified");
    case UpdateClient::Failure::CutShort:
        return text("CutShort") + lineEnd + fileName;
    case UpdateClient::Failure::NotHttp:
        return text("NotHttp") + lineEnd + fileName;
    case UpdateClient::Failure::BadAnswer:
        return text("BadAnswer") + lineEnd + fileName;
    case UpdateClient::Failure::TimedOut:
        return text("TimedOut");
    case UpdateClient::Failure::TooSlow:
        return text("TooSlow") + lineEnd + fileName;
    case UpdateClient::Failure::TooLarge:
        return text("TooLarge") + lineEnd + fileName;
    case UpdateClient::Failure::SinkFailed:
        return text("NotWritten") + lineEnd + fileName;
    }
    return QString();
}

void TUpdateForm::Button1Click()
{
    // Clicks are ignored while any transfer runs, the download included.
    if (m_client->isBusy())
        return;
    m_memo1->clear();
    m_progressBar1->setValue(0);
    // No server: told at once, without a request that would only answer NoServer.
    if (!m_client->hasServer()) {
        report(text("NoServer"));
        return;
    }
    setBusy(true);
    // First of two chained requests. versionArrived goes on to fetchChangeLog, and the window
    // stays busy until the last step ends or fails.
    m_client->get(UpdateRules::versionPath(), UpdateRules::kMaxVersionBytes,
        UpdateRules::kMaxFileMs, [this](const UpdateClient::Result &result) {
            if (!result.ok())
                return checkFailed(failureText(result, fileNameOf(UpdateRules::versionPath())));
            versionArrived(result.body);
        });
}

void TUpdateForm::versionArrived(const QByteArray &bytes)
{
    const std::optional<QString> published = UpdateRules::publishedVersion(bytes);
    if (!published) {
        // Whatever the server sent, trimmed, is shown after the message. An empty body adds
        // nothing.
        const QString received = UpdateRules::decodeText(bytes).trimmed();
        return checkFailed(text("BadVersion")
            + (received.isEmpty() ? QString() : QStringLiteral("\r\n") + received));
    }
    // The version without the line end the file gives it, so that it sits
    // beside its caption.
    m_actualVersion = *published;
    m_label4->setText(m_actualVersion);
    // label3 holds m_setup.selfVersion from createControls, and FormCreate never changes it.
    if (m_actualVersion == m_label3->text()) {
        m_canDownload = false;
        m_memo1->appendPlainText(text("LastVersion"));
        // The window is made idle here because no change log is fetched for an equal version.
        setBusy(false);
        return;
    }
    // Set before the change log is fetched, so Download becomes enabled when that fetch ends, even
    // if it fails, because checkFailed also calls setBusy(false).
    m_canDownload = true;
    fetchChangeLog();
}

void TUpdateForm::fetchChangeLog()
{
    m_client->get(UpdateRules::changeLogPath(), UpdateRules::kMaxChangeLogBytes,
        UpdateRules::kMaxFileMs, [this](const UpdateClient::Result &result) {
            if (!result.ok())
                return checkFailed(failureText(result, fileNameOf(UpdateRules::changeLogPath())));
            // The change log is decoded as UTF-8 and shown from its top.
            m_memo1->setPlainText(QString::fromUtf8(result.body));
            m_memo1->moveCursor(QTextCursor::Start);
            m_memo1->verticalScrollBar()->setValue(0);
            setBusy(false);
        });
}

// ---------------------------------------------------------------- download

void TUpdateForm::Button2Click()
{
    // The version is checked before any file name is built from it.
    if (m_client->isBusy() || !UpdateRules::looksLikeVersion(m_actualVersion))
        return;
    const QString fileName = UpdateRules::installerName(m_actualVersion);
    const QString checksumName = UpdateRules::checksumName(fileName);
    setBusy(true);
    // The checksum is fetched from beside the installer on the server, capped at
    // kMaxChecksumBytes. The names are captured by value because the lambda outlives this call.
    m_client->get(UpdateRules::installerPath(checksumName), UpdateRules::kMaxChecksumBytes,
        UpdateRules::kMaxFileMs,
        [this, fileName, checksumName](const UpdateClient::Result &result) {
            if (!result.ok())
                return checkFailed(failureText(result, checksumName));
            checksumArrived(fileName, checksumName, result.body);
        });
}

void TUpdateForm::checksumArrived(
    const QString &fileName, const QString &checksumName, const QByteArray &bytes)
{
    const std::optional<QByteArray> digest = UpdateRules::parseChecksum(bytes);
    if (!digest) {
        // Nothing was downloaded: the file to check it with is no checksum.
        setBusy(false);
        return report(text("BadChecksumFile") + QStringLiteral("\r\n") + checksumName);
    }
    const QString folder = updatesFolder();
    // An installer already in Updates, within the size limit and matching the published digest, is
    // used without downloading again.
    if (UpdateRules::installerMatches(folder, fileName, *digest, m_setup.maxInstallerBytes)) {
        // Left from an earlier download and still the published one.
        setBusy(false);
        // The checksum must be kept before asking, because startInstaller refuses any installer
        // without a kept checksum.
        if (!keepChecksum(fileName, *digest))
            return;
        return askToInstall(fileName);
    }
    // Anything else under that name (a pipe, or a file larger than an
    // installer may be, unread) is stale or damaged.
    UpdateRules::discardInstaller(folder, fileName);
    download(fileName, *digest);
}

void TUpdateForm::download(const QString &fileName, const QByteArray &digest)
{
    const QString folder = updatesFolder();
    const QString path = folder + QLatin1Char('/') + fileName;
    // An installer larger than the file size limit set for the program is
    // a write that fails, not the end of the program.
    SectionFile::failWritesPastTheSizeLimit();
    // QSaveFile writes to a temporary file and replaces the target only on commit. The file and
    // the hash are shared because the sink and done lambdas both hold them for as long as the
    // client keeps its callbacks.
    auto file = std::make_shared<QSaveFile>(path);
    // mkpath creates the Updates folder when it is missing.
    if (!QDir().mkpath(folder) || !file->open(QIODevice::WriteOnly)) {
        setBusy(false);
        return report(text("NotWritten") + QStringLiteral("\r\n") + QDir::toNativeSeparators(path));
    }
    auto hash = std::make_shared<QCryptographicHash>(QCryptographicHash::Sha256);
    // Every chunk is hashed as it is written, so the digest covers exactly the bytes in the file.
    // A short write returns false, and the client then ends with SinkFailed.
    const auto sink = [file, hash](const QByteArray &chunk) {
        hash->addData(chunk);
        return file->write(chunk) == chunk.size();
    };
    const auto done
        = [this, file, hash, fileName, digest, path](const UpdateClient::Result &result) {
              setBusy(false);
              const auto fail = [&](const QString &message) {
                  file->cancelWriting(); // the old file, if any, stays as it was
                  report(message);
              };
              // Checked before the general failure, so a failed write names the local path rather
              // than the server file.
              if (result.failure == UpdateClient::Failure::SinkFailed)
                  return fail(
                      text("NotWritten") + QStringLiteral("\r\n") + QDir::toNativeSeparators(path));
              if (!result.ok())
                  return fail(failureText(result, fileName));
              // Compared before commit, so an installer that does not match never replaces the
              // file.
              if (hash->result() != digest)
                  return fail(text("BadChecksum") + QStringLiteral("\r\n") + fileName);
              // Flushed and committed only now. On failure the temporary file is dropped.
              if (!file->flush() || !file->commit()) {
                  file->cancelWriting();
                  return report(
                      text("NotWritten") + QStringLiteral("\r\n") + QDir::toNativeSeparators(path));
              }
              if (!keepChecksum(fileName, digest)) {
                  // Only what was just written: whatever stands where the
                  // checksum goes is not the program's.
                  QFile::remove(path);
                  return;
              }
              askToInstall(fileName);
          };
    // The size and time limits for the installer come from the setup; the sink receives the body
    // instead of the result.
    m_client->get(UpdateRules::installerPath(fileName), m_setup.maxInstallerBytes,
        m_setup.maxInstallerMs, done, sink);
}

bool TUpdateForm::keepChecksum(const QString &fileName, const QByteArray &digest)
{
    QString why;
    // The value used when UpdateRules reports no problem of its own.
    SectionFile::Problem problem = SectionFile::Problem::NotWritten;
    if (UpdateRules::keepChecksum(updatesFolder(), fileName, digest, &why, &problem))
        return true;
    // Something that is no ordinary file where the checksum goes: the folder
    // and the disk are not at fault.
    const bool inTheWay = problem == SectionFile::Problem::NotRegularFile
        || problem == SectionFile::Problem::IsFolder;
    // Here why carries UpdateRules' own account of the failure.
    report(text(inTheWay ? "ChecksumInTheWay" : "NotWritten") + QStringLiteral("\r\n") + why);
    return false;
}

void TUpdateForm::askToInstall(const QString &fileName)
{
    // Without prompts or settings, nothing is asked and nothing is remembered.
    if (!m_setup.prompts || !m_setup.settings)
        return;
    if (!m_setup.prompts->question(
            this, text("Install"), text("Upd"), ShellPrompts::Icon::Question)) {
        // Declined: remembered as pending, with the installer's file name.
        remember(*m_setup.settings, true, fileName);
        return;
    }
    if (startInstaller(updatesFolder(), fileName, *m_setup.settings, *m_setup.prompts, m_lang, this,
            m_setup.maxInstallerBytes)) {
        m_installerStarted = true;
        accept();
    }
}

bool TUpdateForm::startInstaller(const QString &folder, const QString &fileName, IniFile &settings,
    ShellPrompts &prompts, const IniFile *lang, QWidget *parent, qint64 maxBytes)
{
    // Static, so it can run without a window, with the settings, prompts and language passed in.
    const QString path = QDir(folder).filePath(fileName);
    // Each refusal clears the pending flag, tells the player why, and returns false.
    const auto refuse = [&](const char *key, const QString &detail) {
        remember(settings, false);
        prompts.message(parent, langText(lang, "Update", key) + QStringLiteral("\r\n") + detail,
            applicationTitle(), ShellPrompts::Icon::Warning);
        return false;
    };
    QString unreadable;
    // A non-empty unreadable means the checksum file exists but could not be read.
    const std::optional<QByteArray> kept = UpdateRules::keptChecksum(folder, fileName, &unreadable);
    // No reason was given. A checksum file that is present gets the NoKeptChecksum text; one that
    // is absent gets the Missing problem text.
    if (!kept && unreadable.isEmpty()) {
        // Without the checksum kept at its download, the installer cannot be
        // told from one put there since: it is not started, nor is it called
        // a mismatch, which it may not be.
        const QString checksum = QDir(folder).filePath(UpdateRules::checksumName(fileName));
        unreadable = QFileInfo::exists(checksum)
            ? PathCase::forDisplay(checksum) + QLatin1String(": ")
                + langText(lang, "Update", "NoKeptChecksum")
            : SectionFile::problemMessage(checksum, SectionFile::Problem::Missing);
    }
    // Something the program cannot read (a pipe, say) is not its to remove.
    if (!kept)
        return refuse("NotChecked", unreadable);
    // Only Matches goes on to the launch. Of the other states, only Differs removes the file.
    switch (UpdateRules::installerState(folder, fileName, *kept, maxBytes, &unreadable)) {
    case UpdateRules::InstallerState::Matches:
        break;
    case UpdateRules::InstallerState::Unreadable:
        return refuse("NotChecked", unreadable);
    case UpdateRules::InstallerState::Missing:
        // Taken away since its download (an antivirus does that): no mismatch.
        return refuse("InstallerGone", QDir::toNativeSeparators(path));
    case UpdateRules::InstallerState::TooLarge:
        // Not read, and so not the program's to remove either.
        return refuse("InstallerTooLarge", QDir::toNativeSeparators(path));
    case UpdateRules::InstallerState::Differs:
        UpdateRules::discardInstaller(folder, fileName);
        return refuse("BadChecksum", fileName);
    }
    // A failed launch keeps the update pending, with its file name, rather than clearing it.
    if (!prompts.startDetached(path)) {
        remember(settings, true, fileName);
        prompts.message(parent,
            langText(lang, "Update", "NotStarted") + QStringLiteral("\r\n")
                + QDir::toNativeSeparators(path),
            applicationTitle(), ShellPrompts::Icon::Warning);
        return false;
    }
    // Started: no update is pending any more.
    remember(settings, false);
    return true;
}

// ---------------------------------------------------------------- leaving

void TUpdateForm::BtExitClick()
{
    reject();
}

void TUpdateForm::keyPressEvent(QKeyEvent *event)
{
    // Escape goes through this class's reject, so a running transfer is cancelled.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TUpdateForm::reject()
{
    // A transfer left running would answer into a closed window; the window
    // opened again is idle.
    if (m_client->isBusy() || isCheckingVersion())
        stopTransfer();
    // Reached by Exit, by Escape and by closing the window alike.
    QDialog::reject();
}
