#pragma once

#include "sections/colorswatch.h"
#include "sections/decimalspinedit.h"
#include "sections/trackbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QWidget>

// What a control shows, in one text for every kind: "true"/"false" for a
// check box, the number of a spin edit or bar, an edit's text, a swatch's
// colour in hexadecimal, a combo box's text ("" without a selection).
inline QString shownValue(const QWidget *control)
{
    if (auto *box = qobject_cast<const QCheckBox *>(control))
        return box->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
    if (auto *spin = qobject_cast<const DecimalSpinEdit *>(control))
        return QString::number(spin->value());
    if (auto *bar = qobject_cast<const TrackBar *>(control))
        return QString::number(bar->position());
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *swatch = qobject_cast<const ColorSwatch *>(control))
        return QString::number(swatch->brushColor(), 16);
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentIndex() < 0 ? QString() : combo->currentText();
    return QStringLiteral("?");
}
