#include "shellfakes.h"

#include "sections/colorswatch.h"
#include "sections/controlprops.h"
#include "sections/trackbar.h"
#include "shell/catalogsectionactions.h"
#include "shell/sidetabbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <optional>
#include <set>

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

// The tab sheet that shows a widget: the page of the nearest page control.
QWidget *sheetOf(QWidget *widget)
{
    for (QWidget *w = widget; w && w->parentWidget(); w = w->parentWidget()) {
        if (qobject_cast<QStackedWidget *>(w->parentWidget())
            && qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget()))
            return w;
    }
    return nullptr;
}

// An edit holding an HTML format or macros.
bool holdsFormat(const QLineEdit *edit)
{
    return edit->text().contains(QLatin1Char('<')) || edit->text().contains(QLatin1String("{{"));
}

// A colour edit: an edit whose swatch (a sibling with its tag) is beside it.
bool isColorEdit(const QLineEdit *edit)
{
    const int tag = ControlProps::tag(edit);
    const QList<ColorSwatch *> swatches
        = edit->parentWidget()->findChildren<ColorSwatch *>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(swatches.begin(), swatches.end(),
        [tag](const ColorSwatch *swatch) { return ControlProps::tag(swatch) == tag; });
}

// A caption the widget cannot show whole, or an empty text.
std::optional<QString> cutCaption(QWidget *widget)
{
    QString text;
    int needed = 0;
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        text = label->text();
        if (label->wordWrap())
            return label->height() < label->heightForWidth(label->width())
                ? std::optional<QString>(text)
                : std::nullopt;
        needed = label->sizeHint().width();
    } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        text = group->title();
        needed = group->fontMetrics().horizontalAdvance(text) + 8;
    } else if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget)
        || qobject_cast<QPushButton *>(widget)) {
        text = static_cast<QAbstractButton *>(widget)->text();
        needed = widget->sizeHint().width();
    } else {
        return std::nullopt;
    }
    if (text.isEmpty() || widget->width() >= needed)
        return std::nullopt;
    return text;
}

QString place(const QString &page, const QWidget *widget)
{
    return page + QStringLiteral(": ") + widget->objectName();
}

// What cannot be read on the page showing now: bars squeezed below their
// width, scroll boxes that scroll sideways, format edits squeezed to less
// than half their page, captions cut short, colour edits that hide a part of
// their reference or do not offer it as a tooltip, and groups of a scroll
// box that leave its width empty.
QStringList faultsOnScreen(QWidget *window, const QString &page)
{
    QStringList faults;
    const QList<TrackBar *> bars = window->findChildren<TrackBar *>();
    for (TrackBar *bar : bars) {
        if (bar->isVisibleTo(window) && bar->width() < TrackBar::kMinimumWidth)
            faults << place(page, bar) + QStringLiteral(" is %1 px wide").arg(bar->width());
    }
    const QList<QScrollArea *> boxes = window->findChildren<QScrollArea *>();
    for (QScrollArea *box : boxes) {
        if (!box->isVisibleTo(window))
            continue;
        if (box->horizontalScrollBar()->isVisible())
            faults << place(page, box) + QStringLiteral(" scrolls sideways");
        const QWidget *content = box->widget();
        const QList<QGroupBox *> groups
            = content->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly);
        for (QGroupBox *group : groups) {
            if (group->isVisibleTo(window) && group->width() < content->width() * 9 / 10)
                faults << place(page, group)
                        + QStringLiteral(" is %1 px wide in a box of %2 px")
                              .arg(group->width())
                              .arg(content->width());
        }
    }
    const QList<QLineEdit *> edits = window->findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits) {
        if (!edit->isVisibleTo(window) || edit->objectName().isEmpty())
            continue;
        const QWidget *sheet = sheetOf(edit);
        if (sheet && holdsFormat(edit) && edit->width() < sheet->width() / 2)
            faults << place(page, edit)
                    + QStringLiteral(" is %1 px wide on a page of %2 px")
                          .arg(edit->width())
                          .arg(sheet->width());
        if (isColorEdit(edit) && edit->text().startsWith(QLatin1String("${"))) {
            if (edit->width() < edit->fontMetrics().horizontalAdvance(edit->text()) + 8)
                faults << place(page, edit) + QStringLiteral(" cuts ") + edit->text();
            if (edit->toolTip() != edit->text())
                faults << place(page, edit) + QStringLiteral(" has the tooltip ") + edit->toolTip();
        }
    }
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(window))
            continue;
        if (const std::optional<QString> cut = cutCaption(widget))
            faults << place(page, widget) + QStringLiteral(" cuts its caption ") + *cut
                    + QStringLiteral(" (%1 px)").arg(widget->width());
    }
    // The inner pages' tabs scroll rather than shorten their captions.
    const QList<QTabBar *> tabBars = window->findChildren<QTabBar *>();
    for (QTabBar *tabs : tabBars) {
        if (!tabs->isVisibleTo(window) || qobject_cast<SideTabBar *>(tabs))
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            const int needed = tabs->fontMetrics().horizontalAdvance(tabs->tabText(i));
            if (tabs->isTabVisible(i) && tabs->tabRect(i).width() < needed)
                faults << page + QStringLiteral(": the tab ") + tabs->tabText(i)
                        + QStringLiteral(" is cut");
        }
    }
    return faults;
}

// The sizes of the colour buttons showing now, on the pages and in the lists.
void colorButtonSizes(QWidget *window, std::set<std::pair<int, int>> &sizes)
{
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        const QString name = button->objectName();
        const bool colorButton = name.startsWith(QLatin1String("btcolor"))
            || name.startsWith(QLatin1String("sBitBtn"))
            || name.startsWith(QLatin1String("Clr_Btn"))
            || name.startsWith(QLatin1String("Color_BitBtn"));
        if (colorButton && button->isVisibleTo(window))
            sizes.insert({ button->width(), button->height() });
    }
}

struct Visit
{
    QStringList faults;
    std::set<std::pair<int, int>> colorButtonSizes;
};

void visitPages(QWidget *window, QTabWidget *pages, Visit &visit)
{
    for (int i = 0; i < pages->count(); ++i) {
        if (!pages->isTabVisible(i))
            continue;
        pages->setCurrentIndex(i);
        settle();
        visit.faults << faultsOnScreen(window, pages->widget(i)->objectName());
        colorButtonSizes(window, visit.colorButtonSizes);
        const QList<QTabWidget *> inner = pages->widget(i)->findChildren<QTabWidget *>();
        for (QTabWidget *innerPages : inner) {
            if (pageControlOf(innerPages) == pages)
                visitPages(window, innerPages, visit);
        }
    }
}

} // namespace

// At the window's smallest size and maximised on a common screen, in every
// shipped language, every page reads: no bar is squeezed, no page scrolls
// sideways, no format edit is squeezed and no caption cut, a colour edit
// shows its reference whole and as its tooltip, the groups of a scroll box
// take its width, every colour button has one size, and the exit button
// keeps to the column of the page tabs while showing its whole caption.
TEST(PageLayout, EveryPageReadsAtTheSmallestSizeAndMaximisedInBothLanguages)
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

        Visit visit;
        visitPages(&window, window.findChild<QTabWidget *>(QStringLiteral("PageControl0")), visit);
        EXPECT_TRUE(visit.faults.isEmpty()) << visit.faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(visit.colorButtonSizes.size(), 1u);

        auto *exit = window.findChild<QPushButton *>(QStringLiteral("BtExit"));
        auto *tabs = window.findChild<SideTabBar *>();
        ASSERT_TRUE(exit && tabs);
        EXPECT_EQ(exit->width(), tabs->tabRect(0).width());
        EXPECT_GE(exit->width(), exit->sizeHint().width());

        window.resize(1920, 1050);
        settle();
        Visit maximised;
        visitPages(
            &window, window.findChild<QTabWidget *>(QStringLiteral("PageControl0")), maximised);
        EXPECT_TRUE(maximised.faults.isEmpty())
            << maximised.faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(maximised.colorButtonSizes.size(), 1u);
    }
}
