// Loading and saving a large section file, and finding and loading a whole
// configuration, each beside a plain copy of the same files (what the disk
// alone costs). The counter "ratio" is the work's time over the copy's time.

#include "config/configlocation.h"
#include "config/sectionfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

QByteArray sectionText(int lines)
{
    // The text opens with a UTF-8 byte order mark, a block comment and non-ASCII words, and ends
    // every line with CRLF, so the load and save are timed on all of these.
    QByteArray text("\xEF\xBB\xBF/**\r\n * Секция боя / battle section\r\n */\r\n{\r\n");
    text += "  \"battle\": {\r\n";
    // Starting at 7 makes `lines` the whole file's line count: five header lines and two closing
    // lines surround the keys, so 10000 gives 9993 keys and 10000 lines.
    for (int i = 7; i < lines; ++i) {
        text += QStringLiteral("    \"key%1\": %2, // комментарий %1\r\n")
                    .arg(i)
                    .arg(i % 100)
                    .toUtf8();
    }
    text += "  }\r\n}\r\n";
    return text;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Missing parent folders are made first, so a path below a folder that does not exist yet can
    // still be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// Reading alone, the limit for work that only loads.
qsizetype readFiles(const QStringList &from)
{
    qsizetype total = 0;
    for (const QString &path : from) {
        QFile in(path);
        in.open(QIODevice::ReadOnly);
        // The total is returned so that DoNotOptimize at the caller keeps the reads from being
        // dropped.
        total += in.readAll().size();
    }
    return total;
}

// The physical limit: read each file whole and write its bytes to another file.
void copyFiles(const QStringList &from, const QString &toDir)
{
    int n = 0;
    for (const QString &path : from) {
        QFile in(path);
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        // Outputs are named toDir plus a running index, so "copy-" gives copy-0, copy-1, and so
        // on; each iteration truncates and rewrites the same names.
        QFile out(toDir + QString::number(n++));
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(bytes);
    }
}

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Runs `work` timed as the benchmark's iteration and `copy` beside it; returns
// the mean time of `work` in seconds.
template <typename Work, typename Copy>
double timeAgainstCopy(benchmark::State &state, Work work, Copy copy)
{
    double workTime = 0;
    double copyTime = 0;
    // Only the work's time goes to SetIterationTime, so with UseManualTime the reported time
    // excludes the copy, which is summed separately.
    for (auto _ : state) {
        const auto t0 = Clock::now();
        work();
        const auto t1 = Clock::now();
        copy();
        const auto t2 = Clock::now();
        state.SetIterationTime(seconds(t1 - t0));
        workTime += seconds(t1 - t0);
        copyTime += seconds(t2 - t1);
    }
    const double n = double(state.iterations());
    state.counters["copy_us"] = copyTime / n * 1e6;
    // For example, work summing 300 µs against copy summing 100 µs gives a ratio of 3; a zero copy
    // time yields 0 rather than a division by zero.
    state.counters["ratio"] = copyTime > 0 ? workTime / copyTime : 0;
    return workTime / n;
}

void LoadAndSaveSection(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("battle.xc"));
    const QByteArray bytes = sectionText(int(state.range(0)));
    writeFile(path, bytes);
    const QString copyDir = dir.filePath(QStringLiteral("copy-"));

    timeAgainstCopy(
        state,
        [&] {
            const auto loaded = SectionFile::load(path);
            // The save writes back to the same path in the loaded encoding, so each iteration
            // loads what the previous one saved.
            SectionFile::save(path, loaded->lines, loaded->encoding);
        },
        [&] { copyFiles({ path }, copyDir); });
    // Bytes processed is iterations times the file size, which gives a throughput figure.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(LoadAndSaveSection)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Every callback is ignored, so activ_conf and checkSection can report warnings and tab changes
// with no window.
class NullObserver final : public LocationObserver
{
public:
    void showWarning(const QString &, const QString &) override { }
    void fileLoading(const QString &) override { }
    void hideTab(const QString &) override { }
    void showTab(const QString &) override { }
};

// A configuration with all 24 sections: the sample's boot and main files plus
// one 300-line file per referenced name (the minimap's and hangar's files
// referencing their children).
void writeConfiguration(const QString &root)
{
    const QString source = QStringLiteral(PLINDOR_SOURCE_DIR "/examples/xvm/");
    QFile::copy(source + QStringLiteral("xvm.xc"), root + QStringLiteral("xvm.xc"));
    QDir().mkpath(root + QStringLiteral("default"));
    QFile::copy(
        source + QStringLiteral("default/@xvm.xc"), root + QStringLiteral("default/@xvm.xc"));
    const QByteArray body = sectionText(300);
    // These 20 bodies, plus minimap.xc and hangar.xc below and the two copied sample files, make
    // 24 files.
    for (const char *name :
        { "battle", "battleResults", "battleLoading", "captureBar", "login", "hitLog", "minimapAlt",
            "userInfo", "squad", "iconset", "hotkeys", "texts", "statisticForm", "playersPanel",
            "colors", "alpha", "vehicleNames", "minimapCircles", "minimapLines", "carousel" }) {
        writeFile(root + QStringLiteral("default/%1.xc").arg(QLatin1String(name)), body);
    }
    // The minimap file starts with an object whose values are references into minimapCircles.xc
    // and minimapLines.xc, followed by the usual body.
    writeFile(root + QStringLiteral("default/minimap.xc"),
        "{\r\n  \"circles\": ${\"minimapCircles.xc\":\"circles\"},\r\n"
        "  \"lines\": ${\"minimapLines.xc\":\"lines\"}\r\n}\r\n"
            + body);
    writeFile(root + QStringLiteral("default/hangar.xc"),
        "{\r\n  \"carousel\": ${\"carousel.xc\":\"carousel\"}\r\n}\r\n" + body);
}

QStringList filesBelow(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

void LocateAndLoadConfiguration(benchmark::State &state)
{
    QTemporaryDir dir;
    // The trailing slash matters because writeConfiguration appends file names to root directly.
    const QString root = dir.filePath(QStringLiteral("xvm/"));
    QDir().mkpath(root);
    writeConfiguration(root);
    // The file list is taken once, before timing, so the copy and the read floor cover exactly the
    // files the work may load.
    const QStringList files = filesBelow(root);
    // copyFiles does not create folders, so copy/ is made here and copyDir ends with a slash to
    // give copy/0, copy/1, and so on.
    QDir().mkpath(dir.filePath(QStringLiteral("copy")));
    const QString copyDir = dir.filePath(QStringLiteral("copy/"));
    int loadedSections = 0;

    const double workTime = timeAgainstCopy(
        state,
        [&] {
            // A fresh ConfigState each iteration, filled in order: location, main file, then each
            // section checked.
            ConfigState config;
            config.XvmDir = root;
            NullObserver observer;
            activ_conf(config, observer);
            loadMainConfig(config);
            // The count is reset each iteration, so the "sections" counter reports the last
            // iteration's result.
            loadedSections = 0;
            for (const SectionLocation &location : sectionLocations())
                loadedSections += checkSection(config, location, observer) ? 1 : 0;
        },
        [&] { copyFiles(files, copyDir); });
    // The read floor is the mean of 50 reads taken after the timed loop; a work time of 2000 µs
    // over a read time of 400 µs gives ratio_read 5.
    double readTime = 0;
    for (int i = 0; i < 50; ++i) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(readFiles(files));
        readTime += seconds(Clock::now() - t0);
    }
    state.counters["read_us"] = readTime / 50 * 1e6;
    state.counters["ratio_read"] = workTime / (readTime / 50);
    state.counters["sections"] = loadedSections;
    state.counters["files"] = double(files.size());
}
BENCHMARK(LocateAndLoadConfiguration)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
