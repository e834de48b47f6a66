/*
 * Tests the header section. Load shows the main config's header values in labels and keeps them in
 * the section's Scratch list for a separate editor. Save reads the editor widget's fields by name
 * and writes back only the fields whose text changed. Editor builds that widget from line edits
 * named by headerEditorField, so saves are driven without the real dialog. Missing keys,
 * non-string values, renamed keys and files whose bytes must not move are all covered.
 */
#include "sectiontestwindow.h"

#include "sections/bindingservices.h"
#include "sections/controlprops.h"
#include "sections/sectionroutines.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

const QString kMain = QStringLiteral("@xvm.xc");

struct Header : SectionTestWindow
{
    explicit Header(const char *fixture = nullptr)
    {
        useSample();
        if (fixture)
            replaceFile(kMain, QLatin1String(fixture));
        LoadSectionHeader(window.get(), state);
    }
    QString label(const char *name) const { return control<QLabel>(name)->text(); }
    // Scratch holds the loaded values by field index, in the order the editor's fields use; an
    // absent key leaves an empty string.
    const QStringList &scratch() const { return state.section(SectionId::Header).Scratch; }
};

// A stand-in for the header editor: one field per header value.
struct Editor
{
    explicit Editor(const QStringList &values)
    {
        // There is one field per header index, filled with the value at that index.
        // QStringList::value gives an empty string past the end, so a shorter list leaves the
        // trailing fields empty.
        for (int i = 0; i < headerFieldCount(); ++i) {
            auto *field = new QLineEdit(values.value(i), &widget);
            field->setObjectName(QLatin1String(headerEditorField(i)));
        }
    }
    void type(const char *name, const QString &text)
    {
        TestSupport::retypeText(widget.findChild<QLineEdit *>(QLatin1String(name)), text);
    }
    QWidget widget;
};

} // namespace

TEST(SectionHeader, LoadShowsTheValuesAndKeepsThemForTheEditor)
{
    Header w;
    struct Case
    {
        const char *label;
        const char *value;
    };
    // Each label is paired with the text load should show for the sample.
    const Case cases[] = {
        { "sLabel11", "6.1.0" },
        { "sLabel14", "auto" },
        { "sLabel15", "auto" },
        { "sLabel18", "Plindor sample" },
        { "sLabel17", "13.12.2026" },
        { "sLabel16", "1.24.0" },
        { "sLabel20", "https://example.org/plindor/sample" },
        { "sLabel13", "10.5.0" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(w.label(c.label), QString::fromUtf8(c.value));
    }
    EXPECT_TRUE(w.control<QLabel>("sLabel20")
                    ->toolTip()
                    .endsWith(QLatin1String(" - https://example.org/plindor/sample")));
    EXPECT_EQ(w.scratch().value(0), QStringLiteral("6.1.0"));
    EXPECT_EQ(w.scratch().value(5), QStringLiteral("13.12.2026"));
    EXPECT_EQ(w.scratch().value(8), QStringLiteral("10.5.0"));
    EXPECT_EQ(w.state.section(SectionId::Header).KeyLines,
        (QVector<int> { 7, 9, 11, 13, 14, 15, 16, 17, 18, 19 }));
}

TEST(SectionHeader, WithoutADateTheDateLabelIsDisabledAndTheEditorStartsEmpty)
{
    Header w("sections/header_no_date.xc");
    EXPECT_FALSE(ControlProps::ownEnabled(w.control<QLabel>("sLabel17")));
    // Scratch index 5 and key slot 6 both belong to the date, so the two lists are not indexed
    // alike.
    EXPECT_EQ(w.scratch().value(5), QString());
    EXPECT_EQ(w.state.section(SectionId::Header).KeyLines.value(6), -1);

    Editor editor(w.scratch());
    // The typed date has no key line to go to, so the save leaves the file byte for byte as it
    // was.
    editor.type("sDateEdit1", QStringLiteral("01.01.2027"));
    const QByteArray before = w.bytes(kMain);
    ASSERT_TRUE(SaveSectionHeader(&editor.widget, w.state));
    EXPECT_EQ(w.bytes(kMain), before);
}

// The labels of "definition" show the mark of no value again, not the
// values the file no longer holds; the editor, which cannot be opened now,
// keeps what it starts from.
TEST(SectionHeader, WithoutDefinitionTheGroupShowsNoValueAndTheEditorKeepsItsValues)
{
    Header w;
    w.replaceFile(kMain, QStringLiteral("sections/header_no_definition.xc"));
    LoadSectionHeader(w.window.get(), w.state);
    EXPECT_FALSE(ControlProps::ownEnabled(w.control<QGroupBox>("GroupBox1")));
    for (const char *name :
        { "sLabel18", "sLabel19", "sLabel17", "sLabel16", "sLabel20", "sLabel13" })
        EXPECT_EQ(w.label(name), QString::fromUtf8("—")) << name;
    EXPECT_EQ(w.scratch().value(3), QStringLiteral("Plindor sample"));
    EXPECT_EQ(w.scratch().value(0), QStringLiteral("6.1.0"));
}

TEST(SectionHeader, ValuesThatAreNotStringsAreShownAsWrittenAndKeptUnlessChanged)
{
    Header w("sections/header_bare_values.xc");
    // A bare number and a reference appear as their raw tokens, and the date is shown exactly as
    // the file writes it, not reformatted.
    EXPECT_EQ(w.label("sLabel11"), QStringLiteral("6.1"));
    EXPECT_EQ(w.label("sLabel15"), QStringLiteral("${\"region.xc\":\"region\"}"));
    EXPECT_EQ(w.label("sLabel17"), QStringLiteral("2026-12-13"));

    Editor editor(w.scratch());
    const QByteArray before = w.bytes(kMain);
    ASSERT_TRUE(SaveSectionHeader(&editor.widget, w.state));
    EXPECT_EQ(w.bytes(kMain), before);

    editor.type("Edit1", QStringLiteral("6.2"));
    ASSERT_TRUE(SaveSectionHeader(&editor.widget, w.state));
    // Changing only Edit1 rewrites only its line, and the new value is written as a quoted string
    // even though the old one was bare.
    EXPECT_EQ(changedLines(before, w.bytes(kMain)), QList<int> { 7 });
    EXPECT_EQ(w.lines(kMain).value(7), QByteArray("  \"configVersion\": \"6.2\",\r"));
}

TEST(SectionHeader, AValueShownAsWrittenIsWholeInItsLabelsHint)
{
    // The language lookup is replaced so that the hint's prefix is a known word. It is reset right
    // after loading because bindingServices() is shared state that later tests would otherwise
    // see.
    bindingServices().languageText = [](const QString &, const QString &key) {
        return key == QLatin1String("addres") ? QStringLiteral("Addr.") : QString();
    };
    Header w("sections/header_bare_values.xc");
    QByteArray bytes = w.bytes(kMain);
    bytes.replace("\"url\": \"https://example.org/plindor/sample\"", "\"url\": 7");
    ASSERT_TRUE(TestSupport::writeBytes(w.path(kMain), bytes));
    LoadSectionHeader(w.window.get(), w.state);
    bindingServices() = BindingServices();

    EXPECT_EQ(w.label("sLabel20"), QStringLiteral("7"));
    // The tooltip joins the translated prefix and the raw token with " - ", and the version
    // label's hint is built the same way from its own value.
    EXPECT_EQ(w.control<QLabel>("sLabel20")->toolTip(), QStringLiteral("Addr. - 7"));
    EXPECT_EQ(ControlProps::hint(w.control<QLabel>("sLabel11")), QStringLiteral("Addr. - 6.1"));
    EXPECT_EQ(w.scratch().value(7), QStringLiteral("7"));
}

TEST(SectionHeader, ChangedFieldsAreWrittenInTheirFileForm)
{
    Header w;
    Editor editor(w.scratch());
    editor.type("Edit7", QStringLiteral("#1 player"));
    editor.type("Edit9", QStringLiteral("null"));
    const QByteArray before = w.bytes(kMain);
    ASSERT_TRUE(SaveSectionHeader(&editor.widget, w.state));
    // A value starting with '#' is written quoted as typed, while the word null is written bare,
    // as the JSON literal.
    EXPECT_EQ(changedLines(before, w.bytes(kMain)), (QList<int> { 14, 18 }));
    EXPECT_EQ(w.lines(kMain).value(14), QByteArray("    \"author\": \"#1 player\",\r"));
    EXPECT_EQ(w.lines(kMain).value(18), QByteArray("    \"url\": null,\r"));
}

TEST(SectionHeader, FieldsTypedBackToTheirValueLeaveTheFileAlone)
{
    Header w;
    Editor editor(w.scratch());
    editor.type("Edit7", w.scratch().value(3));
    const QByteArray before = w.bytes(kMain);
    ASSERT_TRUE(TestSupport::writeBytes(w.path(kMain), before)); // a file without CR LF stays so
    QString error;
    ASSERT_TRUE(SaveSectionHeader(&editor.widget, w.state, &error));
    EXPECT_EQ(w.bytes(kMain), before);
    EXPECT_EQ(error, QString());
}

TEST(SectionHeader, AChangedKeyNoLongerInTheFileIsNamedAndTheRestIsSaved)
{
    Header w;
    Editor editor(w.scratch());
    editor.type("Edit7", QStringLiteral("someone"));
    editor.type("Edit9", QStringLiteral("http://example.org"));
    // The author key is renamed after the editor was filled, so the save cannot find it. The error
    // names the key, and the url field still changes its own line.
    ASSERT_TRUE(w.editFile(kMain, "\"author\"", "\"writer\""));
    const QByteArray before = w.bytes(kMain);
    QString error;
    ASSERT_TRUE(SaveSectionHeader(&editor.widget, w.state, &error));
    EXPECT_TRUE(error.contains(QLatin1String("author"))) << error.toStdString();
    EXPECT_EQ(changedLines(before, w.bytes(kMain)), QList<int> { 18 });
}

// Header values are text: a leading "0x" is part of them, not a colour's mark.
TEST(SectionHeader, AValueBeginningWith0xIsShownAndKeptWhole)
{
    SectionTestWindow w;
    ASSERT_TRUE(w.useSample());
    ASSERT_TRUE(w.editFile(kMain, "\"author\": \"Plindor sample\"", "\"author\": \"0xB0 team\""));
    LoadSectionHeader(w.window.get(), w.state);
    EXPECT_EQ(w.control<QLabel>("sLabel18")->text(), QStringLiteral("0xB0 team"));
    const QStringList scratch = w.state.section(SectionId::Header).Scratch;
    EXPECT_EQ(scratch.value(3), QStringLiteral("0xB0 team"));
    Editor editor(scratch);
    editor.type("Edit6", QStringLiteral("1.2.3"));
    const QByteArray before = w.bytes(kMain);
    ASSERT_TRUE(SaveSectionHeader(&editor.widget, w.state));
    // Changing another field leaves the author's value as it was. Changing the author then writes
    // the new text quoted, with no colour conversion.
    EXPECT_TRUE(w.bytes(kMain).contains("\"author\": \"0xB0 team\""));
    editor.type("Edit7", QStringLiteral("0xB0 team!"));
    ASSERT_TRUE(SaveSectionHeader(&editor.widget, w.state));
    EXPECT_TRUE(w.bytes(kMain).contains("\"author\": \"0xB0 team!\""));
}
