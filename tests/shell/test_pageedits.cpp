// What the player types into the pages of the main window, on the sample
// configuration and on files shaped like players' own: Save writes each edit
// as a token the game can read (or the control is disabled and writes
// nothing), and the page then shows what the file holds.

#include "samplewindow.h"

#include "shell/colorpick/tcolorpick.h"

#include "colorpicktesting.h"
#include "config/colorconvert.h"
#include "sections/colorswatch.h"
#include "sections/decimalspinedit.h"
#include "sections/trackbar.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Selects `selected` in the edit (the caret goes to the end when it is
// empty) and types `keys` over it, one key press each, as the player would;
// no keys delete the selection with Backspace.
void typeOver(QLineEdit *edit, const QString &selected, const QString &keys)
{
    if (selected.isEmpty())
        edit->end(false);
    else
        edit->setSelection(int(edit->text().indexOf(selected)), int(selected.size()));
    if (keys.isEmpty()) {
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &backspace);
    }
    for (const QChar c : keys) {
        QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
}

// Pastes `text` at the end of the edit.
void pasteAtEnd(QLineEdit *edit, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    edit->end(false);
    edit->paste();
}

// The page of a section file: its inner page (if it has one) and buttons.
struct Page
{
    const char *file;
    const char *pageControl; // nullptr: no inner pages
    const char *sheet;
    const char *save;
    const char *refresh;
};

const Page kIconset { "iconset.xc", "PageControl4", "TabSheet4_1", "BtSave7", "BtRefresh7" };
const Page kHotkeys { "hotkeys.xc", "PageControl4", "TabSheet4_2", "BtSave7", "BtRefresh7" };
const Page kTexts { "texts.xc", "PageControl4", "TabSheet4_3", "BtSave7", "BtRefresh7" };
const Page kHangar { "hangar.xc", "PageControl3", "TabSheet3_1", "BtSave4", "BtRefresh4" };
const Page kPlayersPanel { "playersPanel.xc", nullptr, nullptr, "BtSave12", "BtRefresh12" };
const Page kBattleLoading { "battleLoading.xc", nullptr, nullptr, "BtSave13", "BtRefresh13" };
const Page kStatisticForm { "statisticForm.xc", nullptr, nullptr, "BtSave14", "BtRefresh14" };
const Page kHitLog { "hitLog.xc", nullptr, nullptr, "BtSave16", "BtRefresh16" };
const Page kCaptureBar { "captureBar.xc", nullptr, nullptr, "BtSave17", "BtRefresh17" };

class Pages final : public SampleWindow
{
public:
    void show(const Page &page) const
    {
        if (page.pageControl)
            showInnerPage(page.pageControl, page.sheet);
    }
    // Puts `to` in place of `from` in the page's file, as another program
    // would, and refreshes the page.
    void rewrite(const Page &page, const QByteArray &from, const QByteArray &to) const
    {
        const QByteArray before = bytes(page.file);
        ASSERT_TRUE(before.contains(from)) << from.constData();
        write(page.file, replaced(before, from, to));
        show(page);
        press(page.refresh);
    }
    void save(const Page &page) const
    {
        show(page);
        press(page.save);
    }
    bool usable(const char *name) const { return control<QWidget>(name)->isEnabled(); }
};

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

struct EditCase
{
    const char *name;
    const Page *page;
    const char *edit;
    const char *inFile; // the key and its token as the file holds them before the edit
    const char *select; // the part of the edit's text typed over ("": the caret at the end)
    const char *keys; // the keys typed ("": Backspace)
    const char *written; // the key and its token after Save
    const char *shown; // the edit's text after Save
};

// clang-format off
const EditCase kReferenceCases[] = {
    { "whole_reference_edited_inside", &kIconset, "Edit12",
      "\"battleLoadingAlly\": ${\"iconset.xc\":\"def.contour\"}", "def.contour", "def.contourHD",
      "\"battleLoadingAlly\": ${\"iconset.xc\":\"def.contourHD\"}",
      "${\"iconset.xc\":\"def.contourHD\"}" },
    { "text_after_a_reference", &kIconset, "Edit13",
      "\"battleLoadingEnemy\": ${\"iconset.xc\":\"def.contour\"}", "", " HD",
      "\"battleLoadingEnemy\": \"${\\\"iconset.xc\\\":\\\"def.contour\\\"} HD\"",
      "${\\\"iconset.xc\\\":\\\"def.contour\\\"} HD" },
    { "reference_without_its_brace", &kIconset, "Edit18",
      "\"vehicleMarkerAlly\": ${\"iconset.xc\":\"def.contourHD\"}", "}", "",
      "\"vehicleMarkerAlly\": \"${\\\"iconset.xc\\\":\\\"def.contourHD\\\"\"",
      "${\\\"iconset.xc\\\":\\\"def.contourHD\\\"" },
    { "reference_replaced_by_a_folder", &kIconset, "Edit19",
      "\"vehicleMarkerEnemy\": ${\"iconset.xc\":\"def.contourHD\"}",
      "${\"iconset.xc\":\"def.contourHD\"}", "contour/HD/",
      "\"vehicleMarkerEnemy\": \"contour/HD/\"", "contour/HD/" },
    { "reference_to_another_format", &kPlayersPanel, "Edit38",
      "\"formatRight\": ${\"playersPanelFormats.xc\":\"medium2.formatRight\"}", "medium2", "medium",
      "\"formatRight\": ${\"playersPanelFormats.xc\":\"medium.formatRight\"}",
      "${\"playersPanelFormats.xc\":\"medium.formatRight\"}" },
    { "macro_after_a_reference", &kBattleLoading, "Edit47",
      "\"formatRightVehicle\": ${\"battleLoadingTips.xc\":\"formatRightVehicle\"}", "", "{{vehicle}}",
      "\"formatRightVehicle\": \"${\\\"battleLoadingTips.xc\\\":\\\"formatRightVehicle\\\"}{{vehicle}}\"",
      "${\\\"battleLoadingTips.xc\\\":\\\"formatRightVehicle\\\"}{{vehicle}}" },
    { "reference_to_the_same_file", &kHitLog, "Edit58",
      "\"blowupMarker\": ${\"hitLog.xc\":\"hitLog.deadMarker\"}", "hitLog.deadMarker", "def.blowup",
      "\"blowupMarker\": ${\"hitLog.xc\":\"def.blowup\"}", "${\"hitLog.xc\":\"def.blowup\"}" },
    { "star_after_a_reference", &kTexts, "sEdit3",
      "\"_1\": ${\"texts.xc\":\"def.star\"}", "", "\u2605",
      "\"_1\": \"${\\\"texts.xc\\\":\\\"def.star\\\"}\u2605\"", "${\\\"texts.xc\\\":\\\"def.star\\\"}\u2605" },
};
// clang-format on

} // namespace

// An edit that shows a reference: a text that is still one whole reference is
// written bare, any other text as a string whose quotes are escaped, and the
// page shows what the file then holds.
TEST(PageEdits, ReferenceInAnEditIsWrittenBareOnlyWhileItIsWhole)
{
    Pages p;
    ASSERT_TRUE(p.copied);
    for (const EditCase &c : kReferenceCases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = p.bytes(c.page->file);
        p.show(*c.page);
        p.press(c.page->refresh);
        auto *edit = p.control<QLineEdit>(c.edit);
        typeOver(edit, utf8(c.select), utf8(c.keys));
        p.save(*c.page);
        EXPECT_EQ(p.bytes(c.page->file), replaced(before, c.inFile, c.written));
        EXPECT_EQ(edit->text(), utf8(c.shown));
    }
    EXPECT_TRUE(p.prompts->messages.isEmpty()) << qPrintable(p.prompts->messages.join('\n'));
}

// The same on edits whose keys hold a reference only in players' files: a
// reference put into the file by hand is shown as written and saved as the
// player left it.
TEST(PageEdits, ReferenceInAFormatEditStaysAReference)
{
    struct Case
    {
        const char *name;
        const Page *page;
        const char *edit;
        const char *sampleText;
        const char *reference;
        const char *select;
        const char *keys;
        const char *written;
    };
    // clang-format off
    const Case cases[] = {
        { "left_nick", &kBattleLoading, "Edit44",
          "\"formatLeftNick\": \"<img src='xvm://res/icons/xvm/xvm-user-{{xvm-user|none}}.png'> {{name%.20s~..}}<font alpha='#A0'>{{clan}}</font>\"",
          "\"formatLeftNick\": ${\"formats.xc\":\"leftNick\"}", "Nick", "Name",
          "\"formatLeftNick\": ${\"formats.xc\":\"leftName\"}" },
        { "right_nick", &kBattleLoading, "Edit45",
          "\"formatRightNick\": \"<font alpha='#A0'>{{clan}}</font>{{name%.20s~..}} <img src='xvm://res/icons/xvm/xvm-user-{{xvm-user|none}}.png'>\"",
          "\"formatRightNick\": ${\"formats.xc\":\"rightNick\"}", "\"}", "",
          "\"formatRightNick\": \"${\\\"formats.xc\\\":\\\"rightNick\"" },
        { "left_vehicle", &kBattleLoading, "Edit46",
          "\"formatLeftVehicle\": \"{{vehicle}}<font face='mono' size='{{xvm-stat?13|0}}'> <font color='{{c:kb}}'>{{kb%2d~k|--k}}</font></font>\"",
          "\"formatLeftVehicle\": ${\"leftVehicle\"}", "", " {{vehicle}}",
          "\"formatLeftVehicle\": \"${\\\"leftVehicle\\\"} {{vehicle}}\"" },
        { "statistics_vehicle", &kStatisticForm, "Edit51",
          "\"formatRightVehicle\": \"<font face='mono' size='{{xvm-stat?13|0}}'><font color='{{c:r}}'>{{r}}</font> </font>{{vehicle}}\"",
          "\"formatRightVehicle\": ${\"formats.xc\":\"vehicle\"}", "formats", "statistics",
          "\"formatRightVehicle\": ${\"statistics.xc\":\"vehicle\"}" },
    };
    // clang-format on
    Pages p;
    ASSERT_TRUE(p.copied);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        p.rewrite(*c.page, c.sampleText, c.reference);
        const QByteArray before = p.bytes(c.page->file);
        auto *edit = p.control<QLineEdit>(c.edit);
        const QString shownBefore = utf8(c.reference).section(QLatin1String(": "), 1);
        EXPECT_EQ(edit->text(), shownBefore);
        typeOver(edit, utf8(c.select), utf8(c.keys));
        p.save(*c.page);
        EXPECT_EQ(p.bytes(c.page->file), replaced(before, c.reference, c.written));
        const QString token = utf8(c.written).section(QLatin1String(": "), 1);
        EXPECT_EQ(edit->text(),
            token.startsWith(QLatin1Char('"')) ? token.mid(1, token.size() - 2) : token);
    }
}

namespace {

struct BackslashCase
{
    const char *name;
    const char *typed; // typed key by key ("" when pasted)
    const char *pasted;
    const char *shown; // the edit's text before Save
    const char *written; // the token after Save
};

// clang-format off
const BackslashCase kBackslashCases[] = {
    { "typed_at_the_end",      "end\\",    "",              "ЛТend",                "\"ЛТend\"" },
    { "pasted_at_the_end",     "",         "end\\",         "ЛТ",                   "\"ЛТ\"" },
    { "pasted_before_a_letter","",         "C:\\dir",       "ЛТ",                   "\"ЛТ\"" },
    { "pasted_escapes",        "",         " \\\"hi\\\" \\\\", "ЛТ \\\"hi\\\" \\\\", "\"ЛТ \\\"hi\\\" \\\\\"" },
    { "pasted_line_escape",    "",         "\\nA",          "ЛТ\\nA",               "\"ЛТ\\nA\"" },
    { "pasted_tab",            "",         "\tA",           "ЛТ",                   "\"ЛТ\"" },
    { "pasted_control",        "",         "A\x01",         "ЛТ",                   "\"ЛТ\"" },
};
// clang-format on

} // namespace

// A backslash that begins no escape is refused, typed or pasted, as a quote
// is; escapes are taken, written as typed and shown back whole after Save.
TEST(PageEdits, LoneBackslashIsRefusedAndEscapesAreKept)
{
    Pages p;
    ASSERT_TRUE(p.copied);
    auto *edit = p.control<QLineEdit>("Edit20");
    for (const BackslashCase &c : kBackslashCases) {
        SCOPED_TRACE(c.name);
        p.show(kTexts);
        p.press(kTexts.refresh);
        const QByteArray before = p.bytes(kTexts.file);
        if (*c.typed)
            typeOver(edit, QString(), utf8(c.typed));
        else
            pasteAtEnd(edit, utf8(c.pasted));
        EXPECT_EQ(edit->text(), utf8(c.shown));
        p.save(kTexts);
        const QByteArray written = QByteArray("\"LT\":  ") + c.written;
        EXPECT_EQ(p.bytes(kTexts.file), replaced(before, "\"LT\":  \"ЛТ\"", written));
        EXPECT_EQ(edit->text(), utf8(c.shown));
        if (p.bytes(kTexts.file) != before)
            p.write(kTexts.file, before);
    }
}

// A key code whose value stands on the next line, or behind a comment, is
// shown disabled like every other kind: no pick reaches the file, and no
// pick writes over the comment.
TEST(PageEdits, KeyCodeOnTheNextLineIsDisabled)
{
    struct Case
    {
        const char *name;
        const char *keyCode; // what replaces the minimap zoom's key code in the sample
    };
    const Case cases[] = {
        { "comment_then_code_below", "\"keyCode\":   // left Ctrl\n      29" },
        { "code_below", "\"keyCode\":\n      56" },
        { "block_comment_before_code", "\"keyCode\": /* Alt */ 56" },
    };
    Pages p;
    ASSERT_TRUE(p.copied);
    auto *combo = p.control<QComboBox>("sComboBox1");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray sample = p.bytes(kHotkeys.file);
        p.rewrite(kHotkeys, "\"keyCode\": 29", c.keyCode);
        EXPECT_FALSE(combo->isEnabled());
        EXPECT_TRUE(p.usable("sComboBox2"));
        const QByteArray before = p.bytes(kHotkeys.file);
        p.pick("sComboBox1", "KEY_TAB = 15");
        p.save(kHotkeys);
        EXPECT_EQ(p.bytes(kHotkeys.file), before);
        EXPECT_FALSE(combo->isEnabled());
        p.write(kHotkeys.file, sample);
    }
    EXPECT_TRUE(p.prompts->messages.isEmpty()) << qPrintable(p.prompts->messages.join('\n'));
}

namespace {

// The nine controls of the three hotkeys, each hotkey's in one row.
const char *const kHotkeyControls[][4] = {
    { "CheckBox28", "RadioButton61", "RadioButton62", "sComboBox1" },
    { "CheckBox29", "RadioButton31", "RadioButton32", "sComboBox2" },
    { "CheckBox30", "RadioButton33", "RadioButton34", "sComboBox3" },
};

struct HotkeysCase
{
    const char *name;
    const char *text; // the hotkeys file
    QStringList disabled; // the controls of keys their own hotkey lacks
};

const HotkeysCase kHotkeysCases[] = {
    { "alt_mode_without_on_hold",
        "{\n  \"hotkeys\": {\n"
        "    \"minimapZoom\": { \"enabled\": true, \"onHold\": true, \"keyCode\": 29 },\n"
        "    \"minimapAltMode\": { \"enabled\": true, \"keyCode\": 0 },\n"
        "    \"playersPanelAltMode\": {\n      \"enabled\": true,\n      \"onHold\": true,\n"
        "      \"keyCode\": 56\n    }\n  }\n}\n",
        { "RadioButton31", "RadioButton32" } },
    { "zoom_without_key_code",
        "{\n  \"hotkeys\": {\n"
        "    \"minimapZoom\": { \"enabled\": true, \"onHold\": true },\n"
        "    \"minimapAltMode\": { \"enabled\": true, \"onHold\": false, \"keyCode\": 56 },\n"
        "    \"playersPanelAltMode\": { \"enabled\": true, \"onHold\": true, \"keyCode\": 42 }\n"
        "  }\n}\n",
        { "sComboBox1" } },
    { "on_hold_commented_out",
        "{\r\n  \"hotkeys\": {\r\n"
        "    \"minimapZoom\": { \"enabled\": true, \"onHold\": true, \"keyCode\": 29 },\r\n"
        "    \"minimapAltMode\": {\r\n      \"enabled\": true,\r\n      // \"onHold\": true,\r\n"
        "      \"keyCode\": 56\r\n    },\r\n"
        "    \"playersPanelAltMode\": { \"enabled\": false, \"onHold\": true, \"keyCode\": 42 }\r\n"
        "  }\r\n}\r\n",
        { "RadioButton31", "RadioButton32" } },
    { "brace_inside_a_text_of_the_object",
        "{\n  \"hotkeys\": {\n"
        "    \"minimapZoom\": { \"enabled\": true, \"onHold\": true, \"keyCode\": 29 },\n"
        "    \"minimapAltMode\": { \"hint\": \"} {{key}}\", \"enabled\": true, \"keyCode\": 0 },\n"
        "    \"playersPanelAltMode\": { \"enabled\": true, \"onHold\": false, \"keyCode\": 42 }\n"
        "  }\n}\n",
        { "RadioButton31", "RadioButton32" } },
    { "players_panel_without_enabled",
        "{\n  \"hotkeys\": {\n"
        "    \"minimapZoom\": { \"enabled\": true, \"onHold\": true, \"keyCode\": 29 },\n"
        "    \"minimapAltMode\": { \"enabled\": true, \"onHold\": false, \"keyCode\": 56 },\n"
        "    \"playersPanelAltMode\": { \"onHold\": true, \"keyCode\": 42 },\n"
        "    \"hitLogAltMode\": { \"enabled\": false, \"onHold\": true, \"keyCode\": 1 }\n"
        "  }\n}\n",
        { "CheckBox30" } },
};

} // namespace

// Each hotkey's keys are its own: a key its object lacks disables its control
// instead of binding it to the next hotkey's key of the same name, so no
// change reaches another hotkey's line.
TEST(PageEdits, EachHotkeyTakesOnlyTheKeysOfItsOwnObject)
{
    Pages p;
    ASSERT_TRUE(p.copied);
    for (const HotkeysCase &c : kHotkeysCases) {
        SCOPED_TRACE(c.name);
        p.write(kHotkeys.file, c.text);
        p.show(kHotkeys);
        p.press(kHotkeys.refresh);
        for (const auto &hotkey : kHotkeyControls) {
            for (const char *name : hotkey)
                EXPECT_EQ(p.usable(name), !c.disabled.contains(QLatin1String(name))) << name;
        }
        // What the player cannot change writes nothing, whatever it shows.
        for (const QString &name : c.disabled) {
            QWidget *control = p.control<QWidget>(name.toLatin1().constData());
            if (auto *box = qobject_cast<QCheckBox *>(control))
                box->setChecked(!box->isChecked());
            else if (auto *radio = qobject_cast<QRadioButton *>(control))
                radio->setChecked(true);
            else if (auto *combo = qobject_cast<QComboBox *>(control))
                combo->setCurrentIndex(combo->findText(QStringLiteral("KEY_TAB = 15")));
        }
        p.save(kHotkeys);
        EXPECT_EQ(p.bytes(kHotkeys.file), QByteArray(c.text));
    }
    // A hotkey that has its key shows its own value, not a neighbour's.
    p.write(kHotkeys.file,
        TestSupport::readBytes(TestSupport::fixturePath(
            QStringLiteral("sections/hotkeys_altmode_without_onhold.xc"))));
    p.press(kHotkeys.refresh);
    EXPECT_TRUE(p.control<QRadioButton>("RadioButton33")->isChecked());
    EXPECT_EQ(
        p.control<QComboBox>("sComboBox2")->currentText(), QStringLiteral("KEY_NOT_FOUND = 0"));
    EXPECT_TRUE(p.prompts->messages.isEmpty()) << qPrintable(p.prompts->messages.join('\n'));
}

// A hangar file without "hangar": the ping page, on a tab of its own, is
// disabled with the rest of the section instead of showing its design values
// as if they could be saved; a save writes nothing.
TEST(PageEdits, HangarWithoutItsSectionKeyLeavesNoPingControlUsable)
{
    Pages p;
    ASSERT_TRUE(p.copied);
    ASSERT_TRUE(p.usable("SpinEdit5"));
    p.rewrite(kHangar, "\"hangar\": {", "\"garage\": {");
    for (const char *name : { "GroupBox21", "GroupBox29", "CheckBox45", "SpinEdit5", "TrackBar1",
             "SpinEdit6", "Edit3", "Edit4", "Edit5", "btcolor5", "SpinEdit19" })
        EXPECT_FALSE(p.usable(name)) << name;
    const QByteArray before = p.bytes(kHangar.file);
    p.control<DecimalSpinEdit>("SpinEdit5")->setValue(500);
    p.save(kHangar);
    EXPECT_EQ(p.bytes(kHangar.file), before);
    EXPECT_FALSE(p.usable("SpinEdit5"));
}

// A capture bar keeping the game's colours (no allyColor, no enemyColor):
// their edits, "null" switches and colour buttons are disabled, and a save
// writes nothing for them.
TEST(PageEdits, CaptureBarWithoutColoursDisablesTheirSwitches)
{
    Pages p;
    ASSERT_TRUE(p.copied);
    ASSERT_TRUE(p.usable("CheckBox7"));
    const QByteArray gameColours = TestSupport::readBytes(
        TestSupport::fixturePath(QStringLiteral("sections/capturebar_game_colours.xc")));
    p.write(kCaptureBar.file, gameColours);
    p.press(kCaptureBar.refresh);
    for (const char *name :
        { "Edit63", "Edit64", "CheckBox7", "CheckBox8", "btcolor10", "btcolor11" })
        EXPECT_FALSE(p.usable(name)) << name;
    EXPECT_TRUE(p.usable("CheckBox67"));
    EXPECT_EQ(p.control<QLineEdit>("LabeledEdit5")->text(),
        QStringLiteral("<font size='15'>{{points}}%</font>"));
    p.save(kCaptureBar);
    EXPECT_EQ(p.bytes(kCaptureBar.file), gameColours);
    EXPECT_FALSE(p.usable("CheckBox7"));
    EXPECT_TRUE(p.prompts->messages.isEmpty()) << qPrintable(p.prompts->messages.join('\n'));
}

// After a change of the XVM folder, a control whose key the new folder's file
// lacks shows nothing, not the value of the folder before, and is disabled;
// a save of the page writes nothing for it.
TEST(PageEdits, FolderChangeClearsControlsWhoseKeysTheNewFileLacks)
{
    Pages p;
    ASSERT_TRUE(p.copied);
    ASSERT_EQ(p.control<DecimalSpinEdit>("SpinEdit69")->text(), QStringLiteral("7"));
    QTemporaryDir other;
    ASSERT_TRUE(TestSupport::copyTree(TestSupport::sampleXvmDir(), other.path()));
    const QString captureBar = other.filePath(QStringLiteral("default/captureBar.xc"));
    const QByteArray gameColours = TestSupport::readBytes(
        TestSupport::fixturePath(QStringLiteral("sections/capturebar_game_colours.xc")));
    ASSERT_TRUE(TestSupport::writeBytes(captureBar, gameColours));

    p.prompts->folderAnswers.push_back(ShellPrompts::FolderChoice { other.path(), "En" });
    p.window->MenuItem7Click();
    ASSERT_EQ(p.window->state().ConfigDir.left(other.path().size()), other.path());

    // Keys the file lacks: the colours, the title offset, the whole enemy
    // object and the colour of the ally's shadow.
    for (const char *name :
        { "Edit63", "Edit64", "LabeledEdit1", "LabeledEdit4", "Edit65", "Edit66" }) {
        EXPECT_EQ(p.control<QLineEdit>(name)->text(), QString()) << name;
        EXPECT_FALSE(p.usable(name)) << name;
    }
    for (const char *name : { "SpinEdit69", "SpinEdit70" }) {
        EXPECT_EQ(p.control<DecimalSpinEdit>(name)->text(), QString()) << name;
        EXPECT_FALSE(p.usable(name)) << name;
    }
    EXPECT_EQ(p.control<TrackBar>("TrackBar63")->position(), -20);
    EXPECT_FALSE(p.control<QCheckBox>("CheckBox7")->isChecked());
    EXPECT_EQ(p.control<ColorSwatch>("Shape13")->brushColor(), ColorSwatch::kBlankColor);
    // Keys it has show its values.
    EXPECT_EQ(p.control<QLineEdit>("LabeledEdit7")->text(),
        QStringLiteral("<font color='#FF6655'>Base lost</font>"));
    EXPECT_EQ(p.control<DecimalSpinEdit>("SpinEdit73")->text(), QStringLiteral("60"));

    p.save(kCaptureBar);
    EXPECT_EQ(TestSupport::readBytes(captureBar), gameColours);
    EXPECT_EQ(p.control<QLineEdit>("LabeledEdit1")->text(), QString());
    EXPECT_TRUE(p.prompts->messages.isEmpty()) << qPrintable(p.prompts->messages.join('\n'));
}

// The colour picker opened on a colour edit that holds a reference starts
// from the colour its swatch shows, not from the reference's letters read as
// hexadecimal digits.
TEST(PageEdits, ColourPickerOnAReferenceOpensOnTheSwatchColour)
{
    Pages p;
    ASSERT_TRUE(p.copied);
    p.rewrite(
        kCaptureBar, "\"allyColor\": null", "\"allyColor\": ${\"colors.xc\":\"def.squareColor\"}");
    ASSERT_EQ(p.control<QLineEdit>("Edit63")->text(),
        QStringLiteral("${\"colors.xc\":\"def.squareColor\"}"));
    TColor openedOn = 0;
    ColorPickTesting::whenModalOpens<TColorPick>([&openedOn](TColorPick *picker) {
        openedOn = picker->newColor();
        picker->reject();
    });
    p.press("btcolor10");
    EXPECT_EQ(openedOn, p.control<ColorSwatch>("Shape10")->brushColor());
    EXPECT_EQ(openedOn, ColorSwatch::kBlankColor);
}

// References kept in comments of xvm.xc or of the main file, to files that
// exist, do not choose the files the pages edit: only the live references do.
TEST(PageEdits, CommentedReferencesDoNotChooseTheEditedFiles)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    ASSERT_TRUE(TestSupport::copyTree(
        fixture.xvmDir + QStringLiteral("cfg"), fixture.xvmDir + QStringLiteral("old")));
    ASSERT_TRUE(TestSupport::writeBytes(fixture.xvmDir + QStringLiteral("xvm.xc"),
        "// An older configuration: // ${\"old/@main.xc\":\".\"}\r\n"
        "// ${\"old/@main.xc\":\".\"}\r\n"
        "/* ${\"old/@main.xc\"}\r\n   was used before */\r\n"
        "${\"cfg/@main.xc\"}\r\n"));
    const QString mainFile = fixture.xvmDir + QStringLiteral("cfg/@main.xc");
    const QByteArray main = TestSupport::readBytes(mainFile);
    ASSERT_TRUE(TestSupport::writeBytes(mainFile,
        replaced(main, "  \"login\": ${\"login.xc\":\"login\"},",
            "  // \"login\": ${\"old/login.xc\":\"login\"},\r\n"
            "  /* \"hitLog\": ${\"old/hitLog.xc\":\"hitLog\"}, */\r\n"
            "  \"login\": ${\"login.xc\":\"login\"},")));
    ASSERT_TRUE(QDir().mkpath(fixture.xvmDir + QStringLiteral("cfg/old")));
    for (const QString name : { QStringLiteral("login.xc"), QStringLiteral("hitLog.xc") }) {
        ASSERT_TRUE(QFile::copy(fixture.xvmDir + QStringLiteral("cfg/") + name,
            fixture.xvmDir + QStringLiteral("cfg/old/") + name));
    }

    TPlindor_Form1 &window = fixture.startAndLoad();
    const ConfigState &state = window.state();
    EXPECT_EQ(state.ConfigSubDir, QStringLiteral("cfg\\"));
    EXPECT_EQ(state.MainConfigFile, QStringLiteral("@main.xc"));
    EXPECT_EQ(state.section(SectionId::Login).FileName, QStringLiteral("login.xc"));
    EXPECT_EQ(state.section(SectionId::HitLog).FileName, QStringLiteral("hitLog.xc"));
}

namespace {

struct CommentedKeyCase
{
    const char *name;
    QByteArray commented; // put in place of the capture bar's "enabled" line
    const char *box; // its key is in the comment, before its live line
    const char *liveLine; // which a change of the box writes
    const char *written;
};

} // namespace

// A key in a comment before its live line (an old value kept in a block
// comment, a note after another value) is not the key: the page shows the
// live value, and a change is written there, the comment left as it is.
TEST(PageEdits, AKeyInACommentBeforeItsLiveLineIsPassedOver)
{
    const CommentedKeyCase cases[] = {
        { "BlockComment",
            "    /* Old value:\r\n    \"enabled\": false,\r\n    */\r\n    \"enabled\": true,\r\n",
            "CheckBox67", "    \"enabled\": true,\r\n", "    \"enabled\": false,\r\n" },
        { "LineCommentAfterAValue", "    \"enabled\": true, // was \"appendPlus\": false\r\n",
            "CheckBox9", "    \"appendPlus\": true,", "    \"appendPlus\": false," },
    };
    for (const CommentedKeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        Pages p;
        ASSERT_TRUE(p.copied);
        p.rewrite(kCaptureBar, "    \"enabled\": true,\r\n", c.commented);
        const QByteArray before = p.bytes(kCaptureBar.file);
        auto *box = p.control<QCheckBox>(c.box);
        ASSERT_TRUE(box->isEnabled());
        EXPECT_TRUE(box->isChecked()); // the live value
        box->setChecked(false);
        p.save(kCaptureBar);
        EXPECT_EQ(p.bytes(kCaptureBar.file), replaced(before, c.liveLine, c.written));
        EXPECT_FALSE(box->isChecked());
        EXPECT_TRUE(p.prompts->messages.isEmpty()) << qPrintable(p.prompts->messages.join('\n'));
    }
}

namespace {

struct MissingOwnKeyCase
{
    const char *name;
    const Page *page;
    QByteArray from;
    QByteArray to; // the object without its own key
    std::vector<const char *> controls; // bound to that key: disabled
};

} // namespace

// An object without one of its keys: the search from its line finds the
// same name in an object after it or inside it ("shadow", "threshold", the
// ally's part), which is that object's key. The controls of the missing key
// are disabled, and a save of the page writes nothing for them.
TEST(PageEdits, AKeyMissingFromItsObjectIsNotTakenFromAnotherObject)
{
    const MissingOwnKeyCase cases[] = {
        { "PingWithoutEnabled", &kHangar, "    \"pingServers\": {\r\n      \"enabled\": true,\r\n",
            "    \"pingServers\": {\r\n", { "CheckBox45" } },
        { "PingWithoutAlpha", &kHangar, "      \"alpha\": 75,\r\n", "", { "SpinEdit8" } },
        { "PingFontInOneColour", &kHangar,
            "        \"color\": {\r\n          \"great\": \"0xFFCC66\",\r\n"
            "          \"good\":  \"0xE5E4E1\",\r\n          \"poor\":  \"0x96948F\",\r\n"
            "          \"bad\":   ${\"colors.xc\":\"def.colorBad\"}\r\n        }\r\n",
            "        \"color\": \"0xFFFFFF\"\r\n", { "Edit5", "Edit6", "Edit7" } },
        { "EnemyWithoutExtra", &kCaptureBar, "      \"extra\": \"\",\r\n", "", { "LabeledEdit4" } },
    };
    for (const MissingOwnKeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        Pages p;
        ASSERT_TRUE(p.copied);
        p.rewrite(*c.page, c.from, c.to);
        const QByteArray before = p.bytes(c.page->file);
        for (const char *name : c.controls) {
            EXPECT_FALSE(p.usable(name)) << name;
            // Changed anyway (as no player can), it is still not written.
            if (auto *box = p.control<QCheckBox>(name))
                box->setChecked(!box->isChecked());
            else if (auto *spin = p.control<DecimalSpinEdit>(name))
                spin->setValue(spin->value() + 1);
            else if (auto *edit = p.control<QLineEdit>(name))
                edit->setText(QStringLiteral("#FF0000"));
        }
        p.save(*c.page);
        EXPECT_EQ(p.bytes(c.page->file), before);
        EXPECT_TRUE(p.prompts->messages.isEmpty()) << qPrintable(p.prompts->messages.join('\n'));
    }
}

// A raw tab in a value read from the file does not lock the edit: the
// player's typing is taken, and the value is written with the tab escaped.
TEST(PageEdits, ARawTabFromTheFileKeepsTheEditEditable)
{
    Pages p;
    ASSERT_TRUE(p.copied);
    p.rewrite(kTexts, "\"LT\":  \"ЛТ\"", "\"LT\":  \"Л\tТ\"");
    auto *edit = p.control<QLineEdit>("Edit20");
    ASSERT_EQ(edit->text(), utf8("Л\tТ"));
    const QByteArray before = p.bytes(kTexts.file);
    typeOver(edit, QString(), QStringLiteral("x"));
    EXPECT_EQ(edit->text(), utf8("Л\tТx"));
    p.save(kTexts);
    EXPECT_EQ(p.bytes(kTexts.file), replaced(before, "\"LT\":  \"Л\tТ\"", "\"LT\":  \"Л\\tТx\""));
}

// A value outside a spin edit's range is not shown as the limit nearest to
// it: the spin edit and its bar are greyed and show no number, and a save of
// another value leaves it as the file writes it.
TEST(PageEdits, ASpinEditShowsNoNumberOutsideItsRangeAndASaveKeepsIt)
{
    Pages p;
    ASSERT_TRUE(p.copied);
    p.rewrite(kCaptureBar, "\"primaryTitleOffset\": 7", "\"primaryTitleOffset\": 30");
    auto *spin = p.control<DecimalSpinEdit>("SpinEdit69");
    auto *bar = p.control<TrackBar>("TrackBar63");
    EXPECT_FALSE(spin->isEnabled());
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_EQ(spin->text(), QString());
    EXPECT_EQ(bar->position(), bar->minimum());
    const QByteArray before = p.bytes(kCaptureBar.file);
    p.save(kCaptureBar);
    EXPECT_EQ(p.bytes(kCaptureBar.file), before);

    auto *plus = p.control<QCheckBox>("CheckBox9");
    ASSERT_TRUE(plus->isChecked());
    plus->setChecked(false);
    p.save(kCaptureBar);
    EXPECT_EQ(p.bytes(kCaptureBar.file),
        replaced(before, "\"appendPlus\": true", "\"appendPlus\": false"));
    EXPECT_FALSE(spin->isEnabled());
    EXPECT_TRUE(p.prompts->messages.isEmpty()) << qPrintable(p.prompts->messages.join('\n'));
}

// A colour written as a bare number is shown as the colour it is, and kept
// by an untouched save; a new colour is written in the usual quoted form.
TEST(PageEdits, AColourWrittenAsABareNumberIsShownAsItsColour)
{
    Pages p;
    ASSERT_TRUE(p.copied);
    const QByteArray from = "\"enemyColor\": \"0xF50800\"";
    p.rewrite(kCaptureBar, from, "\"enemyColor\": 0xF50800");
    auto *edit = p.control<QLineEdit>("Edit64");
    EXPECT_EQ(edit->text(), QStringLiteral("#F50800"));
    EXPECT_EQ(p.control<ColorSwatch>("Shape11")->brushColor(), HexToTColor("F50800").value());
    const QByteArray before = p.bytes(kCaptureBar.file);
    p.save(kCaptureBar);
    EXPECT_EQ(p.bytes(kCaptureBar.file), before);
    TestSupport::retypeText(edit, QStringLiteral("#123456"));
    p.save(kCaptureBar);
    EXPECT_EQ(p.bytes(kCaptureBar.file),
        replaced(before, "\"enemyColor\": 0xF50800", "\"enemyColor\": \"0x123456\""));
}

// A key in a comment before the live key on the same line: the value could be
// neither read nor written there, so the edit is shown disabled and a save
// leaves the line as it is.
TEST(PageEdits, AKeyInACommentBeforeTheLiveKeyOnItsLineDisablesTheEdit)
{
    Pages p;
    ASSERT_TRUE(p.copied);
    p.rewrite(kTexts, "\"LT\":  \"ЛТ\"", "/* \"LT\": \"zz\", */ \"LT\": \"ЛТ\"");
    auto *edit = p.control<QLineEdit>("Edit20");
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_NE(edit->text(), QStringLiteral("zz"));
    const QByteArray before = p.bytes(kTexts.file);
    edit->setText(QStringLiteral("zzc"));
    p.save(kTexts);
    EXPECT_EQ(p.bytes(kTexts.file), before);
}

namespace {

const Page kBattle { "battle.xc", nullptr, nullptr, "BtSave2", "BtRefresh2" };
const Page kCircles { "circles.xc", "PageControl9", "TabSheet9_2", "BtSave15", "BtRefresh15" };

// A key its object gives twice, as players' files do after pasting a
// setting in again; "\n" in `to` and `written` stands for the file's line end.
struct TwiceCase
{
    const char *name;
    const Page *page;
    const char *control;
    const char *from; // the sample's text
    const char *to; // the same with the key given again
    const char *typed; // over the control's text; nullptr: the check box is clicked
    const char *written; // `to` after the save; nullptr: the control is off, nothing written
    const char *shown; // the control's value before the edit: its text, or "true"/"false"
    const char *shownAfter; // after Save and after Refresh
};

// clang-format off
const TwiceCase kTwiceCases[] = {
    {"CheckBoxGivenAgainBelow", &kBattle, "CheckBox18",
     "\"mirroredVehicleIcons\": true,",
     "\"mirroredVehicleIcons\": true,\n    \"mirroredVehicleIcons\": false,",
     nullptr, "\"mirroredVehicleIcons\": true,\n    \"mirroredVehicleIcons\": true,", "false", "true"},
    {"MacroEditGivenAgainBelow", &kBattle, "Edit1",
     "\"clockFormat\": \"H:N\",",
     "\"clockFormat\": \"H:N\",\n    \"clockFormat\": \"{{py:xvm.h?H|N}}:N\",",
     "HH:NN", "\"clockFormat\": \"H:N\",\n    \"clockFormat\": \"HH:NN\",", "{{py:xvm.h?H|N}}:N",
     "HH:NN"},
    {"SpinEditGivenAgainBelow", &kHitLog, "SpinEdit63",
     "\"lines\": 15,", "\"lines\": 15,\n    \"lines\": 20,",
     "25", "\"lines\": 15,\n    \"lines\": 25,", "20", "25"},
    {"ObjectsOwnKeyGivenAgainAfterItsList", &kCircles, "CheckBox61",
     "\"special\": []", "\"special\": [],\n    \"enabled\": false",
     nullptr, "\"special\": [],\n    \"enabled\": true", "false", "true"},
    {"GivenTwiceOnOneLine", &kBattle, "CheckBox20",
     "\"highlightVehicleIcon\": true,",
     "\"highlightVehicleIcon\": true, \"highlightVehicleIcon\": false,",
     nullptr, nullptr, nullptr, nullptr},
};
// clang-format on

QString shownValue(const QWidget *control)
{
    if (auto *check = qobject_cast<const QCheckBox *>(control))
        return check->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
    if (auto *spin = qobject_cast<const DecimalSpinEdit *>(control))
        return spin->text();
    return static_cast<const QLineEdit *>(control)->text();
}

} // namespace

// XVM reads the last of a key its object gives twice: the page shows that
// one, and an edit is written there; the earlier one, which the game never
// reads, keeps its bytes. Where the save could not reach the later one (the
// same line holds the key before it), the control is off and writes nothing.
TEST(PageEdits, AKeyGivenTwiceInItsObjectIsEditedWhereXvmReadsIt)
{
    for (const TwiceCase &c : kTwiceCases) {
        SCOPED_TRACE(c.name);
        Pages w;
        ASSERT_TRUE(w.copied);
        const QByteArray lineEnd = w.bytes(c.page->file).contains("\r\n") ? "\r\n" : "\n";
        const auto inFile = [&](const char *text) {
            return QByteArray(text).replace("\n", lineEnd);
        };
        w.rewrite(*c.page, c.from, inFile(c.to));
        const QByteArray before = w.bytes(c.page->file);
        QWidget *control = w.control<QWidget>(c.control);
        ASSERT_NE(control, nullptr);
        if (!c.written) {
            EXPECT_FALSE(control->isEnabled());
            w.save(*c.page);
            EXPECT_EQ(w.bytes(c.page->file), before);
            continue;
        }
        ASSERT_TRUE(control->isEnabled());
        EXPECT_EQ(shownValue(control), utf8(c.shown));
        if (c.typed)
            TestSupport::retypeText(control, utf8(c.typed));
        else
            static_cast<QCheckBox *>(control)->click();
        w.save(*c.page);

        EXPECT_TRUE(w.prompts->messages.isEmpty()) << qPrintable(w.prompts->messages.join('\n'));
        EXPECT_EQ(w.bytes(c.page->file), replaced(before, inFile(c.to), inFile(c.written)));
        EXPECT_EQ(shownValue(control), utf8(c.shownAfter));
        w.press(c.page->refresh);
        EXPECT_EQ(shownValue(control), utf8(c.shownAfter));
    }
}

namespace {

// What a control of the battle page shows: a check box's state, an edit's or
// a spin edit's text.
QString shownBy(const Pages &p, const char *name)
{
    if (auto *box = p.control<QCheckBox>(name))
        return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    if (auto *spin = p.control<DecimalSpinEdit>(name))
        return spin->text();
    return p.control<QLineEdit>(name)->text();
}

struct GoneValueCase
{
    const char *name;
    QByteArray from; // the key and its value as the sample has them
    QByteArray to; // what another program puts there
    const char *control;
    const char *shownBefore; // the sample's value
    const char *shownAfter; // cleared
};

// clang-format off
const GoneValueCase kGoneValues[] = {
    {"CheckBoxValueOnTheNextLine", "\"showPostmortemTips\": true,",
     "\"showPostmortemTips\":\r\n      false,", "CheckBox19", "checked", "unchecked"},
    {"CheckBoxGivenTwiceOnItsLine", "\"highlightVehicleIcon\": true,",
     "\"highlightVehicleIcon\": true, \"highlightVehicleIcon\": false,", "CheckBox20", "checked", "unchecked"},
    {"EditValueOnTheNextLine", "\"clockFormat\": \"H:N\",",
     "\"clockFormat\":\r\n      \"{{py:h?H|N}}:N\",", "Edit1", "H:N", ""},
    {"EditKeyGone", "\"clanIconsFolder\": \"clanicons\"",
     "\"clanIconsFolderOld\": \"clanicons\"", "Edit2", "clanicons", ""},
    {"SpinEditValueOnTheNextLine", "\"scale\": 150", "\"scale\":\r\n      120.5", "SpinEdit2", "150", ""},
};
// clang-format on

} // namespace

// A value of the file that another program moves where no save can write it
// (onto the next line, after the key again on its line) or takes away: after
// Refresh its control is off and no longer shows the value the file held
// before, Save leaves the file as it is, and a second Refresh shows the same.
TEST(PageEdits, AValueTheFileNoLongerHoldsEditablyIsNotShownAfterRefresh)
{
    for (const GoneValueCase &c : kGoneValues) {
        SCOPED_TRACE(c.name);
        Pages p;
        ASSERT_TRUE(p.copied);
        ASSERT_EQ(shownBy(p, c.control), QLatin1String(c.shownBefore));
        p.rewrite(kBattle, c.from, c.to);
        const QByteArray outside = p.bytes(kBattle.file);
        EXPECT_FALSE(p.usable(c.control));
        EXPECT_EQ(shownBy(p, c.control), QLatin1String(c.shownAfter));

        p.save(kBattle);
        EXPECT_TRUE(p.prompts->messages.isEmpty()) << qPrintable(p.prompts->messages.join('\n'));
        EXPECT_EQ(p.bytes(kBattle.file), outside);
        p.press(kBattle.refresh);
        EXPECT_FALSE(p.usable(c.control));
        EXPECT_EQ(shownBy(p, c.control), QLatin1String(c.shownAfter));
    }
}
