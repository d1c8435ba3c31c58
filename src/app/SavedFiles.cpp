/*
 * Wraps the record writer and reader with the shared message form, so every save and load tells
 * the user its outcome. Saving first checks whether the file exists and asks before going on;
 * loading turns the reader's result into a message.
 */
#include "SavedFiles.h"

#include "AppGlobals.h"
#include "FilePaths.h"
#include "ShowMsg.h"

#include "RecordIO.h"

#include <sys/stat.h>

std::string SavedFilePath(const QString& fileName)
{
    // No folder known: no file either (every save and load then fails and says so).
    return ProgramDir.empty() ? std::string() : ProgramDir + "/" + LocalPath(fileName);
}

SaveOutcome SaveRecordFile(const std::string& path, std::span<const uint8_t> record, const SaveTexts& texts)
{
    struct stat st {};
    // ShowMessageForm returns 1 only for O.K.; Cancel gives 2 and a form that is not ready gives
    // 0, so both of these cancel without writing.
    if (::stat(path.c_str(), &st) == 0 && ShowMessageForm(frmShowMsg, texts.Overwrite, 2) != 1)
        return SaveOutcome::Cancelled;
    if (!WriteFileRecord(path, record)) {
        ShowMessageForm(frmShowMsg, texts.Error, 0);
        return SaveOutcome::Failed;
    }
    ShowMessageForm(frmShowMsg, texts.Saved, 0);
    return SaveOutcome::Saved;
}

LoadOutcome ReadRecordFile(const std::string& path, std::span<uint8_t> record, const QString& missing,
                           const QString& error)
{
    switch (ReadFileRecord(path, record)) {
    case FileRead::Read:
        return LoadOutcome::Read;
    case FileRead::Missing:
        ShowMessageForm(frmShowMsg, missing, 0);
        return LoadOutcome::Missing;
    // Any other reader result counts as a failure.
    default:
        ShowMessageForm(frmShowMsg, error, 0);
        return LoadOutcome::Failed;
    }
}
