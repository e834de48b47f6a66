/*
 * Checks the login section against the sample login.xc and a few fixture files. A load fills check
 * boxes, spin edits, track bars, line edits, a colour swatch and a font combo, and records each
 * key's line in KeyLines; a save writes an edited value into its own line alone. The Login fixture
 * may swap in a fixture file, fills the font combo and loads once, and tests may edit the file and
 * load again. Keys missing from their object, values off their key's line and references leave
 * controls greyed and the file unchanged. The colour edit and the font combo have rules of their
 * own for typing and selection.
 */
#include "sectiontestwindow.h"

#include "sections/colorswatch.h"
#include "sections/controlprops.h"
#include "sections/decimalspinedit.h"
#include "sections/sectionroutines.h"
#include "sections/trackbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

struct Login : SectionTestWindow
{
    // A fixture path replaces login.xc before the load, so each test starts from either the sample
    // or that file.
    explicit Login(const char *fixture = nullptr)
    {
        useSample();
        if (fixture)
            replaceFile(QStringLiteral("login.xc"), QLatin1String(fixture));
        // The combo is filled before the load, which selects the item equal to the font name. In
        // this order $FieldFont is index 0 and Arial index 2, the indices the tests expect.
        control<QComboBox>("sComboBox4")
            ->addItems({ QStringLiteral("$FieldFont"), QStringLiteral("$TextFont"),
                QStringLiteral("Arial") });
        LoadSectionLogin(window.get(), state);
    }
    // ownEnabled reads a control's own state, which stays set while a disabled parent greys it.
    // The test without font style depends on this difference from isEnabled.
    bool enabled(const char *name) const
    {
        return ControlProps::ownEnabled(control<QWidget>(name));
    }
    QByteArray line(int index) const { return lines(QStringLiteral("login.xc")).value(index); }
};

// What a control shows, in one text for every kind.
QString shown(const SectionTestWindow &w, const char *name)
{
    // Each kind becomes text a table can hold. Check boxes give true/false and spin edits and bars
    // give numbers. A swatch gives lower-case hex without #, holding the edit's bytes in reverse
    // order, so #FFCC66 in sEdit8 pairs with 66ccff in Shape15. An unknown kind gives ? and fails
    // its case.
    QWidget *control = w.control<QWidget>(name);
    if (auto *box = qobject_cast<QCheckBox *>(control))
        return box->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
    if (auto *spin = qobject_cast<DecimalSpinEdit *>(control))
        return QString::number(spin->value());
    if (auto *bar = qobject_cast<TrackBar *>(control))
        return QString::number(bar->position());
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *swatch = qobject_cast<ColorSwatch *>(control))
        return QString::number(swatch->brushColor(), 16);
    return QStringLiteral("?");
}

} // namespace

TEST(SectionLogin, LoadShowsEveryKeyOfTheSample)
{
    Login w;
    struct Case
    {
        const char *control;
        const char *value;
    };
    // The bars show the same numbers as the spin edits listed just before them (10000, 80, 2).
    const Case cases[] = {
        { "CheckBox24", "true" },
        { "CheckBox25", "false" },
        { "CheckBox26", "false" },
        { "CheckBox27", "false" },
        { "sCheckBox26", "true" },
        { "sDecimalSpinEdit22", "10000" },
        { "sTrackBar26", "10000" },
        { "sDecimalSpinEdit24", "3" },
        { "sDecimalSpinEdit23", "2" },
        { "sDecimalSpinEdit25", "80" },
        { "sTrackBar27", "80" },
        { "sEdit6", ": " },
        { "sDecimalSpinEdit26", "2" },
        { "sDecimalSpinEdit27", "3" },
        { "sDecimalSpinEdit37", "0" },
        { "sEdit7", "$FieldFont" },
        { "sDecimalSpinEdit31", "12" },
        { "sCheckBox23", "false" },
        { "sCheckBox24", "false" },
        { "sEdit8", "#FFCC66" },
        { "Shape15", "66ccff" },
        { "sEdit9", "#E5E4E1" },
        { "sEdit10", "#96948F" },
        { "sEdit11", "#D64D4D" },
        { "sDecimalSpinEdit28", "35" },
        { "sDecimalSpinEdit29", "60" },
        { "sDecimalSpinEdit30", "100" },
        { "sCheckBox25", "true" },
        { "sEdit12", "#000000" },
        { "sDecimalSpinEdit32", "0" },
        { "sDecimalSpinEdit33", "0" },
        { "sDecimalSpinEdit34", "70" },
        { "sDecimalSpinEdit35", "4" },
        { "sDecimalSpinEdit36", "2" },
        { "sTrackBar38", "2" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(shown(w, c.control), QLatin1String(c.value));
        EXPECT_TRUE(w.enabled(c.control));
    }
    // Index 0 is $FieldFont, the name that sEdit7 shows.
    EXPECT_EQ(w.control<QComboBox>("sComboBox4")->currentIndex(), 0);
}

TEST(SectionLogin, EditedValuesAreWrittenIntoTheirOwnLines)
{
    Login w;
    const QByteArray before = w.bytes(QStringLiteral("login.xc"));
    // Three kinds of control are edited at once. The colour typed with # is written with 0x and
    // its letters' case kept, and the last key of its object keeps no comma.
    w.type("sEdit8", QStringLiteral("#00ff00"));
    w.control<DecimalSpinEdit>("sDecimalSpinEdit36")->setValue(500);
    w.control<QCheckBox>("CheckBox27")->setChecked(true);
    ASSERT_TRUE(SaveSectionLogin(w.window.get(), w.state));
    EXPECT_EQ(
        changedLines(before, w.bytes(QStringLiteral("login.xc"))), (QList<int> { 17, 49, 73 }));
    EXPECT_EQ(w.line(17), QByteArray("    \"confirmOldReplays\": true,"));
    EXPECT_EQ(w.line(49), QByteArray("          \"great\": \"0x00ff00\","));
    EXPECT_EQ(w.line(73), QByteArray("        \"strength\": 500"));
}

TEST(SectionLogin, FontNotInTheListSelectsNothingAndIsSavedUnchanged)
{
    Login w;
    // The name is changed in the file before the reload, so the combo has no item equal to it.
    ASSERT_TRUE(w.editFile(QStringLiteral("login.xc"), "$FieldFont", "No Such Font"));
    const QByteArray before = w.bytes(QStringLiteral("login.xc"));
    LoadSectionLogin(w.window.get(), w.state);
    EXPECT_EQ(w.control<QLineEdit>("sEdit7")->text(), QStringLiteral("No Such Font"));
    EXPECT_EQ(w.control<QComboBox>("sComboBox4")->currentIndex(), -1);
    // With nothing selected, the save keeps the name the file holds, so the bytes stay the same.
    ASSERT_TRUE(SaveSectionLogin(w.window.get(), w.state));
    EXPECT_EQ(w.bytes(QStringLiteral("login.xc")), before);
}

TEST(SectionLogin, StyleBoxesShowTheirStyleAfterALoad)
{
    Login w;
    // Only bold is set in the file, so the italic box's font must stay upright.
    ASSERT_TRUE(w.editFile(QStringLiteral("login.xc"), "\"bold\": false", "\"bold\": true"));
    LoadSectionLogin(w.window.get(), w.state);
    EXPECT_TRUE(w.control<QCheckBox>("sCheckBox23")->font().bold());
    EXPECT_FALSE(w.control<QCheckBox>("sCheckBox24")->font().italic());
}

TEST(SectionLogin, WithoutFontStyleTheColoursAreSkippedAndTheRestLoads)
{
    Login w;
    // Text is typed before the reload so that the empty text checked below shows that the load
    // clears what was there.
    w.type("sEdit8", QStringLiteral("#111111"));
    w.replaceFile(QStringLiteral("login.xc"), QStringLiteral("sections/login_no_fontstyle.xc"));
    LoadSectionLogin(w.window.get(), w.state);
    EXPECT_FALSE(w.enabled("sGroupBox19"));
    // "color" is not searched: its group and edits keep their own state,
    // greyed with the font style's group, and show no value.
    EXPECT_TRUE(w.enabled("sGroupBox20"));
    EXPECT_FALSE(w.control<QLineEdit>("sEdit8")->isEnabled());
    EXPECT_EQ(w.control<QLineEdit>("sEdit8")->text(), QString());
    EXPECT_TRUE(w.enabled("sGroupBox18"));
    EXPECT_TRUE(w.enabled("sGroupBox21"));
    EXPECT_EQ(shown(w, "sDecimalSpinEdit30"), QStringLiteral("100"));
    EXPECT_EQ(shown(w, "sDecimalSpinEdit34"), QStringLiteral("70"));
    const QVector<int> &lines = w.state.section(SectionId::Login).KeyLines;
    // Slots 15 to 24 cover the font style and colour keys, slot 21 among them, which a later test
    // finds at index 49 of the sample.
    for (int slot = 15; slot <= 24; ++slot)
        EXPECT_EQ(lines.value(slot), -1) << slot;
}

TEST(SectionLogin, WithoutTheSectionKeyPingServersIsDisabledToo)
{
    Login w("sections/login_no_login_key.xc");
    EXPECT_FALSE(w.enabled("GroupBox15"));
    EXPECT_FALSE(w.enabled("sGroupBox14"));
    // All 37 slots are -1, so the save has no line to write.
    EXPECT_EQ(w.state.section(SectionId::Login).KeyLines, QVector<int>(37, -1));
    const QByteArray before = w.bytes(QStringLiteral("login.xc"));
    ASSERT_TRUE(SaveSectionLogin(w.window.get(), w.state));
    EXPECT_EQ(changedLines(before, w.bytes(QStringLiteral("login.xc"))), QList<int>());
}

// pingServers lacks "alpha": the search from its line finds the shadow's,
// which is not the ping's. The ping's spin edit is disabled and each save
// writes the shadow's alpha from the shadow's own control alone.
TEST(SectionLogin, KeyMissingFromItsObjectIsNotTakenFromTheLaterObject)
{
    Login w("sections/login_alpha_missing.xc");
    // Slot 10 is the ping's alpha; -1 there means the search stopped at its object instead of
    // taking the shadow's line.
    EXPECT_EQ(w.state.section(SectionId::Login).KeyLines.value(10), -1);
    EXPECT_FALSE(w.control<DecimalSpinEdit>("sDecimalSpinEdit25")->isEnabled());
    w.control<DecimalSpinEdit>("sDecimalSpinEdit34")->setValue(60);
    ASSERT_TRUE(SaveSectionLogin(w.window.get(), w.state));
    // The shadow's alpha line holds the shadow control's 60; the ping's greyed edit wrote nothing
    // over it.
    EXPECT_EQ(w.line(69), QByteArray("        \"alpha\": 60,"));
    EXPECT_EQ(shown(w, "sDecimalSpinEdit34"), QStringLiteral("60"));
}

// A colour edit shows what the file holds whole (its seven-character limit
// holds for typing only) and an untouched save writes the file back as it was.
TEST(SectionLogin, ColourEditShowsTheFileValueWholeAndKeepsItUntouched)
{
    // Each case rewrites the value after "great": on the sample's colour line. The last two cases
    // move the value off the key's line, which greys the edit and leaves text and swatch as
    // cleared below, yet slot 21 still records the key's line.
    struct Case
    {
        const char *name;
        const char *value; // what follows "great": on its line
        bool enabled;
        const char *shown;
        unsigned swatch;
    };
    // clang-format off
    const Case cases[] = {
        { "colour",         "\"0xFFCC66\",",                   true,  "#FFCC66",                  0x66CCFF },
        { "lower_case",     "\"0xffcc66\",",                   true,  "#ffcc66",                  0x66CCFF },
        { "null",           "null,",                           true,  "null",                     0xFFFFFF },
        { "reference",      "${\"colors.xc\":\"def.al\"},",    true,  "${\"colors.xc\":\"def.al\"}", 0xFFFFFF },
        { "on_next_line",   "\r\n          \"0xFFCC66\",",     false, "",                         0xFFFFFF },
        { "comment_first",  "// ping\r\n          \"0xFFCC66\",", false, "",                      0xFFFFFF },
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Login w;
        // Clearing the edit and whitening the swatch first makes a load that sets neither show up
        // as "" and 0xFFFFFF.
        w.control<QLineEdit>("sEdit8")->clear();
        w.control<ColorSwatch>("Shape15")->setBrushColor(0xFFFFFF);
        ASSERT_TRUE(w.editFile(QStringLiteral("login.xc"), "\"great\": \"0xFFCC66\",",
            QByteArray("\"great\": ") + c.value));
        LoadSectionLogin(w.window.get(), w.state);
        EXPECT_EQ(w.enabled("sEdit8"), c.enabled);
        EXPECT_EQ(w.control<QLineEdit>("sEdit8")->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(w.control<ColorSwatch>("Shape15")->brushColor(), c.swatch);
        EXPECT_EQ(w.state.section(SectionId::Login).KeyLines.value(21), 49);

        const QByteArray before = w.bytes(QStringLiteral("login.xc"));
        ASSERT_TRUE(SaveSectionLogin(w.window.get(), w.state));
        // Whatever the edit shows, an untouched save changes no line.
        EXPECT_EQ(changedLines(before, w.bytes(QStringLiteral("login.xc"))), QList<int>());
    }
}

// Only typing is held to seven characters.
TEST(SectionLogin, ColourEditRefusesTypingBeyondItsLimitOnly)
{
    Login w;
    auto *edit = w.control<QLineEdit>("sEdit8");
    // The key code stays Key_A; QLineEdit inserts the event's text.
    const auto type = [edit](char key) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(QLatin1Char(key)));
        QApplication::sendEvent(edit, &press);
    };
    edit->setFocus();
    // setText places six characters, so A becomes the seventh and B is refused.
    edit->setText(QStringLiteral("#FFCC6"));
    type('A');
    type('B');
    EXPECT_EQ(edit->text(), QStringLiteral("#FFCC6A"));
    // A selection is replaced, whatever the length of the text.
    edit->setSelection(1, 6);
    type('0');
    EXPECT_EQ(edit->text(), QStringLiteral("#0"));
}

// The font combo can only choose a name that a save can write.
TEST(SectionLogin, FontComboFollowsTheNameEdit)
{
    // letter_case shows that the match ignores case, so "arial" selects Arial at index 2. A value
    // off the key's line greys both controls, while an unknown name or a reference keeps them
    // enabled with nothing selected.
    struct Case
    {
        const char *name;
        const char *line; // in place of "name": "$FieldFont",
        bool enabled;
        int index;
    };
    // clang-format off
    const Case cases[] = {
        { "sample",        "\"name\": \"$FieldFont\",",              true,  0 },
        { "key_missing",   "\"face\": \"Arial\",",                   false, -1 },
        { "letter_case",   "\"name\": \"arial\",",                   true,  2 },
        { "on_next_line",  "\"name\":\r\n        \"Arial\",",        false, -1 },
        { "not_installed", "\"name\": \"No Such Font\",",            true,  -1 },
        { "reference",     "\"name\": ${\"fonts.xc\":\"def.name\"},", true, -1 },
    };
    // clang-format on
    // One window through all cases: each reload follows the edit afresh.
    Login w;
    // Each case starts from these sample bytes, so one case's change does not carry into the next.
    const QByteArray sample = w.bytes(QStringLiteral("login.xc"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray text = sample;
        text.replace("\"name\": \"$FieldFont\",", c.line);
        ASSERT_TRUE(TestSupport::writeBytes(w.path(QStringLiteral("login.xc")), text));
        LoadSectionLogin(w.window.get(), w.state);
        EXPECT_EQ(w.enabled("sEdit7"), c.enabled);
        EXPECT_EQ(w.enabled("sComboBox4"), c.enabled);
        EXPECT_EQ(w.control<QComboBox>("sComboBox4")->currentIndex(), c.index);
    }
}

// The combo a reload sets is the one that bears the name now: one renamed
// away, or deleted, since the last reload is left alone.
TEST(SectionLogin, FontComboFollowingIsTheOneOnThePageNow)
{
    Login w;
    auto *old = w.control<QComboBox>("sComboBox4");
    ASSERT_EQ(old->currentIndex(), 0);
    old->setObjectName(QStringLiteral("FormerCombo"));
    auto *now = new QComboBox(old->parentWidget());
    now->setObjectName(QStringLiteral("sComboBox4"));
    // With the items in another order, the load has to select $FieldFont at index 1 here rather
    // than reuse index 0.
    now->addItems({ QStringLiteral("Arial"), QStringLiteral("$FieldFont") });
    // The index is set after the renaming so the test can see whether the load resets the renamed
    // combo.
    old->setCurrentIndex(2);
    LoadSectionLogin(w.window.get(), w.state);
    EXPECT_EQ(now->currentIndex(), 1);
    EXPECT_EQ(old->currentIndex(), 2);

    // Deleting the combo and adding another under the same name checks that the next load reaches
    // the new one.
    delete now;
    auto *again = new QComboBox(old->parentWidget());
    again->setObjectName(QStringLiteral("sComboBox4"));
    again->addItems({ QStringLiteral("$TextFont"), QStringLiteral("$FieldFont") });
    LoadSectionLogin(w.window.get(), w.state);
    EXPECT_EQ(again->currentIndex(), 1);
}

TEST(SectionLogin, StyleBoxesFollowThePlayersClicks)
{
    Login w;
    auto *bold = w.control<QCheckBox>("sCheckBox23");
    auto *italic = w.control<QCheckBox>("sCheckBox24");
    ASSERT_FALSE(bold->isChecked());
    // Each click changes only the clicked box's own font: bold on its box, italic on the other.
    // Unticking bold drops it without touching italic.
    bold->click();
    EXPECT_TRUE(bold->font().bold());
    EXPECT_FALSE(bold->font().italic());
    italic->click();
    EXPECT_TRUE(italic->font().italic());
    EXPECT_FALSE(italic->font().bold());
    bold->click();
    EXPECT_FALSE(bold->font().bold());
    EXPECT_TRUE(italic->font().italic());
}
