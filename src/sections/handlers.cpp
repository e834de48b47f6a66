#include "handlers.h"

#include "bindingservices.h"
#include "colorswatch.h"
#include "controlprops.h"
#include "decimalspinedit.h"
#include "trackbar.h"

#include "config/colorlists.h"
#include "config/textprimitives.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <limits>

bool SpinTyping = false;

// Set while a bar is being moved by its own spin edit. The bar then must not
// write its (truncated) position back into the spin edit: that would round a
// loaded value such as 0.255 or one beyond the bar's range, and a later save
// would write the rounded value although the user touched nothing.
static bool s_barFollowsSpin = false;

template <typename Partner> static Partner *partnerOf(const QWidget *sender)
{
    const QWidget *parent = sender ? sender->parentWidget() : nullptr;
    if (!parent)
        return nullptr;
    const int tag = ControlProps::tag(sender);
    for (QObject *child : parent->children()) {
        auto *partner = qobject_cast<Partner *>(child);
        if (partner && ControlProps::tag(partner) == tag)
            return partner;
    }
    return nullptr;
}

std::optional<int> pairFactor(int decimalPlaces)
{
    switch (decimalPlaces) {
    case 0:
        return 1;
    case 1:
        return 10;
    case 2:
        return 100;
    default:
        return std::nullopt;
    }
}

int barPositionFor(double value, int factor)
{
    double scaled = value * factor;
    // 0.29 * 100 is 28.999999999999996 in binary; a value that is a whole
    // step up to rounding noise counts as that step.
    const double nearest = std::round(scaled);
    if (std::fabs(scaled - nearest) <= 1e-9 * std::max(1.0, std::fabs(scaled)))
        scaled = nearest;
    const double limit = std::numeric_limits<int>::max();
    return int(std::trunc(std::clamp(scaled, -limit, limit)));
}

void moveBarToValue(TrackBar *bar, const DecimalSpinEdit *spin)
{
    if (const auto factor = pairFactor(spin->decimalPlaces())) {
        const QScopedValueRollback<bool> following(s_barFollowsSpin, true);
        bar->setPosition(barPositionFor(spin->value(), *factor));
    }
    bar->setSelEnd(bar->position());
}

void SpinEditChange(DecimalSpinEdit *spin)
{
    if (TrackBar *bar = partnerOf<TrackBar>(spin))
        moveBarToValue(bar, spin);
}

void TrackBarChange(TrackBar *bar)
{
    DecimalSpinEdit *spin = partnerOf<DecimalSpinEdit>(bar);
    if (spin && !SpinTyping && !s_barFollowsSpin) {
        if (const auto factor = pairFactor(spin->decimalPlaces()))
            spin->setValue(double(bar->position()) / *factor);
    }
    SpinTyping = false;
    bar->setSelEnd(bar->position());
}

void SpinEditKeyPress(DecimalSpinEdit *spin, QChar key)
{
    if (key.unicode() != 0)
        SpinTyping = true;
    if (key != QLatin1Char('\b') && spin->selectionCoversText())
        spin->clearTextForTyping();
}

bool ColorKeyPress(const QLineEdit *edit, QChar key)
{
    const QChar hash = QLatin1Char('#');
    if (edit->text().isEmpty())
        return key == hash;
    if (key == hash)
        return false;
    switch (key.unicode()) {
    case 3: // copy
    case 8: // Backspace
    case 13: // Enter
    case 22: // paste
        return true;
    default:
        return QStringLiteral(".0123456789ABCDEFabcdef").contains(key);
    }
}

static bool captureColorKeyPress(QLineEdit *edit, QChar key, const char *nullBoxName)
{
    const bool passes = ColorKeyPress(edit, key);
    auto *nullBox = edit->window()->findChild<QCheckBox *>(QLatin1String(nullBoxName));
    if (!nullBox || !nullBox->isChecked())
        return passes;
    // toggled() is the box's click handler here: it runs on every change of
    // state, and for an edit holding "null" it opens the colour picker. The
    // key that opened it is not typed into what the picker left: a cancelled
    // picker keeps "null" whole, a chosen colour stays as chosen.
    const QString before = edit->text();
    nullBox->setChecked(false);
    const bool pickerRan = nullBox->isChecked() || edit->text() != before;
    return passes && !pickerRan;
}

bool Edit63KeyPress(QLineEdit *edit, QChar key)
{
    return captureColorKeyPress(edit, key, "CheckBox7");
}

bool Edit64KeyPress(QLineEdit *edit, QChar key)
{
    return captureColorKeyPress(edit, key, "CheckBox8");
}

// The colour of a substitution name: the value of the entry named so, and
// for a value that is itself a name ("def.lit=def.pl"), that name's, as the
// colour pages' combos paint it. An entry is looked up by its whole name, not
// by the first place the name occurs in the list's text, which may be inside
// another entry ("a.b=my.red") or a longer name; a name that leads to no
// colour paints white.
static TColor substitutionColor(const QString &name)
{
    if (!bindingServices().colorSubstitutions)
        return ColorSwatch::kBlankColor;
    SubstitutionList list;
    for (const QString &entry : bindingServices().colorSubstitutions())
        list.add(entry);
    return colorOfName(list, name).value_or(ColorSwatch::kBlankColor);
}

static TColor colorOfText(const QString &text)
{
    if (text.contains(QLatin1Char('.')))
        return substitutionColor(text);
    return HexToTColor(text).value_or(ColorSwatch::kBlankColor);
}

// Held as a number and only compared with live siblings, so a swatch that is
// gone is never touched.
static const char kLinkedSwatch[] = "plindorLinkedSwatch";

void linkColorSwatch(QLineEdit *edit, ColorSwatch *swatch)
{
    if (edit)
        ControlProps::setValue(edit, kLinkedSwatch, QVariant::fromValue(quintptr(swatch)));
}

static ColorSwatch *swatchOf(const QLineEdit *edit)
{
    const auto linked = edit ? ControlProps::value(edit, kLinkedSwatch).value<quintptr>() : 0;
    if (linked && edit->parentWidget()) {
        for (QObject *child : edit->parentWidget()->children()) {
            if (quintptr(child) == linked)
                return qobject_cast<ColorSwatch *>(child);
        }
    }
    return partnerOf<ColorSwatch>(edit);
}

void Correct_EditColorText(QLineEdit *edit)
{
    ColorSwatch *swatch = swatchOf(edit);
    if (!swatch)
        return;
    const QString text = edit->text();
    // The text the edit was given (a load, a pick) or last corrected to:
    // leaving the edit unchanged changes nothing, also when that text is no
    // colour ("color", the name a reference to another file gives).
    if (!text.isEmpty() && text == ControlProps::hint(swatch))
        return;
    if (text == QLatin1String("null")) {
        swatch->setBrushColor(ColorSwatch::kBlankColor);
        return;
    }
    if (text.isEmpty()) {
        edit->setText(ControlProps::hint(swatch));
        swatch->setBrushColor(colorOfText(edit->text()));
    } else if (text.startsWith(QLatin1Char('$'))) {
        // A reference, shown as the file holds it: a "#" in front would turn
        // it into a colour text that a save writes over the reference.
        swatch->setBrushColor(ColorSwatch::kBlankColor);
    } else if (text.contains(QLatin1Char('.'))) {
        swatch->setBrushColor(substitutionColor(text));
    } else {
        if (!text.startsWith(QLatin1Char('#')))
            edit->setText(QLatin1Char('#') + text);
        swatch->setBrushColor(HexToTColor(edit->text()).value_or(ColorSwatch::kBlankColor));
    }
    ControlProps::setHint(swatch, edit->text());
}

// The key codes the key filters work with: the character a key types, with
// control chords as their control characters (Ctrl+C is 3, Ctrl+V is 22).
static std::optional<QChar> typedCharacter(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
        return QChar(8);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(13);
    case Qt::Key_Escape:
        return QChar(27);
    default:
        break;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
        if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
            return QChar(event->key() - Qt::Key_A + 1);
        return std::nullopt;
    }
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).isPrint())
        return text.at(0);
    return std::nullopt;
}

namespace {

// Runs a key handler on each character key pressed in a line edit; a key the
// handler refuses is consumed before the edit sees it.
class KeyPressFilter final : public QObject
{
public:
    using Handler = bool (*)(QLineEdit *, QChar);

    KeyPressFilter(Handler handler, QLineEdit *edit)
        : QObject(edit)
        , m_handler(handler)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        // Selecting the whole text types nothing: no handler is asked.
        if (keyEvent->matches(QKeySequence::SelectAll))
            return false;
        auto *edit = qobject_cast<QLineEdit *>(watched);
        const auto key = typedCharacter(keyEvent);
        return edit && key && !m_handler(edit, *key);
    }

private:
    Handler m_handler;
};

// Corrects a colour edit when the user leaves it (not when the window merely
// loses activation or a menu pops up).
class ColorExitFilter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            auto *edit = qobject_cast<QLineEdit *>(watched);
            if (edit && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                Correct_EditColorText(edit);
        }
        return false;
    }
};

} // namespace

void attachSpinEditHandlers(DecimalSpinEdit *spin)
{
    if (!ControlProps::markAttached(spin, "plindorSpinEditHandlers"))
        return;
    QObject::connect(
        spin, &DecimalSpinEdit::valueChanged, spin, [spin](double) { SpinEditChange(spin); });
    QObject::connect(
        spin, &DecimalSpinEdit::keyTyped, spin, [spin](QChar key) { SpinEditKeyPress(spin, key); });
}

void attachTrackBarHandler(TrackBar *bar)
{
    if (!ControlProps::markAttached(bar, "plindorTrackBarHandler"))
        return;
    QObject::connect(bar, &TrackBar::valueChanged, bar, [bar](int) { TrackBarChange(bar); });
}

static bool colorKeyPressHandler(QLineEdit *edit, QChar key)
{
    return ColorKeyPress(edit, key);
}

// Each key handler has its own mark: Edit63's handler may join the plain
// colour filter (both refuse the same keys), and each still attaches once.
static void attachKeyPress(QLineEdit *edit, KeyPressFilter::Handler handler, const char *mark)
{
    if (ControlProps::markAttached(edit, mark))
        edit->installEventFilter(new KeyPressFilter(handler, edit));
}

void attachColorKeyPress(QLineEdit *edit)
{
    attachKeyPress(edit, colorKeyPressHandler, "plindorColorKeyPress");
}

void attachEdit63KeyPress(QLineEdit *edit)
{
    attachKeyPress(edit, Edit63KeyPress, "plindorEdit63KeyPress");
}

void attachEdit64KeyPress(QLineEdit *edit)
{
    attachKeyPress(edit, Edit64KeyPress, "plindorEdit64KeyPress");
}

void attachCorrectEditColorText(QLineEdit *edit)
{
    if (ControlProps::markAttached(edit, "plindorColorExit"))
        edit->installEventFilter(new ColorExitFilter(edit));
}
