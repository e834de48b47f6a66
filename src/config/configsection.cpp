#include "configsection.h"

namespace {

// "-1" is what the location gives a section without a usable reference; such a
// section has no file to read or write.
bool hasFileName(const QString &fileName, QString *error)
{
    if (!fileName.isEmpty() && fileName != QLatin1String("-1"))
        return true;
    if (error)
        *error = QStringLiteral("No file is referenced for this section.");
    return false;
}

} // namespace

bool ConfigSection::load(const QString &configDir, QString *error, SectionFile::Problem *problem)
{
    if (!hasFileName(FileName, error))
        return false;
    // On failure the old lines stay, so a later save cannot empty the file.
    auto loaded = SectionFile::load(configDir + FileName, error, problem);
    if (!loaded)
        return false;
    Lines = std::move(loaded->lines);
    Encoding = loaded->encoding;
    Ends = std::move(loaded->lineEnds);
    Stamp = std::move(loaded->stamp);
    return true;
}

bool ConfigSection::save(const QString &configDir, QString *error, SectionFile::Problem *problem)
{
    if (!hasFileName(FileName, error))
        return false;
    SectionFile::WriteGuard guard;
    guard.unchangedSince = Stamp;
    if (!SectionFile::save(configDir + FileName, Lines, Encoding, error, Ends, &guard)) {
        if (problem)
            *problem = guard.problem;
        return false;
    }
    Stamp = std::move(guard.written);
    return true;
}

void ConfigSection::resetSlots(int slotCount, int scratchCount)
{
    KeyLines = QVector<int>(qMax(0, slotCount), -1);
    Scratch = QStringList(qMax(0, scratchCount), QString());
}
