// Greyed controls of the pages in the running main window, in English and
// Russian, on the sample configuration changed the way players' files are:
// each says why it is greyed as its tooltip, which Qt shows on a disabled
// control too, and loses it once the file is mended and the page refreshed.

#include "samplewindow.h"

#include "config/inifile.h"
#include "config/pathcase.h"
#include "sections/colorswatch.h"
#include "sections/sectionroutines.h"
#include "sections/trackbar.h"
#include "shell/balloonhint.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The page of a section file: the sheets that show it, and its button.
struct Page
{
    const char *file;
    std::vector<const char *> sheets;
    const char *refresh;
};

const Page kBattle { "battle.xc", { "TabSheet2" }, "BtRefresh2" };
const Page kIconset { "iconset.xc", { "TabSheet5", "TabSheet4_1" }, "BtRefresh7" };
const Page kPlayersPanel { "playersPanel.xc", { "TabSheet7" }, "BtRefresh12" };
const Page kMinimap { "minimap.xc", { "TabSheet10", "TabSheet9_1" }, "BtRefresh15" };
const Page kMinimapAlt { "minimapAlt.xc", { "TabSheet10", "TabSheet9_1_2" }, "BtRefresh15" };
const Page kCaptureBar { "captureBar.xc", { "TabSheet14" }, "BtRefresh17" };
const Page kCarousel { "carousel.xc", { "TabSheet4", "TabSheet3_4" }, "BtRefresh4" };
const Page kLogin { "login.xc", { "TabSheet3", "TabSheet2_2" }, "BtRefresh3" };

// A change another program makes to a page's file ("\n" stands for the
// file's line end), or a fixture put in its place, and the tooltip every
// control named then shows, in each language.
struct GreyedCase
{
    const char *name;
    const Page *page;
    const char *from;
    const char *to;
    const char *fixture;
    std::vector<const char *> controls;
    const char *en;
    const char *ru;
};

// clang-format off
const GreyedCase kGreyedCases[] = {
    {"KeyNotInItsObject", &kIconset, "\"battleLoadingAlly\":", "\"battleLoadingAllyIcon\":", nullptr,
     {"Edit12"},
     "The key \"battleLoadingAlly\" is not in the object \"iconset\" of iconset.xc.",
     "Ключа «battleLoadingAlly» нет в объекте «iconset» файла iconset.xc."},
    {"KeyNotInItsObjectWithItsLabelButtonAndSwitch", &kCaptureBar, "\"allyColor\":",
     "\"allyColour\":", nullptr,
     {"Edit63", "Edit63_Label", "btcolor10", "CheckBox7"},
     "The key \"allyColor\" is not in the object \"captureBar\" of captureBar.xc.",
     "Ключа «allyColor» нет в объекте «captureBar» файла captureBar.xc."},
    {"SectionObjectMissing", &kIconset, "\"iconset\": {", "\"iconsets\": {", nullptr,
     {"GroupBox47", "Edit12", "Edit19"},
     "The object \"iconset\" is not in iconset.xc.",
     "Объекта «iconset» нет в файле iconset.xc."},
    {"ObjectOnlyUnderDef", &kPlayersPanel, nullptr, nullptr, "sections/playerspanel_no_clanicon.xc",
     {"GroupBox65", "SpinEdit22", "TrackBar16", "CheckBox49"},
     "The object \"clanIcon\" is not in the object \"playersPanel\" of playersPanel.xc.",
     "Объекта «clanIcon» нет в объекте «playersPanel» файла playersPanel.xc."},
    // A name counts only where it stands as a key in its object: not in a
    // reference, a list, or an object after its own.
    {"ObjectOnlyInAReferenceBeforeAnObject", &kPlayersPanel, nullptr, nullptr,
     "sections/playerspanel_clanicon_reference.xc",
     {"GroupBox65", "SpinEdit22", "TrackBar16", "CheckBox49"},
     "The object \"clanIcon\" is not in the object \"playersPanel\" of playersPanel.xc.",
     "Объекта «clanIcon» нет в объекте «playersPanel» файла playersPanel.xc."},
    {"ObjectOnlyInAListOfReferences", &kPlayersPanel, nullptr, nullptr,
     "sections/playerspanel_def_list.xc",
     {"GroupBox65", "SpinEdit22", "TrackBar16", "CheckBox49"},
     "The object \"clanIcon\" is not in the object \"playersPanel\" of playersPanel.xc.",
     "Объекта «clanIcon» нет в объекте «playersPanel» файла playersPanel.xc."},
    {"FilterOnlyInASortingList", &kCarousel, nullptr, nullptr,
     "sections/carousel_sorting_criteria.xc",
     {"sCheckBox11"},
     "The object \"nation\" is not in the object \"filters\" of carousel.xc.",
     "Объекта «nation» нет в объекте «filters» файла carousel.xc."},
    {"FilterOnlyInAListAndAnObjectAfterItsOwn", &kCarousel, nullptr, nullptr,
     "sections/carousel_sorting_criteria.xc",
     {"sCheckBox13"},
     "The object \"level\" is not in the object \"filters\" of carousel.xc.",
     "Объекта «level» нет в объекте «filters» файла carousel.xc."},
    {"ValueOnTheNextLine", &kBattle, "\"scale\": 150", "\"scale\":\n      150", nullptr,
     {"SpinEdit2"},
     "The value of \"scale\" does not stand on its key's line (line 44 of battle.xc): this page "
     "edits only a value written there.",
     "Значение «scale» стоит не в строке ключа (строка 44 файла battle.xc): на этой странице "
     "можно изменить только значение, записанное там."},
    {"CommentBeforeTheValue", &kBattle, "\"scale\": 150", "\"scale\": /* was 100 */ 150", nullptr,
     {"SpinEdit2"},
     "A comment stands between \"scale\" and its value (line 44 of battle.xc): this page edits "
     "only a value written right after its key.",
     "Между ключом «scale» и его значением стоит комментарий (строка 44 файла battle.xc): на "
     "этой странице можно изменить только значение, записанное сразу после ключа."},
    {"ValueIsAReference", &kMinimapAlt, "\"mapBackgroundImageAlpha\": 80",
     "\"mapBackgroundImageAlpha\": ${\"minimap.xc\":\"minimap.mapBackgroundImageAlpha\"}", nullptr,
     {"SpinEdit76", "TrackBar70"},
     "The value of \"mapBackgroundImageAlpha\" (line 9 of minimapAlt.xc) is a reference, "
     "${\"minimap.xc\":\"minimap.mapBackgroundImageAlpha\"}, which this page cannot edit.",
     "Значение «mapBackgroundImageAlpha» (строка 9 файла minimapAlt.xc) — ссылка "
     "${\"minimap.xc\":\"minimap.mapBackgroundImageAlpha\"}, её на этой странице изменить нельзя."},
    {"ObjectIsAReference", &kMinimapAlt,
     "\"zoom\": {\n      \"pixelsBack\": 220,\n      \"centered\": true\n    },",
     "\"zoom\": ${\"minimap.xc\":\"minimap.zoom\"},", nullptr,
     {"SpinEdit80", "CheckBox10"},
     "The value of \"zoom\" (line 14 of minimapAlt.xc) is a reference, "
     "${\"minimap.xc\":\"minimap.zoom\"}, which this page cannot edit.",
     "Значение «zoom» (строка 14 файла minimapAlt.xc) — ссылка "
     "${\"minimap.xc\":\"minimap.zoom\"}, её на этой странице изменить нельзя."},
    {"ObjectIsNull", &kMinimapAlt,
     "\"zoom\": {\n      \"pixelsBack\": 220,\n      \"centered\": true\n    },",
     "\"zoom\": null,", nullptr,
     {"SpinEdit80"},
     "The value of \"zoom\" (line 14 of minimapAlt.xc) is null, not an object.",
     "Значение «zoom» (строка 14 файла minimapAlt.xc) — null, а не объект."},
    {"ValueIsAnObject", &kBattle, "\"mirroredVehicleIcons\": true,",
     "\"mirroredVehicleIcons\": { \"enabled\": true },", nullptr,
     {"CheckBox18"},
     "The value of \"mirroredVehicleIcons\" (line 9 of battle.xc) is an object or a list, which "
     "this page cannot edit.",
     "Значение «mirroredVehicleIcons» (строка 9 файла battle.xc) — объект или список, его на "
     "этой странице изменить нельзя."},
    {"TextValueIsAnObject", &kIconset, "\"battleLoadingAlly\": ${\"iconset.xc\":\"def.contour\"},",
     "\"battleLoadingAlly\": { \"path\": \"contour/\" },", nullptr,
     {"Edit12"},
     "The value of \"battleLoadingAlly\" (line 16 of iconset.xc) is an object or a list, which "
     "this page cannot edit.",
     "Значение «battleLoadingAlly» (строка 16 файла iconset.xc) — объект или список, его на "
     "этой странице изменить нельзя."},
    {"NoBoolean", &kBattle, "\"highlightVehicleIcon\": true,", "\"highlightVehicleIcon\": null,",
     nullptr, {"CheckBox20"},
     "The value of \"highlightVehicleIcon\" (line 15 of battle.xc) is null, not true or false.",
     "Значение «highlightVehicleIcon» (строка 15 файла battle.xc) — null, а не true или false."},
    {"NoNumber", &kPlayersPanel, "\"iconAlpha\": 100,", "\"iconAlpha\": \"100\",", nullptr,
     {"SpinEdit21", "TrackBar15"},
     "The value of \"iconAlpha\" (line 14 of playersPanel.xc) is \"100\", not a number.",
     "Значение «iconAlpha» (строка 14 файла playersPanel.xc) — \"100\", а не число."},
    // A number outside its spin edit's range, of every kind of number field:
    // with a bar, with decimals, alone, and one that takes no negative number.
    {"NumberOutOfRangeWithBar", &kCarousel, nullptr, nullptr, "sections/carousel_rows_client.xc",
     {"sSpinEdit2", "sTrackBar3"},
     "The value of \"rows\" (line 13 of carousel.xc) is 0, outside what this page can set "
     "(1 to 10).",
     "Значение «rows» (строка 13 файла carousel.xc) — 0, оно лежит за пределами того, что можно "
     "задать на этой странице (от 1 до 10)."},
    {"DecimalOutOfRange", &kCarousel, "\"zoom\": 1.0,", "\"zoom\": 12.5,", nullptr,
     {"sSpinEdit1", "sTrackBar2"},
     "The value of \"zoom\" (line 10 of carousel.xc) is 12.5, outside what this page can set "
     "(0 to 10).",
     "Значение «zoom» (строка 10 файла carousel.xc) — 12.5, оно лежит за пределами того, что можно "
     "задать на этой странице (от 0 до 10)."},
    {"SpinAloneOutOfRange", &kLogin, "\"y\": 2,", "\"y\": -100,", nullptr,
     {"sDecimalSpinEdit23"},
     "The value of \"y\" (line 30 of login.xc) is -100, outside what this page can set "
     "(0 to 1000).",
     "Значение «y» (строка 30 файла login.xc) — -100, оно лежит за пределами того, что можно "
     "задать на этой странице (от 0 до 1000)."},
    {"NegativeWhereNoneIsTaken", &kMinimap, "\"iconScale\": 1.2", "\"iconScale\": -0.5", nullptr,
     {"SpinEdit51", "TrackBar45"},
     "The value of \"iconScale\" (line 19 of minimap.xc) is -0.5, outside what this page can set "
     "(0 to 5).",
     "Значение «iconScale» (строка 19 файла minimap.xc) — -0.5, оно лежит за пределами того, что "
     "можно задать на этой странице (от 0 до 5)."},
    {"GivenTwiceOnOneLine", &kBattle, "\"highlightVehicleIcon\": true,",
     "\"highlightVehicleIcon\": true, \"highlightVehicleIcon\": false,", nullptr,
     {"CheckBox20"},
     "The key \"highlightVehicleIcon\" is given twice on line 15 of battle.xc, and the second "
     "counts: this page cannot write it there.",
     "Ключ «highlightVehicleIcon» задан дважды в строке 15 файла battle.xc, и действует второй: "
     "на этой странице его там не записать."},
    {"GivenAgainFurtherOn", &kBattle, "\"highlightVehicleIcon\": true,",
     "\"highlightVehicleIcon\": true,\n    \"highlightVehicleIcon\": false, "
     "\"highlightVehicleIcon\": true,", nullptr,
     {"CheckBox20"},
     "The key \"highlightVehicleIcon\" is given again further on: the one that counts, on line 16 "
     "of battle.xc, follows another \"highlightVehicleIcon\" on its line, where this page cannot "
     "write it.",
     "Ключ «highlightVehicleIcon» задан ещё раз ниже: действующий, в строке 16 файла battle.xc, "
     "стоит после другого «highlightVehicleIcon» в той же строке, где эта страница не может его "
     "записать."},
    {"KeyInACommentBeforeIt", &kBattle, "\"mirroredVehicleIcons\": true,",
     "/* \"mirroredVehicleIcons\": false */ \"mirroredVehicleIcons\": true,", nullptr,
     {"CheckBox18"},
     "On line 9 of battle.xc a comment before the key \"mirroredVehicleIcons\" holds it too: this "
     "page cannot write it there.",
     "В строке 9 файла battle.xc перед ключом «mirroredVehicleIcons» стоит комментарий с тем же "
     "ключом: на этой странице его там не записать."},
};
// clang-format on

// The file's text with the case's change made in it.
QByteArray changed(const QByteArray &before, const GreyedCase &c)
{
    if (c.fixture)
        return TestSupport::readBytes(TestSupport::fixturePath(QLatin1String(c.fixture)));
    const QByteArray end = before.contains("\r\n") ? "\r\n" : "\n";
    return replaced(
        before, QByteArray(c.from).replace("\n", end), QByteArray(c.to).replace("\n", end));
}

// What the player sees when resting the mouse on the control: the tooltip
// Qt shows for a help event at its centre, sent to the widget there (a spin
// edit's or combo box's own line edit, which has none and hands it on). A
// help event no widget takes shows none.
QString toolTipShownOn(QWidget *control)
{
    const QPoint centre = control->rect().center();
    QWidget *under = control->childAt(centre);
    QWidget *target = under ? under : control;
    const QPoint at = target->mapFrom(control, centre);
    QHelpEvent help(QEvent::ToolTip, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &help);
    return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

// A greyed control says why in a few words, in the window's language, both as
// its tooltip and as what Qt shows when the mouse rests on it; once the file
// is mended and the page refreshed, the control takes its value again and the
// tooltip goes.
TEST(GreyedControls, SayWhyAndStopSayingItOnceTheFileIsMended)
{
    for (const char *language : { "En", "Ru" }) {
        for (const GreyedCase &c : kGreyedCases) {
            SCOPED_TRACE(std::string(language) + " " + c.name);
            SampleWindow w(true, true, language);
            ASSERT_TRUE(w.copied);
            for (const char *sheet : c.page->sheets)
                w.open({ sheet });
            const QByteArray mended = w.bytes(c.page->file);
            const QByteArray greyed = changed(mended, c);
            ASSERT_FALSE(greyed.isEmpty());
            w.write(c.page->file, greyed);
            w.press(c.page->refresh);
            const QString why = QString::fromUtf8(language == std::string("En") ? c.en : c.ru);
            for (const char *name : c.controls) {
                auto *control = w.control<QWidget>(name);
                ASSERT_NE(control, nullptr) << name;
                EXPECT_FALSE(control->isEnabled()) << name;
                EXPECT_EQ(control->toolTip(), why) << name;
                EXPECT_EQ(toolTipShownOn(control), why) << name;
                // It shows no value, not even one held within its range.
                if (auto *spin = qobject_cast<QAbstractSpinBox *>(control))
                    EXPECT_EQ(spin->text(), QString()) << name;
                if (auto *bar = qobject_cast<TrackBar *>(control))
                    EXPECT_EQ(bar->position(), bar->minimum()) << name;
            }

            w.write(c.page->file, mended);
            w.press(c.page->refresh);
            for (const char *name : c.controls) {
                auto *control = w.control<QWidget>(name);
                EXPECT_TRUE(control->isEnabled()) << name;
                EXPECT_EQ(control->toolTip(), QString()) << name;
                EXPECT_EQ(toolTipShownOn(control), QString()) << name;
            }
            EXPECT_TRUE(w.prompts->messages.isEmpty())
                << qPrintable(w.prompts->messages.join('\n'));
        }
    }
    QToolTip::hideText();
}

// A colour edit that shows a reference offers the whole of it as its
// tooltip; greyed it says why instead, and once mended it offers the
// reference again.
TEST(GreyedControls, AColourReferenceIsItsTooltipAgainOnceTheEditIsMended)
{
    SampleWindow w(true, true);
    ASSERT_TRUE(w.copied);
    for (const char *sheet : kMinimap.sheets)
        w.open({ sheet });
    auto *edit = w.control<QLineEdit>("Edit52");
    const QString reference = QStringLiteral("${\"colors.xc\":\"def.squareColor\"}");
    ASSERT_EQ(edit->toolTip(), reference);
    const QByteArray mended = w.bytes(kMinimap.file);
    w.write(
        kMinimap.file, replaced(mended, "\"color\": ${", QByteArray("\"color\":\r\n        ${")));
    w.press(kMinimap.refresh);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(edit->toolTip(),
        QStringLiteral("The value of \"color\" does not stand on its key's line (line 33 of "
                       "minimap.xc): this page edits only a value written there."));
    w.write(kMinimap.file, mended);
    w.press(kMinimap.refresh);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(edit->text(), reference);
    EXPECT_EQ(edit->toolTip(), reference);
    EXPECT_EQ(toolTipShownOn(edit), reference);
    QToolTip::hideText();
}

// The colour a swatch shows to the player: the middle of it as drawn on the
// window.
QColor shownColour(QWidget *swatch)
{
    return swatch->grab().toImage().pixelColor(swatch->rect().center());
}

// A greyed colour field shows no colour: the edit is empty and its swatch
// shows the window's background, not white nor the colour of an earlier
// load; once the file is mended it shows its colour again.
TEST(GreyedControls, AGreyedColourShowsNoColour)
{
    struct Case
    {
        const char *name;
        const Page *page;
        const char *edit;
        const char *swatch;
        const char *from;
        const char *to;
        QColor colour; // shown once mended
    };
    const Case cases[] = {
        { "KeyMissing", &kCaptureBar, "Edit64", "Shape11",
            "\"enemyColor\":", "\"enemyColour\":", QColor(0xF5, 0x08, 0x00) },
        { "ValueOnTheNextLine", &kCaptureBar, "Edit64", "Shape11",
            "\"enemyColor\": ", "\"enemyColor\":\n    ", QColor(0xF5, 0x08, 0x00) },
        { "ObjectMissing", &kLogin, "sEdit8", "Shape15", "\"color\": {", "\"colour\": {",
            QColor(0xFF, 0xCC, 0x66) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SampleWindow w(true, true);
        ASSERT_TRUE(w.copied);
        for (const char *sheet : c.page->sheets)
            w.open({ sheet });
        auto *edit = w.control<QLineEdit>(c.edit);
        auto *swatch = w.control<ColorSwatch>(c.swatch);
        ASSERT_EQ(shownColour(swatch), c.colour);
        const QByteArray mended = w.bytes(c.page->file);
        const GreyedCase change { c.name, c.page, c.from, c.to, nullptr, {}, "", "" };
        const QByteArray greyed = changed(mended, change);
        ASSERT_FALSE(greyed.isEmpty());
        w.write(c.page->file, greyed);
        w.press(c.page->refresh);
        EXPECT_FALSE(edit->isEnabled());
        EXPECT_EQ(edit->text(), QString());
        EXPECT_FALSE(swatch->showsColor());
        EXPECT_EQ(shownColour(swatch), swatch->parentWidget()->palette().color(QPalette::Window));

        w.write(c.page->file, mended);
        w.press(c.page->refresh);
        EXPECT_TRUE(swatch->showsColor());
        EXPECT_EQ(shownColour(swatch), c.colour);
    }
}

// The help mark beside a greyed row shows the row's help as it does beside
// a row that shows its value: what the key is, on which line of which file
// where the file holds the key there, and without that where it does not.
// An edit's mark stands in for the greyed edit and shows the edit's help.
TEST(GreyedControls, AHelpMarkOfAGreyedRowShowsItsHelp)
{
    struct Case
    {
        const char *name;
        const Page *page;
        const char *from;
        const char *to;
        const char *mark;
        const char *help; // the name of the help text it shows
        int line; // from 1; 0: the file holds no line for the key
    };
    const Case cases[] = {
        { "PlayersPanelModeMissing", &kPlayersPanel, "\"medium\": {", "\"mediumOld\": {", "Image75",
            "Image75", 0 },
        { "PlayersPanelModeEditMissing", &kPlayersPanel, "\"medium\": {", "\"mediumOld\": {",
            "Image76", "Edit35", 0 },
        { "MinimapZoomMissing", &kMinimap, "\"zoom\": {", "\"zoomOld\": {", "Image115", "Image115",
            0 },
        { "MinimapCameraOutOfRange", &kMinimap, "\"cameraAlpha\": 100", "\"cameraAlpha\": 150",
            "Image113", "Image113", 17 },
        { "CaptureBarColourMissing", &kCaptureBar, "\"allyColor\":", "\"allyColour\":", "Image152",
            "Edit63", 0 },
        { "IconsetValueIsAnObject", &kIconset,
            "\"battleLoadingAlly\": ${\"iconset.xc\":\"def.contour\"},",
            "\"battleLoadingAlly\": { \"path\": \"contour/\" },", "Image35", "Edit12", 16 },
    };
    for (const char *language : { "En", "Ru" }) {
        const IniFile hints(
            QStringLiteral(PLINDOR_LOCALE_DIR "/Hint_%1.hlp").arg(QLatin1String(language)));
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(language) + " " + c.name);
            SampleWindow w(true, true, language);
            ASSERT_TRUE(w.copied);
            for (const char *sheet : c.page->sheets)
                w.open({ sheet });
            const GreyedCase change { c.name, c.page, c.from, c.to, nullptr, {}, "", "" };
            const QByteArray greyed = changed(w.bytes(c.page->file), change);
            ASSERT_FALSE(greyed.isEmpty());
            w.write(c.page->file, greyed);
            w.press(c.page->refresh);

            auto *mark = w.control<QWidget>(c.mark);
            ASSERT_NE(mark, nullptr);
            EXPECT_FALSE(mark->isHidden());
            BalloonHint *balloon = w.window->sAlphaHints1();
            balloon->HideBaloonHint();
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(mark, &enter);
            EXPECT_TRUE(balloon->isVisible());
            const QString own = hints.readString(QStringLiteral("Hint"), QLatin1String(c.help))
                                    .replace(QLatin1String("#NL#"), QLatin1String("\n"));
            ASSERT_FALSE(own.isEmpty());
            QString where;
            if (c.line > 0) {
                where = hints.readString(QStringLiteral("Hint"), QStringLiteral("base"))
                            .replace(QLatin1String("#CFG#"),
                                PathCase::forDisplay(w.window->state().ConfigSubDir))
                            .replace(QLatin1String("#FILE#"), QLatin1String(c.page->file))
                            .replace(QLatin1String("#LINE#"), QString::number(c.line))
                            .replace(QLatin1String("#NL#"), QLatin1String("\n"));
            }
            EXPECT_EQ(balloon->text(), where + own);
            balloon->HideBaloonHint();
        }
    }
}

// A file that can no longer be read (a folder stands in its place) greys its
// page and says so; once it is a file again the page shows it.
TEST(GreyedControls, AFileThatCannotBeReadSaysSo)
{
    const std::pair<const char *, const char *> texts[] = {
        { "En", "The file iconset.xc could not be read." },
        { "Ru", "Файл iconset.xc не удалось прочитать." },
    };
    for (const auto &[language, text] : texts) {
        SCOPED_TRACE(language);
        SampleWindow w(true, true, language);
        ASSERT_TRUE(w.copied);
        for (const char *sheet : kIconset.sheets)
            w.open({ sheet });
        const QString path = w.configDir() + QLatin1String(kIconset.file);
        const QByteArray readable = w.bytes(kIconset.file);
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QDir().mkpath(path));
        w.press(kIconset.refresh);
        for (const char *name : { "GroupBox47", "Edit12" }) {
            auto *control = w.control<QWidget>(name);
            EXPECT_FALSE(control->isEnabled()) << name;
            EXPECT_EQ(control->toolTip(), QString::fromUtf8(text)) << name;
        }

        ASSERT_TRUE(QDir(path).removeRecursively());
        w.write(kIconset.file, readable);
        w.press(kIconset.refresh);
        for (const char *name : { "GroupBox47", "Edit12" }) {
            EXPECT_TRUE(w.control<QWidget>(name)->isEnabled()) << name;
            EXPECT_EQ(w.control<QWidget>(name)->toolTip(), QString()) << name;
        }
    }
}

// The header of the main file: a key missing at the top says so, a url label
// greyed says why in place of its address, and once mended each label shows
// its value and the url its address again.
TEST(GreyedControls, HeaderLabelsSayWhyAndTheUrlItsAddressOnceMended)
{
    struct Text
    {
        const char *language;
        const char *version;
        const char *url;
        const char *address;
    };
    const Text texts[] = {
        { "En", "The key \"configVersion\" is not in @xvm.xc.",
            "The key \"url\" is not in the object \"definition\" of @xvm.xc.",
            "Address - https://example.org/plindor/sample" },
        { "Ru", "Ключа «configVersion» нет в файле @xvm.xc.",
            "Ключа «url» нет в объекте «definition» файла @xvm.xc.",
            "Адрес - https://example.org/plindor/sample" },
    };
    for (const Text &t : texts) {
        SCOPED_TRACE(t.language);
        SampleWindow w(true, true, t.language);
        ASSERT_TRUE(w.copied);
        auto *version = w.control<QLabel>("sLabel11");
        auto *url = w.control<QLabel>("sLabel20");
        const QString noValue = QString::fromUtf8("—");
        const QByteArray mended = w.bytes("@xvm.xc");
        QByteArray greyed = replaced(mended, "\"configVersion\":", "\"version\":");
        greyed = replaced(greyed, "\"url\":", "\"site\":");
        w.write("@xvm.xc", greyed);
        LoadSectionHeader(w.window.get(), w.window->state());
        EXPECT_FALSE(version->isEnabled());
        EXPECT_EQ(version->text(), noValue);
        EXPECT_EQ(version->toolTip(), QString::fromUtf8(t.version));
        EXPECT_FALSE(url->isEnabled());
        EXPECT_EQ(url->text(), noValue);
        EXPECT_EQ(url->toolTip(), QString::fromUtf8(t.url));

        w.write("@xvm.xc", mended);
        LoadSectionHeader(w.window.get(), w.window->state());
        EXPECT_TRUE(version->isEnabled());
        EXPECT_EQ(version->text(), QStringLiteral("6.1.0"));
        EXPECT_EQ(version->toolTip(), QString());
        EXPECT_TRUE(url->isEnabled());
        EXPECT_EQ(url->text(), QStringLiteral("https://example.org/plindor/sample"));
        EXPECT_EQ(url->toolTip(), QString::fromUtf8(t.address));
    }
}

namespace {

const Page kCircles { "circles.xc", { "TabSheet10", "TabSheet9_2", "TabSheet9_2_1" },
    "BtRefresh15" };
const Page kLines { "lines.xc", { "TabSheet10", "TabSheet9_3", "TabSheet9_3_1" }, "BtRefresh15" };
const Page kAlphaHP { "alpha.xc", { "TabSheet12", "TabSheet11_1", "TabSheet11_1_2" },
    "BtRefresh20" };
const Page kColours { "colors.xc", { "TabSheet11", "TabSheet10_1", "TabSheet10_1_1" },
    "BtRefresh19" };
const Page kVehicleNames { "vehicleNames.xc", { "TabSheet15" }, "BtRefresh18" };

// A list page's value that the page shows greyed as the file writes it (the
// file as the sample has it, or changed), and what resting the mouse on its
// control says, in each language.
struct ListCase
{
    const char *name;
    const Page *page;
    const char *from; // nullptr: the sample's file as it is; "\n": the file's line end
    const char *to;
    const char *control;
    const char *en;
    const char *ru;
    // Buttons that show no choice then (besides the control, when a button).
    std::vector<const char *> unchecked = {};
};

// clang-format off
const ListCase kListCases[] = {
    {"NumberOutOfRange", &kCircles, nullptr, nullptr, "Thck_SpnEdtMapCircle4",
     "Its value, 12, lies outside what this page can set (0 to 10).",
     "Значение 12 лежит за пределами того, что можно задать на этой странице (от 0 до 10)."},
    {"NumberOutOfRangeOnTheBar", &kCircles, nullptr, nullptr, "Thck_TrckBrMapCircle4",
     "Its value, 12, lies outside what this page can set (0 to 10).",
     "Значение 12 лежит за пределами того, что можно задать на этой странице (от 0 до 10)."},
    {"NotAWholeNumber", &kCircles, nullptr, nullptr, "Scl_SpnEdtMapCircle4",
     "Its value, 1.5, is not a whole number, and this page sets only whole numbers here.",
     "Значение 1.5 — не целое число, а здесь можно задать только целое."},
    {"NotTrueOrFalse", &kCircles, "{ \"enabled\": false, \"distance\": 50,",
     "{ \"enabled\": 0, \"distance\": 50,", "En_MapCircle2",
     "Its value is 0, not true or false.",
     "Значение — 0, а не true или false."},
    {"NotTrueOrFalseWhereTrueWas", &kCircles, "{ \"enabled\": true,  \"distance\": \"blindarea\",",
     "{ \"enabled\": 1,  \"distance\": \"blindarea\",", "En_MapCircle0",
     "Its value is 1, not true or false.",
     "Значение — 1, а не true или false."},
    {"InMetresNotTrueOrFalse", &kLines, "\"dot\":           { \"enabled\": false, \"inmeters\": true,",
     "\"dot\":           { \"enabled\": false, \"inmeters\": \"yes\",", "InM_MapLine2",
     "Its value is \"yes\", not true or false.",
     "Значение — \"yes\", а не true или false.", {"InMT_MapLine2", "InMF_MapLine2"}},
    {"NoSuchKeyInTheEntry", &kCircles, "\"distance\": 445, \"scale\": 1, ", "\"distance\": 445, ",
     "Scl_SpnEdtMapCircle1",
     "This entry does not give this value.",
     "Эта запись не задаёт это значение."},
    {"AReference", &kAlphaHP, nullptr, nullptr, "sAlphaValueScrollBox245",
     "Its value is a reference, ${\"alphaRating.good\"}, which this page cannot edit.",
     "Значение — ссылка ${\"alphaRating.good\"}, её на этой странице изменить нельзя."},
    {"CommentedOut", &kColours, nullptr, nullptr, "Color_ValueScrollBox17",
     "XVM does not read this value: it is commented out.",
     "XVM не читает это значение: оно закомментировано."},
    {"CommentedOutPickerButton", &kColours, nullptr, nullptr, "Color_BitBtnScrollBox17",
     "XVM does not read this value: it is commented out.",
     "XVM не читает это значение: оно закомментировано."},
    {"LinesSwitchWithoutItsKey", &kLines, "\"enabled\": true,\n    \"vehicle\": [",
     "\"enabledOld\": true,\n    \"vehicle\": [", "En_MapEnLine",
     "The key \"enabled\" is not in the object \"lines\" of lines.xc.",
     "Ключа «enabled» нет в объекте «lines» файла lines.xc."},
    {"VehicleNamesWithoutTheirObject", &kVehicleNames, "\"vehicleNames\":", "\"vehicleNamesOld\":",
     "AdvStringGrid1",
     "The object \"vehicleNames\" is not in vehicleNames.xc.",
     "Объекта «vehicleNames» нет в файле vehicleNames.xc."},
};
// clang-format on

} // namespace

// A list page says why each value it shows greyed cannot be edited, in the
// window's language, and a control greyed for a key the file lost shows no
// value of the file as it was.
TEST(GreyedControls, ListPagesSayWhyAValueIsGreyed)
{
    for (const char *language : { "En", "Ru" }) {
        for (const ListCase &c : kListCases) {
            SCOPED_TRACE(std::string(language) + " " + c.name);
            SampleWindow w(true, true, language);
            ASSERT_TRUE(w.copied);
            for (const char *sheet : c.page->sheets)
                w.open({ sheet });
            if (c.from) {
                const GreyedCase change { c.name, c.page, c.from, c.to, nullptr, {}, "", "" };
                const QByteArray changedFile = changed(w.bytes(c.page->file), change);
                ASSERT_FALSE(changedFile.isEmpty());
                w.write(c.page->file, changedFile);
                w.press(c.page->refresh);
            }
            auto *control = w.control<QWidget>(c.control);
            ASSERT_NE(control, nullptr);
            EXPECT_FALSE(control->isEnabled());
            EXPECT_EQ(toolTipShownOn(control),
                QString::fromUtf8(language == std::string("En") ? c.en : c.ru));
            if (auto *check = qobject_cast<QAbstractButton *>(control))
                EXPECT_FALSE(check->isChecked());
            for (const char *name : c.unchecked)
                EXPECT_FALSE(w.control<QAbstractButton>(name)->isChecked()) << name;
        }
    }
    QToolTip::hideText();
}

// A combo that offers the file's names to pick from is greyed when a
// Refresh finds the file without them, and shows no name of the file as it
// was before.
TEST(GreyedControls, ANamePickerWithNoNamesToOfferShowsNone)
{
    struct Case
    {
        const char *name;
        Page page;
        std::vector<std::pair<const char *, const char *>> changes;
        const char *combo;
    };
    const Case cases[] = {
        { "Transparency",
            { "alpha.xc", { "TabSheet12", "TabSheet11_2", "TabSheet11_2_1" }, "BtRefresh20" },
            { { "\"alphaRating\": {", "\"alphaRatingOld\": {" },
                { "\"alphaHP\": {", "\"alphaHPOld\": {" } },
            "Alpha_SubStrValueScrollBox260" },
        { "Lines", { "lines.xc", { "TabSheet10", "TabSheet9_3", "TabSheet9_3_2" }, "BtRefresh15" },
            { { "\"def\": {", "\"defOld\": {" } }, "Pth_CBMapLine0" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SampleWindow w(true, true);
        ASSERT_TRUE(w.copied);
        for (const char *sheet : c.page.sheets)
            w.open({ sheet });
        auto *combo = w.control<QComboBox>(c.combo);
        ASSERT_NE(combo, nullptr);
        ASSERT_TRUE(combo->isEnabled());
        ASSERT_GT(combo->currentIndex(), 0);
        QByteArray file = w.bytes(c.page.file);
        for (const auto &[from, to] : c.changes)
            file = replaced(file, from, to);
        ASSERT_FALSE(file.isEmpty());
        w.write(c.page.file, file);
        w.press(c.page.refresh);
        EXPECT_FALSE(combo->isEnabled());
        EXPECT_EQ(combo->currentIndex(), -1);
        EXPECT_EQ(combo->currentText(), QString());
    }
}

namespace {

// A list page as a player opens it: the sheets in turn, the sheet that
// holds all of its inner pages last.
struct ListPage
{
    const char *file;
    std::vector<const char *> sheets;
    const char *refresh;
};

const ListPage kAlphaPage { "alpha.xc", { "TabSheet12" }, "BtRefresh20" };
const ListPage kColoursPage { "colors.xc", { "TabSheet11" }, "BtRefresh19" };
const ListPage kLinesPage { "lines.xc", { "TabSheet10", "TabSheet9_3" }, "BtRefresh15" };
const ListPage kCirclesPage { "circles.xc", { "TabSheet10", "TabSheet9_2" }, "BtRefresh15" };

// A file a list page loads (a fixture, or the sample's with changes made),
// and what resting the mouse on some of its greyed controls says, in each
// language ("#LINE#" of the other key left to the case). A control is
// named alone, or after the scroll box that holds it ("box/control").
struct ListFileCase
{
    const char *name;
    const ListPage *page;
    const char *fixture; // under tests/fixtures/lists; nullptr: the sample's file
    std::vector<std::pair<const char *, const char *>> changes; // "\n": the file's line end
    std::vector<const char *> controls;
    const char *en;
    const char *ru;
};

QWidget *namedControl(const SampleWindow &w, const char *name)
{
    const QString path = QString::fromLatin1(name);
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return w.control<QWidget>(name);
    auto *box = w.window->findChild<QWidget *>(path.left(slash));
    return box ? box->findChild<QWidget *>(path.mid(slash + 1)) : nullptr;
}

// Shows the pages that hold `control`, as the player clicks their tabs.
void showPagesOf(QWidget *control)
{
    for (QWidget *page = control; page && page->parentWidget(); page = page->parentWidget()) {
        QWidget *stack = page->parentWidget();
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget());
            tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    }
    QCoreApplication::sendPostedEvents();
}

// The greyed controls on every inner page of `pages` (each shown in turn)
// that show no tooltip, or only their help rather than why: their names.
void collectSilentGreyed(QTabWidget *pages, const QStringList &helpTexts, QStringList &silent)
{
    for (int i = 0; i < pages->count(); ++i) {
        if (!pages->isTabVisible(i))
            continue;
        pages->setCurrentIndex(i);
        QCoreApplication::sendPostedEvents();
        QWidget *page = pages->widget(i);
        const QList<QTabWidget *> inner
            = page->findChildren<QTabWidget *>(Qt::FindDirectChildrenOnly);
        if (!inner.isEmpty()) {
            for (QTabWidget *innerPages : inner)
                collectSilentGreyed(innerPages, helpTexts, silent);
            continue;
        }
        for (QWidget *control : page->findChildren<QWidget *>()) {
            // The scroll bars and the tab bar's arrows are no control of the page.
            if (control->isEnabled() || !control->isVisibleTo(page->window())
                || control->inherits("QScrollBar") || control->inherits("QTabBar")
                || qobject_cast<QTabBar *>(control->parentWidget()))
                continue;
            const QString shown = toolTipShownOn(control);
            if (shown.isEmpty() || helpTexts.contains(shown))
                silent << control->objectName();
        }
    }
}

} // namespace

// On older configurations and on files that give a list again further on,
// every greyed control of the list pages says why: a name picker with no
// names to offer (a transparency or colours file without named values, a
// lines file without styles), each control of a list or value that XVM does
// not read, a colour button among them included, whose own tooltip is its
// help. Each says it in the window's language.
TEST(GreyedControls, EveryGreyedControlOfAListPageSaysWhy)
{
    // clang-format off
    const ListFileCase cases[] = {
        {"OlderTransparencyFileWithoutNamedValues", &kAlphaPage, "alpha_old.xc", {},
         {"Alpha_SubStrValueScrollBox260", "Alpha_SubStrValueScrollBox413"},
         "The file alpha.xc holds no named transparencies that XVM reads (\"alphaRating\", "
         "\"alphaHP\" or another list inside \"def\"), so there is no name to choose.",
         "В файле alpha.xc нет именованных значений прозрачности, которые читает XVM "
         "(«alphaRating», «alphaHP» или другого списка внутри «def»), поэтому выбрать имя не из "
         "чего."},
        {"TransparencyNamesNotRead", &kAlphaPage, "alpha_twice.xc", {},
         {"Alpha_SubStrValueScrollBox260"},
         "The file alpha.xc holds no named transparencies that XVM reads (\"alphaRating\", "
         "\"alphaHP\" or another list inside \"def\"), so there is no name to choose.",
         "В файле alpha.xc нет именованных значений прозрачности, которые читает XVM "
         "(«alphaRating», «alphaHP» или другого списка внутри «def»), поэтому выбрать имя не из "
         "чего."},
        {"TransparencyTableGivenAgain", &kAlphaPage, "alpha_twice.xc", {},
         {"Alpha_GroupBoxScrollBox280", "Alpha_EditScrollBox281", "Alpha_ValueScrollBox281"},
         "XVM does not use this list: the key \"x\" is given again further on in the same object "
         "(line 14 of alpha.xc), and the later one counts. The list is shown greyed out and is "
         "never changed.",
         "XVM не использует этот список: ключ «x» задан ещё раз ниже в том же объекте (строка "
         "14 файла alpha.xc), и действует последний. Список показан серым и не изменяется."},
        {"TransparencyNamesOfAnObjectGivenAgain", &kAlphaPage, "alpha_twice.xc", {},
         {"sGroupBoxScrollBox230", "sAlphaValueScrollBox231"},
         "XVM does not use this list: the key \"def\" is given again further on in the same "
         "object (line 17 of alpha.xc), and the later one counts. The list is shown greyed out "
         "and is never changed.",
         "XVM не использует этот список: ключ «def» задан ещё раз ниже в том же объекте "
         "(строка 17 файла alpha.xc), и действует последний. Список показан серым и не "
         "изменяется."},
        {"ColoursWithoutNamedColours", &kColoursPage, nullptr,
         {{"\"def\": {", "\"defs\": {"}, {"\"colorRating\": {", "\"colorRatingOld\": {"},
          {"\"colorHP\": {", "\"colorHPOld\": {"}},
         {"Color_SubStrValueScrollBox40", "Color_SubStrValueScrollBox41"},
         "The file colors.xc holds no named colours that XVM reads (\"def\", the lists inside it, "
         "\"colorRating\" or \"colorHP\"), so there is no name to choose.",
         "В файле colors.xc нет именованных цветов, которые читает XVM («def», списков внутри "
         "него, «colorRating» или «colorHP»), поэтому выбрать имя не из чего."},
        {"ColourGivenAgain", &kColoursPage, "colors_twice.xc", {},
         {"Color_GroupBoxScrollBox10", "Color_BitBtnScrollBox10"},
         "XVM does not use this value: the key \"al\" is given again further on in the same "
         "object (line 7 of colors.xc), and the later one counts.",
         "XVM не использует это значение: ключ «al» задан ещё раз ниже в том же объекте (строка "
         "7 файла colors.xc), и действует последний."},
        {"ColourTableGivenAgain", &kColoursPage, "colors_twice.xc", {},
         {"Color_EditScrollBox80", "Color_BitBtnScrollBox81", "Color_SubStrValueScrollBox80"},
         "XVM does not use this list: the key \"hp\" is given again further on in the same object "
         "(line 25 of colors.xc), and the later one counts. The list is shown greyed out and is "
         "never changed.",
         "XVM не использует этот список: ключ «hp» задан ещё раз ниже в том же объекте (строка "
         "25 файла colors.xc), и действует последний. Список показан серым и не изменяется."},
        {"LinesWithoutStyles", &kLinesPage, nullptr, {{"\"def\": {", "\"defOld\": {"}},
         {"sScrollBox11/Pth_CBMapLine0", "sScrollBox13/Pth_CBMapLine0"},
         "The file lines.xc defines no line styles under \"def\", so there is no style to choose.",
         "В файле lines.xc нет стилей линий в «def», поэтому выбрать стиль не из чего."},
        {"LineStyleGivenAgain", &kLinesPage, nullptr,
         {{"\"traverseAngle\": { \"enabled\"", "\"dot\": { \"enabled\": true },\n    "
           "\"traverseAngle\": { \"enabled\""}},
         {"sScrollBox10/Clr_BtnMapLine2", "sScrollBox10/Clr_EdtMapLine2"},
         "XVM does not use this style: the key \"dot\" is given again further on in the same "
         "object (line 13 of lines.xc), and the later one counts. The style is shown greyed out "
         "and is never changed.",
         "XVM не использует этот стиль: ключ «dot» задан ещё раз ниже в том же объекте (строка "
         "13 файла lines.xc), и действует последний. Стиль показан серым и не изменяется."},
        {"LineListGivenAgain", &kLinesPage, nullptr,
         {{"\"traverseAngle\": [", "\"camera\": ${\"other.xc\":\"lines.camera\"},\n    "
           "\"traverseAngle\": ["}},
         {"sScrollBox12/MapLine0", "sScrollBox12/Pth_CBMapLine1", "sScrollBox12/Alp_SpnEdtMapLine1"},
         "XVM does not use this list: the key \"camera\" is given again further on in the same "
         "object (line 32 of lines.xc), and the later one counts. The lines are shown greyed out "
         "and are never changed.",
         "XVM не использует этот список: ключ «camera» задан ещё раз ниже в том же объекте "
         "(строка 32 файла lines.xc), и действует последний. Линии показаны серым и не "
         "изменяются."},
        {"CircleListGivenAgain", &kCirclesPage, "circles_twice.xc", {},
         {"Clr_BtnMapCircle0", "Clr_PrvMapCircle0", "Dst_CBMapCircle1", "Thck_SpnEdtMapCircle1"},
         "XVM does not use this list: the key \"view\" is given again further on in the same "
         "object (line 11 of circles.xc), and the later one counts. The circles are shown greyed "
         "out and are never changed.",
         "XVM не использует этот список: ключ «view» задан ещё раз ниже в том же объекте "
         "(строка 11 файла circles.xc), и действует последний. Круги показаны серым и не "
         "изменяются."},
    };
    // clang-format on
    for (const char *language : { "En", "Ru" }) {
        for (const ListFileCase &c : cases) {
            SCOPED_TRACE(std::string(language) + " " + c.name);
            SampleWindow w(true, true, language);
            ASSERT_TRUE(w.copied);
            for (const char *sheet : c.page->sheets)
                w.open({ sheet });
            QByteArray file = c.fixture ? TestSupport::readBytes(TestSupport::fixturePath(
                                  QLatin1String("lists/") + QLatin1String(c.fixture)))
                                        : w.bytes(c.page->file);
            const QByteArray end = file.contains("\r\n") ? "\r\n" : "\n";
            for (const auto &[from, to] : c.changes)
                file = replaced(file, QByteArray(from), QByteArray(to).replace("\n", end));
            ASSERT_FALSE(file.isEmpty());
            w.write(c.page->file, file);
            w.press(c.page->refresh);

            // Every inner page shown in turn (a list is built when first shown):
            // no greyed control is silent, nor says only its help (the colour
            // buttons' own tooltip).
            const IniFile texts(QStringLiteral(PLINDOR_LOCALE_DIR "/") + QLatin1String(language)
                + QStringLiteral(".lng"));
            const QStringList helpTexts {
                texts.readString(QStringLiteral("colors"), QStringLiteral("SelectColor")),
                texts.readString(QStringLiteral("Lines"), QStringLiteral("ColorHint")),
                texts.readString(QStringLiteral("Circles"), QStringLiteral("ColorHint")),
            };
            QStringList silent;
            auto *top = w.control<QWidget>(c.page->sheets.back());
            for (QTabWidget *pages : top->findChildren<QTabWidget *>(Qt::FindDirectChildrenOnly))
                collectSilentGreyed(pages, helpTexts, silent);
            EXPECT_TRUE(silent.isEmpty()) << qPrintable(silent.join(QLatin1String(", ")));

            const QString why = QString::fromUtf8(language == std::string("En") ? c.en : c.ru);
            for (const char *name : c.controls) {
                QWidget *control = namedControl(w, name);
                ASSERT_NE(control, nullptr) << name;
                showPagesOf(control);
                EXPECT_FALSE(control->isEnabled()) << name;
                EXPECT_EQ(toolTipShownOn(control), why) << name;
            }
        }
    }
    QToolTip::hideText();
}
