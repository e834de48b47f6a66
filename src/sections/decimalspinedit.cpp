#include "decimalspinedit.h"

#include "config/textprimitives.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <cmath>

DecimalSpinEdit::DecimalSpinEdit(QWidget *parent)
    : QAbstractSpinBox(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Only the user's own typing is read back; program sets go through setValue.
    connect(lineEdit(), &QLineEdit::textEdited, this, &DecimalSpinEdit::takeTypedText);
    updateText();
}

void DecimalSpinEdit::setValue(double value)
{
    if (!std::isfinite(value))
        return;
    storeValue(limited(value));
    updateText();
}

void DecimalSpinEdit::setDecimalPlaces(int places)
{
    m_decimals = std::max(0, places);
    updateText();
}

void DecimalSpinEdit::setMaxLength(int length)
{
    // Not the line edit's own limit: that one would also cut the text of a
    // value the program sets.
    m_maxLength = length > 0 ? length : kNoLengthLimit;
}

QString DecimalSpinEdit::formattedValue() const
{
    return formatValue(m_value, m_decimals);
}

// The decimals `value` holds, up to kMostShownPlaces (what lies beyond is
// taken for the noise of binary fractions, as in 0.1 + 0.2).
static int decimalsHeld(double value)
{
    const QString text
        = QString::number(value, 'f', DecimalSpinEdit::kMostShownPlaces);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    qsizetype last = text.size() - 1;
    while (last > point && text.at(last) == QLatin1Char('0'))
        --last;
    return int(last - point);
}

QString DecimalSpinEdit::formatValue(double value, int places)
{
    // Never fewer decimals than the value holds: a save writes the value
    // held, so a file's 15.5 or a typed 16,25 is shown as such, not rounded.
    places = std::max({ 0, places, decimalsHeld(value) });
    QString text = QString::number(value, 'f', places);
    if (text.startsWith(QLatin1Char('-')) && text.toDouble() == 0.0)
        text.remove(0, 1); // no "-0" for a tiny negative value
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

std::optional<int> DecimalSpinEdit::decimalPlacesForStep(double step)
{
    if (step >= 1)
        return 0;
    if (step == 0.1)
        return 1;
    if (step == 0.01)
        return 2;
    return std::nullopt;
}

bool DecimalSpinEdit::selectionCoversText() const
{
    const QLineEdit *edit = lineEdit();
    return edit->selectedText().size() == edit->text().size();
}

void DecimalSpinEdit::clearTextForTyping()
{
    lineEdit()->clear();
    lineEdit()->end(false);
}

void DecimalSpinEdit::stepBy(int steps)
{
    setValue(m_value + steps * m_increment);
    selectAll();
}

QSize DecimalSpinEdit::sizeHint() const
{
    ensurePolished();
    const QFontMetrics fm(fontMetrics());
    QString widest = formattedValue();
    for (const double bound : { m_min, m_max }) {
        const QString text = QString::number(bound, 'f', m_decimals);
        if (text.size() > widest.size())
            widest = text;
    }
    const int w = std::max(fm.horizontalAdvance(widest), fm.horizontalAdvance(QLatin1String("000")))
        + 2; // caret
    const int h = lineEdit()->sizeHint().height();
    QStyleOptionSpinBox opt;
    initStyleOption(&opt);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &opt, QSize(w, h), this);
}

QSize DecimalSpinEdit::minimumSizeHint() const
{
    return sizeHint();
}

QAbstractSpinBox::StepEnabled DecimalSpinEdit::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    StepEnabled enabled = StepUpEnabled | StepDownEnabled;
    if (m_min < m_max) {
        if (m_value >= m_max)
            enabled &= ~StepUpEnabled;
        if (m_value <= m_min)
            enabled &= ~StepDownEnabled;
    } else if (!m_allowNegative && m_value <= 0) {
        enabled &= ~StepDownEnabled;
    }
    return enabled;
}

// The line edit asks this for every change the user makes (typing, pasting)
// and undoes one that is refused; text the program sets is not asked about.
QValidator::State DecimalSpinEdit::validate(QString &input, int &) const
{
    return input.size() > m_maxLength ? QValidator::Invalid : QValidator::Acceptable;
}

static bool isNumberCharacter(QChar c)
{
    return c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('-');
}

void DecimalSpinEdit::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool chord = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (event->key() == Qt::Key_Backspace) {
        emit keyTyped(QLatin1Char('\b'));
    } else if (!chord && text.size() == 1 && text.at(0).isPrint()) {
        QChar c = text.at(0);
        if (c == QLatin1Char('.')) // the keypad's point types the program's separator
            c = QLatin1Char(',');
        if (!isNumberCharacter(c)) {
            event->accept();
            return;
        }
        emit keyTyped(c);
        if (c != text.at(0)) {
            QKeyEvent comma(event->type(), Qt::Key_Comma, event->modifiers(), QString(c));
            QAbstractSpinBox::keyPressEvent(&comma);
            return;
        }
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        updateText();
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void DecimalSpinEdit::focusOutEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusOutEvent(event);
    // A menu or another window taking the focus is not leaving the edit.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        updateText();
}

double DecimalSpinEdit::limited(double value) const
{
    if (!m_allowNegative && value < 0)
        value = std::max(0.0, m_min);
    if (m_min < m_max)
        value = std::clamp(value, m_min, m_max);
    return value;
}

void DecimalSpinEdit::storeValue(double value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged(m_value);
}

void DecimalSpinEdit::showText(const QString &text)
{
    lineEdit()->setText(text);
    lineEdit()->setCursorPosition(0); // a text longer than the edit shows its start
}

void DecimalSpinEdit::updateText()
{
    // The same value in the same places formats to the same text.
    if (m_formattedPlaces != m_decimals || m_formattedValue != m_value || m_formatted.isNull()) {
        m_formatted = formattedValue();
        m_formattedValue = m_value;
        m_formattedPlaces = m_decimals;
    }
    if (lineEdit()->text() != m_formatted)
        lineEdit()->setText(m_formatted);
}

void DecimalSpinEdit::takeTypedText(const QString &text)
{
    // An unfinished number ("", "-", "1,") keeps the last value until it reads.
    if (const auto number = parseScreenNumber(text))
        storeValue(limited(*number));
}
