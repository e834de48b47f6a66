#include "sections/sectionroutines.h"

#include "sections/binding.h"
#include "sections/controlprops.h"
#include "sections/helpimage.h"
#include "sections/sectionengine.h"

#include "config/configstate.h"
#include "config/configsyntax.h"
#include "config/textprimitives.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <iterator>

// Of the value labels only the url shows its hint ("address - url") as a
// tooltip, unless it is greyed and says why; clicking it opens the page.
static void showUrlHint(QWidget *root)
{
    auto *url = root ? root->findChild<QLabel *>(QStringLiteral("sLabel20")) : nullptr;
    if (url && whyGreyed(url).isEmpty())
        url->setToolTip(ControlProps::hint(url));
}

// The header of the main file: three keys at the top, six inside
// "definition". Each value label comes with its caption label; the help
// images are the header editor's.
// clang-format off
static const KeyRow kRows[] = {
    { 0, "configVersion", From::line0(), Kind::HeaderLabel, { "sLabel11", "Label1" },  Help::image("sImage1") },
    { 1, "language",      From::line0(), Kind::HeaderLabel, { "sLabel14", "Label4" },  Help::image("sImage4") },
    { 2, "region",        From::line0(), Kind::HeaderLabel, { "sLabel15", "Label5" },  Help::image("sImage5") },
    { 3, "definition",    From::line0(), Kind::Object,      { "GroupBox1" },           {},                       NotFound::stop() },
    { 4, "author",        From::row(3),  Kind::HeaderLabel, { "sLabel18", "Label8" },  Help::image("sImage8") },
    { 5, "description",   From::row(3),  Kind::HeaderLabel, { "sLabel19", "Label9" },  Help::image("sImage9") },
    { 6, "date",          From::row(3),  Kind::HeaderLabel, { "sLabel17", "Label7" },  Help::image("sImage7") },
    { 7, "gameVersion",   From::row(3),  Kind::HeaderLabel, { "sLabel16", "Label6" },  Help::image("sImage6") },
    { 8, "url",           From::row(3),  Kind::HeaderLabel, { "sLabel20", "Label10" }, Help::image("sImage10"), {}, {}, {}, 0, showUrlHint },
    { 9, "modMinVersion", From::row(3),  Kind::HeaderLabel, { "sLabel13", "Label3" },  Help::image("sImage3") },
};

// The header editor's field for each scratch string (one per key row, in order).
static const char *const kEditorFields[] = {
    "Edit1", "Edit4", "Edit5", "Edit7", "Edit8", "sDateEdit1", "Edit6", "Edit9", "Edit3",
};
// clang-format on

static_assert(std::size(kEditorFields) == 9, "one field per header key");

const SectionTable kHeaderTable { SectionId::Header, "TabSheet1", kRows, rowCountOf(kRows), 10, 9 };

int headerFieldCount()
{
    return int(std::size(kEditorFields));
}

const char *headerEditorField(int scratchIndex)
{
    return scratchIndex >= 0 && scratchIndex < headerFieldCount() ? kEditorFields[scratchIndex]
                                                                  : nullptr;
}

// True when the key's line holds no value after it that a save can write
// over (none, a comment, an object): a save's edit of the line could not
// reach the value.
static bool valueOffItsLine(const QString &key, const QString &line)
{
    return !isPlainValue(new_change_str(key, line));
}

// The key row whose value the field of that scratch string edits.
static const KeyRow *headerFieldRow(int scratchIndex)
{
    for (const KeyRow &row : kHeaderTable) {
        if (row.kind != Kind::Object
            && SectionEngine::scratchIndex(kHeaderTable, row) == scratchIndex)
            return &row;
    }
    return nullptr;
}

// A key the file lacks is never added: its field has nothing to write over.
bool headerFieldWritable(const ConfigState &state, int scratchIndex)
{
    const KeyRow *row = headerFieldRow(scratchIndex);
    if (!row)
        return true;
    const ConfigSection &header = state.section(SectionId::Header);
    const int slot = header.KeyLines.value(row->slot, -1);
    return slot >= 0 && slot < header.Lines.size()
        && !valueOffItsLine(SectionEngine::keyText(row->key), header.Lines.at(slot));
}

QString headerFieldWhyGreyed(const QWidget *window, int scratchIndex)
{
    const KeyRow *row = headerFieldRow(scratchIndex);
    const QLabel *label
        = row && window ? window->findChild<QLabel *>(controlName(row->controls.first)) : nullptr;
    return label ? whyGreyed(label) : QString();
}

// The page's built-in captions, in the language of the built-in menus; the
// language file replaces them. Without one the page still says what it shows.
// clang-format off
static const char *const kBuiltInCaptions[][2] = {
    { "GroupBox1", "Конфигурация" },
    { "Label1",    "Версия конфигурации:" },
    { "Label3",    "Минимальная версия XVM:" },
    { "Label4",    "Язык:" },
    { "Label5",    "Регион:" },
    { "Label6",    "Версия игры:" },
    { "Label7",    "Дата:" },
    { "Label8",    "Автор:" },
    { "Label9",    "Описание:" },
    { "Label10",   "Веб-страница:" },
    { "sLabel11",  "—" }, { "sLabel13", "—" }, { "sLabel14", "—" }, { "sLabel15", "—" },
    { "sLabel16",  "—" }, { "sLabel17", "—" }, { "sLabel18", "—" }, { "sLabel19", "—" },
    { "sLabel20",  "—" },
    { "Image1",    "Изменить…" },
};
// clang-format on

static void showBuiltInCaptions(QWidget *tabSheet)
{
    for (const auto &caption : kBuiltInCaptions) {
        const QString text = QString::fromUtf8(caption[1]);
        QWidget *control = tabSheet->findChild<QWidget *>(QLatin1String(caption[0]));
        if (auto *group = qobject_cast<QGroupBox *>(control))
            group->setTitle(text);
        else if (auto *label = qobject_cast<QLabel *>(control))
            label->setText(text);
        else if (auto *button = qobject_cast<QPushButton *>(control))
            button->setText(text);
    }
}

void buildHeaderExtras(QWidget *tabSheet)
{
    auto *group = tabSheet->findChild<QGroupBox *>(QStringLiteral("GroupBox1"));
    if (!group)
        return;
    auto *button = new QPushButton(group);
    button->setObjectName(QStringLiteral("Image1"));
    auto *row = new QHBoxLayout;
    row->addWidget(button);
    row->addStretch(1);
    if (auto *box = qobject_cast<QVBoxLayout *>(group->layout()))
        box->addLayout(row);
    if (auto *url = group->findChild<QLabel *>(QStringLiteral("sLabel20"))) {
        url->setCursor(Qt::PointingHandCursor);
        url->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    showBuiltInCaptions(tabSheet);
}

static QList<QWidget *> headerRoots(QWidget *window)
{
    QList<QWidget *> roots = sectionRoots(kHeaderTable, window);
    if (window)
        roots << window->findChild<QWidget *>(QStringLiteral("Edit_XVM"));
    return roots;
}

void LoadSectionHeader(QWidget *window, ConfigState &state)
{
    state.section(SectionId::Header).FileName = state.MainConfigFile;
    SectionEngine::load(kHeaderTable, headerRoots(window), state);
}

void attachHeaderHelp(QWidget *editor, const ConfigState &state)
{
    if (!editor)
        return;
    const ConfigSection &header = state.section(SectionId::Header);
    for (const KeyRow &row : kHeaderTable) {
        auto *image
            = row.help.name ? editor->findChild<HelpImage *>(controlName(row.help.name)) : nullptr;
        if (!image || row.kind == Kind::Object)
            continue;
        // As the load's: on the key's line where it found the key there.
        attachHelpMark(
            image, image->objectName(), header.FileName, header.KeyLines.value(row.slot, -1));
    }
}

bool SaveSectionHeader(QWidget *editor, ConfigState &state, QString *error)
{
    ConfigSection &header = state.section(SectionId::Header);
    header.FileName = state.MainConfigFile;
    const QStringList scratch = header.Scratch;
    // The key lines the editor started from: a key the file did not hold
    // then was never the file's to write.
    const QVector<int> loadedLines = header.KeyLines;
    const auto patch
        = [editor, scratch, loadedLines](const QStringList &read, RefusedValues *refused) {
              QStringList lines = read;
              const QVector<int> keyLines = SectionEngine::findSlots(kHeaderTable, lines);
              for (const KeyRow &row : kHeaderTable) {
                  if (row.kind == Kind::Object)
                      continue;
                  const int index = SectionEngine::scratchIndex(kHeaderTable, row);
                  auto *field = editor
                      ? editor->findChild<QLineEdit *>(controlName(headerEditorField(index)))
                      : nullptr;
                  // A field the player left (or put back) as it was filled writes
                  // nothing, whatever form its value has in the file.
                  if (!field || !field->isModified() || field->text() == scratch.value(index))
                      continue;
                  const int slot = keyLines.value(row.slot, -1);
                  const QString key = SectionEngine::keyText(row.key);
                  const auto missing = loadedLines.value(row.slot, -1) < 0
                      ? RefusedValue::Reason::NotInFile
                      : RefusedValue::Reason::KeyGone;
                  const auto why = slot < 0 ? std::optional(missing)
                                            : whyNotWritable(new_change_str(key, lines.at(slot)));
                  if (why) {
                      refused->append({ QString::fromLatin1(row.key), *why, {} });
                      continue;
                  }
                  // Text: "null" and a whole reference stay bare, anything else is
                  // a quoted string (a leading "#" is kept as typed, no colour here).
                  lines[slot] = Smart_Replacing(key, lines.at(slot), textToken(field->text()));
              }
              return lines;
          };
    return SectionEngine::saveLines(header, state.ConfigDir, patch, error);
}
