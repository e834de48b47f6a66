/*
 * Tests a WheelGuard installed as an application-wide event filter: a wheel turned over an
 * unfocused combo box, spin box or slider inside a scroll box scrolls the page, and the control
 * neither changes value nor takes focus. GuardedWindow builds the window and installs the guard
 * with a callback that moves the scroll bar by 25 per turn. createControl adds each control before
 * or after that installation. turnRealWheel gives focus as the toolkit would before sending the
 * event. A spin box that already has focus takes the wheel itself.
 */
#include "shell/wheelguard.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A window with a tall scroll box named as on the pages and one value control
// of each kind in it. Controls can be added after the guard is installed, as
// the list editors do.
class GuardedWindow
{
public:
    GuardedWindow()
    {
        window.setObjectName(QStringLiteral("Window"));
        scrollBox = new QScrollArea(&window);
        scrollBox->setObjectName(QStringLiteral("sScrollBox99"));
        scrollBox->setWidgetResizable(true);
        auto *content = new QWidget(scrollBox);
        // Content far taller than the 200-pixel window leaves the scroll bar room to move down by
        // the 50 the first test expects.
        content->setMinimumHeight(3000);
        column = new QVBoxLayout(content);
        scrollBox->setWidget(content);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(scrollBox);
        window.resize(300, 200);
    }

    void installGuard()
    {
        // A positive delta (wheel up) moves the bar up 25 and a negative one moves it down 25, so
        // two turns of -120 add 50.
        guard = std::make_unique<WheelGuard>(&window, [](QScrollArea *box, int delta) {
            box->verticalScrollBar()->setValue(
                box->verticalScrollBar()->value() + (delta > 0 ? -25 : 25));
            return true;
        });
        // Filtering at the application rather than the window also catches controls created after
        // this call.
        qApp->installEventFilter(guard.get());
    }

    ~GuardedWindow()
    {
        // Runs before the unique_ptr member frees the guard, so the application never keeps a
        // filter that no longer exists.
        if (guard)
            qApp->removeEventFilter(guard.get());
    }

    QWidget window;
    QScrollArea *scrollBox = nullptr; // owned by the window
    QVBoxLayout *column = nullptr; // owned by the scroll box's content
    std::unique_ptr<WheelGuard> guard;
};

QWidget *createControl(const char *kind, QLayout *column)
{
    QWidget *control = nullptr;
    if (qstrcmp(kind, "combo") == 0) {
        auto *combo = new QComboBox;
        combo->addItems({ "a", "b", "c", "d" });
        control = combo;
    } else if (qstrcmp(kind, "spin") == 0) {
        auto *spin = new QSpinBox;
        spin->setRange(0, 100);
        spin->setValue(50);
        control = spin;
    } else {
        auto *slider = new QSlider(Qt::Horizontal);
        slider->setRange(0, 100);
        slider->setValue(50);
        control = slider;
    }
    column->addWidget(control);
    return control;
}

QString valueOf(const QWidget *control)
{
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    if (auto *spin = qobject_cast<const QSpinBox *>(control))
        return spin->text();
    return QString::number(qobject_cast<const QSlider *>(control)->value());
}

// A turn of a real mouse wheel: before the control sees the event, the
// toolkit gives it the focus when its focus policy takes focus from the wheel.
void turnRealWheel(QWidget *control, int delta)
{
    // The mask test needs every bit of Qt::WheelFocus, so a control taking focus only by click or
    // tab is left unfocused.
    if ((control->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
        control->setFocus(Qt::MouseFocusReason);
    QWheelEvent wheel(QPointF(5, 5), control->mapToGlobal(QPointF(5, 5)), QPoint(),
        QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(control, &wheel);
}

struct Case
{
    const char *name;
    const char *kind;
    bool createdAfterGuard;
};

const Case kCases[] = {
    { "combo_built_with_the_window", "combo", false },
    { "spin_built_with_the_window", "spin", false },
    { "bar_built_with_the_window", "bar", false },
    { "combo_built_later", "combo", true },
    { "spin_built_later", "spin", true },
};

} // namespace

TEST(WheelGuard, WheelOverAnUnfocusedValueControlScrollsThePageAndKeepsTheValue)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        GuardedWindow guarded;
        QWidget *control = nullptr;
        if (!c.createdAfterGuard)
            control = createControl(c.kind, guarded.column);
        guarded.installGuard();
        if (c.createdAfterGuard)
            control = createControl(c.kind, guarded.column);
        guarded.window.show();
        guarded.window.activateWindow();
        QCoreApplication::processEvents();
        // The case relies on this: the guard must meet an unfocused control, or the control would
        // take the wheel.
        ASSERT_FALSE(control->hasFocus());

        const QString before = valueOf(control);
        const int position = guarded.scrollBox->verticalScrollBar()->value();
        turnRealWheel(control, -120);
        turnRealWheel(control, -120);
        EXPECT_EQ(valueOf(control), before);
        // Two downward turns at 25 each: position + 50, with the value unchanged.
        EXPECT_EQ(guarded.scrollBox->verticalScrollBar()->value(), position + 50);
        EXPECT_FALSE(control->hasFocus());
    }
}

TEST(WheelGuard, ClickedIntoControlTakesTheWheel)
{
    GuardedWindow guarded;
    guarded.installGuard();
    auto *spin = qobject_cast<QSpinBox *>(createControl("spin", guarded.column));
    guarded.window.show();
    guarded.window.activateWindow();
    QCoreApplication::processEvents();
    spin->setFocus(Qt::MouseFocusReason);
    // If the window cannot get focus, the spin box would be unfocused and the guard would scroll
    // instead, so the case cannot be checked.
    if (!spin->hasFocus())
        GTEST_SKIP() << "the platform gives no focus to this window";

    const int position = guarded.scrollBox->verticalScrollBar()->value();
    turnRealWheel(spin, 120);
    // One upward notch of 120 raises the spin box by a single step, from 50 to 51, and the page
    // stays where it was.
    EXPECT_EQ(spin->value(), 51);
    EXPECT_EQ(guarded.scrollBox->verticalScrollBar()->value(), position);
}
