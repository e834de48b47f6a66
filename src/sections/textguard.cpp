#include "textguard.h"

#include "config/configsyntax.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QValidator>

#include <algorithm>

namespace {

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

qsizetype controlCharacters(const QString &text)
{
    return std::count_if(text.cbegin(), text.cend(), isControlCharacter);
}

// The guard of one edit, which knows the edit's text as it stood before the
// edit being checked.
class GuardValidator : public QValidator
{
public:
    explicit GuardValidator(QLineEdit *edit)
        : QValidator(edit)
        , m_shown(edit->text())
    {
        connect(
            edit, &QLineEdit::textChanged, this, [this](const QString &text) { m_shown = text; });
    }

protected:
    // True when the edit gives the text a control character (a tab, U+0001)
    // it did not hold: a string may not hold one raw. Those of a value read
    // from the file are kept, so that its other characters can be edited.
    bool addsControlCharacter(const QString &input) const
    {
        return controlCharacters(input) > controlCharacters(m_shown);
    }

private:
    QString m_shown;
};

bool hasBareQuote(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('"'))
            continue;
        qsizetype backslashes = 0;
        while (i - backslashes > 0 && text.at(i - backslashes - 1) == QLatin1Char('\\'))
            ++backslashes;
        if (backslashes % 2 == 0)
            return true;
    }
    return false;
}

// A reference ("${...}") is shown and edited as the file holds it, its
// quotes bare: a save writes it bare while it is one whole reference, and as
// a quoted string with its quotes escaped once it is not.
bool isReferenceText(const QString &text)
{
    return text.startsWith(QLatin1String("${"));
}

class PlainTextValidator final : public GuardValidator
{
public:
    using GuardValidator::GuardValidator;

    State validate(QString &input, int &) const override
    {
        if (hasLineBreak(input) || addsControlCharacter(input) || !hasOnlyValidEscapes(input))
            return Invalid;
        return hasBareQuote(input) && !isReferenceText(input) ? Invalid : Acceptable;
    }
};

class ColorTextValidator final : public GuardValidator
{
public:
    using GuardValidator::GuardValidator;

    State validate(QString &input, int &pos) const override
    {
        if (hasLineBreak(input) || addsControlCharacter(input))
            return Invalid;
        // A reference is shown (and edited) as the file holds it.
        if (input.startsWith(QLatin1Char('$')))
            return hasOnlyValidEscapes(input) ? Acceptable : Invalid;
        static const QRegularExpression hexDigits(QStringLiteral("^#?[0-9A-Fa-f]*$"));
        static const QRegularExpression fileForm(
            QStringLiteral("^#?0[xX]([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
        static const QRegularExpression name(QStringLiteral("^#?[A-Za-z0-9_]*\\.[A-Za-z0-9_.]*$"));
        if (input == QLatin1String("null") || hexDigits.match(input).hasMatch()
            || name.match(input).hasMatch())
            return Acceptable;
        if (const QRegularExpressionMatch match = fileForm.match(input); match.hasMatch()) {
            input = QLatin1Char('#') + match.captured(1).toUpper();
            pos = int(input.size());
            return Acceptable;
        }
        return Invalid;
    }
};

} // namespace

namespace TextGuard {

void guardPlainText(QLineEdit *edit)
{
    edit->setValidator(new PlainTextValidator(edit));
}

void guardColorText(QLineEdit *edit)
{
    edit->setValidator(new ColorTextValidator(edit));
}

} // namespace TextGuard
