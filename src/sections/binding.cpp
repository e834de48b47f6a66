#include "binding.h"

#include "bindingservices.h"
#include "colorswatch.h"
#include "controlprops.h"
#include "decimalspinedit.h"
#include "handlers.h"
#include "helpimage.h"
#include "trackbar.h"

#include "config/configsyntax.h"
#include "config/listvalues.h"
#include "config/textprimitives.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

// What an edit showed right after its load, and the token it was read from:
// an edit whose text is still the one loaded writes that token back as it
// stood, so an untouched save keeps references, bare tokens and odd colour
// texts byte for byte.
static const char kLoadedText[] = "plindorLoadedText";
static const char kLoadedToken[] = "plindorLoadedToken";
static const char kColorEdit[] = "plindorColorEdit";
static const char kLoadedIndex[] = "plindorLoadedIndex";
static const char kHelpHover[] = "plindorHelpHover";
static const char kPairedBar[] = "plindorPairedBar";
// What a header label showed before a load first gave it a value: the
// language file's mark for no value.
static const char kTextBeforeValue[] = "plindorTextBeforeValue";

namespace {

// Shows the help balloon of a help target when the mouse enters it.
class HelpHoverFilter final : public QObject
{
public:
    explicit HelpHoverFilter(QWidget *target)
        : QObject(target)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Enter) {
            auto *target = qobject_cast<QWidget *>(watched);
            if (target && bindingServices().showMemoHint)
                bindingServices().showMemoHint(target);
        }
        return false;
    }
};

} // namespace

// QWidget::setEnabled, passed over where it would change nothing: the
// widget is already so on its own and in effect.
static void setEnabledAs(QWidget *widget, bool enabled)
{
    if (ControlProps::ownEnabled(widget) != enabled || widget->isEnabled() != enabled)
        widget->setEnabled(enabled);
}

namespace {

// Keeps a widget's own Enabled flag equal to that of the control it watches.
class EnabledFollower final : public QObject
{
public:
    EnabledFollower(QWidget *control, QWidget *follower)
        : QObject(control)
        , m_follower(follower)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange && m_follower)
            m_follower->setEnabled(ControlProps::ownEnabled(static_cast<QWidget *>(watched)));
        return false;
    }

private:
    QPointer<QWidget> m_follower; // owned by the page
};

} // namespace

void followEnabledState(QWidget *control, QWidget *companion)
{
    if (!control || !companion)
        return;
    control->installEventFilter(new EnabledFollower(control, companion));
    companion->setEnabled(ControlProps::ownEnabled(control));
}

static void setControlsEnabled(std::initializer_list<QWidget *> controls, bool enabled)
{
    for (QWidget *control : controls) {
        if (!control)
            continue;
        setEnabledAs(control, enabled);
        // A bound label is drawn as part of its control and greys with it.
        if (QLabel *label = ControlProps::boundLabel(control))
            setEnabledAs(label, enabled);
    }
}

void DisableControls(std::initializer_list<QWidget *> controls)
{
    setControlsEnabled(controls, false);
}

void EnableControls(std::initializer_list<QWidget *> controls)
{
    setControlsEnabled(controls, true);
}

// The reason a widget shows as its tooltip while greyed, and the tooltip it
// had before (given back when the reason goes, unless it was given another).
static const char kGreyedReason[] = "plindorGreyedReason";
static const char kToolTipBefore[] = "plindorToolTipBefore";

static void showReasonOn(QWidget *widget, const QString &reason)
{
    if (!widget)
        return;
    const QVariant shown = ControlProps::value(widget, kGreyedReason);
    const bool showing = shown.isValid() && widget->toolTip() == shown.toString();
    if (reason.isEmpty()) {
        if (!shown.isValid())
            return;
        if (showing)
            widget->setToolTip(ControlProps::value(widget, kToolTipBefore).toString());
        ControlProps::setValue(widget, kGreyedReason, QVariant());
        ControlProps::setValue(widget, kToolTipBefore, QVariant());
        return;
    }
    if (!showing)
        ControlProps::setValue(widget, kToolTipBefore, widget->toolTip());
    ControlProps::setValue(widget, kGreyedReason, reason);
    if (widget->toolTip() != reason)
        widget->setToolTip(reason);
}

QString whyGreyed(const QWidget *control)
{
    return ControlProps::value(control, kGreyedReason).toString();
}

void showWhyGreyed(std::initializer_list<QWidget *> controls, const QString &reason)
{
    for (QWidget *control : controls) {
        if (!control)
            continue;
        showReasonOn(control, reason);
        if (QLabel *label = ControlProps::boundLabel(control))
            showReasonOn(label, reason);
    }
}

void attachHelpTarget(QWidget *target, const QString &fileName, int lineIndex)
{
    if (!target)
        return;
    ControlProps::setHintAndTag(target, fileName, lineIndex);
    if (ControlProps::markAttached(target, kHelpHover))
        target->installEventFilter(new HelpHoverFilter(target));
}

// The help text a help mark shows, by name.
static const char kHelpTextName[] = "plindorHelpTextName";

void attachHelpMark(QWidget *mark, const QString &helpName, const QString &fileName, int lineIndex)
{
    if (!mark)
        return;
    ControlProps::setValue(mark, kHelpTextName, helpName);
    attachHelpTarget(mark, fileName, lineIndex);
}

bool isHelpMark(const QWidget *target)
{
    return target && ControlProps::value(target, kHelpTextName).isValid();
}

QString helpTextName(const QWidget *target)
{
    if (!target)
        return {};
    const QVariant name = ControlProps::value(target, kHelpTextName);
    return name.isValid() ? name.toString() : target->objectName();
}

// "true"/"false" in any case, or a number (zero is false); nothing else.
static std::optional<bool> readBoolean(const QString &token)
{
    if (token.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (token.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    if (const auto number = parseScreenNumber(token))
        return *number != 0;
    return std::nullopt;
}

bool valueStandsOnItsLine(const QString &token)
{
    const bool comment = token.size() >= 2 && token.at(0) == QLatin1Char('/')
        && (token.at(1) == QLatin1Char('/') || token.at(1) == QLatin1Char('*'));
    return !token.isEmpty() && !comment;
}

bool isPlainValue(const QString &token)
{
    return valueStandsOnItsLine(token) && !token.startsWith(QLatin1Char('{'))
        && !token.startsWith(QLatin1Char('['));
}

std::optional<RefusedValue::Reason> whyNotWritable(const QString &token)
{
    if (!valueStandsOnItsLine(token))
        return RefusedValue::Reason::OffItsLine;
    if (!isPlainValue(token))
        return RefusedValue::Reason::Changed;
    return std::nullopt;
}

std::optional<QString> findValueToken(std::initializer_list<QWidget *> controls,
    const QStringList &lines, const QString &key, int start, int &slot)
{
    QString token;
    slot = searchToken(start, key, lines, token);
    if (slot == -1) {
        DisableControls(controls);
        return std::nullopt;
    }
    if (!isPlainValue(token)) {
        DisableControls(controls);
        return std::nullopt;
    }
    EnableControls(controls);
    return token;
}

static bool canSave(const QWidget *control, const QStringList &lines, int slot)
{
    return ControlProps::ownEnabled(control) && slot >= 0 && slot < lines.size();
}

static void writeToken(QStringList &lines, int slot, const QString &key, const QString &token)
{
    lines[slot] = Smart_Replacing(key, lines.at(slot), token);
}

static QString booleanToken(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

void LoadCheckBox(QCheckBox *box, const QStringList &lines, QString scratch, const QString &key,
    int start, int &slot, const QString &fileName)
{
    const auto token = findValueToken({ box }, lines, key, start, slot);
    if (!token)
        return;
    scratch = *token;
    const auto checked = readBoolean(scratch);
    if (!checked) {
        DisableControls({ box });
        return;
    }
    box->setChecked(*checked);
    attachHelpTarget(box, fileName, slot);
}

void SaveCheckBox(QCheckBox *box, QStringList &lines, QString scratch, const QString &key, int slot)
{
    if (!canSave(box, lines, slot))
        return;
    scratch = booleanToken(box->isChecked());
    writeToken(lines, slot, key, scratch);
}

// A plain edit shows a string's contents, and anything else (a reference, a
// number, true, null) as written.
static QString plainEditText(const QString &token)
{
    if (token.size() >= 2 && token.startsWith(QLatin1Char('"')) && token.endsWith(QLatin1Char('"')))
        return token.mid(1, token.size() - 2);
    return token;
}

// A colour edit shows "#RRGGBB" or "null" and paints its swatch; a reference
// is shown as written with a white swatch.
static QString colorEditText(const QString &token, ColorSwatch *swatch)
{
    if (token.startsWith(QLatin1Char('$'))) {
        swatch->setBrushColor(ColorSwatch::kBlankColor);
        return token;
    }
    // A colour written as a bare number ("0xF50800") reads as a quoted one,
    // and one written with its "#" ("#F50800") keeps just that one.
    const bool bareHex = token.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    QString text = bareHex ? token.mid(2) : DelStartEnd(token);
    if (text.startsWith(QLatin1Char('#')))
        text.remove(0, 1);
    if (text == QLatin1String("null")) {
        swatch->setBrushColor(ColorSwatch::kBlankColor);
        return text;
    }
    // An unreadable colour paints white; the text still shows what the file holds.
    swatch->setBrushColor(HexToTColor(text).value_or(ColorSwatch::kBlankColor));
    return QLatin1Char('#') + text;
}

void LoadEdit(QLineEdit *edit, ColorSwatch *swatch, const QStringList &lines, QString scratch,
    const QString &key, int start, int &slot, HelpImage *helpImage, const QString &fileName)
{
    const auto token = findValueToken({ edit }, lines, key, start, slot);
    if (!token)
        return;
    scratch = *token;
    QString text;
    if (swatch) {
        ControlProps::setTag(edit, slot);
        ControlProps::setTag(swatch, slot);
        linkColorSwatch(edit, swatch);
        attachCorrectEditColorText(edit);
        text = colorEditText(scratch, swatch);
        // An edit emptied and left before any correction goes back to this.
        ControlProps::setHint(swatch, text);
    } else {
        text = plainEditText(scratch);
    }
    // A refresh that finds the text the edit already shows leaves it be (no
    // relayout, no signals), as a load that set it would leave it.
    if (edit->text() != text)
        edit->setText(text);
    else if (edit->isModified() || edit->hasSelectedText())
        edit->setText(text);
    // A long format reads from its beginning.
    if (edit->cursorPosition() != 0)
        edit->setCursorPosition(0);
    // As shown, so that a text cut short by MaxLength still saves its whole token untouched.
    ControlProps::setValue(edit, kLoadedText, edit->text());
    ControlProps::setValue(edit, kLoadedToken, scratch);
    ControlProps::setValue(edit, kColorEdit, swatch != nullptr);
    attachHelpTarget(edit, fileName, slot);
    if (helpImage)
        helpImage->setVisible(false);
}

// What a colour edit's text is written as: "#RRGGBB" in the file's colour
// form, anything else (null, a reference, a substitution name) as a text.
static QString colorToken(const QString &text)
{
    if (text.startsWith(QLatin1Char('#')))
        return textToken(QLatin1String("0x") + text.mid(1));
    return textToken(text);
}

void SaveEdit(QLineEdit *edit, QStringList &lines, QString scratch, const QString &key, int slot)
{
    if (!canSave(edit, lines, slot))
        return;
    const QString text = edit->text();
    const QVariant loadedText = ControlProps::value(edit, kLoadedText);
    if (loadedText.isValid() && loadedText.toString() == text)
        scratch = ControlProps::value(edit, kLoadedToken).toString();
    else if (ControlProps::value(edit, kColorEdit).toBool())
        scratch = colorToken(text);
    else
        scratch = textToken(text); // "#" starts a text, not a colour
    writeToken(lines, slot, key, scratch);
}

// A number from 0 to 999 that no other spin edit or bar of the parent carries.
static int newPairingNumber(const DecimalSpinEdit *spin, const TrackBar *bar)
{
    QSet<int> taken;
    if (const QWidget *parent = spin->parentWidget()) {
        for (const QObject *child : parent->children()) {
            if (child == spin || child == bar)
                continue;
            if (qobject_cast<const DecimalSpinEdit *>(child)
                || qobject_cast<const TrackBar *>(child))
                taken.insert(ControlProps::tag(child));
        }
    }
    int number = 0;
    do
        number = int(QRandomGenerator::global()->bounded(1000));
    while (taken.contains(number) && taken.size() < 1000);
    return number;
}

// The layouts use the steps 0.01, 0.1, 1, 10 and 100; others keep their places.
static void setDecimalPlacesFromStep(DecimalSpinEdit *spin)
{
    const auto places = DecimalSpinEdit::decimalPlacesForStep(spin->increment());
    if (places && *places != spin->decimalPlaces())
        spin->setDecimalPlaces(*places);
}

void LoadSpinEdit(DecimalSpinEdit *spin, TrackBar *bar, const QStringList &lines, QString scratch,
    const QString &key, int start, int &slot, QWidget *helpControl, const QString &fileName)
{
    const auto token = findValueToken({ spin, bar }, lines, key, start, slot);
    if (!token)
        return;
    scratch = *token;
    const auto number = parseScreenNumber(currect_float(scratch));
    if (!number) {
        DisableControls({ spin, bar });
        return;
    }
    // A number outside the range would be shown, and saved, as another: the
    // spin edit shows none, as for a value it cannot read.
    if (!spin->holds(*number)) {
        DisableControls({ spin, bar });
        return;
    }
    spin->setValue(*number);
    setDecimalPlacesFromStep(spin);
    if (bar) {
        // A pair keeps the number of its first load: every number given
        // since was chosen apart from it.
        const QVariant paired = ControlProps::value(spin, kPairedBar);
        if (!paired.isValid() || paired.value<QPointer<QObject>>() != bar
            || ControlProps::tag(spin) != ControlProps::tag(bar)) {
            const int pairing = newPairingNumber(spin, bar);
            ControlProps::setTag(spin, pairing);
            ControlProps::setTag(bar, pairing);
            ControlProps::setValue(spin, kPairedBar, QVariant::fromValue(QPointer<QObject>(bar)));
        }
        // Attached only now, so that the first load sets the value without them.
        attachSpinEditHandlers(spin);
        moveBarToValue(bar, spin);
        attachTrackBarHandler(bar);
    }
    attachHelpTarget(helpControl ? helpControl : spin->parentWidget(), fileName, slot);
}

void SaveSpinEdit(
    DecimalSpinEdit *spin, QStringList &lines, QString scratch, const QString &key, int slot)
{
    if (!canSave(spin, lines, slot))
        return;
    // Read back as currect_float_back() reads it, the general form gives the
    // same fifteen digits: it is written at once. Only a value so near the
    // largest double that its rounding overflows takes the long way round
    // (and is not written).
    const double value = spin->value();
    const auto number = std::fabs(value) < 1e308 ? std::optional<QString>(fileNumber(value))
                                                 : currect_float_back(formatGeneralNumber(value));
    if (!number)
        return;
    scratch = *number;
    writeToken(lines, slot, key, scratch);
}

// What an item stands for in the file: its code where the list gives one
// (item data, as in lists of key codes), else its text.
static QString itemValue(const QComboBox *combo, int index)
{
    const QVariant code = combo->itemData(index);
    return code.isValid() ? code.toString() : combo->itemText(index);
}

// The item whose value equals the token, letter case counting; -1 when none.
// A token that merely contains or is contained in an item ("med" and
// "medium") is no match, so a save never puts an item over a value the
// player did not pick.
static int equalItem(const QComboBox *combo, const QString &token)
{
    if (token.isEmpty())
        return -1;
    for (int i = 0; i < combo->count(); ++i) {
        if (itemValue(combo, i) == token)
            return i;
    }
    return -1;
}

void LoadComboBox(QComboBox *combo, const QStringList &lines, QString scratch, const QString &key,
    int start, int &slot, QWidget *helpControl, const QString &fileName)
{
    const auto token = findValueToken({ combo }, lines, key, start, slot);
    if (!token)
        return;
    scratch = QString(*token).remove(QLatin1Char('"'));
    // No item for the value: no selection (whatever the page was built with),
    // and a save leaves the value as it is.
    const int index = equalItem(combo, scratch);
    combo->setCurrentIndex(index);
    ControlProps::setValue(combo, kLoadedIndex, index);
    ControlProps::setValue(combo, kLoadedToken, *token);
    attachHelpTarget(helpControl, fileName, slot);
}

static bool isWholeNumber(const QString &text)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^-?[0-9]+$"));
    return wholeNumber.match(text).hasMatch();
}

// The selected item in the file's form: a whole number and null bare, any
// other text quoted. An item still selected as loaded writes the loaded token
// back as it stood ("1" stays quoted where the file quoted it).
void SaveComboBox(
    QComboBox *combo, QStringList &lines, QString scratch, const QString &key, int slot)
{
    if (!canSave(combo, lines, slot) || combo->currentIndex() < 0)
        return;
    const QVariant loadedIndex = ControlProps::value(combo, kLoadedIndex);
    if (loadedIndex.isValid() && loadedIndex.toInt() == combo->currentIndex()) {
        scratch = ControlProps::value(combo, kLoadedToken).toString();
    } else {
        scratch = itemValue(combo, combo->currentIndex());
        if (!isWholeNumber(scratch))
            scratch = RecStartEnd(scratch);
    }
    writeToken(lines, slot, key, scratch);
}

void LoadRadioPair(QRadioButton *onTrue, QRadioButton *onFalse, const QStringList &lines,
    QString scratch, const QString &key, int start, int &slot, const QString &fileName)
{
    const auto token = findValueToken({ onTrue, onFalse }, lines, key, start, slot);
    if (!token)
        return;
    scratch = *token;
    const auto value = readBoolean(scratch);
    if (!value) {
        DisableControls({ onTrue, onFalse });
        return;
    }
    // Check the chosen button first: an exclusive group ignores unchecking.
    QRadioButton *chosen = *value ? onTrue : onFalse;
    QRadioButton *other = *value ? onFalse : onTrue;
    chosen->setChecked(true);
    other->setChecked(false);
    attachHelpTarget(onTrue->parentWidget(), fileName, slot);
}

void SaveRadioPair(
    QRadioButton *onTrue, QStringList &lines, QString scratch, const QString &key, int slot)
{
    if (!canSave(onTrue, lines, slot))
        return;
    scratch = booleanToken(onTrue->isChecked());
    writeToken(lines, slot, key, scratch);
}

void LoadHeaderLabel(QLabel *label, const QStringList &mainLines, const QString &mainFile,
    const QString &key, QString scratch, int start, int &slot, HelpImage *helpImage, QString &value)
{
    const auto token = findValueToken({ label }, mainLines, key, start, slot);
    if (!token)
        return;
    // A value that is not a quoted string (a number, a reference) is shown as
    // written: cutting its first and last character would show (and let the
    // header editor write back) another value.
    // A quoted value loses its quotes only: it is text, so a leading "0x" is
    // part of it, not a colour's mark.
    scratch = plainEditText(*token);
    if (!ControlProps::value(label, kTextBeforeValue).isValid())
        ControlProps::setValue(label, kTextBeforeValue, label->text());
    label->setTextFormat(Qt::PlainText); // a value holding "<" is no markup
    label->setText(scratch);
    const QString prefix = bindingServices().languageText
        ? bindingServices().languageText(QStringLiteral("info"), QStringLiteral("addres"))
        : QString();
    ControlProps::setHint(label, prefix + QLatin1String(" - ") + scratch);
    value = scratch;
    if (helpImage)
        attachHelpTarget(helpImage, mainFile, slot);
}

void clearHeaderLabel(QLabel *label)
{
    const QVariant before = ControlProps::value(label, kTextBeforeValue);
    if (before.isValid())
        label->setText(before.toString());
    ControlProps::setHint(label, QString());
}
