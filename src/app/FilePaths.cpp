#include "FilePaths.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>

#include <fcntl.h>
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
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= limit;
    out.clear();
    char chunk[65536];
    while (ok) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n >= 0 && out.size() + n <= limit;
        if (n <= 0)
            break;
        out.append(chunk, n);
    }
    ::close(fd);
    return ok;
}
