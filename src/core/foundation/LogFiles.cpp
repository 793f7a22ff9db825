/*
 * Appends text to a fixed set of log files, sets a file aside once it outgrows a limit, and can
 * move the log folder away and merge a folder's files into one. Each log file has its own
 * recursive lock, found by path through Lock(). Write() holds it from the append to the rename,
 * while the helpers it calls take it again. The folder helpers handle the files directly inside a
 * folder and leave subfolders alone.
 */
#include "core/foundation/LogFiles.h"

#include "core/foundation/GameTime.h"
#include "engine/core/Random.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <algorithm>

namespace qb {
namespace {

namespace fs = std::filesystem;

// A missing folder counts as empty. The files come in whatever order the file system yields.
std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (fs::exists(folder))
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (!entry.is_directory())
                files.push_back(entry.path());
    return files;
}

std::string RandomIdentifier()
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string identifier = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& c : identifier)
        if (c == 'x')
            c = digits[Random::Range(0, static_cast<int>(digits.size()))];
    return identifier;
}

void RequireSound(const LogFiles::TempFile& file)
{
    if (!file.stream)
        throw fs::filesystem_error("cannot write", file.path, std::make_error_code(std::errc::io_error));
}

} // namespace

LogFiles::LogFiles()
    : m_LogStorePath(Files::DataPath("log")), m_LogZipStorePath(Files::DataPath("logzip")),
      temporaryFolder(Files::DataPath("temp"))
{
    for (std::size_t file = 0; file < names.size(); ++file)
        m_LogFilePath[file] = m_LogStorePath / fileNames[file];
}

void LogFiles::Write(std::size_t file, std::string_view text)
{
    const Path& path = m_LogFilePath.at(file);
    // Held to the end, so that no other Write() to this file gets in between the append, the size
    // check and the move. FileAppendText() and FileMove() lock the same mutex again, which only a
    // recursive one allows.
    const auto lock = Lock(path);
    FileAppendText(path, text);
    // The size is checked after the append, so a file can pass the limit by part or all of its
    // last text.
    if (fs::file_size(path) <= maxFileSize)
        return;
    Path aside;
    // The counter advances on every try and so steps over names already taken: starting from 0,
    // with 0 and 1 present, the third try takes 2.
    do
        aside = m_LogStorePath / fmt::format("{}_{}.log", names[file], m_LogFileCount[file]++);
    while (fs::exists(aside));
    FileMove(path, aside);
}

std::optional<std::vector<fs::path>> LogFiles::GetLogZipFiles() const
{
    // No folder gives nullopt, whereas a folder without files gives an empty list.
    if (!fs::exists(m_LogZipStorePath))
        return std::nullopt;
    return FilesIn(m_LogZipStorePath);
}

fs::path LogFiles::MoveLogDirectory() const
{
    // When there is no log folder, nothing is moved and the returned path does not exist.
    const Path destination = temporaryFolder / RandomIdentifier();
    DirectoryMove(m_LogStorePath, destination);
    return destination;
}

LogFiles::TempFile LogFiles::GetTempFile() const
{
    DirectoryCreate(temporaryFolder);
    const Path path = temporaryFolder / GameTime::Now().ToLocalTime().Format("yyyyMMddHHmmss'.log'");
    TempFile file{path, std::ofstream(path, std::ios::binary)};
    RequireSound(file);
    return file;
}

fs::path LogFiles::MergeAllLogFileIntoOne(const Path& filePath) const
{
    TempFile merged;
    try {
        for (const Path& file : FilesIn(filePath)) {
            const std::string content = Files::Read(file);
            if (content.empty())
                continue;
            // The merged file is made only for the first log that has content. If there is none,
            // the result is an empty path.
            if (merged.path.empty())
                merged = GetTempFile();
            // The flush hands the text to the system at once, so that a failed write shows in the
            // stream's state for the check below.
            merged.stream << fmt::format("{0}{1}{0}", "\r\n\r\n\r\n", fs::absolute(file).string()) << content
                          << std::flush;
            RequireSound(merged);
        }
    } catch (const fs::filesystem_error&) {
        // Taking an error code keeps a failed clean-up from replacing the exception that is
        // rethrown.
        std::error_code ignored;
        fs::remove(merged.path, ignored);
        throw;
    }
    return merged.path;
}

void LogFiles::FileAppendText(const Path& fileName, std::string_view content)
{
    const auto lock = Lock(fileName);
    Files::Append(fileName, content);
}

void LogFiles::FileMove(const Path& sourceFileName, const Path& destFileName)
{
    const auto lock = Lock(sourceFileName);
    if (!fs::exists(sourceFileName))
        return;
    // A rename does not create the folder it moves into.
    DirectoryCreate(fs::absolute(destFileName).parent_path());
    fs::rename(sourceFileName, destFileName);
}

void LogFiles::FileDelete(const Path& fileName)
{
    const auto lock = Lock(fileName);
    fs::remove(fileName);
}

std::recursive_mutex* LogFiles::GetLogLocker(const Path& fileName)
{
    // Paths are matched as they are written. One that is not in m_LogFilePath gets null, for which
    // Lock() returns a lock that owns nothing.
    const auto found = std::ranges::find(m_LogFilePath, fileName);
    return found == m_LogFilePath.end() ? nullptr : &m_LogFileLocker[found - m_LogFilePath.begin()];
}

std::unique_lock<std::recursive_mutex> LogFiles::Lock(const Path& fileName)
{
    std::recursive_mutex* locker = GetLogLocker(fileName);
    return locker ? std::unique_lock(*locker) : std::unique_lock<std::recursive_mutex>();
}

void LogFiles::DirectoryCreate(const Path& dirName)
{
    fs::create_directories(dirName);
}

// Removes the files and then the folder itself, which throws std::filesystem::filesystem_error
// when a subfolder is left in it.
void LogFiles::DirectoryDelete(const Path& dirName)
{
    for (const Path& file : FilesIn(dirName))
        fs::remove(file);
    fs::remove(dirName);
}

void LogFiles::DirectoryCopy(const Path& sourceDirName, const Path& destDirName)
{
    if (!fs::exists(sourceDirName))
        return;
    DirectoryCreate(destDirName);
    for (const Path& file : FilesIn(sourceDirName))
        fs::copy_file(file, destDirName / file.filename());
}

void LogFiles::DirectoryMove(const Path& sourceDirName, const Path& destDirName)
{
    // Deleting comes second, so that a copy that throws leaves the source as it was.
    DirectoryCopy(sourceDirName, destDirName);
    DirectoryDelete(sourceDirName);
}

} // namespace qb
