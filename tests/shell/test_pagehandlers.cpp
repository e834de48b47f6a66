#include "shell/pagehandlers.h"

#include "sections/colorswatch.h"

#include <QCheckBox>
#include <QComboBox>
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
        box.resize(200, 100);
        auto *content = new QWidget;
        content->setMinimumHeight(2000);
        box.setWidget(content);
        box.setWidgetResizable(true);
        box.show();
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
    macros->setCurrentIndex(-1);
    auto *text = new QLineEdit(QStringLiteral("Squad: "), &page);

    for (int round = 0; round < 2; ++round) {
        macros->setCurrentIndex(0);
        PageHandlers::appendSquadMacro(macros, text);
        EXPECT_EQ(macros->currentIndex(), -1);
    }
    EXPECT_EQ(text->text(), QStringLiteral("Squad: {{nick}}{{nick}}"));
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
        QObject::connect(box, &QCheckBox::toggled, &page,
            [&] { PageHandlers::nullSwitchChanged(box, edit, swatch, picker); });

        box->setChecked(true);
        EXPECT_EQ(edit->text(), QStringLiteral("null"));
        EXPECT_EQ(picks, 0);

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
