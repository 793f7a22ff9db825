#include "engine/storage/Preferences.h"

#include "engine/storage/Database.h"
#include "engine/storage/Files.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <thread>

namespace qb {
namespace {

using namespace Preferences;

class PreferencesTest : public EngineTest {
protected:
    const std::filesystem::path file = folder.Path() / "preferences.db";
};

TEST_F(PreferencesTest, OutlastTheEngine)
{
    const std::string awkward("'); DROP TABLE preferences;\0é", 30);
    SetString(awkward, awkward);
    SetString("empty", "");
    SetInt("count", -7);
    SetInt("gone", 1);
    DeleteKey("gone");
    RestartEngine();

    EXPECT_EQ(GetString(awkward), awkward);
    EXPECT_TRUE(HasKey("empty"));
    EXPECT_EQ(GetInt("empty", 3), 3);
    EXPECT_EQ(GetInt("count"), -7);
    EXPECT_FALSE(HasKey("gone"));
}

TEST_F(PreferencesTest, AGroupThatThrowsLeavesNothing)
{
    SetInt("gems", 1);
    const auto purchase = [] {
        SetInt("gems", 2);
        EXPECT_EQ(GetInt("gems"), 2);
        throw std::runtime_error("declined");
    };
    EXPECT_THROW(Together(purchase), std::runtime_error);
    SetInt("other", 1);
    RestartEngine();
    EXPECT_EQ(GetInt("gems"), 1);
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheOldStateAndIsTriedAgain)
{
    SetInt("gems", 1);
    ASSERT_TRUE(Save());
    Database outside(file, "CREATE TRIGGER full BEFORE INSERT ON preferences WHEN new.key = 'receipt' "
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const auto stored = [&] { return outside.Query("SELECT value FROM preferences ORDER BY key"); };
    Together([] {
        SetInt("gems", 2);
        SetString("receipt", "paid");
    });
    EXPECT_FALSE(Save());
    ExpectError("disk full");
    EXPECT_EQ(stored(), (std::vector<Database::Row>{{"1"}}));

    outside.Execute("DROP TRIGGER full");
    EXPECT_TRUE(Save());
    EXPECT_EQ(stored(), (std::vector<Database::Row>{{"2"}, {"paid"}}));
}

TEST_F(PreferencesTest, AKillLeavesAWholeState)
{
    for (int saves = 1; saves <= 5; ++saves) {
        RestartEngine();
        const pid_t child = fork();
        if (child == 0) {
            for (int round = 1; round <= 50 * saves + 40; ++round) {
                Together([round] {
                    SetString("record", std::string(20'000, 'x') + std::to_string(round));
                    SetInt("round", round);
                });
                if (round == 50 * saves)
                    Save();
            }
            raise(SIGKILL);
        }
        waitpid(child, nullptr, 0);
        EXPECT_GE(GetInt("round"), 50 * saves);
        EXPECT_EQ(GetString("record").substr(20'000), GetString("round"));
    }
}

TEST_F(PreferencesTest, AFileSizeLimitRefusesTheWriteAndEndsNothing)
{
    SetInt("gems", 1);
    RestartEngine(); // so that the store and its writer are made in the child
    const auto writePastTheLimit = [] {
        const rlimit limit{.rlim_cur = 64 << 10, .rlim_max = 64 << 10};
        setrlimit(RLIMIT_FSIZE, &limit);
        SetString("record", std::string(200'000, 'x'));
        _exit(Save() ? 1 : 0);
    };
    EXPECT_EXIT(writePastTheLimit(), testing::ExitedWithCode(0), "cannot be written");
    EXPECT_EQ(GetInt("gems"), 1);
}

// Another program holds the file while the game closes: for a while it waits, and after that it says what is lost.
TEST_F(PreferencesTest, ClosingWaitsForAHeldFileAndLogsWhatItCouldNotStore)
{
    SetInt("gems", 1);
    ASSERT_TRUE(Save());
    for (const auto held : {std::chrono::seconds(3), std::chrono::seconds(30)}) {
        Database outside(file, "");
        outside.Execute("BEGIN EXCLUSIVE");
        SetInt("gems", 3);
        std::mutex mutex;
        std::condition_variable_any released;
        std::jthread holder([&](std::stop_token stop) {
            std::unique_lock lock(mutex);
            released.wait_for(lock, stop, held, [] { return false; });
            outside.Execute("COMMIT");
        });
        RestartEngine();
        holder.request_stop();
        holder.join();
        if (held.count() > 10) {
            ExpectError("could not be stored: gems");
            ExpectError("cannot be written");
            EXPECT_EQ(GetInt("gems"), 1);
        } else {
            EXPECT_EQ(GetInt("gems"), 3);
            SetInt("gems", 1);
            ASSERT_TRUE(Save());
        }
    }
}

// The record is stored every second while the writer waits for the file. Its second room was made with its first, so
// it is there whether the writer took the first store before the second came or not. A key stored now and then, as a
// quest's, has rooms of its own: taking one of the record's would leave the record a room short.
TEST_F(PreferencesTest, AKeyStoredAgainAndAgainWhileTheWriterIsHeldTakesNoTripToTheHeap)
{
    for (const bool questToo : {false, true}) {
        SCOPED_TRACE(questToo ? "with a quest stored now and then" : "alone");
        SetString("record", "1.000e30");
        ASSERT_TRUE(Save());
        Database outside(file, "");
        outside.Execute("BEGIN EXCLUSIVE");
        std::int64_t trips = 0;
        for (int second = 0; second < 20; ++second) {
            if (questToo && second % 5 == 2)
                SetInt("quest", second);
            const std::string record = fmt::format("{}.000e30", second % 10);
            const std::optional<std::int64_t> before = test::CountAllocations();
            SetString("record", record);
            if (before)
                trips += *test::CountAllocations() - *before;
        }
        EXPECT_EQ(trips, 0);
        outside.Execute("COMMIT");
        ASSERT_TRUE(Save());
        RestartEngine();
        EXPECT_EQ(GetString("record"), "9.000e30");
        EXPECT_EQ(GetInt("quest"), questToo ? 17 : 0);
    }
}

// A record grows a little at a time in play, from what was read at the start or first stored: its rooms have space
// for that.
TEST_F(PreferencesTest, AValueThatGrowsALittleIsStoredWithoutATripToTheHeap)
{
    SetString("stored", std::string(1000, 'x'));
    SetString("read", std::string(1000, 'x'));
    ASSERT_TRUE(Save());
    RestartEngine();
    // A key's first store makes its rooms for changes, as the game's first save after loading does: one with a value of
    // its own, and one with the value that it read.
    SetString("stored", std::string(1000, 'y'));
    SetString("read", GetString("read"));
    ASSERT_TRUE(Save());
    std::int64_t trips = 0;
    for (int store = 1; store <= 10; ++store) {
        const std::string record(1000 + 50 * store, 'x');
        const std::optional<std::int64_t> before = test::CountAllocations();
        SetString("stored", record);
        SetString("read", record);
        if (before)
            trips += *test::CountAllocations() - *before;
        ASSERT_TRUE(Save());
    }
    EXPECT_EQ(trips, 0);
    EXPECT_EQ(GetString("read").size(), 1500u);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside)
{
    SetString("record", std::string(50'000, 'x'));
    RestartEngine();
    const std::string cutShort = Files::Read(file).substr(0, 10'000);

    int number = 0;
    for (const std::string& damaged : {cutShort, std::string(5000, '?')}) {
        Files::Replace(file, damaged);
        EXPECT_FALSE(HasKey("record"));
        SetInt("fresh", 1);
        EXPECT_TRUE(Save());
        ExpectError("set aside");
        EXPECT_TRUE(Files::Read(file.string() + ".damaged-" + std::to_string(++number)) == damaged);
        RestartEngine();
    }
}

TEST_F(PreferencesTest, AnUnwritableFolderIsReportedAndSurvived)
{
    Files::Replace(folder.Path() / "blocked", "a file where the folder should be");
    options.dataFolder = folder.Path() / "blocked";
    RestartEngine();
    SetInt("gems", 5);
    RunFrames();
    ExpectError("nothing will be stored");
    EXPECT_FALSE(Save());
    EXPECT_EQ(GetInt("gems"), 5);
}

TEST_F(PreferencesTest, AReadOnlyFolderStillGivesItsValues)
{
    SetInt("gems", 5);
    RestartEngine();
    chmod(folder.Path().c_str(), 0555);
    const auto readAsAnOrdinaryUser = [] {
        constexpr uid_t nobody = 65534;
        std::ignore = setuid(nobody);
        const bool read = GetInt("gems") == 5;
        SetInt("gems", 6);
        _exit(read && !Save() ? 0 : 1);
    };
    EXPECT_EXIT(readAsAnOrdinaryUser(), testing::ExitedWithCode(0), "cannot be written");
    chmod(folder.Path().c_str(), 0700);
}

} // namespace
} // namespace qb
