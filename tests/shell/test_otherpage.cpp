// The "Other" page in the main window, on the sample configuration: its page
// buttons act on the inner page that is showing, a save writes the changed
// value into its own line and nothing else, and a refresh shows what the
// file holds.

#include "shellfakes.h"

#include "config/inifile.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class OtherPage
{
public:
    OtherPage()
    {
        const QString programDir = m_dir.filePath(QStringLiteral("program"));
        m_configDir = m_dir.filePath(QStringLiteral("xvm/default/"));
        copied = TestSupport::copyTree(
                     QStringLiteral(PLINDOR_LOCALE_DIR), programDir + QStringLiteral("/Locale"))
            && TestSupport::copyTree(
                TestSupport::sampleXvmDir(), m_dir.filePath(QStringLiteral("xvm")));
        IniFile config(programDir + QStringLiteral("/config.ini"));
        config.writeString(QStringLiteral("Main"), QStringLiteral("XVM_dir"),
            m_dir.filePath(QStringLiteral("xvm/")));
        config.writeString(QStringLiteral("Lang"), QStringLiteral("Set"), QStringLiteral("En"));
        ShellSetup setup;
        setup.programDir = programDir;
        auto prompts = std::make_unique<ScriptedPrompts>();
        this->prompts = prompts.get();
        setup.prompts = std::move(prompts);
        window = std::make_unique<TPlindor_Form1>(std::move(setup));
        window->PreShowForm();
    }

    template <typename W> W *control(const char *name) const
    {
        return window->findChild<W *>(QLatin1String(name));
    }
    void showInnerPage(const char *sheet) const
    {
        control<QTabWidget>("PageControl4")->setCurrentWidget(control<QWidget>(sheet));
    }
    void press(const char *button) const { control<QAbstractButton>(button)->click(); }
    QByteArray bytes(const char *file) const
    {
        return TestSupport::readBytes(m_configDir + QLatin1String(file));
    }
    void write(const char *file, const QByteArray &bytes) const
    {
        TestSupport::writeBytes(m_configDir + QLatin1String(file), bytes);
    }
    void type(const char *name, const QString &text) const
    {
        auto *edit = control<QLineEdit>(name);
        edit->setText(text);
        edit->setModified(true);
        emit edit->textEdited(text);
    }
    void pick(const char *name, const char *item) const
    {
        auto *combo = control<QComboBox>(name);
        combo->setCurrentIndex(combo->findText(QLatin1String(item)));
    }

    bool copied = false;
    ScriptedPrompts *prompts = nullptr;
    std::unique_ptr<TPlindor_Form1> window;

private:
    QTemporaryDir m_dir;
    QString m_configDir;
};

// `before` with one text replaced, as a save writes it back.
QByteArray replaced(QByteArray before, const QByteArray &from, const QByteArray &to)
{
    const int at = before.indexOf(from);
    return at < 0 ? QByteArray() : before.replace(at, from.size(), to);
}

} // namespace

TEST(OtherPage, EachInnerPageSavesItsOwnFileAndOnlyTheChangedToken)
{
    OtherPage p;
    ASSERT_TRUE(p.copied);
    ASSERT_FALSE(p.window->endRequested());
    const QByteArray iconset = p.bytes("iconset.xc");
    const QByteArray hotkeys = p.bytes("hotkeys.xc");
    const QByteArray texts = p.bytes("texts.xc");

    // A control of each inner page is changed; the page showing alone is saved.
    p.type("Edit15", QStringLiteral("contour/enemy/"));
    p.pick("sComboBox3", "KEY_TAB = 15");
    p.control<QRadioButton>("RadioButton31")->setChecked(true);
    p.type("sEdit5", QStringLiteral("***"));

    p.showInnerPage("TabSheet4_2");
    p.press("BtSave7");
    // The hotkeys file has LF line ends: a save writes every line with CR LF.
    EXPECT_EQ(p.bytes("hotkeys.xc"),
        replaced(replaced(hotkeys, "\"onHold\": false", "\"onHold\": true"), "\"keyCode\": 42",
            "\"keyCode\": 15")
            .replace("\n", "\r\n"));
    EXPECT_EQ(p.bytes("iconset.xc"), iconset);
    EXPECT_EQ(p.bytes("texts.xc"), texts);

    p.showInnerPage("TabSheet4_1");
    p.press("BtSave7");
    EXPECT_EQ(p.bytes("iconset.xc"),
        replaced(iconset,
            "\"statisticFormEnemy\": "
            "\"../../../../res_mods/mods/shared_resources/xvm/res/contour/default/\"",
            "\"statisticFormEnemy\": \"contour/enemy/\""));

    p.showInnerPage("TabSheet4_3");
    p.press("BtSave7");
    EXPECT_EQ(p.bytes("texts.xc"), replaced(texts, "\"_3\": \"★★★\"", "\"_3\": \"***\""));
    EXPECT_TRUE(p.prompts->messages.isEmpty()) << qPrintable(p.prompts->messages.join('\n'));
}

TEST(OtherPage, RefreshShowsWhatTheFileHoldsOnTheActiveInnerPage)
{
    OtherPage p;
    ASSERT_TRUE(p.copied);
    p.write("hotkeys.xc", replaced(p.bytes("hotkeys.xc"), "\"keyCode\": 29", "\"keyCode\": 102"));
    p.write("texts.xc", replaced(p.bytes("texts.xc"), "\"LT\":  \"ЛТ\"", "\"LT\":  \"Лёгкий\""));
    p.type("Edit12", QStringLiteral("unsaved"));

    p.showInnerPage("TabSheet4_2");
    p.press("BtRefresh7");
    EXPECT_EQ(p.control<QComboBox>("sComboBox1")->currentText(), QStringLiteral("KEY_F15 = 102"));
    EXPECT_EQ(p.control<QLineEdit>("Edit20")->text(), QStringLiteral("ЛТ"));
    EXPECT_EQ(p.control<QLineEdit>("Edit12")->text(), QStringLiteral("unsaved"));

    p.showInnerPage("TabSheet4_3");
    p.press("BtRefresh7");
    EXPECT_EQ(p.control<QLineEdit>("Edit20")->text(), QStringLiteral("Лёгкий"));
}
