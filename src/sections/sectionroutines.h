#pragma once

#include "sectiontable.h"

#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;
struct ConfigState;

// The key tables of the sections this program edits through bound controls,
// and their load and save routines. Each routine finds its page below
// `window` (the main window, or any widget holding the page's controls) and
// runs its table through the section engine. A save returns false with a
// message naming the file when the file could not be read or written.

extern const SectionTable kHeaderTable;
extern const SectionTable kBattleTable;
extern const SectionTable kFragCorrelationTable;
extern const SectionTable kExpertPanelTable;
extern const SectionTable kLoginTable;
extern const SectionTable kMinimapTable;
extern const SectionTable kMinimapAltTable;
extern const SectionTable kCirclesTable;
extern const SectionTable kIconsetTable;
extern const SectionTable kHotkeysTable;
extern const SectionTable kTextsTable;
extern const SectionTable kHangarTable;
extern const SectionTable kCarouselTable;
extern const SectionTable kUserInfoTable;
extern const SectionTable kSquadTable;
extern const SectionTable kBattleResultsTable;
extern const SectionTable kPlayersPanelTable;
extern const SectionTable kBattleLoadingTable;
extern const SectionTable kStatisticFormTable;

extern const SectionTable kHitLogTable;
extern const SectionTable kCaptureBarTable;

// The widgets whose subtrees hold a table's controls: its page below `window`
// (or `window` itself when it holds no such page).
QList<QWidget *> sectionRoots(const SectionTable &table, QWidget *window);

// The load and save routine of a section that is its table alone.
void loadTable(const SectionTable &table, QWidget *window, ConfigState &state);
bool saveTable(const SectionTable &table, QWidget *window, ConfigState &state, QString *error);

// The header of the main file, shown on the first page; its help images live
// in the header editor (object name "Edit_XVM", a child of the main window).
void LoadSectionHeader(QWidget *window, ConfigState &state);
// Writes the header editor's fields into the main file: a field the player
// changed is written in its file form; an untouched one leaves its line as it
// is, and a save that changes no line leaves the file alone. True with
// `error` naming the file and the keys when changed keys were not found.
bool SaveSectionHeader(QWidget *editor, ConfigState &state, QString *error = nullptr);
// The header editor's help images show the help of their keys (on their
// lines where the last header load found them there): for an editor built
// after that load (a load points the images of an editor that is there
// already).
void attachHeaderHelp(QWidget *editor, const ConfigState &state);
// The first page's button "Image1" that opens the header editor, under the
// header labels; the url label sLabel20 looks clickable.
void buildHeaderExtras(QWidget *tabSheet);
// The header editor's field for each of the header's scratch strings.
int headerFieldCount();
const char *headerEditorField(int scratchIndex);
// False when the main file as last loaded lacks the key of that field, or
// holds it with no value on its line (a value on the next line): the field
// cannot be written, and the editor shows it disabled.
bool headerFieldWritable(const ConfigState &state, int scratchIndex);
// Why that field is greyed, as the header label of its key on the main
// window `window` says it (empty while the label shows its value).
QString headerFieldWhyGreyed(const QWidget *window, int scratchIndex);

void LoadSectionBattle(QWidget *window, ConfigState &state);
bool SaveSectionBattle(QWidget *window, ConfigState &state, QString *error = nullptr);

// These two do nothing while the main file holds no reference to them.
void LoadSectionFragCorrelation(QWidget *window, ConfigState &state);
bool SaveSectionFragCorrelation(QWidget *window, ConfigState &state, QString *error = nullptr);
void LoadSectionExpertPanel(QWidget *window, ConfigState &state);
bool SaveSectionExpertPanel(QWidget *window, ConfigState &state, QString *error = nullptr);

void LoadSectionLogin(QWidget *window, ConfigState &state);
bool SaveSectionLogin(QWidget *window, ConfigState &state, QString *error = nullptr);

// The login page's font controls: the font combo sComboBox4 beside the font
// name, and the style previews of the bold and italic boxes.
void buildLoginFontControls(QWidget *tabSheet);
void sCheckBox23Click(QWidget *root);
void sCheckBox24Click(QWidget *root);

void LoadSectionIconset(QWidget *window, ConfigState &state);
bool SaveSectionIconset(QWidget *window, ConfigState &state, QString *error = nullptr);

// The hotkeys page is the section's control. Each hotkey's keys are searched
// between its own braces only. Its save writes nothing, not even the file,
// when the last load did not find "minimapZoom".
void LoadSectionHotkeys(QWidget *window, ConfigState &state);
bool SaveSectionHotkeys(QWidget *window, ConfigState &state, QString *error = nullptr);
// The key-code combo boxes of the hotkeys: a code shows the first item whose
// code equals it, or no selection for a code that no item has (or a value
// that is not a number); a code on the next line, or behind a comment after
// the colon, disables the combo box. A save writes the picked item's code
// bare, and nothing while the selection is the one the load made, or there
// is none.
void LoadKeyCode(QComboBox *combo, const QStringList &lines, QString scratch, const QString &key,
    int start, int &slot, QWidget *helpControl, const QString &fileName);
void SaveKeyCode(
    QComboBox *combo, QStringList &lines, QString scratch, const QString &key, int slot);
// Puts each hotkey's "onHold" pair beside its check box and key.
void buildHotkeyGroups(QWidget *tabSheet);

void LoadSectionTexts(QWidget *window, ConfigState &state);
bool SaveSectionTexts(QWidget *window, ConfigState &state, QString *error = nullptr);

void LoadSectionHangar(QWidget *window, ConfigState &state);
bool SaveSectionHangar(QWidget *window, ConfigState &state, QString *error = nullptr);

// The hangar page's font controls: the font list ComboBox1 beside the font
// name Edit4, and the style previews of the bold and italic boxes.
void buildHangarFontControls(QWidget *tabSheet);
void CheckBox1Click(QWidget *root);
void CheckBox2Click(QWidget *root);

// These two do nothing while the hangar file holds no carousel reference.
void LoadSectionCarousel(QWidget *window, ConfigState &state);
bool SaveSectionCarousel(QWidget *window, ConfigState &state, QString *error = nullptr);
// The carousel page's card fields span the width of its group.
void buildCarouselFields(QWidget *tabSheet);

void LoadSectionUserInfo(QWidget *window, ConfigState &state);
bool SaveSectionUserInfo(QWidget *window, ConfigState &state, QString *error = nullptr);

void LoadSectionSquad(QWidget *window, ConfigState &state);
bool SaveSectionSquad(QWidget *window, ConfigState &state, QString *error = nullptr);

// The squad page's macro list ComboBox4 and the image Image2 that clears the
// info-field format.
void buildSquadMacroControls(QWidget *tabSheet);
void LoadSectionBattleResults(QWidget *window, ConfigState &state);
bool SaveSectionBattleResults(QWidget *window, ConfigState &state, QString *error = nullptr);
void LoadSectionPlayersPanel(QWidget *window, ConfigState &state);
bool SaveSectionPlayersPanel(QWidget *window, ConfigState &state, QString *error = nullptr);
void LoadSectionBattleLoading(QWidget *window, ConfigState &state);
bool SaveSectionBattleLoading(QWidget *window, ConfigState &state, QString *error = nullptr);
void LoadSectionStatisticForm(QWidget *window, ConfigState &state);
bool SaveSectionStatisticForm(QWidget *window, ConfigState &state, QString *error = nullptr);

void LoadSectionHitLog(QWidget *window, ConfigState &state);
bool SaveSectionHitLog(QWidget *window, ConfigState &state, QString *error = nullptr);

// The capture bar's colours keep their "null" switches CheckBox7 and
// CheckBox8 in step after every load (see buildCaptureBarSwitches); a switch
// is disabled with its colour edit.
void LoadSectionCaptureBar(QWidget *window, ConfigState &state);
bool SaveSectionCaptureBar(QWidget *window, ConfigState &state, QString *error = nullptr);
// Puts the two bar colours and their "null" switches into the group
// GroupBox107 and gives their edits the key filters that clear the switches.
void buildCaptureBarSwitches(QWidget *tabSheet);

// Guard of the sections that share another section's page and hide nothing
// when their reference is missing.
bool hasReference(const ConfigSection &section);

void LoadSectionMinimap(QWidget *window, ConfigState &state);
bool SaveSectionMinimap(QWidget *window, ConfigState &state, QString *error = nullptr);
// These two do nothing while the main file holds no reference to the
// alternative minimap; its file keeps its values under "minimap".
void LoadSectionMinimapAlt(QWidget *window, ConfigState &state);
bool SaveSectionMinimapAlt(QWidget *window, ConfigState &state, QString *error = nullptr);
// The circles section with its list of circles (the list editor installed
// for SectionId::Circles, see listeditorhooks.h), which is saved only when
// the last load found "circles".
void LoadSectionCircles(QWidget *window, ConfigState &state);
bool SaveSectionCircles(QWidget *window, ConfigState &state, QString *error = nullptr);
