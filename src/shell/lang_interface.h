#pragma once

#include <QString>

#include <functional>

class BalloonHint;
class IniFile;
class QAction;
class QMenu;
class QTabWidget;
class QWidget;

// Puts the texts of the language file on the windows, builds the language
// menu and assembles the help balloon's text. Everything works on the widget
// tree by object name, because the language file finds a text by the name of
// the control and of the tab sheet that holds it; no routine knows the window
// classes, so each can be run on a small hand-built tree.
//
// A text the file lacks reads as the empty text and is applied as such: a
// page whose keys are missing shows empty captions rather than stale ones.
// Menu items are the exception: they keep their captions, so that the menu
// (and the language menu in it) stays usable with any language file.
namespace LangInterface {

enum class MessageKind { Information, Warning };

// Shows a message to the player; an empty function means a modal message box
// owned by `owner`. Tests hand in their own to see what would be shown.
using InformFunction = std::function<void(
    QWidget *owner, MessageKind kind, const QString &title, const QString &text)>;

// Tab captions of `pageControl` and the texts of everything on its pages,
// nested page controls included (each is set to its first page).
void ApplyLangToPageControl(const IniFile &lang, QTabWidget *pageControl);

// The texts of the page at `index` of `pageControl` as ApplyLangToMainForm
// gives them, for a page whose contents were built after it ran: its tab
// caption, its controls and inner pages, and the squad macros and the
// vehicle grid's header when the page holds them.
void ApplyLangToPage(const IniFile &lang, QTabWidget *pageControl, int index);

// Texts of the controls in `container`, looked up in the section named after
// `tabSheet`; group boxes and scroll areas are entered with the same section.
// A control without an object name has no text in the file and keeps its own.
void ApplyLangToControls(const IniFile &lang, QWidget *tabSheet, QWidget *container);

// Caption of a menu item ([pl_d_mainmenu] item name) and of all items below
// it; an item the file has no text for keeps the caption it has.
void ApplyLangToMenuItem(const IniFile &lang, QAction *item);

// The language whose texts the windows show: `wanted` when its language file
// "<code>.lng" is in `localeDir` (letter case aside), else Russian, else
// English, else the first language file there; empty when there is none.
QString LanguageInUse(const QString &localeDir, const QString &wanted);

// All texts of the main window, then the language menu under MenuItem4.
void ApplyLangToMainForm(QWidget *mainForm, const IniFile &lang, const QString &selfVersion,
    const QString &localeDir, IniFile &config, const InformFunction &inform = {});

// Caption and labels of the about box; `discussionUrl` is the page Label4 opens.
void ApplyLangToAbout(
    QWidget *about, const IniFile &lang, const QString &selfVersion, const QString &discussionUrl);

// Bound labels of the header editor's edits, from section [Edit].
void ApplyLangToHeaderEditorLabels(QWidget *editor, const IniFile &lang);
// Captions and hints of the header editor's BtSave and BtCancel.
void ApplyLangToHeaderEditorButtons(QWidget *editor, const IniFile &lang);

// One exclusive, checkable item per "*.lng" file of `localeDir` under
// `languageMenu`, captioned with its [Main] Name; its Hint holds [Main] Short.
// The item whose code equals [Lang] Set of `config` carries the mark (an
// empty code never does). The items keep `lang` and `config` by reference:
// both must outlive the menu.
void CreateLangMenuItems(QMenu *languageMenu, const QString &localeDir, const IniFile &lang,
    IniFile &config, QWidget *owner, const InformFunction &inform = {});

// A language item chosen: unless it is the marked one, stores its code as
// [Lang] Set, tells the player that the language changes at the next start
// and marks it. When config.ini cannot be written the player is told so
// ([Message] LangNotSaved) and the mark stays where it was.
void SelectLang(QAction *item, const IniFile &lang, IniFile &config, QWidget *owner,
    const InformFunction &inform = {});

// The help text of a help target: [Hint] base + [Hint] <name> with "#NL#",
// "#LINE#", "#FILE#" and "#CFG#" filled in, or [Hint] notfound as it stands
// when the target's key or file was not found (Tag -1 or Hint "-1"). A help
// mark (attachHelpMark()) takes <name> from there, and where its key or file
// was not found shows [Hint] <name> alone: what the key is, not where.
QString MemoHintText(const QWidget *target, const IniFile &hints, const QString &configSubDir);

// Mouse entry of a help target: its help text in the balloon below it.
void ShowMemoHint(
    QWidget *target, const IniFile &hints, const QString &configSubDir, BalloonHint &balloon);

} // namespace LangInterface
