// The transparency page: named values and threshold tables built from a
// file, and saves that write only what the player changed.

#include "lists/alphaeditor.h"

#include "config/configstate.h"
#include "keyinput.h"
#include "sections/bindingservices.h"
#include "sections/decimalspinedit.h"
#include "testsupport.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QValidator>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

namespace {

const QString kFile = QStringLiteral("alpha.xc");

QTabWidget *pageControl(QWidget *parent, const char *name)
{
    auto *pages = new QTabWidget(parent);
    pages->setObjectName(QLatin1String(name));
    return pages;
}

QWidget *sheet(QTabWidget *pages, const QString &name, const QString &box = QString())
{
    auto *page = new QWidget;
    page->setObjectName(name);
    pages->addTab(page, name);
    if (!box.isEmpty()) {
        auto *scroll = new QScrollArea(page);
        scroll->setObjectName(box);
        scroll->setWidgetResizable(true);
        scroll->setWidget(new QWidget(scroll));
    }
    return page;
}

// The page as the page tree builds it: PageControl11 with the named values
// (PageControl11_1) and the tables (PageControl11_2), a scroll box on each.
struct AlphaPage
{
    explicit AlphaPage(const char *fixture = "lists/alpha_messy.xc")
    {
        window->setObjectName(QStringLiteral("TabSheet12"));
        QTabWidget *main = pageControl(window.get(), "PageControl11");
        QTabWidget *named = pageControl(sheet(main, "TabSheet11_1"), "PageControl11_1");
        sheet(named, "TabSheet11_1_1", "ScrollBox23");
        sheet(named, "TabSheet11_1_2", "ScrollBox24");
        QTabWidget *tables = pageControl(sheet(main, "TabSheet11_2"), "PageControl11_2");
        for (int i = 1; i <= 16; ++i)
            sheet(tables, QStringLiteral("TabSheet11_2_%1").arg(i),
                QStringLiteral("ScrollBox%1").arg(25 + i));
        state.ConfigDir = dir.path() + QLatin1Char('/');
        state.section(SectionId::Alpha).FileName = kFile;
        original = TestSupport::readBytes(TestSupport::fixturePath(QLatin1String(fixture)));
        write(original);
        LoadSectionAlpha(window.get(), state);
    }
    void write(const QByteArray &bytes) const { TestSupport::writeBytes(path(), bytes); }
    QString path() const { return dir.filePath(kFile); }
    QByteArray bytes() const { return TestSupport::readBytes(path()); }
    ino_t inode() const
    {
        struct stat info
        {
        };
        ::stat(path().toLocal8Bit().constData(), &info);
        return info.st_ino;
    }
    template <class T> T *control(const QString &name) const
    {
        return window->findChild<T *>(name);
    }
    DecimalSpinEdit *spin(const QString &name) const { return control<DecimalSpinEdit>(name); }
    // Types over an edit's text as the player does.
    void type(const QString &name, const QString &text) const
    {
        TestSupport::retypeText(control<QLineEdit>(name), text);
    }
    bool tabShown(const char *name) const
    {
        QWidget *page = control<QWidget>(QLatin1String(name));
        auto *pages = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
        return pages->isTabVisible(pages->indexOf(page));
    }
    bool save(QString *note = nullptr) { return SaveSectionAlpha(window.get(), state, note); }
    // The original file with one piece of text replaced.
    QByteArray originalWith(const QByteArray &before, const QByteArray &after) const
    {
        EXPECT_EQ(original.count(before), 1) << before.constData();
        QByteArray expected = original;
        return expected.replace(before, after);
    }

    QTemporaryDir dir;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    ConfigState state;
    QByteArray original;
};

} // namespace

// A named value is captioned with its key's text in the language file; a key
// the file does not know shows the key itself, as on the colours page.
TEST(AlphaEditor, AKeyTheLanguageFileDoesNotKnowIsCaptionedWithTheKey)
{
    bindingServices().languageText = [](const QString &section, const QString &key) {
        return section == QLatin1String("colors") && key == QLatin1String("low")
            ? QStringLiteral("Low")
            : QString();
    };
    AlphaPage page;
    bindingServices() = BindingServices();
    EXPECT_EQ(page.control<QGroupBox>("sGroupBoxScrollBox240")->title(), QStringLiteral("Low"));
    EXPECT_EQ(page.control<QGroupBox>("sGroupBoxScrollBox241")->title(), QStringLiteral("high"));
}

TEST(AlphaEditor, BuildsAGroupPerEntryAndOffersTheNamedValues)
{
    AlphaPage page;
    EXPECT_EQ(page.spin("sAlphaValueScrollBox230")->value(), 100);
    // A bare number followed by a comma and a reference are kept greyed.
    EXPECT_FALSE(page.spin("sAlphaValueScrollBox231")->isEnabled());
    EXPECT_FALSE(page.spin("sAlphaValueScrollBox233")->isEnabled());
    EXPECT_EQ(page.control<QLineEdit>("sSubstEditScrollBox241")->text(), "alphaHP.high");
    EXPECT_EQ(page.control<QGroupBox>("sGroupBoxScrollBox234"), nullptr);
    EXPECT_EQ(page.state.AlphaSubstList.names(),
        (QStringList { "alphaHP.high", "alphaHP.low", "alphaRating.bad", "alphaRating.good",
            "alphaRating.unique", "alphaRating.very_bad" }));

    // A row whose transparency is a reference shows the name, selected in its combo.
    EXPECT_EQ(page.control<QLineEdit>("Alpha_ValueScrollBox260")->text(), "alphaHP.low");
    EXPECT_EQ(
        page.control<QComboBox>("Alpha_SubStrValueScrollBox260")->currentText(), "alphaHP.low");
    EXPECT_EQ(page.control<QGroupBox>("Alpha_GroupBoxScrollBox264"), nullptr);
    // A threshold shows as the file writes it, decimals and references alike.
    EXPECT_EQ(page.control<QLineEdit>("Alpha_EditScrollBox391")->text(), "1.5");
    EXPECT_EQ(page.control<QLineEdit>("Alpha_EditScrollBox393")->text(), "${\"limits.max\"}");
}

TEST(AlphaEditor, AnUntouchedSaveLeavesTheFileAlone)
{
    AlphaPage page;
    const ino_t before = page.inode();
    QString note;
    EXPECT_TRUE(page.save(&note));
    EXPECT_TRUE(note.isEmpty());
    EXPECT_EQ(page.bytes(), page.original);
    EXPECT_EQ(page.inode(), before);
}

TEST(AlphaEditor, EachChangeGoesIntoItsOwnTokenWithEveryOtherByteKept)
{
    struct Case
    {
        const char *name;
        std::function<void(AlphaPage &)> change;
        QByteArray before;
        QByteArray after;
    };
    const Case cases[] = {
        { "NamedValueQuoted", [](AlphaPage &p) { p.spin("sAlphaValueScrollBox230")->setValue(90); },
            "\"very_bad\": \"100\"", "\"very_bad\": \"90\"" },
        { "ThresholdWithADecimal", [](AlphaPage &p) { p.type("Alpha_EditScrollBox391", "1.7"); },
            "\"value\": 1.5,", "\"value\": 1.7," },
        { "WholeThresholdInADecimalTable",
            [](AlphaPage &p) { p.type("Alpha_EditScrollBox390", "2"); }, "\"value\": 0.6,",
            "\"value\": 2," },
        { "ComboChoiceIsAReference",
            [](AlphaPage &p) {
                auto *combo = p.control<QComboBox>("Alpha_SubStrValueScrollBox261");
                const int item = combo->findText("alphaHP.high");
                combo->setCurrentIndex(item);
                emit combo->activated(item);
            },
            "\"alpha\": \"60\"", "\"alpha\": ${\"alphaHP.high\"}" },
        { "TypedNameIsAReference",
            [](AlphaPage &p) { p.type("Alpha_ValueScrollBox262", "alphaRating.good"); },
            "\"alpha\": 40 }", "\"alpha\": ${\"alphaRating.good\"} }" },
        { "NumberOnTheSecondLineOfARow",
            [](AlphaPage &p) { p.type("Alpha_ValueScrollBox263", "35"); },
            "\"alpha\": 30 }", "\"alpha\": 35 }" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AlphaPage page;
        c.change(page);
        ASSERT_TRUE(page.save());
        EXPECT_EQ(page.bytes(), page.originalWith(c.before, c.after));
    }
}

TEST(AlphaEditor, TheValueEditTakesOnlyANumberOrAName)
{
    AlphaPage page;
    const QValidator *validator = page.control<QLineEdit>("Alpha_ValueScrollBox260")->validator();
    ASSERT_NE(validator, nullptr);
    for (QString text : { QString("a\"b"), QString("x\ny"), QString("${\"a\"}") }) {
        int position = 0;
        EXPECT_EQ(validator->validate(text, position), QValidator::Invalid) << text.toStdString();
    }
}

TEST(AlphaEditor, AKeyInsertedByAnotherProgramIsFollowedAfterRefresh)
{
    AlphaPage page;
    const QByteArray inserted
        = QByteArray(page.original)
              .replace("      \"very_bad\": \"100\",",
                  "      \"worst\":    \"100\",\n      \"very_bad\": \"100\",");
    page.write(inserted);
    // Without a refresh the change finds no entry of its own and is reported.
    page.spin("sAlphaValueScrollBox230")->setValue(95);
    QString note;
    ASSERT_TRUE(page.save(&note));
    EXPECT_TRUE(note.contains("alphaRating.very_bad"));
    EXPECT_EQ(page.bytes(), inserted);

    LoadSectionAlpha(page.window.get(), page.state);
    page.spin("sAlphaValueScrollBox231")->setValue(95);
    ASSERT_TRUE(page.save());
    EXPECT_EQ(page.bytes(),
        QByteArray(inserted).replace("\"very_bad\": \"100\"", "\"very_bad\": \"95\""));
}

TEST(AlphaEditor, MissingNamedListsHideTheirPages)
{
    AlphaPage page;
    EXPECT_TRUE(page.tabShown("TabSheet11_1_1"));
    page.write(QByteArray(page.original).replace("\"alphaRating\"", "\"ratingOff\""));
    LoadSectionAlpha(page.window.get(), page.state);
    EXPECT_FALSE(page.tabShown("TabSheet11_1_1"));
    EXPECT_TRUE(page.tabShown("TabSheet11_1"));

    AlphaPage none;
    none.state.AlphaSubstList.clear();
    none.write(QByteArray(none.original)
                   .replace("\"alphaRating\"", "\"ratingOff\"")
                   .replace("\"alphaHP\"", "\"hpOff\""));
    // A new configuration folder: the lists start empty.
    LoadSectionAlpha(none.window.get(), none.state);
    EXPECT_FALSE(none.tabShown("TabSheet11_1"));
    auto *pages = none.control<QTabWidget>("PageControl11");
    EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheet11_2");
    EXPECT_FALSE(none.control<QComboBox>("Alpha_SubStrValueScrollBox260")->isEnabled());
}

TEST(AlphaEditor, AnEntryGoneFromTheFileIsHiddenAndNeverWritten)
{
    AlphaPage page;
    const QByteArray name = "      \"high\":    \"10\"\n";
    const QByteArray row = "      { \"value\": 9999,\n        \"alpha\": 30 }\n";
    ASSERT_EQ(page.original.count(name), 1);
    ASSERT_EQ(page.original.count(row), 1);
    const QByteArray shorter = QByteArray(page.original).replace(name, "").replace(row, "");
    page.write(shorter);
    LoadSectionAlpha(page.window.get(), page.state);
    for (const char *name : { "sGroupBoxScrollBox241", "Alpha_GroupBoxScrollBox263" }) {
        auto *leftover = page.control<QGroupBox>(QLatin1String(name));
        ASSERT_NE(leftover, nullptr) << name;
        EXPECT_TRUE(leftover->isHidden()) << name;
    }
    EXPECT_FALSE(page.control<QGroupBox>("sGroupBoxScrollBox240")->isHidden());
    EXPECT_FALSE(page.control<QGroupBox>("Alpha_GroupBoxScrollBox262")->isHidden());

    page.spin("sAlphaValueScrollBox241")->setValue(5);
    page.type("Alpha_EditScrollBox263", "7");
    page.type("Alpha_ValueScrollBox263", "8");
    QString note;
    ASSERT_TRUE(page.save(&note));
    EXPECT_TRUE(note.isEmpty()) << note.toStdString();
    EXPECT_EQ(page.bytes(), shorter);

    // Once the file holds the entries again, a refresh shows their groups.
    page.write(page.original);
    LoadSectionAlpha(page.window.get(), page.state);
    EXPECT_FALSE(page.control<QGroupBox>("sGroupBoxScrollBox241")->isHidden());
    EXPECT_EQ(page.control<QLineEdit>("Alpha_EditScrollBox263")->text(), "9999");
}

TEST(AlphaEditor, SubstitutionNamesCanBeCopiedButNotTypedInto)
{
    AlphaPage page;
    auto *name = page.control<QLineEdit>("sSubstEditScrollBox230");
    ASSERT_EQ(name->text(), "alphaRating.very_bad");
    EXPECT_TRUE(name->isEnabled());
    name->setFocus();
    name->end(false);
    for (const Qt::Key key : { Qt::Key_X, Qt::Key_Backspace }) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_X ? "x" : "");
        QCoreApplication::sendEvent(name, &press);
        EXPECT_EQ(name->text(), "alphaRating.very_bad") << key;
    }
    name->selectAll();
    EXPECT_EQ(name->selectedText(), "alphaRating.very_bad");
    QGuiApplication::clipboard()->clear();
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "\x03");
    QCoreApplication::sendEvent(name, &copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "alphaRating.very_bad");
    EXPECT_EQ(page.bytes(), page.original);
}

// Most players keep the named values under "def" and refer to them as
// ${"def.alphaRating.bad"}: the page offers them in that form, recognises a
// row written either way, and a pick writes the file's own form.
TEST(AlphaEditor, NamedValuesUnderDefAreOfferedAndWrittenInTheFilesOwnForm)
{
    AlphaPage page("lists/alpha_def.xc");
    EXPECT_EQ(page.control<QLineEdit>("sSubstEditScrollBox230")->text(), "def.alphaRating.bad");
    EXPECT_EQ(page.spin("sAlphaValueScrollBox231")->value(), 80);
    EXPECT_EQ(page.state.AlphaSubstList.names(),
        (QStringList { "def.alphaHP.low", "def.alphaRating.bad", "def.alphaRating.good" }));
    for (int row : { 0, 1 }) {
        SCOPED_TRACE(row);
        const QString index = QString::number(row);
        EXPECT_EQ(
            page.control<QLineEdit>("Alpha_ValueScrollBox26" + index)->text(), "def.alphaHP.low");
        EXPECT_EQ(page.control<QComboBox>("Alpha_SubStrValueScrollBox26" + index)->currentText(),
            "def.alphaHP.low");
    }
    EXPECT_EQ(page.control<QComboBox>("Alpha_SubStrValueScrollBox280")->currentText(),
        "def.alphaRating.bad");

    ASSERT_TRUE(page.save());
    EXPECT_EQ(page.bytes(), page.original);

    auto *combo = page.control<QComboBox>("Alpha_SubStrValueScrollBox262");
    const int item = combo->findText("def.alphaRating.good");
    ASSERT_GT(item, 0);
    combo->setCurrentIndex(item);
    emit combo->activated(item);
    page.spin("sAlphaValueScrollBox240")->setValue(70);
    QString note;
    ASSERT_TRUE(page.save(&note));
    EXPECT_TRUE(note.isEmpty()) << note.toStdString();
    EXPECT_EQ(page.bytes(),
        page.originalWith("\"alpha\": 40 }", "\"alpha\": ${\"def.alphaRating.good\"} }")
            .replace("\"low\": \"75\"", "\"low\": \"70\""));
}
