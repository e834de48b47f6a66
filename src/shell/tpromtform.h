#pragma once

#include <QDialog>
#include <QStringList>

class IniFile;
class QComboBox;
class QLineEdit;

// The folder prompt: the XVM folder (chosen by its xvm.xc) and the language.
// It carries its own texts in Russian and English, since it runs before any
// language file is known; the toolkit's texts on it (its standard buttons,
// the file chooser) speak the language chosen in it.
class TPromtForm final : public QDialog
{
    Q_OBJECT

public:
    TPromtForm(const IniFile &config, const QString &programDir, QWidget *parent = nullptr);

    // Opened from the menu: the language cannot be changed here and the
    // stored folder is shown.
    void setFromMenu(const QString &currentFolder);

    QString folder() const;
    // The code of the chosen language, "Ru" when none could be chosen.
    QString LangCode() const { return m_langCode; }

    // The folder of a chosen file, with its trailing separator.
    static QString folderOfFile(const QString &filePath);
    void chooseFile(const QString &filePath);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void speakChosenLanguage();
    void FormCreate(const IniFile &config, const QString &programDir);
    void centreOnScreen();
    void Button1Click();
    void BtOkClick();

    QLineEdit *m_edit1 = nullptr; // owned by the dialog
    QComboBox *m_sComboBox1 = nullptr; // owned by the dialog
    QStringList m_codes; // language code of each combo item
    QString m_langCode = QStringLiteral("Ru");
    QString m_programDir;
};
