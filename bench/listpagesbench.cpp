// The list pages in the real main window with long lists: opening a page
// and the inner pages that show its long lists (their controls built and
// loaded for the first time), Refresh, and Save after one change, on files
// of 1,000 and 10,000 entries. A list page's cost should grow with its
// entries alone: the summary after the runs gives, for each page and
// action, the time for 10,000 entries over the time for 1,000. It also
// gives what opening the colours page on the sample costs against opening
// the battle page.
//
// The lists: circles, N circles in "view"; lines, N rows of "vehicle";
// colours, N/2 colours of "system" and N/2 rows of the table "hp";
// transparency, N rows of the table "hp". The named lists that the combos
// offer keep their usual few names. Each time includes what the window does
// after the action until it is idle (showing, laying out and painting).
//
// Built with -DPLINDOR_BUILD_BENCH=ON; a single run of 10,000 entries takes
// seconds, so --benchmark_min_time=3 gives the 1,000-entry runs a few rounds.

#include "benchsupport.h"

#include "shell/plindorapplication.h"
#include "shell/tplindor_form1.h"

#include "sections/decimalspinedit.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QString>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>

namespace {

using BenchSupport::Clock;
using BenchSupport::copyTree;
using BenchSupport::seconds;
using BenchSupport::SilentPrompts;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

QByteArray number(int n)
{
    return QByteArray::number(n);
}

// Lets the window do what the last action left it: show, lay out and paint
// (an event may post the next, as a show posts its paint).
void settle()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// ---------------------------------------------------------------- files

QByteArray circlesFile(int entries)
{
    QByteArray text = "{\r\n  \"circles\": {\r\n    \"enabled\": true,\r\n    \"view\": [\r\n";
    for (int i = 0; i < entries; ++i) {
        text += "      { \"enabled\": " + QByteArray(i % 3 ? "true" : "false")
            + ", \"distance\": " + (i % 4 ? number(50 + i % 500) : QByteArray("\"motion\""))
            + ", \"scale\": 1, \"thickness\": 0.75, \"alpha\": 80, \"color\": \"0x3EB5F1\" }"
            + (i + 1 < entries ? "," : "") + "\r\n";
    }
    text += "    ],\r\n"
            "    \"artillery\": { \"enabled\": true, \"color\": \"0xFF0000\", \"alpha\": 55, "
            "\"thickness\": 0.5 },\r\n"
            "    \"shell\": { \"enabled\": true, \"color\": \"0xFF0000\", \"alpha\": 55, "
            "\"thickness\": 0.5 }\r\n  }\r\n}\r\n";
    return text;
}

QByteArray linesFile(int entries)
{
    QByteArray text = "{\r\n  \"def\": {\r\n"
                      "    \"vehicle\": { \"enabled\": true, \"inmeters\": true, \"color\": "
                      "\"0x3EB5F1\" },\r\n"
                      "    \"camera\": { \"enabled\": true, \"inmeters\": true, \"color\": "
                      "\"0xFFFFFF\" }\r\n  },\r\n"
                      "  \"lines\": {\r\n    \"enabled\": true,\r\n    \"vehicle\": [\r\n";
    for (int i = 0; i < entries; ++i) {
        text += "      { \"$ref\": { \"path\": \"def.vehicle\" }, \"from\": " + number(i % 2000)
            + ", \"to\": 2000, \"thickness\": 1.2, \"alpha\": 45 }" + (i + 1 < entries ? "," : "")
            + "\r\n";
    }
    text += "    ],\r\n    \"camera\": [\r\n"
            "      { \"$ref\": { \"path\": \"def.camera\" }, \"from\": 50, \"to\": 269, "
            "\"thickness\": 0.75, \"alpha\": 65 }\r\n    ]\r\n  }\r\n}\r\n";
    return text;
}

QByteArray colorsFile(int entries)
{
    QByteArray text
        = "{\r\n  \"def\": {\r\n    \"al\": \"0x96FF00\",\r\n    \"en\": \"0xF50800\",\r\n"
          "    \"colorRating\": {\r\n      \"bad\": \"0xFE7903\",\r\n"
          "      \"good\": \"0x60FF00\"\r\n    },\r\n"
          "    \"colorHP\": {\r\n      \"low\": \"0xDD4444\",\r\n"
          "      \"high\": \"0xFCFCFC\"\r\n    }\r\n  },\r\n"
          "  \"colors\": {\r\n    \"system\": {\r\n";
    const int values = entries / 2;
    for (int i = 0; i < values; ++i) {
        text += "      \"entry_" + number(i)
            + "\": " + (i % 2 ? QByteArray("${\"def.al\"}") : QByteArray("\"0x102030\""))
            + (i + 1 < values ? "," : "") + "\r\n";
    }
    text += "    },\r\n    \"hp\": [\r\n";
    const int rows = entries - values;
    for (int i = 0; i < rows; ++i) {
        text += "      { \"value\": " + number(i + 1) + ", \"color\": "
            + (i % 2 ? QByteArray("${\"def.colorHP.low\"}") : QByteArray("\"0xFFCC22\"")) + " }"
            + (i + 1 < rows ? "," : "") + "\r\n";
    }
    text += "    ]\r\n  }\r\n}\r\n";
    return text;
}

QByteArray alphaFile(int entries)
{
    QByteArray text = "{\r\n  \"alpha\": {\r\n    \"alphaRating\": {\r\n      \"bad\": \"100\",\r\n"
                      "      \"good\": \"80\"\r\n    },\r\n    \"alphaHP\": {\r\n"
                      "      \"low\": \"75\",\r\n      \"high\": \"0\"\r\n    },\r\n"
                      "    \"hp\": [\r\n";
    for (int i = 0; i < entries; ++i) {
        text += "      { \"value\": " + number(i + 1)
            + ", \"alpha\": " + (i % 2 ? QByteArray("${\"alphaHP.low\"}") : QByteArray("100"))
            + " }" + (i + 1 < entries ? "," : "") + "\r\n";
    }
    text += "    ]\r\n  }\r\n}\r\n";
    return text;
}

// ---------------------------------------------------------------- pages

template <typename W> W *named(QWidget *root, const char *name)
{
    return root->findChild<W *>(QLatin1String(name));
}

// A change the save writes: one value of the first entry, to and fro.
void toggleSpin(QWidget *window, const char *name, double a, double b)
{
    if (auto *spin = named<DecimalSpinEdit>(window, name))
        spin->setValue(spin->value() == a ? b : a);
}

void toggleText(QWidget *window, const char *name)
{
    if (auto *edit = named<QLineEdit>(window, name))
        edit->setText(
            edit->text() == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1"));
}

struct ListPage
{
    const char *name;
    const char *file;
    QByteArray (*generate)(int entries);
    // The tab of PageControl0, then the inner pages that show the long
    // lists, opened in turn as the player clicks their tabs (the colours
    // page builds a list when its inner page is first shown).
    std::array<const char *, 3> sheets;
    int button;
    std::function<void(QWidget *)> change;
};

const ListPage kListPages[] = {
    { "Circles", "circles.xc", circlesFile, { "TabSheet10", "TabSheet9_2" }, 15,
        [](QWidget *w) { toggleSpin(w, "Alp_SpnEdtMapCircle0", 80, 81); } },
    { "Lines", "lines.xc", linesFile, { "TabSheet10", "TabSheet9_3" }, 15,
        [](QWidget *w) {
            if (QWidget *box = named<QWidget>(w, "sScrollBox11"))
                toggleSpin(box, "Alp_SpnEdtMapLine0", 45, 46);
        } },
    // "system" on TabSheet10_2, "hp" on TabSheet10_3.
    { "Colours", "colors.xc", colorsFile, { "TabSheet11", "TabSheet10_2", "TabSheet10_3" }, 19,
        [](QWidget *w) { toggleText(w, "Color_EditScrollBox80"); } },
    { "Transparency", "alpha.xc", alphaFile, { "TabSheet12" }, 20,
        [](QWidget *w) { toggleText(w, "Alpha_EditScrollBox260"); } },
};

// A scratch copy of the sample folder and the language files, with one
// list file put in place (none: the sample as it is).
class Folder
{
public:
    Folder(const ListPage *page, int entries)
    {
        const QString source = QStringLiteral(PLINDOR_SOURCE_DIR);
        const QString xvmDir = m_dir.filePath(QStringLiteral("xvm/"));
        m_programDir = m_dir.filePath(QStringLiteral("program/"));
        copyTree(source + QStringLiteral("/examples/xvm"), m_dir.filePath(QStringLiteral("xvm")));
        copyTree(
            source + QStringLiteral("/resources/Locale"), m_programDir + QStringLiteral("Locale"));
        writeFile(m_programDir + QStringLiteral("config.ini"),
            QStringLiteral("[Main]\r\nXVM_dir=%1\r\nShowHints=1\r\n[Lang]\r\nSet=En\r\n")
                .arg(xvmDir)
                .toUtf8());
        if (page)
            writeFile(xvmDir + QStringLiteral("default/") + QLatin1String(page->file),
                page->generate(entries));
    }

    // The main window after its load sequence, no page but the first built.
    std::unique_ptr<TPlindor_Form1> start() const
    {
        ShellSetup setup;
        setup.programDir = m_programDir;
        setup.prompts = std::make_unique<SilentPrompts>();
        auto window = std::make_unique<TPlindor_Form1>(std::move(setup));
        window->show(); // runs the load sequence
        settle();
        return window;
    }

private:
    QTemporaryDir m_dir;
    QString m_programDir;
};

// Opens a main page, then each inner page in turn, as the player does: each
// on the page control that holds it, until the window has laid it out and
// painted it.
void open(TPlindor_Form1 &window, const std::array<const char *, 3> &sheets)
{
    for (const char *name : sheets) {
        QWidget *sheet = name ? named<QWidget>(&window, name) : nullptr;
        for (QWidget *up = sheet ? sheet->parentWidget() : nullptr; up; up = up->parentWidget()) {
            if (auto *pages = qobject_cast<QTabWidget *>(up)) {
                pages->setCurrentWidget(sheet);
                settle();
                break;
            }
        }
    }
}

// The window of one page and size, opened once and kept for its Refresh and
// Save; only one at a time, since each holds tens of thousands of controls.
struct OpenedWindow
{
    int page = -1;
    int entries = 0;
    std::unique_ptr<Folder> folder;
    std::unique_ptr<TPlindor_Form1> window;
};

OpenedWindow &opened()
{
    static OpenedWindow kept;
    return kept;
}

TPlindor_Form1 &openedWindow(int pageIndex, int entries)
{
    OpenedWindow &kept = opened();
    if (!kept.window || kept.page != pageIndex || kept.entries != entries) {
        const ListPage &page = kListPages[pageIndex];
        kept.window.reset();
        kept.folder = std::make_unique<Folder>(&page, entries);
        kept.window = kept.folder->start();
        kept.page = pageIndex;
        kept.entries = entries;
        open(*kept.window, page.sheets);
    }
    return *kept.window;
}

void ListOpen(benchmark::State &state)
{
    const ListPage &page = kListPages[state.range(0)];
    const int entries = int(state.range(1));
    Folder folder(&page, entries);
    for (auto _ : state) {
        std::unique_ptr<TPlindor_Form1> window = folder.start();
        const auto t0 = Clock::now();
        open(*window, page.sheets);
        state.SetIterationTime(seconds(Clock::now() - t0));
    }
    state.SetLabel(page.name);
}

void ListRefresh(benchmark::State &state)
{
    const ListPage &page = kListPages[state.range(0)];
    TPlindor_Form1 &window = openedWindow(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        const auto t0 = Clock::now();
        window.BtRefreshClick(page.button);
        settle();
        state.SetIterationTime(seconds(Clock::now() - t0));
    }
    state.SetLabel(page.name);
}

void ListSave(benchmark::State &state)
{
    const ListPage &page = kListPages[state.range(0)];
    TPlindor_Form1 &window = openedWindow(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        page.change(&window);
        const auto t0 = Clock::now();
        window.BtSaveClick(page.button);
        settle();
        state.SetIterationTime(seconds(Clock::now() - t0));
    }
    state.SetLabel(page.name);
}

constexpr int kLastPage = int(std::size(kListPages)) - 1;

void listArguments(benchmark::internal::Benchmark *b)
{
    for (int page = 0; page <= kLastPage; ++page) {
        for (const int entries : { 1000, 10000 })
            b->Args({ page, entries });
    }
}

BENCHMARK(ListOpen)->Apply(listArguments)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ListRefresh)->Apply(listArguments)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ListSave)->Apply(listArguments)->UseManualTime()->Unit(benchmark::kMillisecond);

// Opening the colours page and the battle page of the sample, each in a
// window of its own; "ratio" is the colours page's time over the battle
// page's.
void SampleColoursOverBattle(benchmark::State &state)
{
    Folder folder(nullptr, 0);
    double colours = 0;
    double battle = 0;
    for (auto _ : state) {
        std::unique_ptr<TPlindor_Form1> first = folder.start();
        auto t0 = Clock::now();
        open(*first, { "TabSheet2" });
        battle += seconds(Clock::now() - t0);
        first.reset();
        std::unique_ptr<TPlindor_Form1> second = folder.start();
        t0 = Clock::now();
        open(*second, { "TabSheet11" });
        const double took = seconds(Clock::now() - t0);
        colours += took;
        state.SetIterationTime(took);
    }
    const double n = double(state.iterations());
    state.counters["battle_ms"] = battle / n * 1e3;
    state.counters["ratio"] = battle > 0 ? colours / battle : 0;
}
BENCHMARK(SampleColoursOverBattle)->UseManualTime()->Unit(benchmark::kMillisecond);

// The console's report, and after it each page's and action's time for
// 10,000 entries over its time for 1,000.
class GrowthReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            // "ListOpen/2/10000/manual_time": the action, the page, the size.
            std::string name = run.benchmark_name();
            const std::string manual = "/manual_time";
            if (name.size() > manual.size()
                && name.compare(name.size() - manual.size(), manual.size(), manual) == 0)
                name.erase(name.size() - manual.size());
            const size_t sizeAt = name.rfind('/');
            if (sizeAt == std::string::npos || sizeAt == 0
                || name.rfind('/', sizeAt - 1) == std::string::npos)
                continue;
            const int entries = std::atoi(name.substr(sizeAt + 1).c_str());
            const QString key = QString::fromStdString(name.substr(0, sizeAt)) + QLatin1Char(' ')
                + QString::fromStdString(run.report_label);
            m_times[key][entries] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n10,000 entries over 1,000 (goal: at most 12)\n");
        for (auto it = m_times.cbegin(); it != m_times.cend(); ++it) {
            const QMap<int, double> &sizes = it.value();
            if (!sizes.contains(1000) || !sizes.contains(10000) || sizes.value(1000) <= 0)
                continue;
            std::printf(
                "  %-28s %8.1f\n", qPrintable(it.key()), sizes.value(10000) / sizes.value(1000));
        }
    }

private:
    QMap<QString, QMap<int, double>> m_times;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PlindorApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plindor"));
    benchmark::Initialize(&argc, argv);
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    opened() = OpenedWindow(); // before the application goes
    return 0;
}
