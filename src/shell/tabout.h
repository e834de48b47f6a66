#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>

class IniFile;

// The about box: the program's version, its credits and a link to the
// program's discussion page, when the build names one. Its texts come from the
// language file unless the start-up was aborted before a language file was
// opened.
class TAbout final : public QDialog
{
    Q_OBJECT

public:
    // `lang` is null when the start-up was aborted; an empty
    // `discussionPage` shows no link.
    TAbout(const IniFile *lang, const QString &selfVersion, const QUrl &discussionPage = QUrl(),
        QWidget *parent = nullptr);

    // Opens a discussion page address through `open`; set by the main window.
    void setLinkOpener(std::function<void(const QUrl &)> open);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate(const IniFile *lang, const QString &selfVersion);
    void Label4Click();

    QUrl m_discussionPage;
    std::function<void(const QUrl &)> m_openLink;
};
