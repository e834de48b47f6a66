#include "sections/controlprops.h"
#include "sections/sectionroutines.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

// clang-format off
static const KeyRow kRows[] = {
    { 0, "squad",           From::line0(), Kind::Object,   { "GroupBox43" }, {},                       NotFound::stop() },
    { 1, "enabled",         From::row(0),  Kind::CheckBox, { "CheckBox35" } },
    { 2, "showClan",        From::row(0),  Kind::CheckBox, { "CheckBox36" } },
    { 3, "formatInfoField", From::row(0),  Kind::Edit,     { "Edit11" },     Help::itself("Image34") },
};
// clang-format on

const SectionTable kSquadTable { SectionId::Squad, "TabSheet3_3", kRows, rowCountOf(kRows), 4, 3 };

void LoadSectionSquad(QWidget *window, ConfigState &state)
{
    loadTable(kSquadTable, window, state);
}

bool SaveSectionSquad(QWidget *window, ConfigState &state, QString *error)
{
    return saveTable(kSquadTable, window, state, error);
}

// Under the info-field format: the macro list ComboBox4, whose chosen macro
// the main window appends to the format, and the image Image2 that clears
// it. Neither is bound to a key; the format edit is what a save writes.
void buildSquadMacroControls(QWidget *tabSheet)
{
    auto *edit = tabSheet ? tabSheet->findChild<QLineEdit *>(QStringLiteral("Edit11")) : nullptr;
    QWidget *group = edit ? edit->parentWidget() : nullptr;
    if (!group)
        return;
    auto *macros = new QComboBox(group);
    macros->setObjectName(QStringLiteral("ComboBox4"));
    macros->setCurrentIndex(-1);
    // Its caption comes from the language file, as a bound label's does.
    auto *caption = new QLabel(group);
    caption->setObjectName(QStringLiteral("ComboBox4_Label"));
    caption->setBuddy(macros);
    ControlProps::setBoundLabel(macros, caption);
    auto *clear = new QLabel(group);
    clear->setObjectName(QStringLiteral("Image2"));
    clear->setPixmap(group->style()->standardIcon(QStyle::SP_LineEditClearButton).pixmap(16, 16));
    clear->setCursor(Qt::PointingHandCursor);

    const QList<QGridLayout *> grids = group->findChildren<QGridLayout *>();
    for (QGridLayout *grid : grids) {
        const int index = grid->indexOf(edit);
        if (index < 0)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        grid->addWidget(caption, row + 1, column - 1);
        grid->addWidget(macros, row + 1, column, 1, columnSpan);
        grid->addWidget(clear, row + 1, column + columnSpan);
        return;
    }
}
