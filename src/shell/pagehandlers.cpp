/*
 * Handlers for page controls that keep no state; each acts only on the widgets and callback passed
 * in.
 */
#include "pagehandlers.h"

#include "config/textprimitives.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>

namespace PageHandlers {

void scrollByWheel(QScrollArea *scrollBox, int delta)
{
    if (!scrollBox || delta == 0)
        return;
    QScrollBar *bar = scrollBox->verticalScrollBar();
    // Only the sign of delta counts, so one event moves 25 units; the scroll bar clamps the value
    // to its range.
    bar->setValue(bar->value() + (delta > 0 ? -kWheelStep : kWheelStep));
}

void appendSquadMacro(QComboBox *macros, QLineEdit *text)
{
    // Index -1 means nothing is chosen, as after the clearing at the end.
    if (!macros || !text || macros->currentIndex() < 0)
        return;
    const QString macro = GetWord(macros->currentText(), QLatin1Char(' '), 1);
    text->setText(text->text() + macro);
    text->setFocus();
    text->setCursorPosition(text->text().size());
    macros->setCurrentIndex(-1);
}

void nullSwitchChanged(
    QCheckBox *nullBox, QLineEdit *edit, ColorSwatch *swatch, const ColorPicker &pick)
{
    static const QString null = QStringLiteral("null");
    if (nullBox->isChecked()) {
        edit->setText(null);
        return;
    }
    // The switch stays off when the text is not "null", when there is no picker, or when the
    // picker returns true.
    if (edit->text() != null || !pick || pick(edit, swatch))
        return;
    // Re-checking runs this handler again, which puts "null" back.
    nullBox->setChecked(true);
    edit->setText(null);
}

bool isWebAddress(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A non-empty host rules out forms such as "http:path"; the scheme test ignores letter case.
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace PageHandlers
