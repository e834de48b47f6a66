// The minimap circles page in the main window, on circles written the way
// players write them: a circle over several lines, comments between its
// members, its members in another order, a value on the line after its key.
// Every value the page lets the player change is written into its own token
// by the page's save button, and a value no save could write is off from the
// load on.

#include "samplewindow.h"

#include "keyinput.h"
#include "sections/decimalspinedit.h"
#include "sections/trackbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using TestSupport::retypeText;
using TestSupport::typeKey;
using TestSupport::typeText;

// A circles file holding `view` (its list, from "view" to "]") with the
// given line end; "\n" in `view` stands for that line end.
QByteArray circlesFile(const char *view, const char *lineEnd, bool bom, bool finalLineEnd)
{
    QByteArray text = QByteArray("{\n  \"circles\": {\n    \"enabled\": true,\n    ") + view
        + "\n  }\n}" + (finalLineEnd ? "\n" : "");
    text.replace("\n", lineEnd);
    return (bom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text;
}

struct CirclesWindow : SampleWindow
{
    template <typename W> W *in(const char *role) const
    {
        // The circle of every case is the list's first.
        return control<W>(qPrintable(QLatin1String(role) + QStringLiteral("MapCircle0")));
    }
    void refresh() const
    {
        showInnerPage("PageControl9", "TabSheet9_2");
        press("BtRefresh15");
    }
    void save() const
    {
        showInnerPage("PageControl9", "TabSheet9_2");
        press("BtSave15");
    }
};

// What the page shows of the circle after the player's edits below.
void expectEditedCircleShown(const CirclesWindow &w)
{
    EXPECT_FALSE(w.in<QCheckBox>("En_")->isChecked());
    EXPECT_EQ(w.in<QLineEdit>("Dst_Edt")->text(), QStringLiteral("75"));
    EXPECT_EQ(w.in<DecimalSpinEdit>("Scl_SpnEdt")->value(), 3);
    EXPECT_EQ(w.in<DecimalSpinEdit>("Thck_SpnEdt")->value(), 1.25);
    EXPECT_EQ(w.in<DecimalSpinEdit>("Alp_SpnEdt")->value(), 55);
    EXPECT_EQ(w.in<QLineEdit>("Clr_Edt")->text(), QStringLiteral("#00FF00"));
}

struct SpreadCircle
{
    const char *name;
    const char *view; // as the file holds it, each value true, 50, 1, 0.5, 40, "0xFFFFFF"
    const char *saved; // after the edits of the test
    const char *lineEnd = "\r\n";
    bool bom = false;
    bool finalLineEnd = true;
};

// clang-format off
const SpreadCircle kSpreadCircles[] = {
    {"EachValueOnItsOwnLine",
     "\"view\": [\n"
     "      { \"enabled\": true,\n"
     "        \"distance\": 50,\n"
     "        \"scale\": 1,\n"
     "        \"thickness\": 0.5, \"alpha\": 40,\n"
     "        \"color\": \"0xFFFFFF\"\n"
     "      },\n"
     "      { \"enabled\": true, \"distance\": 445, \"scale\": 1, \"thickness\": 1, \"alpha\": 40, \"color\": \"0xFFFFFF\" }\n"
     "    ]",
     "\"view\": [\n"
     "      { \"enabled\": false,\n"
     "        \"distance\": 75,\n"
     "        \"scale\": 3,\n"
     "        \"thickness\": 1.25, \"alpha\": 55,\n"
     "        \"color\": \"0x00FF00\"\n"
     "      },\n"
     "      { \"enabled\": true, \"distance\": 445, \"scale\": 1, \"thickness\": 1, \"alpha\": 40, \"color\": \"0xFFFFFF\" }\n"
     "    ]"},
    {"FirstCircleOpensOnTheViewLine",
     "\"view\": [ { \"enabled\": true, \"distance\": 50,\n"
     "      \"scale\": 1, \"thickness\": 0.5,\n"
     "      \"alpha\": 40, \"color\": \"0xFFFFFF\" } ]",
     "\"view\": [ { \"enabled\": false, \"distance\": 75,\n"
     "      \"scale\": 3, \"thickness\": 1.25,\n"
     "      \"alpha\": 55, \"color\": \"0x00FF00\" } ]",
     "\n", false, false},
    {"CommentsBetweenMembers",
     "\"view\": [\n"
     "      {\n"
     "        \"enabled\": true, // drawn\n"
     "        /* \"distance\": 445, */ \"distance\": 50,\n"
     "        // \"scale\": 2,\n"
     "        \"scale\": 1,\n"
     "        \"thickness\": 0.5, /* thin, \"alpha\": 10 */ \"alpha\": 40,\n"
     "        \"color\": \"0xFFFFFF\" // white\n"
     "      }\n"
     "    ]",
     "\"view\": [\n"
     "      {\n"
     "        \"enabled\": false, // drawn\n"
     "        /* \"distance\": 445, */ \"distance\": 75,\n"
     "        // \"scale\": 2,\n"
     "        \"scale\": 3,\n"
     "        \"thickness\": 1.25, /* thin, \"alpha\": 10 */ \"alpha\": 55,\n"
     "        \"color\": \"0x00FF00\" // white\n"
     "      }\n"
     "    ]",
     "\n", true, true},
    {"MembersInAnotherOrder",
     "\"view\": [\n"
     "      { \"color\": \"0xFFFFFF\", \"alpha\": 40,\n"
     "        \"thickness\": 0.5,\n"
     "        \"scale\": 1, \"distance\": 50, \"enabled\": true }\n"
     "    ]",
     "\"view\": [\n"
     "      { \"color\": \"0x00FF00\", \"alpha\": 55,\n"
     "        \"thickness\": 1.25,\n"
     "        \"scale\": 3, \"distance\": 75, \"enabled\": false }\n"
     "    ]"},
    {"ValuesOnTheLineAfterTheirKeys",
     "\"view\": [\n"
     "      { \"enabled\":\n"
     "          true,\n"
     "        \"distance\":\n"
     "          50, \"scale\": 1, \"thickness\": 0.5,\n"
     "        \"alpha\":\n"
     "          40,\n"
     "        \"color\":\n"
     "          \"0xFFFFFF\" }\n"
     "    ]",
     "\"view\": [\n"
     "      { \"enabled\":\n"
     "          false,\n"
     "        \"distance\":\n"
     "          75, \"scale\": 3, \"thickness\": 1.25,\n"
     "        \"alpha\":\n"
     "          55,\n"
     "        \"color\":\n"
     "          \"0x00FF00\" }\n"
     "    ]",
     "\n", false, true},
};
// clang-format on

} // namespace

// A circle written over several lines takes every edit the player makes:
// the save writes each value into its own token, says nothing, and the page
// shows the saved values, after the save and after a Refresh.
TEST(CirclesPage, ACircleOverSeveralLinesIsWrittenTokenByToken)
{
    for (const SpreadCircle &c : kSpreadCircles) {
        SCOPED_TRACE(c.name);
        CirclesWindow w;
        ASSERT_TRUE(w.copied);
        w.write("circles.xc", circlesFile(c.view, c.lineEnd, c.bom, c.finalLineEnd));
        w.refresh();
        const QByteArray minimap = w.bytes("minimap.xc");
        ASSERT_NE(w.in<QCheckBox>("En_"), nullptr);
        ASSERT_TRUE(w.in<QCheckBox>("En_")->isChecked());
        ASSERT_EQ(w.in<DecimalSpinEdit>("Alp_SpnEdt")->value(), 40);
        for (const char *role : { "En_", "Dst_Edt", "Dst_CB", "Scl_SpnEdt", "Thck_SpnEdt",
                 "Alp_SpnEdt", "Clr_Edt", "Clr_Btn" })
            EXPECT_TRUE(w.in<QWidget>(role)->isEnabled()) << role;

        w.in<QCheckBox>("En_")->click();
        retypeText(w.in<QLineEdit>("Dst_Edt"), QStringLiteral("75"));
        retypeText(w.in<DecimalSpinEdit>("Scl_SpnEdt"), QStringLiteral("3"));
        retypeText(w.in<DecimalSpinEdit>("Thck_SpnEdt"), QStringLiteral("1,25"));
        retypeText(w.in<DecimalSpinEdit>("Alp_SpnEdt"), QStringLiteral("55"));
        // The colour edit's key filter lets no Ctrl+A through: the text is
        // selected as with the mouse, then typed over.
        auto *colour = w.in<QLineEdit>("Clr_Edt");
        colour->selectAll();
        typeKey(colour, Qt::Key_Backspace);
        typeText(colour, QStringLiteral("#00FF00"));
        w.save();

        EXPECT_TRUE(w.prompts->messages.isEmpty()) << qPrintable(w.prompts->messages.join('\n'));
        EXPECT_EQ(w.bytes("circles.xc"), circlesFile(c.saved, c.lineEnd, c.bom, c.finalLineEnd));
        EXPECT_EQ(w.bytes("minimap.xc"), minimap);
        expectEditedCircleShown(w);
        w.refresh();
        expectEditedCircleShown(w);
    }
}

namespace {

struct UnwritableValue
{
    const char *name;
    const char *view;
    std::initializer_list<const char *> off; // the roles of the value's controls
    const char *saved; // after the alpha is changed to 55
};

// clang-format off
const UnwritableValue kUnwritableValues[] = {
    {"NoColour",
     "\"view\": [\n"
     "      { \"enabled\": true,\n"
     "        \"distance\": 50, \"scale\": 1,\n"
     "        \"thickness\": 0.5, \"alpha\": 40\n"
     "      }\n"
     "    ]",
     {"Clr_Edt", "Clr_Btn"},
     "\"view\": [\n"
     "      { \"enabled\": true,\n"
     "        \"distance\": 50, \"scale\": 1,\n"
     "        \"thickness\": 0.5, \"alpha\": 55\n"
     "      }\n"
     "    ]"},
    {"DistanceIsAnObject",
     "\"view\": [\n"
     "      { \"enabled\": true,\n"
     "        \"distance\": { \"$ref\": { \"path\": \"def.distance\" } },\n"
     "        \"scale\": 1, \"thickness\": 0.5, \"alpha\": 40, \"color\": \"0xFFFFFF\"\n"
     "      }\n"
     "    ]",
     {"Dst_Edt", "Dst_CB"},
     "\"view\": [\n"
     "      { \"enabled\": true,\n"
     "        \"distance\": { \"$ref\": { \"path\": \"def.distance\" } },\n"
     "        \"scale\": 1, \"thickness\": 0.5, \"alpha\": 55, \"color\": \"0xFFFFFF\"\n"
     "      }\n"
     "    ]"},
    {"ColourReferenceOverTwoLines",
     "\"view\": [\n"
     "      { \"enabled\": true, \"distance\": 50, \"scale\": 1, \"thickness\": 0.5, \"alpha\": 40,\n"
     "        \"color\": ${\"colors.xc\":\n"
     "                   \"def.circle\"}\n"
     "      }\n"
     "    ]",
     {"Clr_Edt", "Clr_Btn"},
     "\"view\": [\n"
     "      { \"enabled\": true, \"distance\": 50, \"scale\": 1, \"thickness\": 0.5, \"alpha\": 55,\n"
     "        \"color\": ${\"colors.xc\":\n"
     "                   \"def.circle\"}\n"
     "      }\n"
     "    ]"},
    {"ColourReferenceNotClosedOnItsLine",
     "\"view\": [\n"
     "      { \"enabled\": true, \"distance\": 50, \"scale\": 1, \"thickness\": 0.5, \"alpha\": 40,\n"
     "        \"color\": ${\"colors.xc\":\"def.circle\"\n"
     "      }\n"
     "    ]",
     {"Clr_Edt", "Clr_Btn"},
     "\"view\": [\n"
     "      { \"enabled\": true, \"distance\": 50, \"scale\": 1, \"thickness\": 0.5, \"alpha\": 55,\n"
     "        \"color\": ${\"colors.xc\":\"def.circle\"\n"
     "      }\n"
     "    ]"},
};
// clang-format on

} // namespace

// A value whose token a save could not write (missing, an object, or not
// closed on its line) has its controls off from the load on, also after a
// save and a Refresh; the circle's other values are written as usual.
TEST(CirclesPage, AValueNoSaveCouldWriteIsOffFromTheLoadOn)
{
    for (const UnwritableValue &c : kUnwritableValues) {
        SCOPED_TRACE(c.name);
        CirclesWindow w;
        ASSERT_TRUE(w.copied);
        w.write("circles.xc", circlesFile(c.view, "\r\n", false, true));
        w.refresh();
        ASSERT_NE(w.in<QCheckBox>("En_"), nullptr);
        auto expectOff = [&] {
            for (const char *role : c.off)
                EXPECT_FALSE(w.in<QWidget>(role)->isEnabled()) << role;
            EXPECT_TRUE(w.in<DecimalSpinEdit>("Alp_SpnEdt")->isEnabled());
            EXPECT_TRUE(w.in<QCheckBox>("En_")->isEnabled());
        };
        expectOff();
        retypeText(w.in<DecimalSpinEdit>("Alp_SpnEdt"), QStringLiteral("55"));
        w.save();
        EXPECT_TRUE(w.prompts->messages.isEmpty()) << qPrintable(w.prompts->messages.join('\n'));
        EXPECT_EQ(w.bytes("circles.xc"), circlesFile(c.saved, "\r\n", false, true));
        EXPECT_EQ(w.in<DecimalSpinEdit>("Alp_SpnEdt")->value(), 55);
        expectOff();
        w.refresh();
        expectOff();
    }
}

// The circles page offers no names to refer to: a reference typed as a
// distance could name nothing the file defines, so the save names the
// circle and writes its other changes; the page then shows the file.
TEST(CirclesPage, ATypedReferenceIsNoDistance)
{
    for (const char *typed : { R"(${"def.distance"})", R"(${"colors.xc":"def.standing"})" }) {
        SCOPED_TRACE(typed);
        CirclesWindow w;
        ASSERT_TRUE(w.copied);
        w.refresh();
        const QByteArray before = w.bytes("circles.xc");
        auto group = [&](const char *role) {
            return w.control<QWidget>(
                qPrintable(QLatin1String(role) + QStringLiteral("MapCircle1")));
        };
        retypeText(group("Dst_Edt"), QString::fromUtf8(typed));
        ASSERT_EQ(static_cast<QLineEdit *>(group("Dst_Edt"))->text(), QString::fromUtf8(typed));
        retypeText(group("Alp_SpnEdt"), QStringLiteral("55"));
        w.save();

        EXPECT_EQ(w.bytes("circles.xc"),
            replaced(before, R"("distance": 445, "scale": 1, "thickness": 1.1, "alpha": 45,)",
                R"("distance": 445, "scale": 1, "thickness": 1.1, "alpha": 55,)"));
        ASSERT_EQ(w.prompts->messages.size(), 1);
        EXPECT_TRUE(w.prompts->messages.first().contains(QLatin1String("circles.xc: view 2")))
            << qPrintable(w.prompts->messages.first());
        EXPECT_EQ(static_cast<QLineEdit *>(group("Dst_Edt"))->text(), QStringLiteral("445"));
        EXPECT_EQ(static_cast<DecimalSpinEdit *>(group("Alp_SpnEdt"))->value(), 55);
    }
}
