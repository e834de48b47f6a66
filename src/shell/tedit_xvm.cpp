#include "tedit_xvm.h"

#include "dialogframe.h"
#include "lang_interface.h"

#include "config/configstate.h"
#include "config/inifile.h"
#include "sections/binding.h"
#include "sections/controlprops.h"
#include "sections/helpimage.h"
#include "sections/sectionengine.h"
#include "sections/sectionroutines.h"
#include "sections/textguard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

// Help image of each field, in the order of the header's scratch strings.
// clang-format off
static const char *const kHelpImages[] = {
    "sImage1", "sImage4", "sImage5", "sImage8", "sImage9", "sImage7", "sImage6", "sImage10", "sImage3",
};
// clang-format on

static const char kDateField[] = "sDateEdit1";

TEdit_XVM::TEdit_XVM(ConfigState &state, QWidget *mainWindow)
    : QDialog(mainWindow, DialogFrame::kFixedSize)
    , m_state(state)
{
    setObjectName(QStringLiteral("Edit_XVM"));
    setModal(true);
    createFields();
    connectSignals();
    // Built after the header was loaded, its help images learn their lines now.
    attachHeaderHelp(this, m_state);
}

void TEdit_XVM::createFields()
{
    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setColumnMinimumWidth(1, 320);
    const int count = headerFieldCount();
    for (int i = 0; i < count; ++i) {
        auto *field = new QLineEdit(this);
        field->setObjectName(QLatin1String(headerEditorField(i)));
        // A value is written between double quotes: typed or pasted, a
        // field (the date without its mask too) refuses one, and line breaks.
        TextGuard::guardPlainText(field);
        auto *label = new QLabel(this);
        label->setObjectName(field->objectName() + QLatin1String("_Label"));
        label->setBuddy(field);
        ControlProps::setBoundLabel(field, label);
        auto *help = new HelpImage(this);
        help->setObjectName(QLatin1String(kHelpImages[i]));
        grid->addWidget(label, i, 0);
        grid->addWidget(field, i, 1);
        grid->addWidget(help, i, 2);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (const char *name : { "BtSave", "BtCancel" }) {
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, count, 0, 1, 3);
}

void TEdit_XVM::connectSignals()
{
    auto *save = findChild<QPushButton *>(QStringLiteral("BtSave"));
    auto *cancel = findChild<QPushButton *>(QStringLiteral("BtCancel"));
    save->setDefault(true);
    connect(save, &QPushButton::clicked, this, &TEdit_XVM::BtSaveClick);
    connect(cancel, &QPushButton::clicked, this, &TEdit_XVM::BtCancelClick);
}

void TEdit_XVM::FormCreate(const IniFile &lang)
{
    setWindowTitle(lang.readString(QStringLiteral("Info"), QStringLiteral("Editing")));
    m_messages = SaveMessages(lang);
    LangInterface::ApplyLangToHeaderEditorLabels(this, lang);
    LangInterface::ApplyLangToHeaderEditorButtons(this, lang);
}

void TEdit_XVM::fillFromHeader()
{
    const QStringList &scratch = m_state.section(SectionId::Header).Scratch;
    for (int i = 0; i < headerFieldCount(); ++i) {
        auto *field = findChild<QLineEdit *>(QLatin1String(headerEditorField(i)));
        // A key the file lacks, or whose value a save cannot reach, is
        // greyed, shows nothing (not even the date's mask) and says why, as
        // its label on the main window does.
        const bool writable = headerFieldWritable(m_state, i);
        if (!writable) {
            field->setInputMask(QString());
            field->setText(QString());
        } else if (field->objectName() == QLatin1String(kDateField)) {
            setDateText(scratch.value(i));
        } else {
            field->setText(scratch.value(i));
        }
        field->setEnabled(writable);
        showWhyGreyed({ field }, writable ? QString() : headerFieldWhyGreyed(parentWidget(), i));
        // A long description reads from its start, not from its last word.
        field->setCursorPosition(0);
    }
}

// The date field takes two digits, a separator, two digits, the separator
// and four digits. A date written in another shape gets no mask, so that it
// is shown (and, untouched, kept) as it is.
void TEdit_XVM::setDateText(const QString &date)
{
    auto *field = findChild<QLineEdit *>(QLatin1String(kDateField));
    static const QRegularExpression shape(QStringLiteral("^\\d\\d(\\D)\\d\\d\\1\\d\\d\\d\\d$"));
    const QRegularExpressionMatch match = shape.match(date);
    QString separator = match.hasMatch() ? match.captured(1) : QString();
    if (separator.isEmpty() && date.isEmpty()) {
        const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
        const qsizetype at = format.indexOf(QRegularExpression(QStringLiteral("[^dMy]")));
        separator = at >= 0 ? format.mid(at, 1) : QStringLiteral(".");
    }
    if (separator.isEmpty()) {
        field->setInputMask(QString());
    } else {
        const QString mask = QStringLiteral("99") + QLatin1Char('\\') + separator
            + QStringLiteral("99") + QLatin1Char('\\') + separator + QStringLiteral("9999; ");
        field->setInputMask(mask);
    }
    field->setText(date);
    field->setModified(false);
}

void TEdit_XVM::BtSaveClick()
{
    QStringList failures;
    QStringList notes;
    bool wrote = false;
    {
        // Written as a page's save is, so that a message about values left
        // out can say whether the file took the other changes.
        SectionEngine::PageSave pageSave;
        QString error;
        if (SaveSectionHeader(this, m_state, &error))
            pageSave.commit(&failures, &notes, &wrote);
        else
            failures << error;
    }
    if (!failures.isEmpty()) {
        // The editor stays open with the player's changes; the file is as it was.
        QMessageBox::warning(this, windowTitle(), m_messages.failed(failures));
        return;
    }
    if (!notes.isEmpty())
        QMessageBox::warning(this, windowTitle(), m_messages.leftOut(notes, wrote));
    LoadSectionHeader(parentWidget(), m_state);
    accept();
}

void TEdit_XVM::BtCancelClick()
{
    reject();
}
