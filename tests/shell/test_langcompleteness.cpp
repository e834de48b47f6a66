// The language and hint files that ship with the program must hold every
// text the windows read, in every language: a missing key shows up as an
// empty caption (or, for the words of a file problem, as English). The main
// window is built and loaded on the sample configuration with the real
// files, its pages, lists and dialogs opened and a failing save run; every
// text it reads from a language or hint file, by whatever road, is recorded,
// every help target is found by pointing at it or in the key tables, and
// each is looked up in every file of the Locale folder. A table keeps the
// texts of the roads the recording does not take (rare failures, the update
// window's answers).

#include "config/inifile.h"
#include "config/sectionfile.h"
#include "sections/binding.h"
#include "sections/bindingservices.h"
#include "sections/sectionroutines.h"
#include "shell/sectionactions.h"
#include "shell/shellprompts.h"
#include "shell/tplindor_form1.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

const QString kLocaleDir = QStringLiteral(PLINDOR_LOCALE_DIR);

// Answers nothing and opens nothing: the sample configuration needs no prompt.
class SilentPrompts final : public ShellPrompts
{
public:
    std::optional<FolderChoice> askFolder(
        QWidget *, const IniFile &, const QString &, bool, const QString &) override
    {
        return std::nullopt;
    }
    void message(QWidget *, const QString &, const QString &, Icon) override { }
    bool question(QWidget *, const QString &, const QString &, Icon) override { return false; }
    bool openExternal(const QUrl &) override { return false; }
    bool startDetached(const QString &) override { return false; }
};

using TextKey = std::pair<QString, QString>; // section, key

struct Lookups
{
    std::set<TextKey> texts;
    std::set<TextKey> hintTexts; // read from the hint file by the list pages
    std::set<QString> helpTargets;
    QStringList languageItems; // captions of the language menu
    QString failure;
};

// Adds the help target of every key the key tables bind. A load makes a
// target show its balloon only where it reads the key's value, and the sample
// leaves a few values unread on purpose (a value on the line after its key, a
// reference where a number belongs): a player's file may well have them read.
void addTableHelpTargets(const QWidget &window, std::set<QString> &targets)
{
    const SectionTable *const tables[] = { &kHeaderTable, &kBattleTable, &kFragCorrelationTable,
        &kExpertPanelTable, &kLoginTable, &kMinimapTable, &kMinimapAltTable, &kCirclesTable,
        &kIconsetTable, &kHotkeysTable, &kTextsTable, &kHangarTable, &kCarouselTable,
        &kUserInfoTable, &kSquadTable, &kBattleResultsTable, &kPlayersPanelTable,
        &kBattleLoadingTable, &kStatisticFormTable, &kHitLogTable, &kCaptureBarTable };
    for (const SectionTable *table : tables) {
        for (const KeyRow &row : *table) {
            if (row.kind == Kind::Object)
                continue;
            // A named image or group; else the control itself, or a spin
            // edit's parent.
            if (row.help.name && row.help.target != Help::Target::Itself) {
                targets.insert(controlName(row.help.name));
                continue;
            }
            const QString first = controlName(row.controls.first);
            const bool spinEdit = row.kind == Kind::SpinEdit || row.kind == Kind::SpinEditBar;
            const QWidget *control = window.findChild<QWidget *>(first);
            if (spinEdit && control && control->parentWidget())
                targets.insert(control->parentWidget()->objectName());
            else if (!spinEdit)
                targets.insert(first);
        }
    }
}

// Opens every page of `pages` and of the page controls on them, as a player
// clicks through the tabs: each page, and each list, is built when shown.
void openEveryPage(QTabWidget *pages)
{
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QCoreApplication::sendPostedEvents();
        for (QTabWidget *inner : pages->widget(i)->findChildren<QTabWidget *>()) {
            QWidget *up = inner->parentWidget();
            while (up && !qobject_cast<QTabWidget *>(up))
                up = up->parentWidget();
            if (up == pages)
                openEveryPage(inner);
        }
    }
}

// Opens a modal window of the main window through `open`, and closes it
// again as soon as it shows.
void openAndClose(const std::function<void()> &open)
{
    QMetaObject::invokeMethod(
        qApp,
        [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        },
        Qt::QueuedConnection);
    open();
}

// Saves the battle page twice after changes by the player: once when a
// changed key has gone from the file (the save writes the other change and
// names it), once when the file cannot be written at all.
void failSaves(const TPlindor_Form1 &window, const QString &battleFile)
{
    const auto click = [&window](const char *name) {
        if (auto *box = window.findChild<QCheckBox *>(QLatin1String(name)))
            box->click();
    };
    click("CheckBox18");
    click("CheckBox19");
    QByteArray bytes = TestSupport::readBytes(battleFile);
    bytes.replace("\"mirroredVehicleIcons\"", "\"mirroredVehicleIconz\"");
    TestSupport::writeBytes(battleFile, bytes);
    window.findChild<QAbstractButton *>(QStringLiteral("BtSave2"))->click();

    click("CheckBox20");
    QFile::remove(battleFile);
    QDir().mkpath(battleFile);
    window.findChild<QAbstractButton *>(QStringLiteral("BtSave2"))->click();
}

// Builds the main window in a scratch program folder holding the shipped
// Locale folder and the sample XVM folder, shows it and runs its load
// sequence, opens every page and inner page, the header editor, the about box,
// the update window and the change log, saves a page that cannot be written,
// asks for the words of every file problem and of every reason a value is
// refused, and records every text it reads from the language and hint files.
Lookups recordLookups()
{
    Lookups lookups;
    QTemporaryDir programDir;
    const QString xvmDir = programDir.filePath(QStringLiteral("xvm"));
    if (!TestSupport::copyTree(kLocaleDir, programDir.filePath(QStringLiteral("Locale")))
        || !TestSupport::copyTree(TestSupport::sampleXvmDir(), xvmDir)) {
        lookups.failure = QStringLiteral("could not copy the Locale or sample XVM folder");
        return lookups;
    }
    IniFile config(programDir.filePath(QStringLiteral("config.ini")));
    config.writeString(
        QStringLiteral("Main"), QStringLiteral("XVM_dir"), xvmDir + QLatin1Char('/'));
    config.writeString(QStringLiteral("Main"), QStringLiteral("ShowHints"), QStringLiteral("1"));
    config.writeString(QStringLiteral("Lang"), QStringLiteral("Set"), QStringLiteral("Ru"));

    IniFile::setReadObserver(
        [&lookups](const QString &path, const QString &section, const QString &key) {
            const QString name = QFileInfo(path).fileName();
            if (name.endsWith(QLatin1String(".lng")))
                lookups.texts.insert({ section, key });
            else if (name.startsWith(QLatin1String("Hint_")))
                lookups.hintTexts.insert({ section, key });
        });
    const auto stopObserving = qScopeGuard([] { IniFile::setReadObserver({}); });
    ShellSetup setup;
    setup.programDir = programDir.path();
    setup.prompts = std::make_unique<SilentPrompts>();
    TPlindor_Form1 window(std::move(setup));
    window.show();
    if (window.endRequested()) {
        lookups.failure = QStringLiteral("the load sequence stopped on the sample configuration");
        return lookups;
    }
    // The window starts with its first page built; every other main page is
    // built, and takes its texts, when the player first opens it.
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("PageControl0"));
    if (!pages) {
        lookups.failure = QStringLiteral("the window has no page control PageControl0");
        return lookups;
    }
    openEveryPage(pages);
    openAndClose([&window] { window.Image1Click(); });
    openAndClose([&window] { window.MenuItem6Click(); });
    openAndClose([&window] { window.MenuItem5Click(); });
    // The change log, missing and then with no program to open it.
    window.MenuItem3Click();
    TestSupport::writeBytes(programDir.filePath(QStringLiteral("ChangeLog.txt")), "1.0\r\n");
    window.MenuItem3Click();
    failSaves(window, xvmDir + QStringLiteral("/default/battle.xc"));
    for (int problem = 0; problem <= int(SectionFile::kLastProblem); ++problem)
        SectionFile::problemMessage(QString(), SectionFile::Problem(problem));
    // Each reason's words for one value, and for several that share a line.
    for (int reason = 0; reason <= int(kLastRefusalReason); ++reason) {
        const auto why = RefusedValue::Reason(reason);
        SectionFile::valuesMessage(QString(), { { QString(), why, {} } });
        SectionFile::valuesMessage(
            QString(), { { QStringLiteral("a"), why, {} }, { QStringLiteral("b"), why, {} } });
    }

    for (QMenu *menu : window.findChildren<QMenu *>(QStringLiteral("MenuItem4"))) {
        for (const QAction *item : menu->actions())
            lookups.languageItems.append(item->text());
    }

    // Every control that a binding made a help target shows its balloon on
    // mouse entry; point at every widget and note which ask for one. The
    // list pages' own help texts are read from the hint file as they show.
    BindingServices &services = bindingServices();
    const auto showMemoHint = services.showMemoHint;
    services.showMemoHint
        = [&lookups](QWidget *target) { lookups.helpTargets.insert(helpTextName(target)); };
    const QList<QWidget *> widgets = window.findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(widget, &enter);
    }
    services.showMemoHint = showMemoHint;
    addTableHelpTargets(window, lookups.helpTargets);
    return lookups;
}

const Lookups &lookups()
{
    static const Lookups recorded = recordLookups();
    return recorded;
}

QStringList localeFiles(const QString &pattern)
{
    return QDir(kLocaleDir).entryList({ pattern }, QDir::Files, QDir::Name);
}

// Fails once per file, naming every section and key it lacks. A control
// without a name cannot have a text at all.
void expectTexts(const QString &fileName, const std::set<TextKey> &keys)
{
    const IniFile file(QDir(kLocaleDir).filePath(fileName));
    QStringList missing;
    for (const TextKey &key : keys) {
        if (key.second.isEmpty())
            missing.append(QStringLiteral("[%1] (a control without a name)").arg(key.first));
        else if (file.readString(key.first, key.second).isEmpty())
            missing.append(QStringLiteral("[%1] %2").arg(key.first, key.second));
    }
    EXPECT_TRUE(missing.isEmpty()) << qPrintable(fileName) << " lacks or leaves empty:\n  "
                                   << qPrintable(missing.join(QStringLiteral("\n  ")));
}

// Texts read by fixed section and key on roads the recording does not take,
// and a few it does, kept here as well.
// clang-format off
const char *const kFixedTexts[][2] = {
    {"Main", "Name"}, {"Main", "Short"},
    {"info", "ver"}, {"info", "about"}, {"info", "Developers"}, {"info", "site"},
    {"info", "addres"}, {"info", "Donate"}, {"info", "ColorPickDialog"}, {"info", "presearch"},
    {"info", "checkupdate"}, {"info", "preprogress"}, {"info", "Credits"},
    {"info", "ColorPickDialogCredits"}, {"info", "DonateText"}, {"info", "DonateTextNoLink"},
    {"Info", "NotFolder1"}, {"Info", "MainNotRead"}, {"Info", "NotFolder2"}, {"Info", "Error2"}, {"Info", "err_warning"},
    {"Info", "Editing"},
    {"Message", "Msg1"}, {"Message", "Msg2"}, {"Message", "LangSelect"},
    {"Message", "LangNotSaved"}, {"Message", "NotSaved"}, {"Message", "NotSavedKept"},
    {"Message", "SettingsNotStored"}, {"Message", "SettingsNotStored2"},
    {"Update", "UserVersion"}, {"Update", "ActualVersion"}, {"Update", "CheckButton"},
    {"Update", "DownloadButton"}, {"Update", "FormCaption"}, {"Update", "LastVersion"},
    {"Update", "NotConnect"}, {"Update", "Repeat"}, {"Update", "File"}, {"Update", "NotFound"},
    {"Update", "Install"}, {"Update", "Upd"}, {"Update", "ServerError"},
    {"Update", "Redirected"}, {"Update", "TimedOut"}, {"Update", "TooLarge"},
    {"Update", "BadVersion"}, {"Update", "BadChecksumFile"}, {"Update", "CutShort"},
    {"Update", "RedirectLoop"}, {"Update", "BadAnswer"}, {"Update", "TooSlow"},
    {"pl_d_panel1", "BtExit"},
    {"Greyed", "KeyMissing"}, {"Greyed", "KeyMissingIn"}, {"Greyed", "ObjectMissing"},
    {"Greyed", "ObjectMissingIn"}, {"Greyed", "NextLine"}, {"Greyed", "Reference"},
    {"Greyed", "ObjectValue"}, {"Greyed", "NotObject"}, {"Greyed", "NotBoolean"},
    {"Greyed", "NotNumber"}, {"Greyed", "TwiceOnLine"}, {"Greyed", "GivenAgain"},
    {"Greyed", "InComment"}, {"Greyed", "NotRead"},
    {"BtRef_or_Save", "BtRef"}, {"BtRef_or_Save", "BtSave"}, {"BtRef_or_Save", "BtCancel"},
    {"BtRef_or_Save", "hintRef"}, {"BtRef_or_Save", "hintSave"}, {"BtRef_or_Save", "hintCancel"},
    {"Circles", "Circle"}, {"Circles", "Enable"}, {"Circles", "Distance"},
    {"Circles", "DistanceValues"}, {"Circles", "Select"}, {"Circles", "Thick"},
    {"Circles", "Scale"}, {"Circles", "Alpha"}, {"Circles", "Color"}, {"Circles", "ColorHint"},
    {"Circles", "NoList"}, {"Circles", "ListReplaced"},
    {"Lines", "GlobalOn"}, {"Lines", "On"}, {"Lines", "InMeters"}, {"Lines", "InMetersOn"},
    {"Lines", "InMetersOff"}, {"Lines", "Color"}, {"Lines", "ColorHint"},
    {"Lines", "ValueForSubst"}, {"Lines", "Select"}, {"Lines", "lines_path"},
    {"Lines", "lines_subst"}, {"Lines", "lines_from"}, {"Lines", "lines_to"},
    {"Lines", "lines_thick"}, {"Lines", "lines_alpha"}, {"Lines", "vehicle"},
    {"Lines", "camera"}, {"Lines", "dot"}, {"Lines", "traverseAngle"},
    {"Lines", "lines_vehicle"}, {"Lines", "lines_camera"}, {"Lines", "lines_traverseAngle"},
    {"Lines", "ListReplaced"},
    {"colors", "Color"}, {"colors", "SelectColor"},
    {"alpha", "Select"}, {"alpha", "Value"}, {"alpha", "Transparent"}, {"alpha", "Subst"},
    {"alpha", "ValueForSubst"}, {"alpha", "NoList"}, {"alpha", "ListReplaced"},
    {"alpha", "ValueReplaced"},
};
// clang-format on

// Sections read as lists: only their order matters, not their key names.
const char *const kListSections[] = { "SquadMacro", "VehicleGrid" };

// One section of a file as written: its name and its keys in file order.
struct RawSection
{
    QString name;
    QStringList keys;
    QStringList values;
};

QVector<RawSection> rawSections(const QString &text)
{
    QVector<RawSection> sections;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            sections.append({ line.mid(1, line.size() - 2).trimmed(), {}, {} });
        } else if (!sections.isEmpty() && line.contains(QLatin1Char('='))) {
            const int eq = line.indexOf(QLatin1Char('='));
            sections.last().keys.append(line.left(eq).trimmed());
            sections.last().values.append(line.mid(eq + 1).trimmed());
        }
    }
    return sections;
}

QStringList duplicates(const QStringList &names)
{
    QStringList seen;
    QStringList twice;
    for (const QString &name : names) {
        if (seen.contains(name, Qt::CaseInsensitive))
            twice.append(name);
        else
            seen.append(name);
    }
    return twice;
}

} // namespace

TEST(LangCompleteness, ShipsALanguageAndAHintFileForEachLanguage)
{
    const QStringList languages = localeFiles(QStringLiteral("*.lng"));
    EXPECT_TRUE(languages.contains(QStringLiteral("Ru.lng")));
    EXPECT_TRUE(languages.contains(QStringLiteral("En.lng")));
    for (const QString &language : languages) {
        SCOPED_TRACE(language.toStdString());
        const IniFile file(QDir(kLocaleDir).filePath(language));
        const QString code = QFileInfo(language).completeBaseName();
        EXPECT_EQ(file.readString(QStringLiteral("Main"), QStringLiteral("Short")), code);
        EXPECT_FALSE(file.readString(QStringLiteral("Main"), QStringLiteral("Name")).isEmpty());
        EXPECT_TRUE(QFileInfo::exists(
            QDir(kLocaleDir).filePath(QStringLiteral("Hint_") + code + QStringLiteral(".hlp"))));
    }
}

TEST(LangCompleteness, LanguageMenuOffersEveryShippedLanguage)
{
    const Lookups &recorded = lookups();
    ASSERT_TRUE(recorded.failure.isEmpty()) << qPrintable(recorded.failure);
    QStringList names;
    for (const QString &language : localeFiles(QStringLiteral("*.lng")))
        names.append(IniFile(QDir(kLocaleDir).filePath(language))
                         .readString(QStringLiteral("Main"), QStringLiteral("Name")));
    EXPECT_EQ(recorded.languageItems, names);
}

TEST(LangCompleteness, FilesAreUtf8WithoutBomEachSectionAndKeyOnceAndValuesShort)
{
    const QStringList files
        = localeFiles(QStringLiteral("*.lng")) + localeFiles(QStringLiteral("*.hlp"));
    ASSERT_FALSE(files.isEmpty());
    for (const QString &fileName : files) {
        SCOPED_TRACE(fileName.toStdString());
        const QByteArray bytes = TestSupport::readBytes(QDir(kLocaleDir).filePath(fileName));
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << "starts with a byte-order mark";
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder.decode(bytes);
        EXPECT_FALSE(decoder.hasError()) << "is not valid UTF-8";

        const QVector<RawSection> sections = rawSections(text);
        QStringList names;
        for (const RawSection &section : sections) {
            names.append(section.name);
            EXPECT_TRUE(duplicates(section.keys).isEmpty())
                << "[" << qPrintable(section.name) << "] repeats "
                << qPrintable(duplicates(section.keys).join(QStringLiteral(", ")));
            for (int i = 0; i < section.values.size(); ++i) {
                EXPECT_LT(section.values[i].size(), 2048)
                    << "[" << qPrintable(section.name) << "] " << qPrintable(section.keys[i]);
            }
        }
        EXPECT_TRUE(duplicates(names).isEmpty())
            << "repeats the sections " << qPrintable(duplicates(names).join(QStringLiteral(", ")));
    }
}

TEST(LangCompleteness, EveryFixedTextIsInEveryLanguageFile)
{
    std::set<TextKey> keys;
    for (const auto &fixed : kFixedTexts)
        keys.insert({ QLatin1String(fixed[0]), QLatin1String(fixed[1]) });
    for (const QString &fileName : localeFiles(QStringLiteral("*.lng"))) {
        expectTexts(fileName, keys);
        const IniFile file(QDir(kLocaleDir).filePath(fileName));
        for (const char *list : kListSections) {
            EXPECT_GE(file.sectionKeys(QLatin1String(list)).size(), 1)
                << qPrintable(fileName) << " lacks the list [" << list << "]";
        }
    }
}

TEST(LangCompleteness, NotFoundHelpTextHoldsNoPlaceholder)
{
    // It is shown as it stands, so a placeholder would reach the player.
    for (const QString &fileName : localeFiles(QStringLiteral("Hint_*.hlp"))) {
        SCOPED_TRACE(fileName.toStdString());
        const QString text = IniFile(QDir(kLocaleDir).filePath(fileName))
                                 .readString(QStringLiteral("Hint"), QStringLiteral("notfound"));
        EXPECT_FALSE(text.contains(QLatin1Char('#'))) << qPrintable(text);
    }
}

TEST(LangCompleteness, EveryTextTheWindowsReadIsInEveryLanguageFile)
{
    const Lookups &recorded = lookups();
    ASSERT_TRUE(recorded.failure.isEmpty()) << qPrintable(recorded.failure);
    ASSERT_FALSE(recorded.texts.empty());
    for (const QString &fileName : localeFiles(QStringLiteral("*.lng")))
        expectTexts(fileName, recorded.texts);
}

TEST(LangCompleteness, EveryHelpTargetHasAHelpTextInEveryHintFile)
{
    const Lookups &recorded = lookups();
    ASSERT_TRUE(recorded.failure.isEmpty()) << qPrintable(recorded.failure);
    std::set<TextKey> keys = { { QStringLiteral("Hint"), QStringLiteral("base") },
        { QStringLiteral("Hint"), QStringLiteral("notfound") } };
    for (const QString &target : recorded.helpTargets)
        keys.insert({ QStringLiteral("Hint"), target });
    // A list's help image looks for a text of its own name ("...Circle3")
    // before the one text that serves every entry (the name without the index).
    static const QRegularExpression index(QStringLiteral("[0-9]+$"));
    for (const TextKey &read : recorded.hintTexts) {
        const TextKey shared { read.first, QString(read.second).remove(index) };
        if (shared == read || !recorded.hintTexts.count(shared))
            keys.insert(read);
    }
    for (const QString &fileName : localeFiles(QStringLiteral("Hint_*.hlp")))
        expectTexts(fileName, keys);
}

// A help target's balloon starts with [Hint] base, which names the file and
// the line: the target's own text does not name them again.
TEST(LangCompleteness, HelpTextsAfterTheBaseLineDoNotNameTheFileOrLineAgain)
{
    const Lookups &recorded = lookups();
    ASSERT_TRUE(recorded.failure.isEmpty()) << qPrintable(recorded.failure);
    for (const QString &fileName : localeFiles(QStringLiteral("Hint_*.hlp"))) {
        SCOPED_TRACE(fileName.toStdString());
        const IniFile hints(QDir(kLocaleDir).filePath(fileName));
        QStringList repeating;
        for (const QString &target : recorded.helpTargets) {
            const QString text = hints.readString(QStringLiteral("Hint"), target);
            if (text.contains(QLatin1String("#FILE#"), Qt::CaseInsensitive)
                || text.contains(QLatin1String("#LINE#"), Qt::CaseInsensitive))
                repeating << target;
        }
        EXPECT_TRUE(repeating.isEmpty()) << qPrintable(repeating.join(QStringLiteral(", ")));
    }
}

// One word for one meaning: where the English texts speak of opacity, the
// Russian ones say «Непрозрачность», never its opposite «Прозрачность».
TEST(LangCompleteness, OpacityIsOneWordInRussian)
{
    const struct
    {
        const char *english;
        const char *russian;
    } files[] = { { "En.lng", "Ru.lng" }, { "Hint_En.hlp", "Hint_Ru.hlp" } };
    for (const auto &pair : files) {
        SCOPED_TRACE(pair.russian);
        const QDir locale(kLocaleDir);
        const IniFile russian(locale.filePath(QLatin1String(pair.russian)));
        const QString english = QString::fromUtf8(
            TestSupport::readBytes(locale.filePath(QLatin1String(pair.english))));
        QStringList other;
        for (const RawSection &section : rawSections(english)) {
            for (int i = 0; i < section.keys.size(); ++i) {
                if (!section.values[i].contains(QLatin1String("opacity"), Qt::CaseInsensitive))
                    continue;
                const QString text = russian.readString(section.name, section.keys[i]);
                if (!text.contains(QStringLiteral("непрозрачн"), Qt::CaseInsensitive))
                    other << QStringLiteral("[%1] %2=%3").arg(section.name, section.keys[i], text);
            }
        }
        EXPECT_TRUE(other.isEmpty()) << qPrintable(other.join(QStringLiteral("\n")));
    }
}
