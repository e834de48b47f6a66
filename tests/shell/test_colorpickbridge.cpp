/*
 * Runs ColorPickDialogExecute on a line edit and an optional ColorSwatch, answering the modal
 * TColorPick through whenModalOpens, and checks what the edit, the swatch colour and the swatch
 * hint hold afterwards. OK must write "#RRGGBB" into the edit and paint the swatch with a matching
 * hint. Cancel or Escape must leave all three unchanged, and the language code passed in picks the
 * window's texts.
 */
#include "colorpicktesting.h"
#include "config/colorconvert.h"
#include "sections/colorswatch.h"
#include "sections/controlprops.h"
#include "shell/colorpick/tcolorpick.h"
#include "shell/colorpickbridge.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <gtest/gtest.h>

using ColorPickTesting::typeKey;
using ColorPickTesting::whenModalOpens;

namespace {

// start is the edit's text, opensOn the colour the window must open on, and swatch the colour
// painted before opening, defaulting to kBlankColor.
struct BridgeCase
{
    const char *name;
    const char *start;
    TColor opensOn;
    TColor swatch = ColorSwatch::kBlankColor; // what the swatch shows
};

// Whatever the edit held, the dialog opens on its colour and OK writes
// "#RRGGBB"; a reference opens on the colour its swatch shows.
// clang-format off
const BridgeCase kBridgeCases[] = {
    { "Hex",          "#FF8000",   rgbColor(255, 128, 0) },
    { "Null",         "null",      0 },
    { "Substitution", "c.red",     0 },
    { "PastedPascal", "$0080FF",   rgbColor(255, 128, 0) },
    { "PastedRgb",    "255,128,0", rgbColor(255, 128, 0) },
    { "Reference",    "${\"colors.xc\":\"def.squareColor\"}", rgbColor(0, 128, 255), rgbColor(0, 128, 255) },
    { "ReferenceOnWhite", "${\"def.squareColor\"}", ColorSwatch::kBlankColor },
};
// clang-format on

TEST(ColorPickBridge, OkWritesHashHexAndPaintsTheSwatch)
{
    // "null" and "c.red" open on 0; the pasted Pascal $0080FF opens on 255,128,0; a reference
    // opens on the colour its swatch was given.
    for (const BridgeCase &c : kBridgeCases) {
        SCOPED_TRACE(c.name);
        QLineEdit edit(QString::fromLatin1(c.start));
        ColorSwatch swatch;
        swatch.setBrushColor(c.swatch);
        TColor openedOn = 0xFFFFFFFF;
        QString resultShown;
        whenModalOpens<TColorPick>([&openedOn, &resultShown](TColorPick *window) {
            openedOn = window->newColor();
            // The new colour is set before the result line is read, so the result shown must be
            // "#123456" whatever notation the edit started in.
            window->setNewColor(rgbColor(0x12, 0x34, 0x56));
            resultShown = window->findChild<QLineEdit *>(QStringLiteral("eColorResult"))->text();
            window->findChild<QAbstractButton *>(QStringLiteral("bOK"))->click();
        });
        // True only when the window was accepted.
        EXPECT_TRUE(ColorPickDialogExecute(&edit, &swatch, QStringLiteral("En")));
        EXPECT_EQ(openedOn, c.opensOn);
        EXPECT_EQ(resultShown, QStringLiteral("#123456"));
        EXPECT_EQ(edit.text(), QStringLiteral("#123456"));
        EXPECT_EQ(swatch.brushColor(), rgbColor(0x12, 0x34, 0x56));
        EXPECT_EQ(ControlProps::hint(&swatch), QStringLiteral("#123456"));
    }
}

// Without a swatch to take its colour from, a reference opens on white.
TEST(ColorPickBridge, ReferenceWithoutASwatchOpensOnWhite)
{
    // A reference with no swatch passed (nullptr below) has no colour to open on.
    QLineEdit edit(QStringLiteral("${\"colors.xc\":\"def.squareColor\"}"));
    TColor openedOn = 0;
    whenModalOpens<TColorPick>([&openedOn](TColorPick *window) {
        openedOn = window->newColor();
        window->reject();
    });
    // Rejecting returns false and leaves the reference text in the edit.
    EXPECT_FALSE(ColorPickDialogExecute(&edit, nullptr, QStringLiteral("En")));
    EXPECT_EQ(openedOn, ColorSwatch::kBlankColor);
    EXPECT_EQ(edit.text(), QStringLiteral("${\"colors.xc\":\"def.squareColor\"}"));
}

TEST(ColorPickBridge, CancelAndEscapeChangeNothing)
{
    const auto cancelByButton = [](TColorPick *window) {
        window->setNewColor(rgbColor(1, 2, 3));
        window->findChild<QAbstractButton *>(QStringLiteral("bCancel"))->click();
    };
    const auto cancelByEscape = [](TColorPick *window) {
        window->setNewColor(rgbColor(1, 2, 3));
        typeKey(window, Qt::Key_Escape);
    };
    // std::function lets the two lambdas, of different types, share one loop.
    const std::function<void(TColorPick *)> ways[] = { cancelByButton, cancelByEscape };
    for (const auto &cancel : ways) {
        QLineEdit edit(QStringLiteral("#FF8000"));
        ColorSwatch swatch;
        swatch.setBrushColor(rgbColor(255, 128, 0));
        // The hint is preset so an unchanged hint can be checked after cancelling.
        ControlProps::setHint(&swatch, QStringLiteral("#FF8000"));
        whenModalOpens<TColorPick>(cancel);
        EXPECT_FALSE(ColorPickDialogExecute(&edit, &swatch, QStringLiteral("Ru")));
        EXPECT_EQ(edit.text(), QStringLiteral("#FF8000"));
        EXPECT_EQ(swatch.brushColor(), rgbColor(255, 128, 0));
        EXPECT_EQ(ControlProps::hint(&swatch), QStringLiteral("#FF8000"));
    }
}

struct LanguageCase
{
    const char *code;
    const char *title;
};

// Only the exact code "Ru" gives the Russian title; lower-case "ru" falls back like "En".
TEST(ColorPickBridge, RussianOnlyForTheExactCodeRu)
{
    const LanguageCase cases[] = { { "Ru", "Цвет" }, { "ru", "Color" }, { "En", "Color" } };
    for (const LanguageCase &c : cases) {
        SCOPED_TRACE(c.code);
        QLineEdit edit(QStringLiteral("#FFFFFF"));
        ColorSwatch swatch;
        QString title;
        whenModalOpens<TColorPick>([&title](TColorPick *window) {
            title = window->windowTitle();
            window->reject();
        });
        // The return value is ignored; only the title caught in the callback matters.
        ColorPickDialogExecute(&edit, &swatch, QString::fromLatin1(c.code));
        EXPECT_EQ(title, QString::fromUtf8(c.title));
    }
}

} // namespace
