#include "shellfakes.h"

#include "sections/trackbar.h"
#include "shell/catalogsectionactions.h"
#include "shell/sidetabbar.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The nearest page control above a widget.
QTabWidget *pageControlOf(QWidget *widget)
{
    for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *pages = qobject_cast<QTabWidget *>(parent))
            return pages;
    }
    return nullptr;
}

// What cannot be read on the page showing now: bars squeezed below their
// width, and scroll boxes that scroll sideways.
QStringList faultsOnScreen(QWidget *window, const QString &page)
{
    QStringList faults;
    const QList<TrackBar *> bars = window->findChildren<TrackBar *>();
    for (TrackBar *bar : bars) {
        if (bar->isVisibleTo(window) && bar->width() < TrackBar::kMinimumWidth)
            faults << page + QStringLiteral(": ") + bar->objectName()
                    + QStringLiteral(" is %1 px wide").arg(bar->width());
    }
    const QList<QScrollArea *> boxes = window->findChildren<QScrollArea *>();
    for (QScrollArea *box : boxes) {
        if (box->isVisibleTo(window) && box->horizontalScrollBar()->isVisible())
            faults << page + QStringLiteral(": ") + box->objectName()
                    + QStringLiteral(" scrolls sideways");
    }
    return faults;
}

void visitPages(QWidget *window, QTabWidget *pages, QStringList &faults)
{
    for (int i = 0; i < pages->count(); ++i) {
        if (!pages->isTabVisible(i))
            continue;
        pages->setCurrentIndex(i);
        settle();
        faults << faultsOnScreen(window, pages->widget(i)->objectName());
        const QList<QTabWidget *> inner = pages->widget(i)->findChildren<QTabWidget *>();
        for (QTabWidget *innerPages : inner) {
            if (pageControlOf(innerPages) == pages)
                visitPages(window, innerPages, faults);
        }
    }
}

} // namespace

// At the window's smallest size, in every shipped language, every page reads:
// no bar is squeezed, no page scrolls sideways, and the exit button keeps to
// the column of the page tabs while showing its whole caption.
TEST(PageLayout, EveryPageReadsAtTheSmallestWindowSizeInBothLanguages)
{
    for (const char *language : { "Ru", "En" }) {
        SCOPED_TRACE(language);
        // The sample configuration, loaded for real: values such as long
        // references widen their controls.
        ShellFixture fixture;
        const QString sampleDir = fixture.programDir + QStringLiteral("/sample/");
        ASSERT_TRUE(TestSupport::copyTree(TestSupport::sampleXvmDir(), sampleDir));
        fixture.writeConfig(
            "[Main]\r\nXVM_dir=" + sampleDir.toUtf8() + "\r\n[Lang]\r\nSet=" + language + "\r\n");
        ShellSetup setup;
        setup.programDir = fixture.programDir;
        setup.prompts = std::make_unique<ScriptedPrompts>();
        setup.sections = std::make_unique<CatalogSectionActions>();
        TPlindor_Form1 window(std::move(setup));
        window.show();
        window.resize(950, 570);
        settle();

        QStringList faults;
        visitPages(&window, window.findChild<QTabWidget *>(QStringLiteral("PageControl0")), faults);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();

        auto *exit = window.findChild<QPushButton *>(QStringLiteral("BtExit"));
        auto *tabs = window.findChild<SideTabBar *>();
        ASSERT_TRUE(exit && tabs);
        EXPECT_EQ(exit->width(), tabs->tabRect(0).width());
        EXPECT_GE(exit->width(), exit->sizeHint().width());
    }
}
