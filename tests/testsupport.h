#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>

// Small helpers shared by all test executables.
namespace TestSupport {

QString fixturePath(const QString &relative);
QByteArray readBytes(const QString &path);
bool writeBytes(const QString &path, const QByteArray &bytes);

// Copies a fixture folder (or the sample XVM folder) into a scratch directory.
bool copyTree(const QString &from, const QString &to);

QString sampleXvmDir(); // examples/xvm in the source tree

// Waits, with events running, until `done`; the deadline only stops a broken
// test from hanging.
bool waitUntil(const std::function<bool()> &done, int milliseconds = 30000);

} // namespace TestSupport
