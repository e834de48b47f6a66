// The four list pages in the main window, on the sample configuration: the
// groups of entries a file no longer holds, after Refresh or a folder change;
// the circles page's switch of all circles; and the colours page's picked
// names, through focus changes and refreshes.

#include "samplewindow.h"

#include "sections/colorswatch.h"
#include "sections/decimalspinedit.h"
#include "sections/trackbar.h"
#include "shell/balloonhint.h"

#include "config/textprimitives.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One list of a page whose file loses an entry: after the load the group of
// the last entry stands for nothing in the file and is hidden, the one
// before it stays.
struct ShorterList
{
    const char *name;
    const char *file;
    const char *removed; // a whole line, its line end included
    int button; // the page button's number
    const char *pageControl; // with `sheet`: the inner page the buttons act on
    const char *sheet;
    const char *box;
    const char *leftover;
    const char *kept;
    // The pages that show the list, opened in turn before it is read (a
    // colours list is built when its page is first shown); none: the list
    // is built by the load.
    const char *listPages[2] = {};
};

void openListPages(const SampleWindow &w, const ShorterList &c)
{
    for (const char *sheet : c.listPages) {
        if (sheet)
            w.open({ sheet });
    }
}

// clang-format off
const ShorterList kShorterLists[] = {
    {"Circles", "circles.xc",
     "      { \"enabled\": true,  \"distance\": \"standing\", \"scale\": 2, \"thickness\": 1, "
     "\"alpha\": 70, \"color\": ${\"colors.xc\":\"def.standing\"} }\n",
     15, "PageControl9", "TabSheet9_2", "ScrollBox25", "MapCircle5", "MapCircle4"},
    {"LinesRows", "lines.xc",
     "      { \"$ref\": { \"path\": \"def.camera\" }, \"from\": 271, \"to\": 2000, "
     "\"thickness\": 1.0, \"alpha\": 65, \"dashed\": false }\n",
     15, "PageControl9", "TabSheet9_3", "sScrollBox12", "MapLine1", "MapLine0"},
    {"ColourTable", "colors.xc",
     "      { \"value\": 9999, \"color\": ${\"def.colorHP.above_average\"} }\n",
     19, nullptr, nullptr, "ScrollBox8", "Color_GroupBoxScrollBox83", "Color_GroupBoxScrollBox82",
     {"TabSheet11", "TabSheet10_3"}},
    {"TransparencyNames", "alpha.xc",
     "      \"above_average\": \"0\",\n",
     20, nullptr, nullptr, "ScrollBox24", "sGroupBoxScrollBox245", "sGroupBoxScrollBox244"},
    {"TransparencyTable", "alpha.xc",
     "      { \"value\": 101, \"alpha\": ${\"alphaHP.above_average\"} }\n",
     20, nullptr, nullptr, "ScrollBox27", "Alpha_GroupBoxScrollBox273", "Alpha_GroupBoxScrollBox272"},
};
// clang-format on

QGroupBox *groupOn(const SampleWindow &w, const char *box, const char *name)
{
    auto *scroll = w.control<QScrollArea>(box);
    return scroll ? scroll->widget()->findChild<QGroupBox *>(QLatin1String(name)) : nullptr;
}

void expectShown(const SampleWindow &w, const ShorterList &c, bool leftoverShown)
{
    QGroupBox *leftover = groupOn(w, c.box, c.leftover);
    QGroupBox *kept = groupOn(w, c.box, c.kept);
    ASSERT_NE(leftover, nullptr);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(!leftover->isHidden(), leftoverShown);
    EXPECT_FALSE(kept->isHidden());
}

QByteArray withoutLine(QByteArray bytes, const char *line)
{
    QByteArray removed(line);
    if (!bytes.contains(removed))
        removed.replace("\n", "\r\n");
    EXPECT_TRUE(bytes.contains(removed)) << line;
    return bytes.replace(removed, "");
}

void sendFocus(QWidget *widget, QEvent::Type type)
{
    QFocusEvent event(type, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(widget, &event);
}

void pickName(QComboBox *combo, const char *name)
{
    const int item = combo->findText(QLatin1String(name));
    ASSERT_GT(item, 0) << name;
    combo->setCurrentIndex(item);
    emit combo->activated(item);
}

} // namespace

TEST(ListPages, ARefreshHidesTheGroupOfAnEntryRemovedOutside)
{
    for (const ShorterList &c : kShorterLists) {
        SCOPED_TRACE(c.name);
        SampleWindow w(true, true);
        ASSERT_TRUE(w.copied);
        openListPages(w, c);
        expectShown(w, c, true);
        w.write(c.file, withoutLine(w.bytes(c.file), c.removed));
        if (c.pageControl)
            w.showInnerPage(c.pageControl, c.sheet);
        w.press(qPrintable(QStringLiteral("BtRefresh%1").arg(c.button)));
        expectShown(w, c, false);
    }
}

TEST(ListPages, AFolderChangeHidesTheGroupsTheNewFilesDoNotHold)
{
    SampleWindow w(true, true);
    ASSERT_TRUE(w.copied);
    for (const ShorterList &c : kShorterLists)
        openListPages(w, c);
    QTemporaryDir other;
    ASSERT_TRUE(TestSupport::copyTree(TestSupport::sampleXvmDir(), other.path()));
    const QString configDir = other.filePath(QStringLiteral("default/"));
    for (const ShorterList &c : kShorterLists) {
        const QString path = configDir + QLatin1String(c.file);
        TestSupport::writeBytes(path, withoutLine(TestSupport::readBytes(path), c.removed));
    }
    // The new folder's transparency file has no "x" table at all.
    const QString alpha = configDir + QStringLiteral("alpha.xc");
    TestSupport::writeBytes(alpha, TestSupport::readBytes(alpha).replace("\"x\": [", "\"y\": ["));

    w.prompts->folderAnswers.push_back(ShellPrompts::FolderChoice { other.path(), "En" });
    w.window->MenuItem7Click();
    ASSERT_EQ(w.window->state().XvmDir, other.path() + QLatin1Char('/'));
    for (const ShorterList &c : kShorterLists) {
        SCOPED_TRACE(c.name);
        expectShown(w, c, false);
    }
    for (int row = 0; row < 6; ++row) {
        QGroupBox *group = groupOn(
            w, "ScrollBox28", qPrintable(QStringLiteral("Alpha_GroupBoxScrollBox28%1").arg(row)));
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(group->isHidden()) << row;
    }
}

TEST(CirclesPage, TheSwitchOfAllCirclesIsTheCirclesObjectsOwnKey)
{
    struct Case
    {
        const char *name;
        const char *head; // what stands in place of the sample's "circles": { "enabled": true,
        bool enabled; // CheckBox61 can be switched
        const char
            *written; // after ticking or unticking it and saving: the new head; none: no change
    };
    // clang-format off
    const Case cases[] = {
        {"NoOwnSwitch", "\"circles\": {\n", false, nullptr},
        {"OnlyInABlockComment", "\"circles\": {\n    /* off for now:\n    \"enabled\": true,\n    */\n",
         false, nullptr},
        {"OwnSwitchFirst", "\"circles\": {\n    \"enabled\": false,\n", true,
         "\"circles\": {\n    \"enabled\": true,\n"},
    };
    // clang-format on
    const QByteArray sampleHead = "\"circles\": {\n    \"enabled\": true,\n";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SampleWindow w;
        ASSERT_TRUE(w.copied);
        w.write("circles.xc", replaced(w.bytes("circles.xc"), sampleHead, c.head));
        const QByteArray before = w.bytes("circles.xc");
        ASSERT_FALSE(before.isEmpty());
        w.showInnerPage("PageControl9", "TabSheet9_2");
        w.press("BtRefresh15");
        auto *all = w.control<QCheckBox>("CheckBox61");
        EXPECT_EQ(all->isEnabled(), c.enabled);
        all->setChecked(!all->isChecked());
        w.press("BtSave15");
        EXPECT_EQ(w.bytes("circles.xc"), c.written ? replaced(before, c.head, c.written) : before);
        // The first circle keeps its own switch.
        EXPECT_TRUE(w.control<QCheckBox>("En_MapCircle0")->isChecked());
    }
}

TEST(CirclesPage, ASwitchAfterTheListIsTheObjectsOwn)
{
    SampleWindow w;
    ASSERT_TRUE(w.copied);
    QByteArray bytes = replaced(
        w.bytes("circles.xc"), "\"circles\": {\n    \"enabled\": true,\n", "\"circles\": {\n");
    bytes = replaced(bytes, "    ],\n", "    ],\n    \"enabled\": false,\n");
    w.write("circles.xc", bytes);
    w.showInnerPage("PageControl9", "TabSheet9_2");
    w.press("BtRefresh15");
    auto *all = w.control<QCheckBox>("CheckBox61");
    ASSERT_TRUE(all->isEnabled());
    EXPECT_FALSE(all->isChecked());
    all->setChecked(true);
    w.press("BtSave15");
    EXPECT_EQ(w.bytes("circles.xc"),
        replaced(bytes, "    ],\n    \"enabled\": false,", "    ],\n    \"enabled\": true,"));
    EXPECT_TRUE(all->isChecked());
}

TEST(ColorsPage, APickedNamesSwatchKeepsItsColourWhenItsEditIsLeft)
{
    SampleWindow w(true, true);
    ASSERT_TRUE(w.copied);
    w.open({ "TabSheet11", "TabSheet10_2" });
    const QByteArray before = w.bytes("colors.xc");
    auto *edit = w.control<QLineEdit>("Color_ValueScrollBox40");
    auto *swatch = w.control<ColorSwatch>("Color_ValuePreviewScrollBox40");
    const TColor lit = HexToTColor(QStringLiteral("#FFDD33")).value();
    // "lit" is written as a reference to "pl": its colour is that of "pl".
    pickName(w.control<QComboBox>("Color_SubStrValueScrollBox40"), "def.lit");
    EXPECT_EQ(edit->text(), QStringLiteral("def.lit"));
    EXPECT_EQ(swatch->brushColor(), lit);
    sendFocus(edit, QEvent::FocusIn);
    sendFocus(edit, QEvent::FocusOut);
    EXPECT_EQ(edit->text(), QStringLiteral("def.lit"));
    EXPECT_EQ(swatch->brushColor(), lit);

    w.press("BtSave19");
    EXPECT_EQ(w.bytes("colors.xc"),
        replaced(before, "\"ally_alive\":          ${\"def.al\"}",
            "\"ally_alive\":          ${\"def.lit\"}"));
    EXPECT_EQ(swatch->brushColor(), lit);
    sendFocus(edit, QEvent::FocusIn);
    sendFocus(edit, QEvent::FocusOut);
    EXPECT_EQ(swatch->brushColor(), lit);
}

TEST(ColorsPage, ARefreshAfterAPickShowsEveryReferenceWhole)
{
    for (const bool saved : { false, true }) {
        SCOPED_TRACE(saved ? "PickSavedThenPutBackOutside" : "PickAlone");
        SampleWindow w(true, true);
        ASSERT_TRUE(w.copied);
        w.open({ "TabSheet11", "TabSheet10_3", "TabSheet10_3_3" });
        const QByteArray original = w.bytes("colors.xc");
        auto *edit = w.control<QLineEdit>("Color_ValueScrollBox104");
        auto *combo = w.control<QComboBox>("Color_SubStrValueScrollBox104");
        ASSERT_EQ(edit->text(), QStringLiteral("def.colorRating.very_good"));
        pickName(combo, "def.al");
        EXPECT_EQ(edit->text(), QStringLiteral("def.al"));
        if (saved) {
            w.press("BtSave19");
            EXPECT_EQ(w.bytes("colors.xc"),
                replaced(original,
                    "{ \"value\": 92.5,  \"color\": ${\"def.colorRating.very_good\"} }",
                    "{ \"value\": 92.5,  \"color\": ${\"def.al\"} }"));
            w.write("colors.xc", original);
        }
        w.press("BtRefresh19");
        EXPECT_EQ(edit->text(), QStringLiteral("def.colorRating.very_good"));
        EXPECT_EQ(combo->currentText(), QStringLiteral("def.colorRating.very_good"));
        // Saved untouched, the row keeps its reference.
        w.press("BtSave19");
        EXPECT_EQ(w.bytes("colors.xc"), original);
    }
}

namespace {

struct TypedValueCase
{
    const char *name;
    std::initializer_list<const char *> open; // the sheets that show the list
    const char *box; // the scroll box that holds the edit
    const char *edit;
    const char *typed;
    const char *file;
    const char *save;
};

// clang-format off
const TypedValueCase kUnwritableTexts[] = {
    {"CircleDistanceLonePoint",  {"TabSheet9", "TabSheet9_2"}, "ScrollBox25", "Dst_EdtMapCircle1", "1.",     "circles.xc", "BtSave15"},
    {"CircleDistanceLeadingZero",{"TabSheet9", "TabSheet9_2"}, "ScrollBox25", "Dst_EdtMapCircle1", "007",    "circles.xc", "BtSave15"},
    {"CircleDistanceBadEscape",  {"TabSheet9", "TabSheet9_2"}, "ScrollBox25", "Dst_EdtMapCircle1", "a\\qb",  "circles.xc", "BtSave15"},
    {"CircleDistanceTab",        {"TabSheet9", "TabSheet9_2"}, "ScrollBox25", "Dst_EdtMapCircle1", "a\tb",   "circles.xc", "BtSave15"},
    {"CircleColourCutShort",     {"TabSheet9", "TabSheet9_2"}, "ScrollBox25", "Clr_EdtMapCircle1", "#12345", "circles.xc", "BtSave15"},
    {"CircleColourBadEscape",    {"TabSheet9", "TabSheet9_2"}, "ScrollBox25", "Clr_EdtMapCircle1", "a\\qb",  "circles.xc", "BtSave15"},
    {"TransparencyLeadingZero",  {},                           "ScrollBox27", "Alpha_ValueScrollBox270", "007", "alpha.xc", "BtSave20"},
    {"CircleDistanceEmptied",    {"TabSheet9", "TabSheet9_2"}, "ScrollBox25", "Dst_EdtMapCircle1", "",       "circles.xc", "BtSave15"},
    {"CircleColourEmptied",      {"TabSheet9", "TabSheet9_2"}, "ScrollBox25", "Clr_EdtMapCircle1", "",       "circles.xc", "BtSave15"},
    {"TransparencyEmptied",      {},                           "ScrollBox27", "Alpha_ValueScrollBox270", "", "alpha.xc", "BtSave20"},
    {"ThresholdLeadingZero",     {"TabSheet11", "TabSheet10_3"}, "ScrollBox8", "Color_EditScrollBox80", "007", "colors.xc", "BtSave19"},
};
// clang-format on

// Types `text` over the edit's text as the player would: all of it
// selected, then typed key by key. A text with a character no key types (a
// tab) can only be pasted.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    const bool typeable
        = std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
    if (typeable)
        TestSupport::retypeText(edit, text);
    else
        TestSupport::pasteOver(edit, text);
}

} // namespace

// A list edit given a text that would not read back as the value it stands
// for (a number with a lone point or a leading zero, a backslash that begins
// no escape, a raw tab, a colour cut short, nothing at all): the edit either
// refuses it or the save writes nothing of it and names it. No such file is
// written, and no edit vanishes without a word.
TEST(ListPages, TextThatCannotBeWrittenIsRefusedOrNamed)
{
    for (const TypedValueCase &c : kUnwritableTexts) {
        SCOPED_TRACE(c.name);
        SampleWindow w(true, true);
        ASSERT_TRUE(w.copied);
        for (const char *sheet : c.open)
            w.open({ sheet });
        auto *edit = w.control<QWidget>(c.box)->findChild<QLineEdit *>(QLatin1String(c.edit));
        ASSERT_NE(edit, nullptr);
        const QByteArray before = w.bytes(c.file);
        typeInto(edit, QString::fromUtf8(c.typed));
        const bool taken = edit->text() == QString::fromUtf8(c.typed);
        w.press(c.save);
        EXPECT_EQ(w.bytes(c.file), before);
        if (taken)
            EXPECT_FALSE(w.prompts->messages.isEmpty()) << "not named";
    }
}

// Another program changes a named colour, or puts an entry of the same name
// before it, after the page was loaded: the player's edit of that colour is
// not written over what the file now holds, nor into the other entry; the
// save names it.
TEST(ColorsPage, ANamedColourChangedOutsideSinceTheLoadIsNotWrittenOver)
{
    const std::pair<const char *, std::pair<QByteArray, QByteArray>> cases[] = {
        { "ChangedOutside",
            { "\"ally_alive\":          ${\"def.al\"}", "\"ally_alive\":          \"0x777777\"" } },
        { "SameNameInsertedBefore",
            { "\"system\": {\n", "\"system\": {\n      \"ally_alive\": \"0x777777\",\n" } },
    };
    for (const auto &[name, change] : cases) {
        SCOPED_TRACE(name);
        SampleWindow w(true, true);
        ASSERT_TRUE(w.copied);
        w.open({ "TabSheet11", "TabSheet10_2", "TabSheet10_2_1" });
        auto *edit = w.control<QLineEdit>("Color_ValueScrollBox40");
        ASSERT_NE(edit, nullptr);
        const QByteArray outside = replaced(w.bytes("colors.xc"), change.first, change.second);
        ASSERT_FALSE(outside.isEmpty());
        w.write("colors.xc", outside);
        typeInto(edit, QStringLiteral("#ABCDEF"));
        w.press("BtSave19");
        EXPECT_EQ(w.bytes("colors.xc"), outside);
        EXPECT_FALSE(w.prompts->messages.isEmpty());
    }
}

// A reference that names its file (${"colors.xc":"def.al_dead"}) is shown by
// the name it gives, on the first opening and after a Refresh alike.
TEST(ListPages, AReferenceThatNamesItsFileShowsItsName)
{
    SampleWindow w(true, true);
    ASSERT_TRUE(w.copied);
    w.write("colors.xc",
        replaced(w.bytes("colors.xc"), "\"ally_dead\":           ${\"def.al_dead\"},",
            "\"ally_dead\": ${\"colors.xc\":\"def.al_dead\"},"));
    w.write("alpha.xc",
        replaced(w.bytes("alpha.xc"), "{ \"value\": 200,  \"alpha\": ${\"alphaHP.very_low\"} }",
            "{ \"value\": 200,  \"alpha\": ${\"alpha.xc\":\"alphaHP.very_low\"} }"));
    w.press("BtRefresh20");
    w.open({ "TabSheet11", "TabSheet10_2", "TabSheet10_2_1" });
    for (const char *step : { "FirstOpening", "AfterRefresh" }) {
        SCOPED_TRACE(step);
        EXPECT_EQ(
            w.control<QLineEdit>("Color_ValueScrollBox41")->text(), QStringLiteral("def.al_dead"));
        EXPECT_EQ(w.control<QLineEdit>("Alpha_ValueScrollBox260")->text(),
            QStringLiteral("alphaHP.very_low"));
        w.press("BtRefresh19");
        w.press("BtRefresh20");
    }
}

// A colour pasted into a list's colour edit in the file's own form comes in
// as the page shows colours, and is written as one.
TEST(ListPages, AColourPastedInFileFormIsWrittenAsAColour)
{
    SampleWindow w(true, true);
    ASSERT_TRUE(w.copied);
    w.open({ "TabSheet9", "TabSheet9_2" });
    auto *edit = w.control<QWidget>("ScrollBox25")->findChild<QLineEdit *>("Clr_EdtMapCircle1");
    ASSERT_NE(edit, nullptr);
    const QString loaded = edit->text();
    ASSERT_TRUE(loaded.startsWith(QLatin1Char('#'))) << loaded.toStdString();
    const QByteArray before = w.bytes("circles.xc");
    TestSupport::pasteOver(edit, QStringLiteral("0xFF00FF"));
    EXPECT_EQ(edit->text(), QStringLiteral("#FF00FF"));
    w.press("BtSave15");
    const QByteArray from = "\"0x" + loaded.mid(1).toLatin1() + "\"";
    EXPECT_EQ(w.bytes("circles.xc"), replaced(before, from, "\"0xFF00FF\""));
    EXPECT_TRUE(w.prompts->messages.isEmpty()) << qPrintable(w.prompts->messages.join('\n'));
}

// The help balloon of a list page names the entry's file (and line) once, in
// each language: where the balloon's first line gives them, the entry's own
// help text does not give them again.
TEST(ListPages, HelpBalloonsNameTheFileOnce)
{
    const struct
    {
        const char *name;
        std::initializer_list<const char *> sheets; // opened before pointing
        const char *box;
        const char *target; // the first control of this name on the box
        const char *file;
    } cases[] = {
        { "TransparencyName", {}, "ScrollBox23", "AlphaValueHelp", "alpha.xc" },
        { "TransparencyRow", {}, "ScrollBox26", "AlphaRowHelp", "alpha.xc" },
        { "Colour", { "TabSheet11", "TabSheet10_1" }, "ScrollBox1", "Color_ValueScrollBox10",
            "colors.xc" },
        { "Circle", {}, "ScrollBox25", "Dst_ImgMapCircle0", "circles.xc" },
        { "Lines", {}, "sScrollBox10", "En_MapEnLine", "lines.xc" },
    };
    const QRegularExpression placeholder(
        QStringLiteral("#(NL|LINE|FILE|CFG|KEY)#"), QRegularExpression::CaseInsensitiveOption);
    for (const char *language : { "En", "Ru" }) {
        SampleWindow w(true, true, language);
        ASSERT_TRUE(w.copied);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(language) + " " + c.name);
            w.open(c.sheets);
            auto *target = w.control<QWidget>(c.box)->findChild<QWidget *>(c.target);
            ASSERT_NE(target, nullptr);
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(target, &enter);
            const QString shown = w.window->sAlphaHints1()->text();
            EXPECT_EQ(shown.count(QLatin1String(c.file)), 1) << shown.toStdString();
            EXPECT_FALSE(shown.contains(placeholder)) << shown.toStdString();
            w.window->sAlphaHints1()->HideBaloonHint();
        }
    }
}

// A player's configuration of a recent XVM version holds keys the sample does
// not: every entry of the colour groups and the named transparencies shows a
// caption of its own in each language, never its raw key.
TEST(ListPages, EveryKeyOfCurrentConfigurationsHasACaptionInEachLanguage)
{
    const struct
    {
        const char *box;
        const char *entryPrefix; // of the groups (and check boxes) of the entries
        int entries;
    } lists[] = {
        { "ScrollBox4", "Color_", 17 }, // system
        { "ScrollBox5", "Color_", 9 }, // dmg_kind
        { "ScrollBox6", "Color_", 7 }, // vtype
        { "ScrollBox7", "Color_", 90 }, // damage
        { "ScrollBox23", "sGroupBox", 6 }, // alphaRating
        { "ScrollBox24", "sGroupBox", 4 }, // alphaHP
    };
    const QByteArray colors = TestSupport::readBytes(
        TestSupport::fixturePath(QStringLiteral("lists/colors_current.xc")));
    const QByteArray alpha = TestSupport::readBytes(
        TestSupport::fixturePath(QStringLiteral("lists/alpha_current.xc")));
    QSet<QString> keys; // every key the two files hold
    static const QRegularExpression quotedKey(QStringLiteral("\"(\\w+)\"\\s*:"));
    for (const QByteArray &file : { colors, alpha }) {
        for (const QRegularExpressionMatch &match : quotedKey.globalMatch(QString::fromUtf8(file)))
            keys.insert(match.captured(1));
    }
    ASSERT_TRUE(keys.contains(QStringLiteral("unknown_self_blowup")));
    for (const char *language : { "En", "Ru" }) {
        SampleWindow w(true, true, language);
        ASSERT_TRUE(w.copied);
        w.write("colors.xc", colors);
        w.write("alpha.xc", alpha);
        w.press("BtRefresh19");
        w.press("BtRefresh20");
        w.open({ "TabSheet11", "TabSheet10_2", "TabSheet10_2_1", "TabSheet10_2_2", "TabSheet10_2_3",
            "TabSheet10_2_4" });
        for (const auto &list : lists) {
            SCOPED_TRACE(std::string(language) + " " + list.box);
            const QString boxName = QLatin1String(list.box);
            QStringList captions;
            for (QWidget *entry : w.control<QWidget>(list.box)->findChildren<QWidget *>()) {
                const QString name = entry->objectName();
                const bool isEntry = name.startsWith(QLatin1String(list.entryPrefix))
                    && (name.contains(QStringLiteral("GroupBox") + boxName)
                        || name.contains(QStringLiteral("Bool") + boxName));
                if (!isEntry || entry->isHidden())
                    continue;
                if (auto *group = qobject_cast<QGroupBox *>(entry))
                    captions << group->title();
                else if (auto *check = qobject_cast<QCheckBox *>(entry))
                    captions << check->text();
            }
            EXPECT_EQ(captions.size(), list.entries);
            QStringList raw;
            for (const QString &caption : captions) {
                if (caption.isEmpty() || keys.contains(caption))
                    raw << caption;
            }
            EXPECT_TRUE(raw.isEmpty()) << qPrintable(raw.join(QStringLiteral(", ")));
        }
    }
}

// A list's name fields (the names other entries refer to its entries by) are
// wide enough for the longest name of the list: each shows its whole name,
// the same whether the edit looks at the name's start or at its end, with
// room to spare.
TEST(ListPages, NameFieldsShowTheirWholeName)
{
    const struct
    {
        const char *name;
        std::initializer_list<const char *> sheets;
        const char *box;
        const char *field; // the fields' names without the box and index
        const char *longest;
    } cases[] = {
        { "TransparencyRatings", { "TabSheet12", "TabSheet11_1", "TabSheet11_1_1" }, "ScrollBox23",
            "sSubstEdit", "def.alphaRating.very_good" },
        { "TransparencyHealth", { "TabSheet11_1_2" }, "ScrollBox24", "sSubstEdit",
            "def.alphaHP.above_average" },
        { "ColourRatings", { "TabSheet11", "TabSheet10_1", "TabSheet10_1_2" }, "ScrollBox2",
            "Color_SubstEdit", "def.colorRating.very_good" },
        { "ColourHealth", { "TabSheet10_1_3" }, "ScrollBox3", "Color_SubstEdit",
            "def.colorHP.above_average" },
        { "LineStyles", { "TabSheet10", "TabSheet9_3", "TabSheet9_3_1" }, "sScrollBox10",
            "Subst_Edt", "def.traverseAngle" },
    };
    SampleWindow w(true, true);
    ASSERT_TRUE(w.copied);
    w.window->resize(1100, 700);
    w.write("colors.xc",
        TestSupport::readBytes(
            TestSupport::fixturePath(QStringLiteral("lists/colors_current.xc"))));
    w.write("alpha.xc",
        TestSupport::readBytes(TestSupport::fixturePath(QStringLiteral("lists/alpha_current.xc"))));
    w.press("BtRefresh19");
    w.press("BtRefresh20");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        w.open(c.sheets);
        QCoreApplication::processEvents();
        QStringList shown;
        QStringList cut;
        for (QLineEdit *field : w.control<QWidget>(c.box)->findChildren<QLineEdit *>()) {
            if (!field->objectName().startsWith(QLatin1String(c.field)) || !field->isVisible())
                continue;
            shown << field->text();
            field->setCursorPosition(0);
            const QImage start = field->grab().toImage();
            field->setCursorPosition(int(field->text().size()));
            if (field->grab().toImage() != start)
                cut << field->text();
        }
        EXPECT_TRUE(shown.contains(QLatin1String(c.longest))) << qPrintable(shown.join(' '));
        EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(QStringLiteral(", ")));
        // The longest name keeps a character's room on each side, not
        // filling its field edge to edge.
        for (QLineEdit *field : w.control<QWidget>(c.box)->findChildren<QLineEdit *>()) {
            if (field->text() != QLatin1String(c.longest))
                continue;
            const QFontMetrics metrics = field->fontMetrics();
            EXPECT_GE(field->width(),
                metrics.horizontalAdvance(field->text()) + 2 * metrics.averageCharWidth())
                << field->width();
        }
    }
}

namespace {

// A spin edit of a list page whose file value lies outside its range.
struct HeldValue
{
    const char *name;
    const char *file;
    const char *from; // the file's text as the sample has it
    const char *to; // the value outside the range (the same text: the sample's own)
    int button;
    const char *pageControl; // with `sheet`: the inner page the buttons act on
    const char *sheet;
    const char *box;
    const char *spin;
    const char *shown; // the value as the file writes it
    const char *bar; // the spin edit's bar, if it has one
    int barAt; // where the bar then stands: at the value held in its range
};

// clang-format off
const HeldValue kHeldValues[] = {
    {"CircleThickness", "circles.xc",
     "\"scale\": 1.5, \"thickness\": 12,", "\"scale\": 1.5, \"thickness\": 12,",
     15, "PageControl9", "TabSheet9_2", "ScrollBox25", "Thck_SpnEdtMapCircle4", "12", "Thck_TrckBrMapCircle4", 1000},
    {"LineAlpha", "lines.xc",
     "\"thickness\": 1.5, \"alpha\": 90 }", "\"thickness\": 1.5, \"alpha\": 150 }",
     15, "PageControl9", "TabSheet9_3", "sScrollBox13", "Alp_SpnEdtMapLine0", "150", "Alp_TrckBrMapLine0", 100},
    {"TransparencyNamedValue", "alpha.xc",
     "\"unique\":    70", "\"unique\":    170",
     20, nullptr, nullptr, "ScrollBox23", "sAlphaValueScrollBox235", "170", nullptr, 0},
    {"CircleAlphaDecimal", "circles.xc",
     "\"thickness\": 1.1, \"alpha\": 45,", "\"thickness\": 1.1, \"alpha\": 70.5,",
     15, "PageControl9", "TabSheet9_2", "ScrollBox25", "Alp_SpnEdtMapCircle1", "70.5", "Alp_TrckBrMapCircle1", 70},
};
// clang-format on

} // namespace

// A value outside its spin edit's range, or with decimals it does not take,
// is shown as the file writes it and greyed out on each list page (never as
// the limit, which a save would not write), its bar where the value lies in
// the bar's range; Save leaves it as it is, and Refresh shows it again.
TEST(ListPages, AValueBeyondItsRangeIsShownAsWrittenAndKept)
{
    for (const HeldValue &c : kHeldValues) {
        SCOPED_TRACE(c.name);
        SampleWindow w;
        ASSERT_TRUE(w.copied);
        if (c.pageControl)
            w.showInnerPage(c.pageControl, c.sheet);
        const QByteArray outside = replaced(w.bytes(c.file), c.from, c.to);
        ASSERT_FALSE(outside.isEmpty());
        w.write(c.file, outside);
        const QByteArray button = QByteArray::number(c.button);
        w.press("BtRefresh" + button);
        auto *scroll = w.control<QScrollArea>(c.box);
        ASSERT_NE(scroll, nullptr);
        auto *spin = scroll->widget()->findChild<DecimalSpinEdit *>(QLatin1String(c.spin));
        ASSERT_NE(spin, nullptr);
        EXPECT_FALSE(spin->isEnabled());
        EXPECT_EQ(spin->text(), QLatin1String(c.shown));
        auto *bar = c.bar ? scroll->widget()->findChild<TrackBar *>(QLatin1String(c.bar)) : nullptr;
        if (c.bar) {
            ASSERT_NE(bar, nullptr);
            EXPECT_FALSE(bar->isEnabled());
            EXPECT_EQ(bar->position(), c.barAt);
        }

        w.press("BtSave" + button);
        EXPECT_TRUE(w.prompts->messages.isEmpty()) << qPrintable(w.prompts->messages.join('\n'));
        EXPECT_EQ(w.bytes(c.file), outside);
        w.press("BtRefresh" + button);
        EXPECT_FALSE(spin->isEnabled());
        EXPECT_EQ(spin->text(), QLatin1String(c.shown));
        if (bar)
            EXPECT_EQ(bar->position(), c.barAt);
    }
}
