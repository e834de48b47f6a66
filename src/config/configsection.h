#pragma once

#include "sectionfile.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The state of one configuration section: its file as lines, the file's name
// relative to the configuration folder ("-1" when the parent holds no usable
// reference), the line index of each bound key (slot 0 the section key, -1 when
// not found) and one working string per key.
struct ConfigSection
{
    QStringList Lines;
    TextEncoding Encoding = TextEncoding::Utf8;
    QByteArray Ends; // how each line ended when read; a save ends them the same way
    FileStamp Stamp; // the file as load() read it or save() wrote it
    QString FileName;
    QVector<int> KeyLines;
    QStringList Scratch;
    bool Loaded = false;

    // Replaces Lines with the file ConfigDir + FileName. On failure (no file
    // name, unreadable file) Lines stay as they were and `error` says why
    // (and `problem`, for a file that could not be read).
    bool load(const QString &configDir, QString *error = nullptr,
        SectionFile::Problem *problem = nullptr);
    // Writes Lines whole to ConfigDir + FileName in the encoding it was read in,
    // atomically, and only while the file is still the one load() read or the
    // last save() wrote (when there was one). False (with `error`, and why
    // in `problem`) when nothing could be written.
    bool save(const QString &configDir, QString *error = nullptr,
        SectionFile::Problem *problem = nullptr);

    // Sizes the slots and scratch strings anew, every slot -1.
    void resetSlots(int slotCount, int scratchCount);
};
