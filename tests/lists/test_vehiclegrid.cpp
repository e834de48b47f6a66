// The vehicle-names page: its grid, the search row and its rules, and the
// page's state when the file lacks the section.

#include "config/configstate.h"
#include "keyinput.h"
#include "lists/vehiclegrid.h"
#include "sections/controlprops.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kFile = QStringLiteral("vehicleNames.xc");

// The tab sheet as the page tree builds it: the grid's controls, then the
// page buttons below them.
struct Page
{
    explicit Page(const char *fixture = "lists/vehiclenames_messy.xc")
    {
        sheet->setObjectName(QStringLiteral("TabSheet15"));
        buildVehicleGridPage(sheet.get());
        for (const char *name : { "BtRefresh18", "BtSave18" }) {
            auto *button = new QPushButton(sheet.get());
            button->setObjectName(QLatin1String(name));
        }
        state.ConfigDir = dir.path() + QLatin1Char('/');
        state.section(SectionId::VehicleNames).FileName = kFile;
        write(fixture);
        LoadVehicleNames(sheet.get(), state);
    }
    void write(const char *fixture) const
    {
        TestSupport::writeBytes(dir.filePath(kFile),
            TestSupport::readBytes(TestSupport::fixturePath(QLatin1String(fixture))));
    }
    template <class T> T *control(const char *name) const
    {
        return sheet->findChild<T *>(QLatin1String(name));
    }
    QTableView *grid() const { return control<QTableView>("AdvStringGrid1"); }
    QLineEdit *search() const { return control<QLineEdit>("sEdit1"); }
    QPushButton *button(const char *name) const { return control<QPushButton>(name); }
    QModelIndex current() const { return grid()->currentIndex(); }

    QTemporaryDir dir;
    std::unique_ptr<QWidget> sheet = std::make_unique<QWidget>();
    ConfigState state;
};

void pressEnter(QWidget *target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(target, &press);
}

} // namespace

TEST(VehicleGridPage, BuildsItsControlsOnlyOnItsOwnTabSheet)
{
    QWidget other;
    other.setObjectName(QStringLiteral("TabSheet14"));
    buildVehicleGridPage(&other);
    EXPECT_EQ(VehicleGrid::of(&other), nullptr);

    Page page;
    ASSERT_NE(page.grid(), nullptr);
    EXPECT_EQ(page.grid()->model()->rowCount(), 10);
    EXPECT_EQ(page.grid()->model()->columnCount(), 3);
    // The search edit has its caption beside it, for the language file.
    ASSERT_NE(ControlProps::boundLabel(page.search()), nullptr);
    // A help target: the section's file and the line of its key.
    EXPECT_EQ(ControlProps::hint(page.search()), kFile);
    EXPECT_EQ(ControlProps::tag(page.search()), 5);
}

TEST(VehicleGridPage, TheSearchButtonsFollowTheSearchText)
{
    Page page;
    EXPECT_FALSE(page.button("Button1")->isEnabled());
    EXPECT_FALSE(page.button("Button2")->isEnabled());

    TestSupport::retypeText(page.search(), QStringLiteral("t-34"));
    EXPECT_TRUE(page.button("Button1")->isEnabled());
    EXPECT_FALSE(page.button("Button2")->isEnabled()); // until a find finds something

    page.button("Button1")->click();
    EXPECT_TRUE(page.button("Button2")->isEnabled());
    TestSupport::typeKey(page.search(), Qt::Key_Backspace); // "t-3"
    EXPECT_TRUE(page.button("Button2")->isEnabled()); // keeps its state
    LoadVehicleNames(page.sheet.get(), page.state);
    EXPECT_TRUE(page.button("Button2")->isEnabled()); // also across loads

    page.search()->clear();
    EXPECT_FALSE(page.button("Button1")->isEnabled());
    EXPECT_FALSE(page.button("Button2")->isEnabled());
}

TEST(VehicleGridPage, FindAndFindNextStepThroughTheMatches)
{
    Page page;
    const QAbstractItemModel *model = page.grid()->model();
    TestSupport::retypeText(page.search(), QStringLiteral("t-34"));
    page.button("Button1")->click();
    EXPECT_EQ(page.current(), model->index(0, 0));

    // Typed over the selected text: find next keeps the found text.
    TestSupport::typeOver(page.search(), QStringLiteral("something else"));
    page.button("Button2")->click();
    EXPECT_EQ(page.current(), model->index(7, 0));
    // The short name "Т-34" is written in Cyrillic: nothing is left to find.
    page.button("Button2")->click();
    EXPECT_EQ(page.current(), model->index(7, 0));

    // A find starts from the top again, and finds nothing for an unknown text.
    TestSupport::typeOver(page.search(), QStringLiteral("SEMЁ"));
    page.button("Button1")->click();
    EXPECT_EQ(page.current(), model->index(7, 0));
    TestSupport::typeOver(page.search(), QStringLiteral("СЕМЁ"));
    page.button("Button1")->click();
    EXPECT_EQ(page.current(), model->index(1, 1));
}

TEST(VehicleGridPage, EnterInTheSearchEditFinds)
{
    Page page;
    TestSupport::retypeText(page.search(), QStringLiteral("maus"));
    page.button("Button1")->setEnabled(false); // Enter finds all the same
    pressEnter(page.search());
    EXPECT_EQ(page.current(), page.grid()->model()->index(2, 0));
    EXPECT_TRUE(page.button("Button2")->isEnabled());
}

TEST(VehicleGridPage, AnEditedCellLeftEmptyShowsDefault)
{
    Page page;
    QAbstractItemModel *model = page.grid()->model();
    ASSERT_TRUE(model->setData(model->index(1, 1), QString()));
    EXPECT_EQ(model->index(1, 1).data().toString(), QStringLiteral("(default)"));
    ASSERT_TRUE(model->setData(model->index(1, 2), QStringLiteral("null")));
    EXPECT_EQ(model->index(1, 2).data().toString(), QStringLiteral("(default)"));
    ASSERT_TRUE(model->setData(model->index(1, 2), QStringLiteral("nullify")));
    EXPECT_EQ(model->index(1, 2).data().toString(), QStringLiteral("nullify"));
}

TEST(VehicleGridPage, WithoutTheSectionKeyOnlyRefreshStaysUsableAndBringsThePageBack)
{
    Page page("lists/vehiclenames_nokey.xc");
    page.search()->setText(QStringLiteral("ussr")); // left from before; the edit is disabled
    LoadVehicleNames(page.sheet.get(), page.state);

    EXPECT_EQ(page.grid()->model()->rowCount(), 0);
    EXPECT_FALSE(page.grid()->isEnabled());
    EXPECT_FALSE(page.search()->isEnabled());
    EXPECT_FALSE(ControlProps::boundLabel(page.search())->isEnabled());
    EXPECT_FALSE(page.button("Button1")->isEnabled());
    EXPECT_FALSE(page.button("Button2")->isEnabled());
    EXPECT_FALSE(page.button("BtSave18")->isEnabled());
    EXPECT_TRUE(page.button("BtRefresh18")->isEnabled());
    EXPECT_EQ(ControlProps::tag(page.search()), -1); // the help says "not found"

    // Nothing to save, and nothing written.
    const QByteArray before = TestSupport::readBytes(page.dir.filePath(kFile));
    QString error;
    EXPECT_TRUE(SaveVehicleNames(page.sheet.get(), page.state, &error));
    EXPECT_EQ(TestSupport::readBytes(page.dir.filePath(kFile)), before);

    // The player mends the file and refreshes.
    page.write("lists/vehiclenames_messy.xc");
    LoadVehicleNames(page.sheet.get(), page.state);
    EXPECT_EQ(page.grid()->model()->rowCount(), 10);
    EXPECT_TRUE(page.grid()->isEnabled());
    EXPECT_TRUE(page.search()->isEnabled());
    EXPECT_TRUE(page.button("Button1")->isEnabled());
    EXPECT_FALSE(page.button("Button2")->isEnabled());
    EXPECT_TRUE(page.button("BtSave18")->isEnabled());
}

TEST(VehicleGridPage, ASaveWritesTheCellsEditedInTheGrid)
{
    Page page;
    const QByteArray before = TestSupport::readBytes(page.dir.filePath(kFile));
    QTableView *grid = page.grid();

    // Through the grid's own editor: it starts from the cell's text, Enter ends it.
    const QModelIndex cell = grid->model()->index(6, 2);
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    auto *editor = grid->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("(default)"));
    TestSupport::retypeText(editor, QStringLiteral("STB"));
    pressEnter(editor);
    QCoreApplication::processEvents(); // the editor hands its text over queued
    EXPECT_EQ(cell.data().toString(), QStringLiteral("STB"));

    ASSERT_TRUE(SaveVehicleNames(page.sheet.get(), page.state));
    QByteArray expected = before;
    expected.replace(R"({"name":null,"short":null})", R"({"name":null,"short":"STB"})");
    EXPECT_EQ(TestSupport::readBytes(page.dir.filePath(kFile)), expected);
}
