#include "configlocation.h"

#include "configsyntax.h"
#include "pathcase.h"
#include "sectionfile.h"
#include "textprimitives.h"

#include <QRegularExpression>

const QVector<SectionLocation> &sectionLocations()
{
    using S = SectionId;
    // clang-format off
    static const QVector<SectionLocation> table = {
        {S::Battle,          "\"battle\"",          S::Header,  "TabSheet2"},
        {S::BattleResults,   "\"battleResults\"",   S::Header,  "TabSheet6"},
        {S::BattleLoading,   "\"battleLoading\"",   S::Header,  "TabSheet8"},
        {S::CaptureBar,      "\"captureBar\"",      S::Header,  "TabSheet14"},
        {S::FragCorrelation, "\"fragCorrelation\"", S::Header,  nullptr},
        {S::ExpertPanel,     "\"expertPanel\"",     S::Header,  nullptr},
        {S::Login,           "\"login\"",           S::Header,  "TabSheet3"},
        {S::HitLog,          "\"hitLog\"",          S::Header,  "TabSheet13"},
        {S::Minimap,         "\"minimap\"",         S::Header,  "TabSheet10"},
        {S::Circles,         "\"circles\"",         S::Minimap, "TabSheet9_2_1"},
        {S::Lines,           "\"lines\"",           S::Minimap, "TabSheet9_3"},
        {S::MinimapAlt,      "\"minimapAlt\"",      S::Header,  "TabSheet9_1_2"},
        {S::Hangar,          "\"hangar\"",          S::Header,  "TabSheet3_1"},
        {S::Carousel,        "\"carousel\"",        S::Hangar,  "TabSheet3_4"},
        {S::UserInfo,        "\"userInfo\"",        S::Header,  "TabSheet3_2"},
        {S::Squad,           "\"squad\"",           S::Header,  "TabSheet3_3"},
        {S::Iconset,         "\"iconset\"",         S::Header,  "TabSheet4_1"},
        {S::Hotkeys,         "\"hotkeys\"",         S::Header,  "TabSheet4_2"},
        {S::Texts,           "\"texts\"",           S::Header,  "TabSheet4_3"},
        {S::StatisticForm,   "\"statisticForm\"",   S::Header,  "TabSheet9"},
        {S::PlayersPanel,    "\"playersPanel\"",    S::Header,  "TabSheet7"},
        {S::Colors,          "\"colors\"",          S::Header,  "TabSheet11"},
        {S::Alpha,           "\"alpha\"",           S::Header,  "TabSheet12"},
        {S::VehicleNames,    "\"vehicleNames\"",    S::Header,  "TabSheet15"},
    };
    // clang-format on
    return table;
}

namespace {

// The patterns of the boot file's reference search. "\s" of the original
// engine is exactly these five characters (PCRE's would take more), "." also
// matches line breaks and "*?" takes the shortest text.
const QRegularExpression &blankReference()
{
    static const QRegularExpression re(QStringLiteral("[ \\t\\n\\r\\f]\\$\\{(.*?)\\}"),
        QRegularExpression::DotMatchesEverythingOption);
    return re;
}

const QRegularExpression &anyReference()
{
    static const QRegularExpression re(
        QStringLiteral("\\$\\{(.*?)\\}"), QRegularExpression::DotMatchesEverythingOption);
    return re;
}

// Tries every match's quoted name in order and stops at the first whose file
// exists. Returns whether the pattern matched at all; `candidate` holds the
// last name tried.
bool searchReferences(
    const QRegularExpression &re, const QString &text, const QString &xvmDir, QString &candidate)
{
    bool matched = false;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        matched = true;
        candidate = GetWord(match.captured(1), QLatin1Char('"'), 2);
        if (!candidate.isEmpty() && PathCase::fileExists(xvmDir + candidate))
            break;
    }
    return matched;
}

} // namespace

bool activ_conf(ConfigState &state, LocationObserver &observer)
{
    state.ConfigSubDir.clear();
    state.MainConfigFile.clear();
    state.ConfigDir.clear();

    const QString bootFile = state.XvmDir + QStringLiteral("xvm.xc");
    // Whatever stands in the file's place is read only when it is a file;
    // anything else there, or a file that may not be read, is named with
    // what it is: only a file that is not there is called missing.
    QString error;
    SectionFile::Problem problem = SectionFile::Problem::NotReadable;
    const auto boot = SectionFile::load(bootFile, &error, &problem);
    if (!boot && problem == SectionFile::Problem::Missing) {
        observer.showWarning(QStringLiteral("Msg1"), PathCase::forDisplay(bootFile));
        return false;
    }
    if (!boot) {
        observer.showWarning(QStringLiteral("BootNotRead"), error);
        return false;
    }
    state.XvmLines = boot->lines;

    // A reference in a comment is no longer used by the game: only the text
    // outside comments is searched.
    QString text;
    for (const QString &line : withoutComments(state.XvmLines))
        text += line + QLatin1String("\r\n");

    QString candidate;
    if (!searchReferences(blankReference(), text, state.XvmDir, candidate))
        searchReferences(anyReference(), text, state.XvmDir, candidate);
    if (candidate.isEmpty()) {
        observer.showWarning(
            QStringLiteral("Msg2"), PathCase::forDisplay(PathCase::resolve(bootFile)));
        return false;
    }

    const int slash = candidate.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0) {
        state.MainConfigFile = candidate.mid(slash + 1);
        state.ConfigSubDir = candidate.left(slash + 1);
    } else {
        state.MainConfigFile = candidate;
        state.ConfigSubDir = QStringLiteral("/");
    }
    state.ConfigSubDir.replace(QLatin1Char('/'), QLatin1Char('\\'));
    state.ConfigDir = state.XvmDir + state.ConfigSubDir;
    return true;
}

bool bootFileMissing(const QString &xvmDir)
{
    // The same reading as the load's, so that both tell one story.
    SectionFile::Problem problem = SectionFile::Problem::NotReadable;
    return !SectionFile::readBytes(xvmDir + QStringLiteral("xvm.xc"), nullptr, nullptr, &problem)
        && problem == SectionFile::Problem::Missing;
}

QString FindFilesXVM(const QString &FindStr, const QStringList &FileXVMAllStr)
{
    if (FindStr.isEmpty())
        return QStringLiteral("-1");
    // Keys and references in comments (a reference that is no longer used,
    // kept for later) count for nothing.
    for (const QString &line : withoutComments(FileXVMAllStr)) {
        const QString t = trimBlanks(line);
        const qsizetype k = keyColumn(t, FindStr);
        if (t.isEmpty() || k < 0 || t.indexOf(QLatin1String("${"), k) < 0)
            continue;
        // The first "$" of the line, even one before the key, starts the reference.
        const int d = t.indexOf(QLatin1Char('$'));
        const int q1 = t.indexOf(QLatin1Char('"'), d);
        const int q2 = t.indexOf(QLatin1Char('"'), q1 + 1);
        const QString name = q2 < 0 ? QString() : trimBlanks(t.mid(q1 + 1, q2 - q1 - 1));
        return name.isEmpty() ? QStringLiteral("-1") : name;
    }
    return QStringLiteral("-1");
}

bool CheckForFile(ConfigSection &section, const QString &FileString, const QStringList &LookFile,
    const QString &configDir, const char *disableTab, LocationObserver &observer)
{
    section.Lines.clear();
    section.Loaded = false;
    section.FileName = FindFilesXVM(FileString, LookFile);
    const QString path = configDir + section.FileName;
    if (section.FileName != QLatin1String("-1") && PathCase::exists(path)) {
        // A folder of that name, a pipe or a device in its place, or a file
        // that cannot be read, is named to the player with what it is: a
        // page that merely vanished would leave them guessing.
        QString error;
        observer.fileLoading(section.FileName);
        section.Loaded = section.load(configDir, &error);
        if (!section.Loaded)
            observer.fileUnreadable(error);
    }
    if (disableTab && section.Loaded)
        observer.showTab(QString::fromLatin1(disableTab));
    else if (disableTab)
        observer.hideTab(QString::fromLatin1(disableTab));
    return section.Loaded;
}

bool checkSection(ConfigState &state, const SectionLocation &location, LocationObserver &observer)
{
    return CheckForFile(state.section(location.id), QString::fromLatin1(location.sectionKey),
        state.section(location.parent).Lines, state.ConfigDir, location.hiddenTab, observer);
}

bool loadMainConfig(ConfigState &state, QString *error)
{
    ConfigSection &header = state.section(SectionId::Header);
    header.Lines.clear();
    header.Loaded = false;
    header.FileName = state.MainConfigFile;
    QString why;
    SectionFile::Problem problem = SectionFile::Problem::NotReadable;
    if (state.MainConfigFile.isEmpty()) {
        // A reference that ends in "/" names the folder: said as what it is.
        SectionFile::load(state.ConfigDir, &why, &problem);
        if (problem != SectionFile::Problem::Missing && error)
            *error = why;
        return false;
    }
    header.Loaded = header.load(state.ConfigDir, &why, &problem);
    // A missing main file is named by the shell's own message (mainConfigPath).
    if (!header.Loaded && problem != SectionFile::Problem::Missing && error)
        *error = why;
    return header.Loaded;
}

QString mainConfigPath(const ConfigState &state)
{
    return PathCase::forDisplay(state.ConfigDir + state.MainConfigFile);
}

void FreeStringLists(ConfigState &state)
{
    state.XvmLines.clear();
    for (ConfigSection &section : state.sections) {
        section.Lines.clear();
        section.Loaded = false;
    }
    state.ColorSubstList.clear();
    state.AlphaSubstList.clear();
    state.LineSubstList.clear();
}
