#pragma once
// The player's data folder when none is given. Qt reads file names as UTF-8: a home folder whose
// name is not (a Latin-1 "/home/josé") comes out with U+FFFD in it and names another folder, one that
// an ordinary user cannot even make. Such a folder is opened by its bytes and then named through the
// open descriptor (/proc/self/fd/N), a name Qt and SQLite can both use.

#include <QString>

namespace zodi {

// Empty when Qt's own application data location serves (its name reads as UTF-8), else the folder's
// name through its descriptor, made when absent; the descriptor stays open for the run.
QString DataFolderByBytes();

} // namespace zodi
