#pragma once
// The files the program keeps in its own folders (the analytics log, ScreenShot.png, the shared
// picture) are written only as its own regular files. A link in a file's place is replaced by a file
// of its own, in one step; its target is never written. A pipe or a folder in its place is refused
// (a pipe would block the writer).
//
//   if (const QString error = OwnFile::Replace(path, png); !error.isEmpty()) ...
//   QFile log;
//   if (OwnFile::OpenForAppend(path, log).isEmpty()) log.write(line);

#include <QByteArray>
#include <QFile>
#include <QString>

namespace zodi::OwnFile {

// Writes bytes as the whole of path: into a new file beside it that takes its place (a rename) once
// complete. Empty on success, else what failed.
QString Replace(const QString& path, const QByteArray& bytes);

// Opens path, made when absent, to append to it; a link in its place is first replaced by an empty
// file. Empty on success (file is open), else what failed.
QString OpenForAppend(const QString& path, QFile& file);

} // namespace zodi::OwnFile
