#include "FilePaths.h"

#include "RecordIO.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <climits>

#include <sys/stat.h>
#include <unistd.h>

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString PathText(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string ProgramFolder()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    // The folder part holds also when the file was replaced while running ("... (deleted)").
    const std::string exe = n > 0 && static_cast<size_t>(n) < sizeof buffer ? std::string(buffer, static_cast<size_t>(n)) : "";
    if (exe.starts_with('/'))
        return exe.substr(0, std::max<size_t>(exe.rfind('/'), 1));
    // Without /proc: Qt's answer, only when it names the folder faithfully (a name Qt could not
    // read as text comes back altered, or empty, never the root folder in its place).
    const QString dir = QCoreApplication::applicationDirPath();
    struct stat st {};
    if (dir.isEmpty() || dir.contains(QChar::ReplacementCharacter) || ::stat(QFile::encodeName(dir).constData(), &st) != 0 ||
        !S_ISDIR(st.st_mode))
        return {};
    return LocalPath(dir);
}

bool ReadWholeFile(const std::string& path, QByteArray& out, qsizetype limit)
{
    // Sized first; the record reader then takes only a plain file of at least that size.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > limit)
        return false;
    out.resize(static_cast<qsizetype>(st.st_size));
    return ReadFileRecord(path, std::span(reinterpret_cast<uint8_t*>(out.data()), static_cast<size_t>(out.size()))) ==
           FileRead::Read;
}
