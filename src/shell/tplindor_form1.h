#pragma once

#include "sectionactions.h"
#include "shellprompts.h"

#include "config/configstate.h"
#include "config/inifile.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTabWidget>
#include <QUrl>

#include <memory>

class BalloonHint;
class LocationObserver;
class QAction;
class QMenu;
class QPushButton;
class TAbout;
class TEdit_XVM;
class TPreLoadForm;
class TUpdateForm;

// What the main window is started with: the program's folder (config.ini,
// Locale/, Updates/, ChangeLog.txt), who answers its questions and who loads
// and saves the sections. The program passes the real ones; tests pass a
// scratch folder, scripted answers and a recorder.
struct ShellSetup
{
    QString programDir;
    std::unique_ptr<ShellPrompts> prompts;
    std::unique_ptr<SectionActions> sections;
    QUrl updateServer; // empty: no update check
    QUrl discussionPage; // empty: the about box shows no link

    // The executable's folder, the real dialogs and the section catalog.
    static ShellSetup forProgram();
};

// The main window: every page of the configuration on a tree of tabbed
// pages, the refresh and save buttons of each page, the main menu, and the
// life of the program around it (config.ini, the first-start prompt, the load
// sequence behind the splash, the question about a downloaded installer when
// it closes). It owns the configuration state and the three INI sources for
// the whole run.
class TPlindor_Form1 final : public QMainWindow
{
    Q_OBJECT

public:
    explicit TPlindor_Form1(ShellSetup setup, QWidget *parent = nullptr);
    ~TPlindor_Form1() override;

    static QString GetSelfVersion();

    // The load sequence: runs when the window is first shown and after the
    // XVM folder was changed from the menu.
    void PreShowForm();

    // The page buttons BtRefreshN and BtSaveN.
    void BtRefreshClick(int page);
    void BtSaveClick(int page);
    void BtExitClick();

    void MenuItem3Click();
    void MenuItem5Click();
    void MenuItem6Click();
    void MenuItem7Click();
    void MenuItem9Click();

    void HideBaloonHint();
    void Image1Click();
    void Image2Click();
    void sLabel20Click();

    // Hides a section's page (its tab goes from its page control) or shows
    // it again: each load sequence shows the pages whose files it finds and
    // hides the others. A page whose main page is not built yet takes the
    // state when it is built.
    void setTabSheetShown(const QString &tabSheetName, bool shown);

    // A main page's contents are built when the player first opens it; its
    // sections are then loaded from their files. This builds (and loads)
    // every main page not built yet at once.
    void buildAllPages();

    int StartAborted() const { return m_startAborted; }
    bool UpdateFlag() const { return m_updateFlag; }
    bool ReloadFlag() const { return m_reloadFlag; }
    // The program is to end: the start-up was aborted or a load sequence
    // stopped on a missing configuration.
    bool endRequested() const { return m_endRequested; }
    bool isLoading() const { return m_loading; }
    QString LangCode() const { return m_langCode; }
    quint16 LangFlag() const { return m_langFlag; }
    QString SelfVersion() const { return m_selfVersion; }

    ConfigState &state() { return m_state; }
    IniFile &CfgIni() { return m_cfgIni; }
    const IniFile &LangIni() const { return m_langIni; }
    const IniFile &HintIni() const { return m_hintIni; }
    BalloonHint *sAlphaHints1() const;
    TUpdateForm *updateForm() const;
    // Steps of the splash of the last load sequence, and its maximum.
    int lastSplashPosition() const { return m_lastSplashPosition; }
    int lastSplashMaximum() const { return m_lastSplashMaximum; }

    // Folder texts name one folder when they differ only in the trailing
    // separator or in "/" against "\".
    static bool sameFolder(const QString &a, const QString &b);
    static QString withTrailingSeparator(const QString &folder);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class LoadObserver;

    void FormCreate();
    void FormShow();
    void FormClose();
    void FormDestroy();
    void applyLanguage();

    void createMenu();
    void createPanel();
    void createDialogs();
    TAbout *aboutBox();
    TEdit_XVM *headerEditor();
    void connectSignals();
    void openPage(int index);
    // Hides or shows a tab sheet's tab in its page control.
    void showTabSheet(QWidget *sheet, bool shown);
    void buildPage(QWidget *page);
    void connectPageControls(QWidget *page);
    void connectPageButtons(QWidget *page);
    void connectPageHandlers(QWidget *page);
    void connectColorButtons(QWidget *page);
    void connectScrollBoxes(QWidget *page);
    void connectClick(QWidget *page, const char *name, void (TPlindor_Form1::*handler)());
    void wireBindingServices();

    void FormResize();
    void PageControl0PageChanging(int index);
    void ScrollBoxClick(QWidget *scrollBox);
    bool ScrollBoxMouseWheel(QWidget *scrollBox, int delta);
    void applyHints(bool active);
    void fillFontLists(QWidget *root);
    // True when the load sequence loads `id` now; false when its main page
    // is not built yet (it loads when built).
    bool pageOfSectionBuilt(SectionId id) const;
    // Finds the active configuration, asking for another folder after each
    // warning; false when the player gave up.
    bool locateConfiguration(LocationObserver &observer);
    // The start-up check found another version: its window opens once no
    // load sequence runs.
    void updateFound();
    void showFoundUpdate();
    void loadSequence(TPreLoadForm &splash);
    void showLocationWarning(const QString &messageKey, const QString &detail);
    void requestEnd();
    void warnNotStored();
    // The stored language's files are missing; told once per run.
    void warnLanguageMissing(const QString &wanted);
    QString langText(const char *section, const char *key) const;
    // A control of the pages by name (the dialogs reuse some names).
    template <class T> T *pageWidget(const QString &name) const
    {
        return m_pageControl0->findChild<T *>(name);
    }

    ShellSetup m_setup;
    IniFile m_cfgIni;
    IniFile m_langIni;
    IniFile m_hintIni;
    ConfigState m_state;

    QString m_selfVersion;
    QString m_langCode = QStringLiteral("Ru");
    quint16 m_langFlag = 0;
    int m_startAborted = 0;
    bool m_updateFlag = false;
    bool m_updatePending = false; // a found update waits for the load sequence to end
    bool m_reloadFlag = false;
    bool m_endRequested = false;
    bool m_loading = false;
    bool m_shownOnce = false;
    int m_iconTab = -1;
    int m_lastSplashPosition = 0;
    int m_lastSplashMaximum = 0;
    bool m_langApplied = false; // the language texts are on the window
    QStringList m_fontFamilies; // read once, on the first font list filled
    QHash<QString, bool> m_sheetShown; // the last state each hidden or shown tab sheet was given

    QPointer<QTabWidget> m_pageControl0; // owned by Panel2
    QPointer<QPushButton> m_btExit; // owned by Panel2
    QPointer<QAction> m_menuItem9; // owned by MenuItem8
    QPointer<BalloonHint> m_sAlphaHints1; // owned by this window
    QPointer<TAbout> m_about; // owned by this window
    QPointer<TEdit_XVM> m_editXvm; // owned by this window
    QPointer<TUpdateForm> m_update; // owned by this window
};
