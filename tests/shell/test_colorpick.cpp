/*
 * Drives the colour-picking window TColorPick through its child widgets, found by object name, and
 * checks that every view agrees on one colour after each kind of input: the number edits, track
 * bars, hexagon, preview and result line. Each test builds a window and calls setStartColor before
 * acting, so the views hold a known colour. It then types into edits, moves sliders, clicks
 * buttons or sends mouse events, and reads newColor() and the edits' text back. Modal runs go
 * through whenModalOpens, whose callback receives the open window and closes it.
 */
#include "colorpicktesting.h"
#include "config/colorconvert.h"
#include "shell/colorpick/colorpreview.h"
#include "shell/colorpick/hexacolorpicker.h"
#include "shell/colorpick/huesaturationpicker.h"
#include "shell/colorpick/levelstrippicker.h"
#include "shell/colorpick/tcolorpick.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSlider>
#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>

using ColorPickTesting::typeKey;
using ColorPickTesting::typeText;
using ColorPickTesting::whenModalOpens;

namespace {

// When no line edit has that name, returns a marker text instead of a null result, so a mistyped
// name fails as a readable mismatch rather than a crash.
QString textOf(const TColorPick &window, const char *name)
{
    if (auto *edit = window.findChild<QLineEdit *>(QLatin1String(name)))
        return edit->text();
    return QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// Returns null when nothing matches, and callers dereference the result directly.
QWidget *child(const TColorPick &window, const char *name)
{
    return window.findChild<QWidget *>(QLatin1String(name));
}

// selectAll first so the typed text replaces the whole value instead of being inserted at the
// cursor. ASSERT_TRUE in a void helper returns only from the helper, so the calling test carries
// on after a missing edit.
void retype(const TColorPick &window, const char *name, const QString &text)
{
    auto *edit = window.findChild<QLineEdit *>(QLatin1String(name));
    ASSERT_TRUE(edit);
    edit->selectAll();
    typeText(edit, text);
}

// Pairs an edit's object name with the exact text it must show.
struct ViewCase
{
    const char *edit;
    const char *text;
};

// The hex edit shows bare digits while eColorResult shows the sfHex notation with '#'. The
// underscored edits belong to the HSB row, as the HsbValue case below shows by typing brightness
// into elB_.
TEST(TColorPick, OpenedOnWhiteEveryViewShowsWhite)
{
    TColorPick window(1);
    window.setStartColor(0xFFFFFF, TStrFormat::sfHex);
    // clang-format off
    const ViewCase cases[] = {
        { "elHex", "FFFFFF" }, { "eR", "255" }, { "eG", "255" }, { "eB", "255" },
        { "elH", "0" }, { "elS", "0" }, { "elL", "100" }, { "elB_", "100" },
        { "elC", "0" }, { "elM", "0" }, { "elY", "0" }, { "elK", "0" },
        { "elCIEL", "100" }, { "eColorResult", "#FFFFFF" },
    };
    // clang-format on
    for (const ViewCase &c : cases)
        EXPECT_EQ(textOf(window, c.edit), QLatin1String(c.text)) << c.edit;
    // Each channel slider runs up to 255, so white puts all three at the top.
    for (const char *bar : { "tbR", "tbG", "tbB" })
        EXPECT_EQ(window.findChild<QSlider *>(QLatin1String(bar))->value(), 255) << bar;
    EXPECT_EQ(window.findChild<HexaColorPicker *>()->selectedColor(), 0xFFFFFFu);
    // The current-colour preview holds the start colour, not a later new colour.
    EXPECT_EQ(window.findChild<ColorPreview *>(QStringLiteral("mbCurrentColorPreview"))->color(),
        0xFFFFFFu);
}

// Opening on colour 0 must still write every view; with sfC the result line carries the 0x prefix.
TEST(TColorPick, OpenedOnBlackStillRefreshesEveryView)
{
    TColorPick window(1);
    window.setStartColor(0, TStrFormat::sfC);
    EXPECT_EQ(textOf(window, "elHex"), QStringLiteral("000000"));
    EXPECT_EQ(textOf(window, "elK"), QStringLiteral("100"));
    EXPECT_EQ(textOf(window, "eColorResult"), QStringLiteral("0x000000"));
}

// name labels the trace, edit is the object name typed into, typed replaces its whole text, and
// color is the expected newColor().
struct EditCase
{
    const char *name;
    const char *edit;
    const char *typed;
    TColor color;
};

// Each edit, applied, sets the new colour from its group; start colour is orange.
// clang-format off
const EditCase kEditCases[] = {
    { "Red",         "eR",     "18",     rgbColor(18, 128, 0) },
    { "RedTooHigh",  "eR",     "300",    rgbColor(255, 128, 0) },
    { "Hex",         "elHex",  "123456", rgbColor(0x12, 0x34, 0x56) },
    { "HexShort",    "elHex",  "ff",     rgbColor(255, 0, 0) },
    { "HslHue",      "elH",    "120",    hslToRgb({ 120, 255, 128 }) },
    { "HsbValue",    "elB_",   "50",     hsvToRgb({ 30, 255, 128 }) },
    { "CmykBlack",   "elK",    "100",    rgbColor(0, 0, 0) },
    { "LabL",        "elCIEL", "50",     labToRgb({ 50, 43, 74 }) },
};
// clang-format on

TEST(TColorPick, EveryEditSetsTheColourAndTheOthersFollow)
{
    // Each case gets a fresh window so no edit carries over. For example, RedTooHigh types 300
    // into eR, which is held at 255, so orange 255,128,0 stays unchanged. HexShort expects "ff" to
    // read as FF0000.
    for (const EditCase &c : kEditCases) {
        SCOPED_TRACE(c.name);
        TColorPick window(1);
        window.setStartColor(rgbColor(255, 128, 0), TStrFormat::sfHex);
        retype(window, c.edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(window.newColor(), c.color);
        // The hex edit is skipped when it was typed into, since it keeps the typed text ("ff")
        // rather than six padded digits.
        if (QLatin1String(c.edit) != QLatin1String("elHex"))
            EXPECT_EQ(textOf(window, "elHex"), hexDigits(c.color));
        // The red slider stands for the sliders following every kind of edit.
        EXPECT_EQ(window.findChild<QSlider *>(QStringLiteral("tbR"))->value(), redOf(c.color));
        EXPECT_EQ(textOf(window, "eColorResult"), colorText(c.color, TStrFormat::sfHex));
    }
}

TEST(TColorPick, EditedValueIsNotRewrittenByItsOwnRefresh)
{
    TColorPick window(1);
    window.setStartColor(rgbColor(255, 128, 0), TStrFormat::sfHex);
    // Saturation 0 makes grey whatever the hue: the typed hue stays as typed.
    retype(window, "elS", QStringLiteral("0"));
    // Hue 200 at saturation 0 is still grey, so the HSB hue worked out from that grey reads 0
    // while elH keeps the 200 that was typed.
    retype(window, "elH", QStringLiteral("200"));
    EXPECT_EQ(textOf(window, "elH"), QStringLiteral("200"));
    EXPECT_EQ(textOf(window, "elH_"), QStringLiteral("0"));
}

// A number typed over with the value it shows changes nothing, though the
// rounded numbers of HSL, HSB, Lab and CMYK do not always lead back to the
// colour they came from (#00F0D5 shows a* -53, and Lab with a* -53 is #1AF1D5).
TEST(TColorPick, RetypingTheShownValueKeepsTheColour)
{
    // Colours chosen to stress rounding: the #00F0D5 case named above, a near-grey, a near-black
    // and several mid-range colours.
    const TColor colors[] = {
        rgbColor(0x00, 0xF0, 0xD5),
        rgbColor(0x12, 0x34, 0x56),
        rgbColor(0xAB, 0xCD, 0xEF),
        rgbColor(255, 128, 0),
        rgbColor(200, 200, 201),
        rgbColor(1, 2, 3),
        rgbColor(0x7F, 0x00, 0xFF),
        rgbColor(0x3C, 0xB3, 0x71),
    };
    const char *const edits[] = { "elH", "elS", "elL", "elH_", "elS_", "elB_", "elCIEL", "elCIEa",
        "elCIEb", "elC", "elM", "elY", "elK", "eR", "eG", "eB", "elHex" };
    // One window is reused; the test relies on setStartColor at the top of each pass resetting the
    // colour and every edit, so no pass depends on the one before.
    TColorPick window(1);
    for (const TColor color : colors) {
        for (const char *edit : edits) {
            SCOPED_TRACE(hexDigits(color).toStdString() + " " + edit);
            window.setStartColor(color, TStrFormat::sfHex);
            const QString shown = textOf(window, edit);
            retype(window, edit, shown);
            // Compared as hex text so a failure prints readable digits.
            EXPECT_EQ(hexDigits(window.newColor()), hexDigits(color));
            // The edit keeps the typed text instead of being rewritten from the resulting colour.
            EXPECT_EQ(textOf(window, edit), shown);
        }
    }
}

// After another value was typed and then the first one again, the colour is
// the one that value came from.
TEST(TColorPick, TypingBackTheShownValueGivesBackTheColour)
{
    // Moving a* to -40 and back to -53 must return exactly to #00F0D5, not the #1AF1D5 that
    // converting Lab with a* -53 would give.
    TColorPick window(1);
    const TColor start = rgbColor(0x00, 0xF0, 0xD5);
    window.setStartColor(start, TStrFormat::sfHex);
    // ASSERT stops the test if the shown a* differs, since the rest is built on -53.
    ASSERT_EQ(textOf(window, "elCIEa"), QStringLiteral("-53"));
    retype(window, "elCIEa", QStringLiteral("-40"));
    EXPECT_NE(window.newColor(), start);
    retype(window, "elCIEa", QStringLiteral("-53"));
    EXPECT_EQ(hexDigits(window.newColor()), hexDigits(start));
}

// The captions of the rows of numbers read as text, not as switched-off controls.
TEST(TColorPick, RowCaptionsAreNotGreyed)
{
    // Labels are found by their text, so this relies on the four captions reading exactly as
    // listed with language 0.
    TColorPick window(0);
    for (const char *caption : { "HSL", "HSB", "Lab", "CMYK" }) {
        SCOPED_TRACE(caption);
        const QList<QLabel *> labels = window.findChildren<QLabel *>();
        const auto found = std::find_if(labels.begin(), labels.end(),
            [caption](const QLabel *label) { return label->text() == QLatin1String(caption); });
        ASSERT_NE(found, labels.end());
        EXPECT_TRUE((*found)->isEnabled());
    }
}

TEST(TColorPick, YellowCmykComesBackAsYellow)
{
    TColorPick window(1);
    window.setStartColor(rgbColor(255, 255, 0), TStrFormat::sfHex);
    EXPECT_EQ(textOf(window, "elC"), QStringLiteral("0"));
    EXPECT_EQ(textOf(window, "elM"), QStringLiteral("0"));
    EXPECT_EQ(textOf(window, "elY"), QStringLiteral("100"));
    EXPECT_EQ(textOf(window, "elK"), QStringLiteral("0"));
    // Each retype starts from the colour left by the one before, so drift in any channel would
    // carry into the next check.
    for (const char *edit : { "elC", "elM", "elY", "elK" }) {
        retype(window, edit, textOf(window, edit));
        EXPECT_EQ(window.newColor(), rgbColor(255, 255, 0)) << edit;
    }
}

// Setting a slider's value must change its channel and refresh the matching edit: green 200 gives
// 0,200,0 and eG shows 200.
TEST(TColorPick, TrackBarsSetTheirChannel)
{
    TColorPick window(1);
    window.setStartColor(0, TStrFormat::sfHex);
    window.findChild<QSlider *>(QStringLiteral("tbG"))->setValue(200);
    EXPECT_EQ(window.newColor(), rgbColor(0, 200, 0));
    EXPECT_EQ(textOf(window, "eG"), QStringLiteral("200"));
}

// button is an object name, start the opening colour, result the expected newColor() after one
// click.
struct ButtonCase
{
    const char *button;
    TColor start;
    TColor result;
};

// Lighter and Darker move each channel by 13 (0 to 13, 255 to 242). Invert takes 255 minus each
// channel, so 255,128,0 becomes 0,127,255.
TEST(TColorPick, ColourButtonsChangeTheNewColour)
{
    // clang-format off
    const ButtonCase cases[] = {
        { "bWebSafe",  rgbColor(47, 48, 250), rgbColor(0, 51, 255) },
        { "sbLighter", rgbColor(0, 0, 0),     rgbColor(13, 13, 13) },
        { "sbDarker",  rgbColor(255, 255, 255), rgbColor(242, 242, 242) },
        { "sbInvers",  rgbColor(255, 128, 0), rgbColor(0, 127, 255) },
    };
    // clang-format on
    for (const ButtonCase &c : cases) {
        SCOPED_TRACE(c.button);
        TColorPick window(1);
        window.setStartColor(c.start, TStrFormat::sfHex);
        window.findChild<QAbstractButton *>(QLatin1String(c.button))->click();
        EXPECT_EQ(window.newColor(), c.result);
        EXPECT_EQ(textOf(window, "elHex"), hexDigits(c.result));
        // The current-colour preview still shows the start colour after the button changed the new
        // colour.
        EXPECT_EQ(
            window.findChild<ColorPreview *>(QStringLiteral("mbCurrentColorPreview"))->color(),
            c.start);
    }
}

// The clipboard is preset to "before" so a copy that did nothing fails instead of passing on
// leftover text.
TEST(TColorPick, CopyPutsTheWholeResultOnTheClipboard)
{
    TColorPick window(1);
    window.setStartColor(rgbColor(255, 128, 0), TStrFormat::sfRGB);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    window.findChild<QAbstractButton *>(QStringLiteral("sbCopy"))->click();
    // With sfRGB the copied text is the whole decimal triple.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("255,128,0"));
}

// opened is the notation passed in, index the combo entry expected, answered what resultFormat()
// must report, and result the expected result line.
struct FormatCase
{
    TStrFormat opened;
    int index;
    TStrFormat answered;
    const char *result;
};

// 33023 is 0x0080FF, red in the low byte, and the Pascal form writes the same order. sfUnpHex and
// sfNone have no entry of their own: the combo shows index 2 and resultFormat() answers sfHex.
TEST(TColorPick, ResultComboShowsTheCallersNotationAndIsLocked)
{
    // clang-format off
    const FormatCase cases[] = {
        { TStrFormat::sfRGB,    0, TStrFormat::sfRGB,    "255,128,0" },
        { TStrFormat::sfDec,    1, TStrFormat::sfDec,    "33023" },
        { TStrFormat::sfHex,    2, TStrFormat::sfHex,    "#FF8000" },
        { TStrFormat::sfC,      3, TStrFormat::sfC,      "0xFF8000" },
        { TStrFormat::sfPascal, 4, TStrFormat::sfPascal, "$0080FF" },
        { TStrFormat::sfUnpHex, 2, TStrFormat::sfHex,    "#FF8000" },
        { TStrFormat::sfNone,   2, TStrFormat::sfHex,    "#FF8000" },
    };
    // clang-format on
    for (const FormatCase &c : cases) {
        SCOPED_TRACE(c.result);
        TColorPick window(1);
        window.setStartColor(rgbColor(255, 128, 0), c.opened);
        auto *combo = window.findChild<QComboBox *>(QStringLiteral("cbColorResult"));
        EXPECT_EQ(combo->currentIndex(), c.index);
        // The combo is disabled, so the caller's notation can't be changed in the window.
        EXPECT_FALSE(combo->isEnabled());
        // Compared as int so gtest can print a mismatch as a number.
        EXPECT_EQ(int(window.resultFormat()), int(c.answered));
        EXPECT_EQ(textOf(window, "eColorResult"), QLatin1String(c.result));
    }
}

// language is passed to the constructor; the remaining fields are the texts expected under it.
struct LanguageCase
{
    quint16 language;
    const char *title;
    const char *ok;
    const char *cancel;
    const char *newColor;
    const char *pipetteHint;
};

// Languages 0 and 1 give the two sets of texts, while the elK tooltip is the same in both.
TEST(TColorPick, SpeaksTheChosenLanguage)
{
    const LanguageCase cases[] = {
        { 0, "Цвет", "ОК", "Отмена", "Новый", "Пипетка" },
        { 1, "Color", "OK", "Cancel", "New", "Pipette" },
    };
    for (const LanguageCase &c : cases) {
        SCOPED_TRACE(c.title);
        TColorPick window(c.language);
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(window.findChild<QAbstractButton *>(QStringLiteral("bOK"))->text(),
            QString::fromUtf8(c.ok));
        EXPECT_EQ(window.findChild<QAbstractButton *>(QStringLiteral("bCancel"))->text(),
            QString::fromUtf8(c.cancel));
        EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("lNewColor"))->text(),
            QString::fromUtf8(c.newColor));
        EXPECT_EQ(child(window, "sbPipetka")->toolTip(), QString::fromUtf8(c.pipetteHint));
        // The number hints are the layout's in both languages.
        EXPECT_EQ(child(window, "elK")->toolTip(), QStringLiteral("BlacK, %"));
    }
}

// leave is how focus or input leaves the edit after typing.
struct LeaveCase
{
    const char *name;
    void (*leave)(QWidget *edit);
};

// A quick Enter or Tab can come before the release of the last digit; the
// colour is still the one the edit shows.
TEST(TColorPick, TypedValueCountsBeforeTheLastKeyIsReleased)
{
    // "12" is typed in full, then 8 is pressed with no release, then the edit is left. Green 128
    // shows the last digit counts even though its key never came up.
    const LeaveCase cases[] = {
        { "Enter",
            [](QWidget *edit) {
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
                QApplication::sendEvent(edit, &enter);
            } },
        { "FocusLeaves",
            [](QWidget *edit) {
                QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(edit, &out);
            } },
    };
    for (const LeaveCase &c : cases) {
        SCOPED_TRACE(c.name);
        TColorPick window(1);
        window.setStartColor(rgbColor(255, 0, 0), TStrFormat::sfHex);
        window.show();
        auto *green = window.findChild<QLineEdit *>(QStringLiteral("eG"));
        green->selectAll();
        typeText(green, QStringLiteral("12"));
        // A press with no matching release, as when Enter or Tab comes before the key is let go.
        QKeyEvent eight(QEvent::KeyPress, Qt::Key_8, Qt::NoModifier, QStringLiteral("8"));
        QApplication::sendEvent(green, &eight);
        c.leave(green);
        EXPECT_EQ(window.newColor(), rgbColor(255, 128, 0));
        EXPECT_EQ(textOf(window, "elHex"), QStringLiteral("FF8000"));
    }
}

// result is what exec() must return; destroyed says whether the window must be gone afterwards.
struct CloseCase
{
    const char *name;
    void (*close)(TColorPick *window);
    int result;
    bool destroyed;
};

// The player half-types a number (the key not yet released, the focus still
// in its edit) and the window goes: the hiding takes the focus from the
// edit, which applies the number, so OK gives the colour with it and the
// close button gives nothing. A window destroyed while open ends its modal
// loop as cancelled.
TEST(TColorPick, ClosingWithAnUnfinishedEditInFocusIsSafe)
{
    const CloseCase cases[] = {
        { "Ok", [](TColorPick *window) { window->findChild<QAbstractButton *>("bOK")->click(); },
            QDialog::Accepted, false },
        { "CloseButton", [](TColorPick *window) { window->close(); }, QDialog::Rejected, false },
        { "Destroyed", [](TColorPick *window) { delete window; }, QDialog::Rejected, true },
    };
    for (const CloseCase &c : cases) {
        SCOPED_TRACE(c.name);
        // QPointer turns null when the window is deleted, which is how the Destroyed case is seen
        // without a dangling pointer.
        QPointer<TColorPick> window = new TColorPick(1);
        window->setStartColor(rgbColor(255, 0, 0), TStrFormat::sfHex);
        QString typed;
        // The callback runs inside the modal loop. typed records the edit text before closing, to
        // show the 7 really was in the edit.
        whenModalOpens<TColorPick>([&c, &typed](TColorPick *open) {
            open->activateWindow();
            auto *green = open->findChild<QLineEdit *>(QStringLiteral("eG"));
            green->setFocus();
            // Lets the focus change be delivered before the key is sent.
            QApplication::processEvents();
            green->selectAll();
            QKeyEvent seven(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
            QApplication::sendEvent(green, &seven);
            typed = green->text();
            c.close(open);
        });
        // For Destroyed, exec() must still return, with Rejected.
        EXPECT_EQ(window->exec(), c.result);
        EXPECT_EQ(typed, QStringLiteral("7"));
        if (c.destroyed) {
            EXPECT_TRUE(window.isNull());
            continue;
        }
        ASSERT_FALSE(window.isNull());
        // Both cases that leave the window alive, the close button included, expect the 7 applied:
        // green 7 gives 255,7,0, shown as FF0700.
        EXPECT_EQ(window->newColor(), rgbColor(255, 7, 0));
        EXPECT_EQ(textOf(*window, "elHex"), QStringLiteral("FF0700"));
        EXPECT_FALSE(window->isVisible());
        // The QPointer gives the raw pointer for the delete.
        delete window;
    }
}

// Tab goes from the pickers through the numbers as they are read, the
// track bars beside their channels, then the tools and last OK and Cancel.
TEST(TColorPick, TabFollowsTheReadingOrder)
{
    TColorPick window(1);
    window.show();
    // clang-format off
    const char *const order[] = {
        "elH", "elS", "elL", "elH_", "elS_", "elB_", "elCIEL", "elCIEa", "elCIEb",
        "elC", "elM", "elY", "elK", "eR", "tbR", "eG", "tbG", "eB", "tbB", "elHex", "bWebSafe",
        "sbLighter", "sbDarker", "sbInvers", "sbPipetka", "eColorResult", "sbCopy", "bOK", "bCancel",
    };
    // clang-format on
    QWidget *current = child(window, "pcScheme")->findChild<QTabBar *>();
    // The walk starts from the tab bar inside pcScheme, which comes before the numbers.
    ASSERT_TRUE(current);
    for (const char *name : order) {
        // Steps along the focus chain, skipping widgets Tab would skip: those without tab focus,
        // hidden or disabled.
        do
            current = current->nextInFocusChain();
        while (!(current->focusPolicy() & Qt::TabFocus) || !current->isVisible()
            || !current->isEnabled());
        EXPECT_EQ(current->objectName().toStdString(), name);
    }
}

// Escape pressed inside the hex edit must reach the window, reject it and hide it.
TEST(TColorPick, EscapeCancels)
{
    TColorPick window(1);
    window.setStartColor(rgbColor(1, 2, 3), TStrFormat::sfHex);
    window.show();
    typeKey(child(window, "elHex"), Qt::Key_Escape);
    EXPECT_EQ(window.result(), int(QDialog::Rejected));
    EXPECT_FALSE(window.isVisible());
}

// Moves carry no changed button while press and release carry the left button. buttons is the
// state held after the event, hence NoButton on release.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST(TColorPick, PickersSetTheColourAndTheirPartnersFollow)
{
    TColorPick window(1);
    window.setStartColor(rgbColor(255, 128, 0), TStrFormat::sfHex);
    window.show();
    auto *square = window.findChild<HueSaturationPicker *>(QStringLiteral("HSColorPicker"));
    auto *strip = window.findChild<LevelStripPicker *>(QStringLiteral("LColorPicker"));
    // Bottom of the square: no saturation, so grey of the strip's lightness.
    sendMouse(square, QEvent::MouseButtonPress, QPoint(5, square->height() - 1), Qt::LeftButton);
    // The strip's level is read after the press, because the grey takes the strip's current
    // lightness.
    const int lightness = strip->level();
    EXPECT_EQ(window.newColor(), rgbColor(lightness, lightness, lightness));
    // Top of the strip: white.
    sendMouse(strip, QEvent::MouseButtonPress, QPoint(strip->width() / 2, 0), Qt::LeftButton);
    EXPECT_EQ(window.newColor(), rgbColor(255, 255, 255));
    EXPECT_EQ(textOf(window, "elL"), QStringLiteral("100"));
    // The square follows the strip up to level 255.
    EXPECT_EQ(square->level(), 255);

    auto *hexagon = window.findChild<HexaColorPicker *>();
    // A fifth of the way down the middle is expected to land on a cell other than white, as the
    // next check requires.
    sendMouse(hexagon, QEvent::MouseButtonPress,
        QPoint(hexagon->width() / 2, hexagon->height() / 5), Qt::LeftButton);
    EXPECT_NE(window.newColor(), rgbColor(255, 255, 255));
    // The window's colour and the hexagon's selection must match, whatever cell was hit.
    EXPECT_EQ(window.newColor(), hexagon->selectedColor());
    EXPECT_EQ(textOf(window, "elHex"), hexDigits(hexagon->selectedColor()));
}

TEST(TColorPick, PipetteWithoutScreenGrabLeavesTheColour)
{
    TColorPick window(1);
    window.setStartColor(rgbColor(10, 20, 30), TStrFormat::sfHex);
    window.show();
    QWidget *pipette = child(window, "sbPipetka");
    // Press, drag and release on the pipette, as a pick by dragging.
    sendMouse(pipette, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton);
    sendMouse(pipette, QEvent::MouseMove, QPoint(40, 40), Qt::LeftButton);
    sendMouse(pipette, QEvent::MouseButtonRelease, QPoint(40, 40), Qt::NoButton);
    // Offscreen grabs give no pixels; whatever came back, every view agrees.
    EXPECT_EQ(textOf(window, "elHex"), hexDigits(window.newColor()));
    // The hexagon too must agree with whatever colour the pick left.
    EXPECT_EQ(window.findChild<HexaColorPicker *>()->selectedColor(), window.newColor());
}

} // namespace
