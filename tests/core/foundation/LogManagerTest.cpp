/*
 * Sends messages through the one LogManager and reads back the files it writes below the test's
 * folder. Covered are the file per level, the moving of full files, the merging of a moved folder
 * and a folder that cannot be written.
 */
#include "core/foundation/LogManager.h"

#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace qb {
namespace {

class LogManagerTest : public EngineTest {
protected:
    const std::filesystem::path logs = folder.Path() / "log";
    LogManager& manager = LogManager::Instance();
    LogFiles& files = LogManager::GetFiles();
};

TEST_F(LogManagerTest, WritesEachMessageToTheFileOfItsLevel)
{
    std::string console;
    // The delegate receives the exception but not the warning, as the last check shows.
    LogManager::SetAddLogInConsoleDelegate([&](LogType, std::string_view log) { console += log; });
    Log::Warning("low on tape");
    manager.LogException("jammed");
    ExpectError("jammed");
    // From here on the manager no longer hears the log, so the next warning must not reach the
    // file.
    LogManager::Destroy();
    Log::Warning("unheard");

    EXPECT_EQ(Files::Read(logs / "Warning.log"), "01/15/2027 08:00:00 [Warning] low on tape\n\n");
    EXPECT_EQ(Files::Read(logs / "Exception.log"), "01/15/2027 08:00:00 [Exception] jammed\n\n");
    EXPECT_EQ(console, "jammed");
}

TEST_F(LogManagerTest, MovesAFullFileAsideWithoutReplacingAnOlderOne)
{
    Files::Replace(logs / "Record_0.log", "older");
    // A file of exactly the maximum size stays in place. One more byte moves it aside, and as
    // Record_0 is taken it becomes Record_1.
    manager.LogRecord(std::string(LogFiles::maxFileSize, 'x'));
    EXPECT_TRUE(exists(logs / "Record.log"));
    manager.LogRecord("x");
    EXPECT_FALSE(exists(logs / "Record.log"));
    EXPECT_EQ(file_size(logs / "Record_1.log"), LogFiles::maxFileSize + 1);
    EXPECT_EQ(Files::Read(logs / "Record_0.log"), "older");
}

TEST_F(LogManagerTest, MovesAndMergesTheLogs)
{
    // An empty log adds nothing to a merge, and with no other file the merge returns an empty
    // path.
    Files::Replace(logs / "Log.log", "");
    EXPECT_TRUE(files.MergeAllLogFileIntoOne(logs).empty());
    manager.LogRecord("a");
    manager.LogRecord("b");
    const auto moved = files.MoveLogDirectory();
    EXPECT_FALSE(exists(logs));
    // The merged file gives each log's path between blank lines, then its text. The empty Log.log
    // is left out.
    EXPECT_EQ(Files::Read(files.MergeAllLogFileIntoOne(moved)),
              "\r\n\r\n\r\n" + (moved / "Record.log").string() + "\r\n\r\n\r\nab");
}

TEST_F(LogManagerTest, AnUnwritableFolderIsReportedOnce)
{
    // With a plain file in the folder's place, no log file can be created below it.
    Files::Replace(logs, "a file where the folder should be");
    manager.LogRecord("lost");
    EXPECT_EQ(errors.size(), 1u);
    ExpectError("log");
}

} // namespace
} // namespace qb
