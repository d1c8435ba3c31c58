#pragma once
// Paths as the file system spells them. Every path the program hands to the store (which opens
// files by their bytes) and every file name the store hands back passes through these two, never
// through the converter for stored texts: a folder named "Español" or "Юлия" is found as it is.
// Qt's file names are text: a name that is not (an old stick's "Jos\xe9") does not survive them,
// so files beside the program are reached by their bytes alone.

#include <QByteArray>
#include <QString>

#include <string>

std::string LocalPath(const QString& path);
QString PathText(const std::string& path);

// The folder of the running program's file as the file system names it; empty when it cannot be
// known.
std::string ProgramFolder();
// A whole plain file of at most `limit` bytes, read by the bytes of its name; false for anything
// else (a pipe is never waited on).
bool ReadWholeFile(const std::string& path, QByteArray& out, qsizetype limit = 16 << 20);
