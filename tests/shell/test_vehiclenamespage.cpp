// The vehicle-names page in the running main window, on the sample
// configuration: the load sequence fills it, its save button writes a renamed
// vehicle into its own line, its refresh button brings the page back once the
// file is mended.

#include "samplewindow.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

class VehicleNamesPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(w.copied);
        ASSERT_FALSE(window->endRequested());
        original = w.bytes("vehicleNames.xc");
        // Opened as the player opens it, after the load sequence: the page is
        // built then, in the program's language, and loads its file.
        auto *pages = w.control<QTabWidget>("PageControl0");
        ASSERT_NE(pages, nullptr);
        ASSERT_EQ(w.control<QTableView>("AdvStringGrid1"), nullptr);
        pages->setCurrentWidget(w.control<QWidget>("TabSheet15"));
        grid = w.control<QTableView>("AdvStringGrid1");
        ASSERT_NE(grid, nullptr);
    }

    QString file() const { return w.configDir() + QStringLiteral("vehicleNames.xc"); }
    QAbstractItemModel *model() const { return grid->model(); }
    QPushButton *button(const char *name) const { return w.control<QPushButton>(name); }
    int rowOf(const QString &identifier) const
    {
        for (int row = 0; row < model()->rowCount(); ++row) {
            if (model()->index(row, 0).data().toString() == identifier)
                return row;
        }
        return -1;
    }

    SampleWindow w { false }; // the pages are built as the player opens them
    TPlindor_Form1 *const window = w.window.get();
    ScriptedPrompts *const prompts = w.prompts;
    QByteArray original;
    QTableView *grid = nullptr;
};

} // namespace

TEST_F(VehicleNamesPage, ListsEveryVehicleOfTheSampleWithTheLanguagesHeaders)
{
    // Every vehicle entry of the sample that is not commented out.
    const QRegularExpression entry(
        QStringLiteral(R"(^\s*"(ussr|germany|usa|france|uk|china|japan)-)"),
        QRegularExpression::MultilineOption);
    const int vehicles = int(QString::fromUtf8(original).count(entry));
    EXPECT_GT(vehicles, 300);
    EXPECT_EQ(model()->rowCount(), vehicles);
    EXPECT_EQ(model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Vehicle"));
    EXPECT_EQ(model()->index(0, 0).data().toString(), QStringLiteral("ussr-MS-1"));
    EXPECT_EQ(model()->index(0, 1).data().toString(), QStringLiteral("(default)"));
    EXPECT_TRUE(button("BtSave18")->isEnabled());
}

TEST_F(VehicleNamesPage, SaveWritesARenamedVehicleIntoItsOwnLineAndReloads)
{
    const int row = rowOf(QStringLiteral("germany-Hetzer"));
    ASSERT_GE(row, 0);
    ASSERT_TRUE(model()->setData(model()->index(row, 2), QStringLiteral("Хетцер")));

    window->BtSaveClick(18);

    EXPECT_TRUE(prompts->messages.isEmpty()) << qPrintable(prompts->messages.join('\n'));
    QByteArray expected = original;
    const QByteArray line = R"("germany-Hetzer":                  { "name": null, "short": null })";
    ASSERT_EQ(expected.count(line), 1);
    expected.replace(line,
        QByteArray(R"("germany-Hetzer":                  { "name": null, "short": "Хетцер" })"));
    EXPECT_EQ(TestSupport::readBytes(file()), expected);
    EXPECT_EQ(model()->index(rowOf(QStringLiteral("germany-Hetzer")), 2).data().toString(),
        QStringLiteral("Хетцер"));

    // A second save with nothing changed leaves the file as it is.
    window->BtSaveClick(18);
    EXPECT_EQ(TestSupport::readBytes(file()), expected);
}

TEST_F(VehicleNamesPage, RefreshBringsThePageBackOnceTheKeyIsThereAgain)
{
    QByteArray broken = original;
    broken.replace("\"vehicleNames\": {", "\"vehicleNamez\": {");
    ASSERT_TRUE(TestSupport::writeBytes(file(), broken));

    window->BtRefreshClick(18);
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_FALSE(button("BtSave18")->isEnabled());
    EXPECT_TRUE(button("BtRefresh18")->isEnabled());

    ASSERT_TRUE(TestSupport::writeBytes(file(), original));
    button("BtRefresh18")->click();
    EXPECT_GT(model()->rowCount(), 300);
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_TRUE(button("BtSave18")->isEnabled());
}

// A "vehicleNames" object in which no line names a vehicle as the grid
// reads them says so on the page, in the program's language; the message
// goes once the file holds vehicles again.
TEST_F(VehicleNamesPage, ASectionWithoutRecognisedVehiclesSaysSo)
{
    auto *label = w.control<QLabel>("LabelNoVehicles");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isVisibleTo(w.control<QWidget>("TabSheet15")));

    ASSERT_TRUE(TestSupport::writeBytes(file(),
        "{\n  \"vehicleNames\": {\n    \"T-34\": { \"name\": null, \"short\": \"T-34\" },\n"
        "    \"IS-7\": { \"name\": null, \"short\": null }\n  }\n}\n"));
    button("BtRefresh18")->click();
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_TRUE(label->isVisibleTo(w.control<QWidget>("TabSheet15")));
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("No vehicle is recognised")))
        << label->text().toStdString();

    ASSERT_TRUE(TestSupport::writeBytes(file(), original));
    button("BtRefresh18")->click();
    EXPECT_FALSE(label->isVisibleTo(w.control<QWidget>("TabSheet15")));
}

// A modern file holds vehicles of nations beyond the seven known ones, and
// keys that are no vehicles: every vehicle is a row (the known nations'
// first, then the others, each in file order), a rename of another nation's
// vehicle is written into its own line by the save button, and the grid
// shows the saved names after the save and after a Refresh.
TEST_F(VehicleNamesPage, EveryNationsVehicleIsARowThatSaves)
{
    const QByteArray modern
        = "{\n  \"vehicleNames\": {\n"
          "    \"sweden-S01_Strv_74_A2\": { \"name\": null, \"short\": null },\n"
          "    \"ussr-R07_T-34-85\":      { \"name\": null, \"short\": null },\n"
          "    \"italy-It08_Progetto_M40_mod_65\": { \"name\": null, \"short\": null },\n"
          "    \"x-scale\": { \"value\": 1 },\n"
          "    \"czech-Cz04_T50_51\": { \"name\": \"T 50/51\", \"short\": null },\n"
          "    \"france-F01_RenaultFT\":  { \"name\": null, \"short\": null }\n"
          "  }\n}";
    ASSERT_TRUE(TestSupport::writeBytes(file(), modern));
    button("BtRefresh18")->click();
    const QStringList rows = { "ussr-R07_T-34-85", "france-F01_RenaultFT", "sweden-S01_Strv_74_A2",
        "italy-It08_Progetto_M40_mod_65", "czech-Cz04_T50_51" };
    ASSERT_EQ(model()->rowCount(), rows.size());
    for (int row = 0; row < rows.size(); ++row)
        EXPECT_EQ(model()->index(row, 0).data().toString(), rows.at(row)) << row;
    EXPECT_EQ(model()->index(4, 1).data().toString(), QStringLiteral("T 50/51"));

    ASSERT_TRUE(model()->setData(model()->index(2, 2), QStringLiteral("Strv 74")));
    ASSERT_TRUE(model()->setData(model()->index(4, 1), QString()));
    button("BtSave18")->click();

    EXPECT_TRUE(prompts->messages.isEmpty()) << qPrintable(prompts->messages.join('\n'));
    QByteArray expected = modern;
    expected.replace(R"("sweden-S01_Strv_74_A2": { "name": null, "short": null })",
        R"("sweden-S01_Strv_74_A2": { "name": null, "short": "Strv 74" })");
    expected.replace(R"("czech-Cz04_T50_51": { "name": "T 50/51", "short": null })",
        R"("czech-Cz04_T50_51": { "name": null, "short": null })");
    EXPECT_EQ(TestSupport::readBytes(file()), expected);
    for (const char *step : { "AfterSave", "AfterRefresh" }) {
        SCOPED_TRACE(step);
        ASSERT_EQ(model()->rowCount(), rows.size());
        EXPECT_EQ(model()->index(2, 2).data().toString(), QStringLiteral("Strv 74"));
        EXPECT_EQ(model()->index(4, 1).data().toString(), QStringLiteral("(default)"));
        button("BtRefresh18")->click();
    }
}

// Another program is writing the file: the save reads it cut short (half of
// it), writes nothing, says why, and keeps the renamed vehicle on the page.
TEST_F(VehicleNamesPage, ASaveOfAFileReadAsCutShortWritesNothingAndSaysWhy)
{
    const int row = rowOf(QStringLiteral("ussr-MS-1"));
    ASSERT_EQ(row, 0);
    ASSERT_TRUE(model()->setData(model()->index(row, 2), QStringLiteral("МС-1")));
    const QByteArray half = original.left(original.size() / 2);
    ASSERT_TRUE(half.contains("\"ussr-MS-1\""));
    ASSERT_TRUE(TestSupport::writeBytes(file(), half));

    button("BtSave18")->click();

    EXPECT_EQ(TestSupport::readBytes(file()), half);
    ASSERT_EQ(prompts->messages.size(), 1);
    EXPECT_TRUE(prompts->messages.first().contains(
        QLatin1String("vehicleNames.xc: the file seems to be being written by another program")))
        << prompts->messages.first().toStdString();
    EXPECT_EQ(model()->index(row, 2).data().toString(), QStringLiteral("МС-1"));
}

// Another program took the "vehicleNames" key out of the file since the load:
// the save writes nothing, keeps the renamed vehicle on the page, and says so
// in the program's language, naming the file and the vehicle.
TEST(VehicleNamesPageLanguages, ASaveIntoAFileThatLostTheKeySaysWhyInTheProgramsLanguage)
{
    for (const char *language : { "En", "Ru" }) {
        SCOPED_TRACE(language);
        SampleWindow w(false, false, language);
        ASSERT_TRUE(w.copied);
        w.control<QTabWidget>("PageControl0")->setCurrentWidget(w.control<QWidget>("TabSheet15"));
        auto *grid = w.control<QTableView>("AdvStringGrid1");
        ASSERT_NE(grid, nullptr);
        QAbstractItemModel *model = grid->model();
        ASSERT_EQ(model->index(0, 0).data().toString(), QStringLiteral("ussr-MS-1"));
        ASSERT_TRUE(model->setData(model->index(0, 2), QStringLiteral("МС-1")));
        QByteArray outside = w.bytes("vehicleNames.xc");
        outside.replace("\"vehicleNames\":", "\"vehicleNamesOld\":");
        const QString file = w.configDir() + QStringLiteral("vehicleNames.xc");
        ASSERT_TRUE(TestSupport::writeBytes(file, outside));

        w.control<QPushButton>("BtSave18")->click();

        EXPECT_EQ(w.bytes("vehicleNames.xc"), outside);
        ASSERT_EQ(w.prompts->messages.size(), 1);
        const QString message = w.prompts->messages.first();
        const QString why
            = w.window->LangIni().readString(QStringLiteral("Message"), QStringLiteral("KeysGone"));
        ASSERT_FALSE(why.isEmpty());
        EXPECT_TRUE(message.contains(
            QDir::toNativeSeparators(file) + QStringLiteral(": ussr-MS-1 \u2014 ") + why))
            << message.toStdString();
        EXPECT_EQ(model->index(0, 2).data().toString(), QStringLiteral("МС-1"));
    }
}

// XVM reads the last of a key its object gives twice. A vehicle given again
// further on is greyed out, says which line counts and takes no edit; the
// later one takes them. A name given twice in a vehicle's object shows the
// later one, and an edit goes there. Save writes those and says nothing, and
// the grid shows the file after the save and after a Refresh.
TEST_F(VehicleNamesPage, AVehicleOrANameGivenTwiceIsEditedWhereXvmReadsIt)
{
    const QByteArray twice
        = "\xEF\xBB\xBF{\r\n  \"vehicleNames\": {\r\n"
          "    \"ussr-R04_T-34\": { \"name\": \"first\", \"short\": null },\r\n"
          "    \"poland-Pl01_TKS_20mm\": { \"name\": null, \"short\": \"TKS\" },\r\n"
          "    \"ussr-R04_T-34\": { \"name\": \"second\", \"short\": null },\r\n"
          "    \"uk-GB01_Medium_Mark_I\": { \"short\": null, \"name\": null, \"name\": \"Mk I\" "
          "}\r\n"
          "  }\r\n}";
    ASSERT_TRUE(TestSupport::writeBytes(file(), twice));
    button("BtRefresh18")->click();
    const QStringList rows
        = { "ussr-R04_T-34", "ussr-R04_T-34", "uk-GB01_Medium_Mark_I", "poland-Pl01_TKS_20mm" };
    auto expectShown = [&](const char *lastName) {
        ASSERT_EQ(model()->rowCount(), rows.size());
        for (int row = 0; row < rows.size(); ++row)
            EXPECT_EQ(model()->index(row, 0).data().toString(), rows.at(row)) << row;
        EXPECT_EQ(model()->index(0, 1).data().toString(), QStringLiteral("first"));
        for (int column : { 1, 2 })
            EXPECT_FALSE(model()->flags(model()->index(0, column)) & Qt::ItemIsEditable) << column;
        const QString note = model()->index(0, 1).data(Qt::ToolTipRole).toString();
        EXPECT_TRUE(note.contains(QLatin1String("\"ussr-R04_T-34\"")) && note.contains("line 5 "))
            << qPrintable(note);
        EXPECT_TRUE(model()->index(1, 1).data(Qt::ToolTipRole).isNull());
        EXPECT_EQ(model()->index(2, 1).data().toString(), QLatin1String(lastName));
    };
    expectShown("Mk I");
    EXPECT_FALSE(model()->setData(model()->index(0, 2), QStringLiteral("T-34")));

    ASSERT_TRUE(model()->setData(model()->index(1, 2), QStringLiteral("T-34")));
    ASSERT_TRUE(model()->setData(model()->index(2, 1), QStringLiteral("Mark I")));
    button("BtSave18")->click();

    EXPECT_TRUE(prompts->messages.isEmpty()) << qPrintable(prompts->messages.join('\n'));
    QByteArray expected = twice;
    expected.replace(
        R"({ "name": "second", "short": null })", R"({ "name": "second", "short": "T-34" })");
    expected.replace(R"("name": null, "name": "Mk I" })", R"("name": null, "name": "Mark I" })");
    EXPECT_EQ(TestSupport::readBytes(file()), expected);
    for (const char *step : { "AfterSave", "AfterRefresh" }) {
        SCOPED_TRACE(step);
        expectShown("Mark I");
        EXPECT_EQ(model()->index(1, 2).data().toString(), QStringLiteral("T-34"));
        button("BtRefresh18")->click();
    }
}

// A vehicle whose object spreads over several lines, or stands on the line
// after its key, is a row all the same: its names show what the file holds
// and, standing on other lines than the key the save writes into, cannot be
// edited. The other vehicles save as usual and the grid then shows the file.
TEST_F(VehicleNamesPage, AVehicleOverSeveralLinesShowsWhatItsFileHolds)
{
    const QByteArray spread
        = "{\n  \"vehicleNames\": {\n"
          "    \"germany-G04_PzVI_Tiger_I\": {\n      \"name\": \"Tiger\",\n"
          "      \"short\": null\n    },\n"
          "    \"sweden-S01_Strv_74_A2\":\n      { \"name\": \"Strv\", \"short\": \"S74\" },\n"
          "    \"uk-GB01_Medium_Mark_I\": { \"name\": \"Mk I\",\n      \"short\": \"M1\" },\n"
          "    \"ussr-R04_T-34\": { \"name\": null, \"short\": null }\n"
          "  }\n}\n";
    ASSERT_TRUE(TestSupport::writeBytes(file(), spread));
    button("BtRefresh18")->click();
    struct Row
    {
        const char *identifier;
        const char *name;
        const char *shortName;
        bool nameEdited;
        bool shortEdited;
    };
    const Row rows[] = {
        { "germany-G04_PzVI_Tiger_I", "Tiger", "(default)", false, false },
        { "uk-GB01_Medium_Mark_I", "Mk I", "M1", true, false },
        { "ussr-R04_T-34", "(default)", "(default)", true, true },
        { "sweden-S01_Strv_74_A2", "Strv", "S74", false, false },
    };
    auto expectShown = [&](const char *t34) {
        ASSERT_EQ(model()->rowCount(), int(std::size(rows)));
        for (int row = 0; row < model()->rowCount(); ++row) {
            const Row &r = rows[row];
            SCOPED_TRACE(r.identifier);
            EXPECT_EQ(model()->index(row, 0).data().toString(), QLatin1String(r.identifier));
            EXPECT_EQ(model()->index(row, 1).data().toString(), QString::fromUtf8(r.name));
            const QString shortName = model()->index(row, 2).data().toString();
            EXPECT_EQ(
                shortName, row == 2 ? QString::fromUtf8(t34) : QString::fromUtf8(r.shortName));
            EXPECT_EQ(
                bool(model()->flags(model()->index(row, 1)) & Qt::ItemIsEditable), r.nameEdited);
            EXPECT_EQ(
                bool(model()->flags(model()->index(row, 2)) & Qt::ItemIsEditable), r.shortEdited);
        }
    };
    expectShown("(default)");

    ASSERT_TRUE(model()->setData(model()->index(2, 2), QStringLiteral("Т-34")));
    button("BtSave18")->click();

    EXPECT_TRUE(prompts->messages.isEmpty()) << qPrintable(prompts->messages.join('\n'));
    EXPECT_EQ(TestSupport::readBytes(file()),
        replaced(spread, R"("ussr-R04_T-34": { "name": null, "short": null })",
            R"("ussr-R04_T-34": { "name": null, "short": "Т-34" })"));
    for (const char *step : { "AfterSave", "AfterRefresh" }) {
        SCOPED_TRACE(step);
        expectShown("Т-34");
        button("BtRefresh18")->click();
    }
}

namespace {

// A cell renamed as the player does: the grid's editor opened on it, the
// name typed key by key, Enter.
void rename(QTableView *grid, const QModelIndex &cell, const QString &name)
{
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    auto *editor = grid->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    TestSupport::retypeText(editor, name);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(editor, &enter);
    QCoreApplication::processEvents(); // the editor hands its text over queued
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // and goes
    ASSERT_EQ(cell.data().toString(), name);
}

} // namespace

// Another program changed one renamed vehicle's name since the load: that
// cell is not written and is named with the reason, the other renamed
// vehicle is written, and the message says so, in the program's language.
TEST(VehicleNamesPageLanguages, ASaveThatRefusesACellSaysTheOtherChangesWereSaved)
{
    const struct
    {
        const char *language;
        const char *message;
    } languages[] = {
        { "En",
            "These values were not saved:\n\n"
            "<file>: ussr-IS-7 \u2014 changed in the file by another program since the page was "
            "loaded.\n\n"
            "The other changes were saved. The page now shows what the file holds." },
        { "Ru",
            "Эти значения не сохранены:\n\n"
            "<file>: ussr-IS-7 \u2014 изменено в файле другой программой после загрузки "
            "страницы.\n\n"
            "Остальные изменения сохранены. Страница показывает то, что сейчас в файле." },
    };
    const QByteArray loaded = TestSupport::readBytes(
        TestSupport::fixturePath(QStringLiteral("lists/vehiclenames_messy.xc")));
    ASSERT_FALSE(loaded.isEmpty());
    for (const auto &l : languages) {
        SCOPED_TRACE(l.language);
        SampleWindow w(false, false, l.language);
        ASSERT_TRUE(w.copied);
        w.write("vehicleNames.xc", loaded);
        w.control<QTabWidget>("PageControl0")->setCurrentWidget(w.control<QWidget>("TabSheet15"));
        auto *grid = w.control<QTableView>("AdvStringGrid1");
        ASSERT_NE(grid, nullptr);
        QAbstractItemModel *model = grid->model();
        const auto rowOf = [model](const char *identifier) {
            const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole,
                QLatin1String(identifier), 1, Qt::MatchExactly);
            return found.isEmpty() ? -1 : found.first().row();
        };
        ASSERT_GE(rowOf("ussr-IS-7"), 0);
        ASSERT_GE(rowOf("germany-E-100"), 0);
        rename(grid, model->index(rowOf("ussr-IS-7"), 1), QStringLiteral("ИС-7"));
        rename(grid, model->index(rowOf("germany-E-100"), 2), QStringLiteral("E 100"));
        const QByteArray outside
            = replaced(loaded, "\"name\": \"Семёрка\"", "\"name\": \"Объект 260\"");
        ASSERT_FALSE(outside.isEmpty());
        w.write("vehicleNames.xc", outside);

        w.control<QPushButton>("BtSave18")->click();

        EXPECT_EQ(w.bytes("vehicleNames.xc").toStdString(),
            replaced(outside, R"("germany-E-100":{ "name": "0x1F", "short": null })",
                R"("germany-E-100":{ "name": "0x1F", "short": "E 100" })")
                .toStdString());
        ASSERT_EQ(w.prompts->messages.size(), 1);
        const QString file
            = QDir::toNativeSeparators(w.configDir() + QStringLiteral("vehicleNames.xc"));
        EXPECT_EQ(w.prompts->messages.first().toStdString(),
            QString::fromUtf8(l.message).replace(QLatin1String("<file>"), file).toStdString());
    }
}
