#pragma once

#include "updateclient.h"

#include "config/updaterules.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QUrl>

class IniFile;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class ShellPrompts;

// The update window: the program's own version beside the one published on
// the update server, the published change log, and the download of the
// published installer into the program's "Updates" folder, which is kept
// only when its SHA-256 equals the checksum published beside it and is
// checked again before it is started. Transfers never block the window, and
// the start-up check runs in the background within one deadline: the window
// opens only when its opener is told that another version is published.
// Every failure the player sees names what went wrong.
class TUpdateForm final : public QDialog
{
    Q_OBJECT

public:
    struct Setup
    {
        QString programDir; // holds "Updates/"
        QString selfVersion;
        QUrl server; // empty or not allowed: no update server
        IniFile *settings = nullptr; // config.ini, for [Update]; owned by the main window
        ShellPrompts *prompts = nullptr; // owned by the main window
        qint64 maxInstallerBytes = UpdateRules::kMaxInstallerBytes;
        int maxInstallerMs = UpdateRules::kMaxInstallerMs;
    };

    // The whole start-up check ends within this, answered or not.
    static constexpr int kCheckDeadlineMs = 5000;

    explicit TUpdateForm(const Setup &setup, QWidget *parent = nullptr);
    ~TUpdateForm() override;

    // Applies the language texts (skipped when the start-up was aborted).
    void FormCreate(const IniFile &lang);

    // The start-up check, in the background: asks the server for the
    // published version and returns at once. Silent on any failure, a
    // time-out included; updateFound() when another version is published.
    // A check still running is given up first.
    void CheckVersion();
    bool isCheckingVersion() const;
    void setCheckDeadline(int milliseconds);
    // Opens the window on an update the start-up check found, with its
    // change log. True when the player started the installer from it (the
    // program is then to end).
    bool showFoundUpdate();

    void Button1Click();
    void Button2Click();
    void BtExitClick();

    // What the player is told of a failed transfer of `fileName`.
    QString failureText(const UpdateClient::Result &result, const QString &fileName) const;

    // An installer was started since the window was last opened.
    bool installerStarted() const { return m_installerStarted; }
    QString ActualVersion() const { return m_actualVersion; }
    bool isTransferring() const;
    UpdateClient &client() const { return *m_client; }

    // Starts an installer of `folder` after checking it against the checksum
    // kept beside it. [Update] HasUpdate is cleared once it started; a file
    // that fails the check is removed and started never; one larger than
    // `maxBytes` is not read, so it is neither removed nor started; a launch
    // that fails keeps HasUpdate and FileName for the next close. The player
    // is told of every failure.
    static bool startInstaller(const QString &folder, const QString &fileName, IniFile &settings,
        ShellPrompts &prompts, const IniFile *lang, QWidget *parent,
        qint64 maxBytes = UpdateRules::kMaxInstallerBytes);

signals:
    void updateFound();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    void createControls();
    void connectSignals();
    QString text(const char *key) const;
    QString updatesFolder() const;
    void setBusy(bool busy);
    // Gives up the running transfer (its answer is not awaited) and leaves
    // the window idle.
    void stopTransfer();
    void showProgress(qint64 received, qint64 total);
    void checkFailed(const QString &message);
    void report(const QString &message);
    void startupVersionArrived(const UpdateClient::Result &result);
    void versionArrived(const QByteArray &bytes);
    void fetchChangeLog();
    void checksumArrived(
        const QString &fileName, const QString &checksumName, const QByteArray &bytes);
    void download(const QString &fileName, const QByteArray &digest);
    // Keeps the checksum beside the installer; false, with the player told
    // why, when it could not be kept.
    bool keepChecksum(const QString &fileName, const QByteArray &digest);
    void askToInstall(const QString &fileName);

    Setup m_setup;
    const IniFile *m_lang = nullptr; // owned by the main window
    UpdateClient *m_client = nullptr; // owned by this
    QTimer *m_checkDeadline = nullptr; // owned by this; runs while the start-up check does
    QString m_actualVersion;
    bool m_canDownload = false;
    bool m_installerStarted = false;
    bool m_checkOnShow = false;

    QPointer<QLabel> m_label1; // all owned by this window
    QPointer<QLabel> m_label2;
    QPointer<QLabel> m_label3;
    QPointer<QLabel> m_label4;
    QPointer<QPushButton> m_button1;
    QPointer<QPushButton> m_button2;
    QPointer<QPlainTextEdit> m_memo1;
    QPointer<QProgressBar> m_progressBar1;
    QPointer<QPushButton> m_btExit;
};
