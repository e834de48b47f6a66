/*
 * Asks for the folder of the main XVM configuration and for a language. The constructor lays out
 * the controls, FormCreate fills the language list from the Locale files and selects the stored
 * language, and only then is the list's change signal connected, so filling it switches no
 * translation. showEvent applies the chosen language's toolkit texts. setFromMenu locks the
 * language and preloads the folder. On OK the caller reads folder() and the chosen code.
 */
#include "tpromtform.h"

#include "dialogframe.h"
#include "toolkittranslation.h"

#include "config/inifile.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TPromtForm::TPromtForm(const IniFile &config, const QString &programDir, QWidget *parent)
    : QDialog(parent, DialogFrame::kFixedSize)
{
    auto *label1
        = new QLabel(QStringLiteral("Выберите главный конфигурационный файл xvm.xc: "), this);
    label1->setObjectName(QStringLiteral("Label1"));
    auto *label2 = new QLabel(QStringLiteral("Select the main configuration file xvm.xc:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    m_edit1 = new QLineEdit(this);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit1->setReadOnly(true);
    m_edit1->setMinimumWidth(360);
    auto *button1 = new QPushButton(QStringLiteral("..."), this);
    button1->setObjectName(QStringLiteral("Button1"));
    button1->setAutoDefault(false);
    // The width fits the "..." text plus 24 pixels of padding, so the layout does not stretch the
    // button.
    button1->setFixedWidth(button1->fontMetrics().horizontalAdvance(button1->text()) + 24);
    auto *label3 = new QLabel(QStringLiteral("Выберите язык / Select Language: "), this);
    label3->setObjectName(QStringLiteral("Label3"));
    m_sComboBox1 = new QComboBox(this);
    m_sComboBox1->setObjectName(QStringLiteral("sComboBox1"));
    // Standard buttons: their texts follow the language chosen below.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *btOk = buttons->button(QDialogButtonBox::Ok);
    btOk->setObjectName(QStringLiteral("BtOk"));
    btOk->setDefault(true);
    QPushButton *btCancel = buttons->button(QDialogButtonBox::Cancel);
    btCancel->setObjectName(QStringLiteral("BtCancel"));

    connect(button1, &QPushButton::clicked, this, &TPromtForm::Button1Click);
    connect(btOk, &QPushButton::clicked, this, &TPromtForm::BtOkClick);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_edit1, 1);
    folderRow->addWidget(button1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(label2);
    layout->addLayout(folderRow);
    layout->addSpacing(8);
    layout->addWidget(label3);
    layout->addWidget(m_sComboBox1);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // With a fixed size constraint the dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setWindowTitle(QStringLiteral("Plindor"));
    m_programDir = programDir;
    FormCreate(config, programDir);
    // Filled: from now on a choice is the player's.
    connect(m_sComboBox1, &QComboBox::currentIndexChanged, this, &TPromtForm::speakChosenLanguage);
    centreOnScreen();
}

// At first start the window that owns the prompt is not shown yet; centring
// over it would put the prompt wherever that hidden window happens to be.
void TPromtForm::centreOnScreen()
{
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TPromtForm::FormCreate(const IniFile &config, const QString &programDir)
{
    // The stored code is read from key Set of section Lang and is matched against each language
    // file's Main/Short value.
    const QString wanted = config.readString(QStringLiteral("Lang"), QStringLiteral("Set"));
    const QDir locale(programDir + QStringLiteral("/Locale"));
    const QStringList files
        = locale.entryList({ QStringLiteral("*.lng") }, QDir::Files, QDir::Name);
    int selected = -1;
    // Files come sorted by name, and each adds one combo item and one code, so a combo index is
    // also an index into m_codes. If two files share the wanted code, the later one is selected.
    for (const QString &file : files) {
        const IniFile language(locale.filePath(file));
        const QString code = language.readString(QStringLiteral("Main"), QStringLiteral("Short"));
        m_sComboBox1->addItem(language.readString(QStringLiteral("Main"), QStringLiteral("Name")));
        m_codes.append(code);
        if (code == wanted)
            selected = m_sComboBox1->count() - 1;
    }
    // When no file's code matches, the fallback is the item with that exact name; if there is none
    // either, index -1 leaves the list with no selection.
    if (selected < 0)
        selected = m_sComboBox1->findText(QStringLiteral("Русский"), Qt::MatchExactly);
    m_sComboBox1->setCurrentIndex(selected);
}

void TPromtForm::showEvent(QShowEvent *event)
{
    speakChosenLanguage();
    QDialog::showEvent(event);
}

// While the language can be chosen here, the toolkit's texts (the buttons
// below, the file chooser) follow the choice; from the menu they stay in the
// language of the window that opened the prompt.
void TPromtForm::speakChosenLanguage()
{
    if (!m_sComboBox1->isEnabled())
        return;
    // QStringList::value returns an empty string for index -1, so with no selection no translation
    // is loaded.
    const QString code = m_codes.value(m_sComboBox1->currentIndex());
    if (!code.isEmpty())
        ToolkitTranslation::use(code, m_programDir, this);
}

void TPromtForm::setFromMenu(const QString &currentFolder)
{
    // A disabled list also makes speakChosenLanguage return at once, so the toolkit keeps the
    // opening window's language.
    m_sComboBox1->setEnabled(false);
    m_edit1->setText(currentFolder);
}

QString TPromtForm::folder() const
{
    return m_edit1->text();
}

QString TPromtForm::folderOfFile(const QString &filePath)
{
    // Both separators count, so a mixed path still splits at its last folder; "C:\Games\xvm.xc"
    // gives "C:\Games\", keeping the trailing separator, and a path with no separator gives an
    // empty string.
    const int separator
        = qMax(filePath.lastIndexOf(QLatin1Char('/')), filePath.lastIndexOf(QLatin1Char('\\')));
    return separator < 0 ? QString() : filePath.left(separator + 1);
}

void TPromtForm::chooseFile(const QString &filePath)
{
    // Converting to native separators first means the stored folder uses the platform's separator
    // whatever the file dialog returned.
    m_edit1->setText(folderOfFile(QDir::toNativeSeparators(filePath)));
}

void TPromtForm::Button1Click()
{
    // Only the "Ru" code gets the Russian filter text; every other code, or no selection, gets the
    // English one.
    const bool russian = m_codes.value(m_sComboBox1->currentIndex()) == QLatin1String("Ru");
    const QString filter = russian
        ? QStringLiteral("Загрузочный и главный файлы конфигурации XVM (xvm.xc)")
        : QStringLiteral("XVM boot and main configs files (xvm.xc)");
    const QString file
        = QFileDialog::getOpenFileName(this, QStringLiteral("xvm.xc"), QString(), filter);
    if (!file.isEmpty())
        chooseFile(file);
}

void TPromtForm::BtOkClick()
{
    const int chosen = m_sComboBox1->currentIndex();
    // Without any language file the code stays "Ru", the default used elsewhere.
    if (chosen >= 0 && chosen < m_codes.size())
        m_langCode = m_codes.at(chosen);
    // An empty folder rejects even on OK, so the caller sees the same result as Cancel, although
    // m_langCode may already have changed.
    if (m_edit1->text().isEmpty())
        reject();
    else
        accept();
}
