#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace qb {

// The six log files in the data folder's "log", and the ways to move, merge and delete them. Appending, moving and
// deleting hold the file's lock, so any thread may write. Failures throw std::filesystem::filesystem_error.
class LogFiles {
public:
    using Path = std::filesystem::path;

    // The first five belong to the log levels, in their order.
    static constexpr std::array<std::string_view, 6> names = {"Error", "Assert",    "Warning",
                                                              "Log",   "Exception", "Record"};
    static constexpr std::array<std::string_view, 6> fileNames = {"Error.log", "Assert.log",    "Warning.log",
                                                                  "Log.log",   "Exception.log", "Record.log"};
    static constexpr std::size_t recordFile = 5;
    static constexpr std::uintmax_t maxFileSize = 1 << 20;

    // Works in the running engine's data folder.
    LogFiles();

    // Appends to one of the six, which is moved aside under the next free number once it outgrows maxFileSize.
    void Write(std::size_t file, std::string_view text);

    // Nothing when the folder "logzip" does not exist.
    std::optional<std::vector<Path>> GetLogZipFiles() const;
    void DeleteLogZipFiles() const { DirectoryDelete(m_LogZipStorePath); }
    // Moves the logs to a new folder in the temporary folder, and answers its path.
    Path MoveLogDirectory() const;

    struct TempFile {
        Path path;
        std::ofstream stream;
    };
    // An empty file in the temporary folder, named after the local time.
    TempFile GetTempFile() const;
    // Joins a folder's files, each under its path, into one temporary file. The empty path when none has content.
    Path MergeAllLogFileIntoOne(const Path& filePath) const;

    void FileAppendText(const Path& fileName, std::string_view content);
    void FileMove(const Path& sourceFileName, const Path& destFileName);
    void FileDelete(const Path& fileName);
    // Null for any file but the six.
    std::recursive_mutex* GetLogLocker(const Path& fileName);

    // These look only at the files directly inside a folder, never overwrite, and pass over a missing source.
    static void DirectoryCreate(const Path& dirName);
    static void DirectoryDelete(const Path& dirName);
    static void DirectoryCopy(const Path& sourceDirName, const Path& destDirName);
    static void DirectoryMove(const Path& sourceDirName, const Path& destDirName);

private:
    std::unique_lock<std::recursive_mutex> Lock(const Path& fileName);

    Path m_LogStorePath;
    Path m_LogZipStorePath;
    Path temporaryFolder;
    std::array<Path, names.size()> m_LogFilePath;
    std::array<int, names.size()> m_LogFileCount{};
    std::array<std::recursive_mutex, names.size()> m_LogFileLocker;
};

} // namespace qb
