/*
 * Adds and drives a page's font controls: a font combo placed beside a font-name edit, check boxes
 * that preview their own bold or italic style, and a combo that follows its edit's enabled flag
 * and text. Each routine taking a root and object names looks its controls up through the engine's
 * index and passes them to the routine taking widgets, which does nothing when a control is null.
 * addFontCombo needs the edit already in a grid layout of its parent, since placeBeside rearranges
 * that grid.
 */
#include "fontcontrols.h"

#include "binding.h"
#include "controlprops.h"
#include "sectionengine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>

namespace FontControls {

// Found through the root's index of its controls rather than by a walk of
// the page: a table's hooks ask for them on every load.
template <typename W> static W *named(QWidget *root, const char *name)
{
    // A null root or name, no such control, or a control of another class gives nullptr.
    return root && name
        ? qobject_cast<W *>(SectionEngine::findControl({ root }, QLatin1String(name)))
        : nullptr;
}

QComboBox *addFontCombo(QLineEdit *nameEdit, const char *comboName)
{
    if (!nameEdit || !comboName)
        return nullptr;
    auto *combo = new QComboBox(nameEdit->parentWidget());
    combo->setObjectName(QLatin1String(comboName));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(8);
    // The combo starts with no font selected until followNameEdit picks one.
    combo->setCurrentIndex(-1);
    placeBeside(nameEdit, combo);
    return combo;
}

QComboBox *addFontCombo(QWidget *root, const char *editName, const char *comboName)
{
    return addFontCombo(named<QLineEdit>(root, editName), comboName);
}

void showStyle(QCheckBox *box, Style style)
{
    if (!box)
        return;
    QFont font = box->font();
    // The style shows only while the box is checked, so unchecking a bold box sets its font back
    // to not bold.
    font.setBold(style == Style::Bold && box->isChecked());
    font.setItalic(style == Style::Italic && box->isChecked());
    box->setFont(font);
}

void showStyle(QWidget *root, const char *boxName, Style style)
{
    showStyle(named<QCheckBox>(root, boxName), style);
}

void attachStylePreview(QCheckBox *box, Style style)
{
    if (!box)
        return;
    // markAttached is true only the first time for this box, so reloading a page never connects
    // toggled twice; the current style is still shown on every call.
    if (ControlProps::markAttached(box, "plindorStylePreview"))
        QObject::connect(box, &QCheckBox::toggled, box, [box, style] { showStyle(box, style); });
    showStyle(box, style);
}

void attachStylePreview(QWidget *root, const char *boxName, Style style)
{
    attachStylePreview(named<QCheckBox>(root, boxName), style);
}

void followNameEdit(QComboBox *combo, const QLineEdit *edit)
{
    if (!combo || !edit)
        return;
    // ownEnabled ignores disabled parents, so the combo follows the edit's own flag even when a
    // parent is greyed.
    const bool enabled = ControlProps::ownEnabled(edit);
    combo->setEnabled(enabled);
    // A greyed edit leaves the combo without a selection; MatchFixedString matches
    // case-insensitively, so an edit holding "arial" selects "Arial".
    showWhyGreyed({ combo }, whyGreyed(edit));
    // Only the player's choice copies a font into the edit (textActivated);
    // following the edit does not.
    combo->setCurrentIndex(enabled ? combo->findText(edit->text(), Qt::MatchFixedString) : -1);
}

void followNameEdit(QWidget *root, const char *comboName, const char *editName)
{
    followNameEdit(named<QComboBox>(root, comboName), named<QLineEdit>(root, editName));
}

void placeBeside(QLineEdit *edit, QComboBox *combo)
{
    if (!edit || !combo || !edit->parentWidget())
        return;
    const QList<QGridLayout *> grids = edit->parentWidget()->findChildren<QGridLayout *>();
    for (QGridLayout *grid : grids) {
        const int index = grid->indexOf(edit);
        // Only the first grid holding the edit is rearranged; an edit in no grid of its parent
        // leaves the combo where it was created.
        if (index < 0)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // The two share the edit's span alike, so that neither is squeezed.
        grid->removeWidget(edit);
        auto *pair = new QHBoxLayout;
        pair->addWidget(edit, 1);
        pair->addWidget(combo, 1);
        grid->addLayout(pair, row, column, rowSpan, columnSpan);
        return;
    }
}

QStringList plainFamilyNames(const QStringList &families)
{
    // Removes one trailing bracketed tag, so "Helvetica [Adobe]" becomes "Helvetica"; the set then
    // merges families differing only by that tag.
    static const QRegularExpression foundryTag(QStringLiteral("\\s*\\[[^\\[\\]]*\\]$"));
    QSet<QString> names;
    for (const QString &family : families) {
        const QString name = QString(family).remove(foundryTag).trimmed();
        if (!name.isEmpty())
            names.insert(name);
    }
    QStringList plain(names.begin(), names.end());
    plain.sort(Qt::CaseInsensitive);
    return plain;
}

} // namespace FontControls
