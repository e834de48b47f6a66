#pragma once

#include "configsection.h"
#include "substitutionlist.h"

#include <QString>
#include <QStringList>

#include <array>

// The sections in the order the load sequence fills them.
enum class SectionId {
    Header,
    Battle,
    BattleResults,
    BattleLoading,
    CaptureBar,
    FragCorrelation,
    ExpertPanel,
    Login,
    HitLog,
    Minimap,
    Circles,
    Lines,
    MinimapAlt,
    Hangar,
    Carousel,
    UserInfo,
    Squad,
    Iconset,
    Hotkeys,
    Texts,
    StatisticForm,
    PlayersPanel,
    Colors,
    Alpha,
    VehicleNames,
    Count
};

constexpr int kSectionCount = int(SectionId::Count);

// Everything the editor knows about the active configuration: where it is, the
// boot file's text, one record per section and the substitution lists of the
// list editors. Owned by the main window for the whole run.
struct ConfigState
{
    QString XvmDir; // folder holding xvm.xc, with a trailing separator
    QStringList XvmLines; // text of xvm.xc
    QString ConfigSubDir; // active configuration's folder relative to XvmDir, "\" separated
    QString MainConfigFile; // main file's name
    QString ConfigDir; // XvmDir + ConfigSubDir, as text

    std::array<ConfigSection, kSectionCount> sections;

    SubstitutionList ColorSubstList; // "name=#RRGGBB" (or "name=other.name")
    SubstitutionList AlphaSubstList;
    SubstitutionList LineSubstList; // "def." and a definition's name

    ConfigSection &section(SectionId id) { return sections[size_t(id)]; }
    const ConfigSection &section(SectionId id) const { return sections[size_t(id)]; }

    // The header's lines are the main file's lines.
    QStringList &MainConfigLines() { return section(SectionId::Header).Lines; }
};
