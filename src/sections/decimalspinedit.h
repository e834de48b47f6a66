#pragma once

#include <QAbstractSpinBox>

#include <optional>

// A spin edit that holds a decimal value exactly as it was given (it does not
// round to its decimal places the way QDoubleSpinBox does, because a save
// writes the held value), shows it with DecimalPlaces decimals (more when it
// holds more) and "," as the decimal separator, and limits values the
// program sets: negative values become 0 (or MinValue when larger) unless
// AllowNegative, then, when
// MinValue < MaxValue, the value is held in range. Typed text is read as the
// user types it; the text is reformatted only when the edit is left.
class DecimalSpinEdit final : public QAbstractSpinBox
{
    Q_OBJECT

public:
    explicit DecimalSpinEdit(QWidget *parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);
    // True when the edit takes `value` as it is, its limits leaving it
    // unchanged: a value outside them would be shown, and held, as another.
    bool holds(double value) const { return limited(value) == value; }

    double minValue() const { return m_min; }
    double maxValue() const { return m_max; }
    void setMinValue(double v) { m_min = v; }
    void setMaxValue(double v) { m_max = v; }
    bool allowNegative() const { return m_allowNegative; }
    void setAllowNegative(bool allow) { m_allowNegative = allow; }
    double increment() const { return m_increment; }
    void setIncrement(double step) { m_increment = step; }
    int decimalPlaces() const { return m_decimals; }
    void setDecimalPlaces(int places);
    // Limits what the user types, never a value the program sets: a value
    // such as -10 in a two-character field is shown whole.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length);

    // The value as the edit shows it when not being typed into.
    QString formattedValue() const;
    // Shows `text` in place of the value until a value is set: what a file
    // holds in a form the edit cannot take, on a disabled edit; a text
    // longer than the edit shows its start.
    void showText(const QString &text);
    // Any value as such an edit shows it: with `places` decimals, or with
    // every decimal it holds when it holds more (up to kMostShownPlaces).
    static QString formatValue(double value, int places);
    static constexpr int kMostShownPlaces = 6;
    // The decimal places a layout's Increment gives a bound spin edit: 0 for
    // a step of 1 or more, 1 for 0.1, 2 for 0.01; none for any other step,
    // which keeps the places the edit has (kDefaultDecimalPlaces at first).
    static std::optional<int> decimalPlacesForStep(double step);
    static constexpr int kDefaultDecimalPlaces = 2;

    // Typing support for the key handlers: whether the selection covers the
    // whole text (an empty text included), and clearing the text before a
    // typed key replaces it.
    bool selectionCoversText() const;
    void clearTextForTyping();

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Every change of the value, by the user or by the program.
    void valueChanged(double value);
    // A character typed, before the edit applies it (Backspace is '\b').
    void keyTyped(QChar key);

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString &input, int &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // What the layouts' MaxLength of 0 ("no limit") stands for.
    static constexpr int kNoLengthLimit = 32767;

    double limited(double value) const;
    void storeValue(double value);
    void updateText();
    void takeTypedText(const QString &text);

    double m_value = 0;
    double m_min = 0;
    double m_max = 0;
    bool m_allowNegative = true;
    double m_increment = 1;
    int m_decimals = kDefaultDecimalPlaces;
    int m_maxLength = kNoLengthLimit;
    // The text updateText() last formatted, and from what.
    QString m_formatted;
    double m_formattedValue = 0;
    int m_formattedPlaces = -1;
};
