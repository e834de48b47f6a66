/*
 * Builds the section pages and checks their layout. ShownPages reproduces the main window's tab
 * shape at 950×570, gives captions long texts and loads the sample configuration. The first test
 * walks each page, reports sibling controls whose rectangles intersect, and saves screenshots when
 * PLINDOR_SCREENSHOT_DIR is set. The other tests check that a long page scrolls in a named scroll
 * box, that controls sit in the groups named by the cases, and that a sheet name without sections
 * gets no children.
 */
#include "sectiontestwindow.h"

#include "sections/controlprops.h"
#include "sections/sectionroutines.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The main window's shape around the section pages: tabs on the left, the
// login page with its two inner pages, at the window's minimum size.
struct ShownPages
{
    ShownPages()
    {
        // 950×570 is the minimum window size that the overlap test is about.
        window.resize(950, 570);
        auto *layout = new QVBoxLayout(&window);
        auto *pages = new QTabWidget(&window);
        pages->setTabPosition(QTabWidget::West);
        layout->addWidget(pages);
        for (const char *name : { "TabSheet1", "TabSheet2", "TabSheet3" }) {
            auto *sheet = new QWidget;
            sheet->setObjectName(QLatin1String(name));
            pages->addTab(sheet, QLatin1String(name));
            // buildPage picks the contents by the sheet's object name, which is why each sheet is
            // named before it is built.
            SectionCatalog::buildPage(sheet);
        }
        // The login tab widget is placed inside TabSheet3, which has its own inner sheets built
        // the same way.
        auto *login = new QTabWidget(window.findChild<QWidget *>(QStringLiteral("TabSheet3")));
        // TabSheet3 gets a layout so the inner tab widget fills the sheet rather than keeping its
        // own size.
        login->parentWidget()->setLayout(new QVBoxLayout);
        login->parentWidget()->layout()->addWidget(login);
        for (const char *name : { "TabSheet2_1", "TabSheet2_2" }) {
            auto *sheet = new QWidget;
            sheet->setObjectName(QLatin1String(name));
            login->addTab(sheet, QLatin1String(name));
            SectionCatalog::buildPage(sheet);
        }
        // Captions as long as a language file would give them.
        for (QWidget *w : window.findChildren<QWidget *>()) {
            // Names are checked before types, and a bound label is tried last, for controls that
            // carry no caption of their own.
            if (w->objectName().startsWith(QLatin1String("Label")))
                static_cast<QLabel *>(w)->setText(QStringLiteral("Caption ") + w->objectName());
            else if (w->objectName() == QLatin1String("Image1"))
                static_cast<QPushButton *>(w)->setText(QStringLiteral("Edit the header"));
            else if (auto *box = qobject_cast<QCheckBox *>(w))
                box->setText(QStringLiteral("Show the setting of ") + w->objectName());
            else if (auto *group = qobject_cast<QGroupBox *>(w))
                group->setTitle(w->objectName());
            else if (auto *label = ControlProps::boundLabel(w))
                label->setText(QStringLiteral("Setting ") + w->objectName());
        }
        // The sample configuration's values.
        if (TestSupport::copyTree(
                TestSupport::sampleXvmDir() + QStringLiteral("/default"), dir.path())) {
            // The state is pointed at the temporary copy, so loading never touches the sample tree
            // itself.
            useConfigFolder(state, dir.path());
            for (SectionId id : { SectionId::Header, SectionId::Battle, SectionId::FragCorrelation,
                     SectionId::ExpertPanel, SectionId::Login })
                SectionCatalog::loadSection(id, &window, state);
        }
        // The window is shown before any check, so isVisible and the geometries are real.
        window.show();
        this->pages = pages;
        this->login = login;
    }

    void showPage(QTabWidget *control, const char *sheet)
    {
        control->setCurrentWidget(window.findChild<QWidget *>(QLatin1String(sheet)));
        // Processing events lets the newly current page lay out before its geometry is read.
        QApplication::processEvents();
    }

    QWidget window;
    // The temporary directory and its copy of the sample are removed when ShownPages is destroyed.
    QTemporaryDir dir;
    ConfigState state;
    QTabWidget *pages = nullptr;
    QTabWidget *login = nullptr;
};

// Visible controls of one parent that overlap each other.
QStringList overlaps(QWidget *page)
{
    QStringList found;
    const QList<QWidget *> all = page->findChildren<QWidget *>();
    for (QWidget *a : all) {
        for (QWidget *b : all) {
            // a >= b skips self-pairs and counts each pair once. Only siblings are compared, since
            // geometry() is in parent coordinates, and hidden or unnamed widgets are left out.
            if (a >= b || a->parentWidget() != b->parentWidget() || !a->isVisible()
                || !b->isVisible() || a->objectName().isEmpty() || b->objectName().isEmpty())
                continue;
            if (a->geometry().intersects(b->geometry()))
                found << a->objectName() + QLatin1Char('/') + b->objectName();
        }
    }
    return found;
}

void saveShot(QWidget *window, const char *name)
{
    // Without the variable no file is written, so the test runs the same either way.
    const QString dir = qEnvironmentVariable("PLINDOR_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        window->grab().save(QDir(dir).filePath(QLatin1String(name) + QLatin1String(".png")));
}

} // namespace

TEST(PageBuilder, PagesLayOutWithoutOverlapAtTheMinimumWindowSize)
{
    ShownPages shown;
    struct Case
    {
        const char *name;
        const char *sheet;
        bool inner;
    };
    const Case cases[] = {
        { "TabSheet1", "TabSheet1", false },
        { "TabSheet2", "TabSheet2", false },
        { "TabSheet2_1", "TabSheet2_1", true },
        { "TabSheet2_2", "TabSheet2_2", true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An inner page is reached by first showing TabSheet3 and then picking its tab in the
        // login widget.
        shown.showPage(shown.pages, c.inner ? "TabSheet3" : c.sheet);
        if (c.inner)
            shown.showPage(shown.login, c.sheet);
        QWidget *sheet = shown.window.findChild<QWidget *>(QLatin1String(c.sheet));
        EXPECT_EQ(overlaps(sheet), QStringList());
        saveShot(&shown.window, c.name);
        // A page with a scroll area is scrolled to the bottom and shot again, always under the
        // name "scrolled", so a later page's shot replaces an earlier one.
        if (auto *area = sheet->findChild<QScrollArea *>()) {
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
            QApplication::processEvents();
            saveShot(&shown.window, "scrolled");
        }
    }
}

TEST(PageBuilder, LongPageScrollsInItsNamedScrollBox)
{
    SectionTestWindow w;
    auto *area = w.control<QScrollArea>("sScrollBox17");
    // ASSERT stops the test before a missing scroll box would be dereferenced.
    ASSERT_TRUE(area);
    EXPECT_TRUE(area->widget()->findChild<QGroupBox *>(QStringLiteral("sGroupBox14")));
}

TEST(PageBuilder, ControlsSitInTheGroupOfTheirObject)
{
    SectionTestWindow w;
    struct Case
    {
        const char *control;
        const char *group;
    };
    const Case cases[] = {
        { "CheckBox18", "GroupBox8" },
        { "CheckBox23", "GroupBox8" },
        { "SpinEdit1", "GroupBox14" },
        { "GroupBox14", "GroupBox8" },
        { "CheckBox24", "GroupBox15" },
        { "sDecimalSpinEdit22", "sGroupBox15" },
        { "sGroupBox15", "sGroupBox14" },
        { "sEdit7", "sGroupBox19" },
        { "sComboBox4", "sGroupBox19" },
        { "sEdit8", "sGroupBox20" },
        { "sGroupBox20", "sGroupBox19" },
        { "sDecimalSpinEdit28", "sGroupBox18" },
        { "sEdit12", "sGroupBox21" },
        { "sLabel11", "GroupBox1" },
        { "sLabel20", "GroupBox1" },
        { "Image1", "GroupBox1" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        QWidget *control = w.control<QWidget>(c.control);
        ASSERT_TRUE(control);
        // Only the direct parent is compared, so nested groups such as GroupBox14 inside GroupBox8
        // are checked one level per row.
        EXPECT_EQ(control->parentWidget()->objectName(), QLatin1String(c.group));
    }
}

TEST(PageBuilder, PagesWithoutSectionsStayEmpty)
{
    QWidget sheet;
    sheet.setObjectName(QStringLiteral("TabSheet5"));
    SectionCatalog::buildPage(&sheet);
    // Not even a layout is created for a sheet name without sections.
    EXPECT_TRUE(sheet.children().isEmpty());
}
