#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Small helpers shared by all test executables.
namespace TestSupport {

QString fixturePath(const QString &relative);
QByteArray readBytes(const QString &path);
bool writeBytes(const QString &path, const QByteArray &bytes);

// Copies a fixture folder (or the sample XVM folder) into a scratch directory.
bool copyTree(const QString &from, const QString &to);

QString sampleXvmDir(); // examples/xvm in the source tree

} // namespace TestSupport
