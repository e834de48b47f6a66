/*
 * Tests TColorPickDialog, which holds a colour and its output notation and opens a TColorPick
 * window modally through Execute. Each modal test registers a callback with whenModalOpens before
 * calling Execute, because Execute does not return until the window is closed. The callback acts
 * on the open window, then closes it with OK, Cancel or reject. The results are read back through
 * Color, OutFormat and the notation getters.
 */
#include "colorpicktesting.h"
#include "config/colorconvert.h"
#include "shell/colorpick/tcolorpick.h"
#include "shell/colorpick/tcolorpickdialog.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

using ColorPickTesting::whenModalOpens;

namespace {

TEST(TColorPickDialog, CreatedWithLanguageOnlyAnswersBlackInCNotation)
{
    // Built from the single argument alone, the dialog holds black in C notation.
    const TColorPickDialog dialog(1);
    EXPECT_EQ(dialog.Color(), 0u);
    EXPECT_EQ(int(dialog.OutFormat()), int(TStrFormat::sfC));
    EXPECT_EQ(dialog.StrColor(), QStringLiteral("0x000000"));
}

TEST(TColorPickDialog, GivesTheColourInEveryNotation)
{
    const TColorPickDialog dialog({ rgbColor(255, 128, 0), TStrFormat::sfRGB }, 1);
    EXPECT_EQ(dialog.RGBColor(), QStringLiteral("255,128,0"));
    // Worked number: 255,128,0 gives 255 + 128*256 = 33023, so the decimal form keeps red in the
    // low byte. Pascal "$0080FF" prints that same byte order, while Hex and C print FF8000.
    EXPECT_EQ(dialog.DecColor(), 33023u);
    EXPECT_EQ(dialog.HexColor(), QStringLiteral("#FF8000"));
    EXPECT_EQ(dialog.CColor(), QStringLiteral("0xFF8000"));
    EXPECT_EQ(dialog.PascalColor(), QStringLiteral("$0080FF"));
    EXPECT_EQ(dialog.StrColor(), QStringLiteral("255,128,0"));
}

TEST(TColorPickDialog, OkReturnsTheNewColourAndTurnsUnprefixedIntoHex)
{
    // The unprefixed hex notation goes in, and after OK the dialog reports hex with '#', so 1,2,3
    // reads "#010203".
    TColorPickDialog dialog({ rgbColor(255, 128, 0), TStrFormat::sfUnpHex }, 0);
    whenModalOpens<TColorPick>([](TColorPick *window) {
        window->setNewColor(rgbColor(1, 2, 3));
        window->findChild<QAbstractButton *>(QStringLiteral("bOK"))->click();
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), rgbColor(1, 2, 3));
    EXPECT_EQ(int(dialog.OutFormat()), int(TStrFormat::sfHex));
    EXPECT_EQ(dialog.StrColor(), QStringLiteral("#010203"));
}

TEST(TColorPickDialog, CancelKeepsColourAndNotation)
{
    // Cancel keeps both the colour and the Pascal notation, even though the window's new colour
    // was changed first.
    TColorPickDialog dialog({ rgbColor(255, 128, 0), TStrFormat::sfPascal }, 1);
    whenModalOpens<TColorPick>([](TColorPick *window) {
        window->setNewColor(rgbColor(1, 2, 3));
        window->findChild<QAbstractButton *>(QStringLiteral("bCancel"))->click();
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), rgbColor(255, 128, 0));
    EXPECT_EQ(int(dialog.OutFormat()), int(TStrFormat::sfPascal));
}

TEST(TColorPickDialog, WindowOpensOnTheColourInBothPreviews)
{
    TColorPickDialog dialog({ rgbColor(10, 20, 30), TStrFormat::sfHex }, 1);
    TColor shownNew = 0;
    QString result;
    // The values are captured by reference so that what was read inside the modal window is still
    // there after it closes. reject() closes the window the way Cancel does.
    whenModalOpens<TColorPick>([&shownNew, &result](TColorPick *window) {
        shownNew = window->newColor();
        result = window->findChild<QLineEdit *>(QStringLiteral("eColorResult"))->text();
        window->reject();
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(shownNew, rgbColor(10, 20, 30));
    // 10, 20 and 30 are 0A, 14 and 1E in hex, so the result field opens on the colour in the
    // dialog's Hex notation.
    EXPECT_EQ(result, QStringLiteral("#0A141E"));
}

} // namespace
