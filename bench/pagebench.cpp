// A page's Save and Refresh in the real main window on a scratch copy of the
// sample configuration, each beside the floor of the same disk work: one
// atomic write (QSaveFile, as a section file is written) of each file the
// page changes, or one plain read of each file it shows. The counter "ratio"
// is the page's time over the floor's time.

#include "benchsupport.h"

#include "shell/plindorapplication.h"
#include "shell/tplindor_form1.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <iterator>
#include <memory>

namespace {

using BenchSupport::Clock;
using BenchSupport::copyTree;
using BenchSupport::seconds;
using BenchSupport::SilentPrompts;

// The main window, loaded from a scratch copy of the sample folder.
struct Fixture
{
    QTemporaryDir dir;
    QString xvmDir;
    std::unique_ptr<TPlindor_Form1> window;

    Fixture()
    {
        const QString source = QStringLiteral(PLINDOR_SOURCE_DIR);
        xvmDir = dir.filePath(QStringLiteral("xvm/"));
        const QString programDir = dir.filePath(QStringLiteral("program/"));
        copyTree(source + QStringLiteral("/examples/xvm"), dir.filePath(QStringLiteral("xvm")));
        copyTree(
            source + QStringLiteral("/resources/Locale"), programDir + QStringLiteral("Locale"));
        QFile ini(programDir + QStringLiteral("config.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write(QStringLiteral("[Main]\r\nXVM_dir=%1\r\nShowHints=1\r\n[Lang]\r\nSet=En\r\n")
                      .arg(xvmDir)
                      .toUtf8());
        ini.close();

        ShellSetup setup;
        setup.programDir = programDir;
        setup.prompts = std::make_unique<SilentPrompts>();
        window = std::make_unique<TPlindor_Form1>(std::move(setup));
        window->show(); // runs the load sequence
        window->buildAllPages(); // as if the player had opened every page
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void atomicWrite(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.flush();
    file.commit();
}

template <typename Work, typename Floor>
void timeAgainstFloor(benchmark::State &state, Work work, Floor floor)
{
    double workTime = 0;
    double floorTime = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        work();
        const auto t1 = Clock::now();
        floor();
        const auto t2 = Clock::now();
        state.SetIterationTime(seconds(t1 - t0));
        workTime += seconds(t1 - t0);
        floorTime += seconds(t2 - t1);
    }
    const double n = double(state.iterations());
    state.counters["floor_us"] = floorTime / n * 1e6;
    state.counters["ratio"] = floorTime > 0 ? workTime / floorTime : 0;
}

// A page, the file its sections share and a check box of it to change.
struct PageCase
{
    int number;
    const char *file;
    const char *checkBox;
};

// The battle page: three sections sharing one file, few rows. The players
// panel and the login pages: one section each, with many rows.
const PageCase kPages[] = {
    { 2, "default/battle.xc", "CheckBox18" },
    { 12, "default/playersPanel.xc", "CheckBox47" },
    { 3, "default/login.xc", "CheckBox24" },
};
constexpr int kLastPage = int(std::size(kPages)) - 1;

// Each Save follows one change of a check box, so each writes its file.
void PageSave(benchmark::State &state)
{
    Fixture &f = fixture();
    const PageCase &page = kPages[state.range(0)];
    auto *box = f.window->findChild<QCheckBox *>(QLatin1String(page.checkBox));
    if (!box) {
        state.SkipWithError("no such check box");
        return;
    }
    const QString path = f.xvmDir + QLatin1String(page.file);
    const QString floorPath = path + QStringLiteral(".floor");
    const QByteArray bytes = readFile(path);
    timeAgainstFloor(
        state,
        [&] {
            box->toggle();
            f.window->BtSaveClick(page.number);
        },
        [&] { atomicWrite(floorPath, bytes); });
    state.SetLabel(page.file);
}
BENCHMARK(PageSave)->DenseRange(0, kLastPage)->UseManualTime()->Unit(benchmark::kMicrosecond);

void PageRefresh(benchmark::State &state)
{
    Fixture &f = fixture();
    const PageCase &page = kPages[state.range(0)];
    const QString path = f.xvmDir + QLatin1String(page.file);
    timeAgainstFloor(
        state, [&] { f.window->BtRefreshClick(page.number); },
        [&] { benchmark::DoNotOptimize(readFile(path)); });
    state.SetLabel(page.file);
}
BENCHMARK(PageRefresh)->DenseRange(0, kLastPage)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PlindorApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plindor"));
    benchmark::Initialize(&argc, argv);
    fixture(); // the window is loaded before anything is timed
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixture().window.reset();
    return 0;
}
