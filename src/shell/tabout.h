#pragma once

#include <QDialog>

#include <functional>

class IniFile;

// The about box: the program's version, its credits and a link to the
// program's discussion page. Its texts come from the language file unless the
// start-up was aborted before a language file was opened.
class TAbout final : public QDialog
{
    Q_OBJECT

public:
    static QString discussionUrl();

    // `lang` is null when the start-up was aborted.
    TAbout(const IniFile *lang, const QString &selfVersion, QWidget *parent = nullptr);

    // Opens a discussion page address through `open`; set by the main window.
    void setLinkOpener(std::function<void(const QUrl &)> open);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate(const IniFile *lang, const QString &selfVersion);
    void Label4Click();

    std::function<void(const QUrl &)> m_openLink;
};
