/*
 * Exercises the page handlers, first one at a time on bare widgets and then on the capture bar
 * page of the sample, where the handlers are wired the way the main window wires them. Most tests
 * are tables of cases that run in a loop, with SCOPED_TRACE naming the failing case. Colour
 * pickers are lambdas that count their runs and either write a colour or report a cancel. This
 * lets the tests check both how many times the picker opened and what the page shows afterwards.
 */
#include "shell/pagehandlers.h"

#include "sections/colorswatch.h"
#include "sections/sectionroutines.h"
#include "sections/sectiontestwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A scroll box whose content is much taller than its view, scrolled to 100.
struct TallScrollBox
{
    TallScrollBox()
    {
        // The view is 100 pixels tall and the content 2000, so the scroll range is wide enough
        // that moving 25 pixels either way from 100 is never clamped.
        box.resize(200, 100);
        auto *content = new QWidget;
        content->setMinimumHeight(2000);
        box.setWidget(content);
        box.setWidgetResizable(true);
        box.show();
        // Starting mid-range makes scrolls both up and down show up in position().
        box.verticalScrollBar()->setValue(100);
    }
    int position() const { return box.verticalScrollBar()->value(); }

    QScrollArea box;
};

} // namespace

TEST(PageHandlers, WheelScrollsTwentyFivePixelsWhateverTheDelta)
{
    struct Case
    {
        const char *name;
        int delta;
        int position;
    };
    // Each negative delta lands on 125 and each positive one on 75, whether it is a full notch of
    // 120 or 30. So only the sign matters, and a zero delta leaves the position at 100.
    const Case cases[] = {
        { "notch_down", -120, 125 },
        { "small_down", -30, 125 },
        { "notch_up", 120, 75 },
        { "small_up", 30, 75 },
        { "zero", 0, 100 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TallScrollBox scroll;
        PageHandlers::scrollByWheel(&scroll.box, c.delta);
        EXPECT_EQ(scroll.position(), c.position);
    }
}

TEST(PageHandlers, SquadMacroChosenTwiceIsAppendedTwice)
{
    QWidget page;
    auto *macros = new QComboBox(&page);
    macros->addItems(
        { QStringLiteral("{{nick}} player name"), QStringLiteral("{{vehicle}} tank") });
    // Starts with no selection, the state the handler leaves behind after each append.
    macros->setCurrentIndex(-1);
    auto *text = new QLineEdit(QStringLiteral("Squad: "), &page);

    // Two rounds prove that resetting to -1 lets the same entry be chosen again. Only the token
    // before the blank, "{{nick}}", is appended; the description is not.
    for (int round = 0; round < 2; ++round) {
        macros->setCurrentIndex(0);
        PageHandlers::appendSquadMacro(macros, text);
        EXPECT_EQ(macros->currentIndex(), -1);
    }
    EXPECT_EQ(text->text(), QStringLiteral("Squad: {{nick}}{{nick}}"));
    // The cursor is left at the end of the text, after the appended token.
    EXPECT_EQ(text->cursorPosition(), text->text().size());
}

TEST(PageHandlers, NullSwitchPutsNullOrAsksForAColour)
{
    struct Case
    {
        const char *name;
        bool pickerAnswer;
        bool checkedAfter;
        const char *textAfter;
    };
    // A cancelled picker re-checks the box and puts "null" back. A picked colour leaves the box
    // off and keeps the picker's text.
    const Case cases[] = {
        { "picker_cancelled", false, true, "null" },
        { "colour_picked", true, false, "#00FF00" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget page;
        auto *box = new QCheckBox(&page);
        auto *edit = new QLineEdit(&page);
        auto *swatch = new ColorSwatch(&page);
        int picks = 0;
        const PageHandlers::ColorPicker picker = [&](QLineEdit *e, ColorSwatch *) {
            ++picks;
            if (c.pickerAnswer)
                e->setText(QStringLiteral("#00FF00"));
            return c.pickerAnswer;
        };
        // Runs the handler on every toggle, from either direction.
        QObject::connect(box, &QCheckBox::toggled, &page,
            [&] { PageHandlers::nullSwitchChanged(box, edit, swatch, picker); });

        // Checking writes "null" without consulting the picker.
        box->setChecked(true);
        EXPECT_EQ(edit->text(), QStringLiteral("null"));
        EXPECT_EQ(picks, 0);

        // Unchecking while the text is "null" runs the picker exactly once.
        box->setChecked(false);
        EXPECT_EQ(picks, 1);
        EXPECT_EQ(box->isChecked(), c.checkedAfter);
        EXPECT_EQ(edit->text(), QLatin1String(c.textAfter));
    }
}

TEST(PageHandlers, NullSwitchOffWithAColourLeavesItAlone)
{
    QWidget page;
    auto *box = new QCheckBox(&page);
    auto *edit = new QLineEdit(QStringLiteral("#123456"), &page);
    int picks = 0;
    // The box starts unchecked and the edit already holds a colour, so the handler neither opens
    // the picker nor touches the text. A null swatch is accepted on this path.
    PageHandlers::nullSwitchChanged(box, edit, nullptr, [&](QLineEdit *, ColorSwatch *) {
        ++picks;
        return false;
    });
    EXPECT_EQ(picks, 0);
    EXPECT_EQ(edit->text(), QStringLiteral("#123456"));
}

TEST(PageHandlers, OnlyWebAddressesOpenOutside)
{
    struct Case
    {
        const char *name;
        const char *text;
        bool opens;
    };
    // Accepted are http and https with a host, in any letter case and with surrounding blanks.
    // Rejected are files, bare paths, other schemes, script URLs, a scheme with no host and the
    // empty string.
    const Case cases[] = {
        { "https", "https://example.org/plindor/sample", true },
        { "http_with_blanks", "  http://example.org/  ", true },
        { "upper_case_scheme", "HTTPS://example.org", true },
        { "local_file", "file:///c:/windows/system32/calc.exe", false },
        { "plain_path", "C:\\Windows\\notepad.exe", false },
        { "other_scheme", "ftp://example.org/file", false },
        { "javascript", "javascript:alert(1)", false },
        { "no_host", "http://", false },
        { "empty", "", false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PageHandlers::isWebAddress(QString::fromUtf8(c.text)), c.opens);
    }
}

namespace {

// The capture bar page on the sample, its "null" switches wired to their
// handler as the main window wires them, with a picker that counts its runs
// and answers as told (a colour, or a cancel).
struct CaptureBarPage : SectionTestWindow
{
    CaptureBarPage()
    {
        useSample();
        // Each row is a checkbox, its colour edit and its swatch, given by widget name.
        const char *const wiring[][3]
            = { { "CheckBox7", "Edit63", "Shape10" }, { "CheckBox8", "Edit64", "Shape11" } };
        for (const auto &names : wiring) {
            auto *box = control<QCheckBox>(names[0]);
            auto *edit = control<QLineEdit>(names[1]);
            auto *swatch = control<ColorSwatch>(names[2]);
            // The wiring is connected before load(), so the toggles that loading causes also pass
            // through the handler.
            QObject::connect(box, &QCheckBox::toggled, box, [this, box, edit, swatch] {
                PageHandlers::nullSwitchChanged(
                    box, edit, swatch, [this](QLineEdit *e, ColorSwatch *) {
                        ++picks;
                        if (!pickedColor.isEmpty())
                            e->setText(pickedColor);
                        // An empty pickedColor makes the picker report a cancel and leave the edit
                        // untouched.
                        return !pickedColor.isEmpty();
                    });
            });
        }
        load();
    }
    void load() { LoadSectionCaptureBar(window.get(), state); }
    // Delivers a key press straight to the named edit, as if it were typed there.
    void press(const char *editName, int key, const QString &text)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(control<QLineEdit>(editName), &event);
    }

    int picks = 0;
    QString pickedColor; // empty: the picker is cancelled
};

} // namespace

TEST(PageHandlers, CaptureBarSwitchesFollowTheLoadWithoutOpeningThePicker)
{
    CaptureBarPage page;
    EXPECT_TRUE(page.control<QCheckBox>("CheckBox7")->isChecked());
    EXPECT_EQ(page.control<QLineEdit>("Edit63")->text(), QStringLiteral("null"));
    // Changing allyColor in the sample from null to a hex value makes the next load turn the
    // switch off. The hex 0x00FF00 is shown as "#00FF00".
    ASSERT_TRUE(page.editFile(
        QStringLiteral("captureBar.xc"), "\"allyColor\": null", "\"allyColor\": \"0x00FF00\""));
    page.load();
    EXPECT_FALSE(page.control<QCheckBox>("CheckBox7")->isChecked());
    EXPECT_EQ(page.control<QLineEdit>("Edit63")->text(), QStringLiteral("#00FF00"));
    // A reference to another file's value also counts as not null, so the switch stays off.
    ASSERT_TRUE(page.editFile(QStringLiteral("captureBar.xc"), "\"allyColor\": \"0x00FF00\"",
        "\"allyColor\": ${\"colors.xc\":\"def.ally\"}"));
    page.load();
    EXPECT_FALSE(page.control<QCheckBox>("CheckBox7")->isChecked());
    // None of these load-driven toggles opened the picker.
    EXPECT_EQ(page.picks, 0);
}

TEST(PageHandlers, TypingIntoANullCaptureColourOpensThePickerAndDropsTheKey)
{
    struct Case
    {
        const char *name;
        const char *picked;
        bool checkedAfter;
        const char *textAfter;
        const char *lineAfter;
    };
    // On save, a picked "#00FF00" is written back as "0x00FF00", while a cancel keeps null in the
    // file.
    const Case cases[] = {
        { "Cancelled", "", true, "null", "    \"allyColor\": null,\r" },
        { "ColourPicked", "#00FF00", false, "#00FF00", "    \"allyColor\": \"0x00FF00\",\r" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CaptureBarPage page;
        page.pickedColor = QLatin1String(c.picked);
        // Backspace in an edit that reads "null" opens the picker instead of editing. The key
        // itself is dropped, so a cancel leaves "null" rather than "nul".
        page.press("Edit63", Qt::Key_Backspace, QStringLiteral("\b"));
        EXPECT_EQ(page.picks, 1);
        EXPECT_EQ(page.control<QCheckBox>("CheckBox7")->isChecked(), c.checkedAfter);
        EXPECT_EQ(page.control<QLineEdit>("Edit63")->text(), QLatin1String(c.textAfter));
        ASSERT_TRUE(SaveSectionCaptureBar(page.window.get(), page.state));
        // QList::value gives an empty array when the file has fewer lines, so a short file fails
        // the comparison instead of crashing.
        EXPECT_EQ(page.lines(QStringLiteral("captureBar.xc")).value(10), QByteArray(c.lineAfter));
    }
}

TEST(PageHandlers, TypingIntoACaptureColourTurnsItsSwitchOff)
{
    CaptureBarPage page;
    auto *box = page.control<QCheckBox>("CheckBox8");
    // Checking the switch by hand writes "null" through the wired handler.
    box->setChecked(true);
    EXPECT_EQ(page.control<QLineEdit>("Edit64")->text(), QStringLiteral("null"));
    page.pickedColor = QStringLiteral("#123456");
    // The first typed key opens the picker, which supplies "#123456" and turns the switch off.
    page.press("Edit64", Qt::Key_A, QStringLiteral("a"));
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(page.control<QLineEdit>("Edit64")->text(), QStringLiteral("#123456"));
    page.press("Edit64", Qt::Key_Backspace, QStringLiteral("\b"));
    // With a real colour in place, keys edit the text normally, so "#123456" becomes "#123457" and
    // the picker is not opened again.
    page.press("Edit64", Qt::Key_7, QStringLiteral("7"));
    EXPECT_EQ(page.control<QLineEdit>("Edit64")->text(), QStringLiteral("#123457"));
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(page.picks, 1);
}
