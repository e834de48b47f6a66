// Loading and saving a vehicle-names file of thousands of lines: the model
// alone, and the page with its grid on screen (the work a player waits for
// after Refresh and Save).

#include "config/configstate.h"
#include "config/vehiclenamesmodel.h"
#include "lists/vehiclegrid.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The same name is written into the temporary folder by Folder and set as the section's FileName,
// so every load and save in these benchmarks reads this one file.
const QString kFile = QStringLiteral("vehicleNames.xc");

// A file as players keep it: a comment per nation, most names null, some renamed.
QByteArray vehicleText(int vehicles)
{
    static const char *const nations[]
        = { "ussr", "germany", "usa", "france", "uk", "china", "japan" };
    // Byte-order mark, CR LF line ends and a non-ASCII comment, so the loader has to handle the
    // same decoding work as with a real file.
    QByteArray text("\xEF\xBB\xBF/**\r\n * Имена техники / vehicle names\r\n */\r\n{\r\n"
                    "  \"vehicleNames\": {\r\n");
    for (int i = 0; i < vehicles; ++i) {
        // Splits the vehicles into seven even runs, one per nation. For 5000 vehicles, i = 4999
        // gives 4999*7/5000 = 6, the last nation; i < vehicles keeps the index at 6 or below.
        const char *nation = nations[i * 7 / vehicles];
        if (i % (vehicles / 7) == 0)
            text += QByteArray("    // ") + nation + "\r\n";
        // Every tenth vehicle gets a quoted name and the rest stay null. With 5000 vehicles that
        // makes 500 renamed entries.
        const QByteArray name = i % 10 == 0 ? "\"Танк " + QByteArray::number(i) + "\"" : "null";
        // Every entry but the last ends with a comma, so the closing brace follows a valid list.
        text += "    \"" + QByteArray(nation) + "-Tank_" + QByteArray::number(i)
            + "\": { \"name\": " + name + ", \"short\": null }" + (i + 1 < vehicles ? "," : "")
            + "\r\n";
    }
    text += "  }\r\n}\r\n";
    return text;
}

struct Folder
{
    explicit Folder(int vehicles)
    {
        QFile file(dir.filePath(kFile));
        file.open(QIODevice::WriteOnly);
        file.write(vehicleText(vehicles));
        // ConfigDir is given a trailing slash.
        state.ConfigDir = dir.path() + QLatin1Char('/');
        state.section(SectionId::VehicleNames).FileName = kFile;
    }
    // dir is declared before state, so the file exists before the section is set up.
    QTemporaryDir dir;
    ConfigState state;
};

void LoadModel(benchmark::State &bench)
{
    Folder folder(int(bench.range(0)));
    VehicleNamesModel model;
    for (auto _ : bench)
        model.load(folder.state.section(SectionId::VehicleNames), folder.state.ConfigDir);
    // Reported after the timed loop, so the row count confirms that the whole file was loaded.
    bench.counters["rows"] = model.rowCount();
}
BENCHMARK(LoadModel)->Arg(5000)->Unit(benchmark::kMillisecond);

// One renamed vehicle near the end, saved (the file is read again and
// written), then loaded again, as the save button does.
void SaveModel(benchmark::State &bench)
{
    Folder folder(int(bench.range(0)));
    ConfigSection &section = folder.state.section(SectionId::VehicleNames);
    VehicleNamesModel model;
    model.load(section, folder.state.ConfigDir);
    // The second-to-last row, so the save has to reach a line near the end of the file.
    const QModelIndex cell = model.index(model.rowCount() - 2, 1);
    int n = 0;
    for (auto _ : bench) {
        // ++n gives a new name on every run, so each save really changes the file.
        model.setData(cell, QStringLiteral("Имя %1").arg(++n));
        model.save(section, folder.state.ConfigDir);
        model.load(section, folder.state.ConfigDir);
    }
}
BENCHMARK(SaveModel)->Arg(5000)->Unit(benchmark::kMillisecond);

// The page on screen: Refresh, and Save of one renamed vehicle.
struct Page
{
    explicit Page(int vehicles)
        : folder(vehicles)
    {
        sheet.setObjectName(QStringLiteral("TabSheet15"));
        buildVehicleGridPage(&sheet);
        sheet.resize(900, 600);
        sheet.show();
        LoadVehicleNames(&sheet, folder.state);
        // Lets the shown grid lay out and paint once before timing starts.
        QApplication::processEvents();
        grid = sheet.findChild<QTableView *>(QStringLiteral("AdvStringGrid1"));
    }
    // Declared first, so the file is in place before the constructor body loads it.
    Folder folder;
    QWidget sheet;
    QTableView *grid = nullptr;
};

void RefreshPage(benchmark::State &bench)
{
    Page page(int(bench.range(0)));
    for (auto _ : bench) {
        LoadVehicleNames(&page.sheet, page.folder.state);
        // Scrolling to the bottom makes the view lay out and paint the last rows too, which adds
        // them to the cost.
        page.grid->scrollToBottom();
        QApplication::processEvents();
    }
    bench.counters["rows"] = page.grid->model()->rowCount();
}
BENCHMARK(RefreshPage)->Arg(5000)->Unit(benchmark::kMillisecond);

void SavePage(benchmark::State &bench)
{
    Page page(int(bench.range(0)));
    QAbstractItemModel *model = page.grid->model();
    int n = 0;
    for (auto _ : bench) {
        // The setData call goes through the grid's own model, as an edit in the page would.
        model->setData(model->index(model->rowCount() - 2, 2), QStringLiteral("S%1").arg(++n));
        SaveVehicleNames(&page.sheet, page.folder.state);
        LoadVehicleNames(&page.sheet, page.folder.state);
        QApplication::processEvents();
    }
}
BENCHMARK(SavePage)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Uses the offscreen platform unless one is already set, so the benchmark runs without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object must exist before any widget is built by the benchmarks.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
