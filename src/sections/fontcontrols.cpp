#include "fontcontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

namespace FontControls {

void selectFontNamed(QComboBox *combo, const QString &name)
{
    if (combo)
        combo->setCurrentIndex(combo->findText(name, Qt::MatchFixedString));
}

void showStyle(QCheckBox *box, Style style)
{
    if (!box)
        return;
    QFont font = box->font();
    font.setBold(style == Style::Bold && box->isChecked());
    font.setItalic(style == Style::Italic && box->isChecked());
    box->setFont(font);
}

void placeBeside(QLineEdit *edit, QComboBox *combo)
{
    if (!edit || !combo || !edit->parentWidget())
        return;
    const QList<QGridLayout *> grids = edit->parentWidget()->findChildren<QGridLayout *>();
    for (QGridLayout *grid : grids) {
        const int index = grid->indexOf(edit);
        if (index < 0)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        grid->removeWidget(edit);
        grid->addWidget(edit, row, column);
        grid->addWidget(combo, row, column + 1);
        return;
    }
}

} // namespace FontControls
