#include "core/data/DataManager.h"
#include "core/foundation/GameTime.h"
#include "core/ports/Panels.h"
#include "core/ports/Restarts.h"
#include "local/server/BuiltInServer.h"
#include "services/SDKManager.h"
#include "support/GameTest.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>

namespace qb {
namespace {

namespace fs = std::filesystem;

// Beneath every database of the process: it counts the writes, and from the chosen one on it lets none through, as
// if the power had gone there. Then the files hold what the disk would hold after such a cut.
class FailingDisk {
public:
    FailingDisk()
    {
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.zName = "failing-disk";
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.xOpen = Open;
        vfs.pAppData = this;
        methods = {
            .iVersion = 3,
            .xClose =
                [](sqlite3_file* f) {
                    const int result = Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
                    f->pMethods = nullptr;
                    return result;
                },
            .xRead = [](sqlite3_file* f, void* data, int size,
                        sqlite3_int64 offset) { return Real(f)->pMethods->xRead(Real(f), data, size, offset); },
            .xWrite =
                [](sqlite3_file* f, const void* data, int size, sqlite3_int64 offset) {
                    return Disk(f).Refuses(true) ? SQLITE_IOERR_WRITE
                                                 : Real(f)->pMethods->xWrite(Real(f), data, size, offset);
                },
            .xTruncate =
                [](sqlite3_file* f, sqlite3_int64 size) {
                    return Disk(f).Refuses(false) ? SQLITE_IOERR_TRUNCATE : Real(f)->pMethods->xTruncate(Real(f), size);
                },
            .xSync =
                [](sqlite3_file* f, int flags) {
                    return Disk(f).Refuses(false) ? SQLITE_IOERR_FSYNC : Real(f)->pMethods->xSync(Real(f), flags);
                },
            .xFileSize = [](sqlite3_file* f,
                            sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); },
            .xLock = [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); },
            .xUnlock = [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); },
            .xCheckReservedLock = [](sqlite3_file* f,
                                     int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); },
            .xFileControl = [](sqlite3_file* f, int op,
                               void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); },
            .xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
            .xDeviceCharacteristics =
                [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
            .xShmMap = [](sqlite3_file* f, int page, int size, int extend,
                          void volatile** out) { return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out); },
            .xShmLock = [](sqlite3_file* f, int offset, int n,
                           int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); },
            .xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
            .xShmUnmap = [](sqlite3_file* f, int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); },
            .xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int size,
                         void** out) { return Real(f)->pMethods->xFetch(Real(f), offset, size, out); },
            .xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset,
                           void* page) { return Real(f)->pMethods->xUnfetch(Real(f), offset, page); }};
        sqlite3_vfs_register(&vfs, 1);
    }
    ~FailingDisk() { sqlite3_vfs_unregister(&vfs); }

    // From the `n`th write on (counting from now, 1 the first), nothing reaches the files; 0 lets all through.
    void FailFrom(int n)
    {
        writes = 0;
        failFrom = n;
    }
    int Writes() const { return writes; }

private:
    struct File {
        sqlite3_file base;
        FailingDisk* disk;
    };

    static sqlite3_file* Real(sqlite3_file* f)
    {
        return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(f) + 1);
    }
    static FailingDisk& Disk(sqlite3_file* f) { return *reinterpret_cast<File*>(f)->disk; }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
    {
        auto& disk = *static_cast<FailingDisk*>(vfs->pAppData);
        auto* file = reinterpret_cast<File*>(f);
        file->disk = &disk;
        const int result = disk.real->xOpen(disk.real, name, Real(f), flags, outFlags);
        file->base.pMethods = Real(f)->pMethods ? &disk.methods : nullptr;
        return result;
    }

    bool Refuses(bool counts)
    {
        if (counts)
            ++writes;
        return failFrom > 0 && writes >= failFrom;
    }

    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    sqlite3_io_methods methods{};
    int writes = 0;
    int failFrom = 0;
};

// Each action is cut short at its every write in turn, and the next start must find the state from before it or the
// one after it, whole, and the same player.
class StorageFault : public GameTest {
protected:
    static DataManager& Data() { return DataManager::Instance(); }
    static UserData& Record() { return *Data().mainUserData; }

    // The state to begin each run from: a player after the tutorial, and whatever `prepare` adds.
    void Prepare(const std::function<void()>& prepare)
    {
        Launch("tests/saves/early.json");
        id = SDKManager::SDK_Ywid();
        if (prepare)
            prepare();
        Data().SaveDataToServer();
        Play("wait 2");
        CloseGame();
        fs::copy(folder.Path(), snapshot.Path(), fs::copy_options::recursive);
        Launch();
        before = Record();
        CloseGame();
    }

    void Restore()
    {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
            fs::remove_all(entry.path());
        fs::copy(snapshot.Path(), folder.Path(), fs::copy_options::recursive);
    }

    // `isNew` looks at the record loaded after the cut, and answers whether it is the state after the action; it fails
    // the test for a record that is neither.
    void CutAtEveryWrite(const std::function<void()>& act, const std::function<bool()>& isNew)
    {
        Restore();
        Launch();
        disk.FailFrom(std::numeric_limits<int>::max());
        act();
        Play("wait 3");
        const int writes = disk.Writes();
        disk.FailFrom(0);
        CloseGame();
        ASSERT_GT(writes, 0);

        int olds = 0;
        int news = 0;
        for (int n = 1; n <= writes; ++n) {
            SCOPED_TRACE(fmt::format("writes cut from {} of {}", n, writes));
            Restore();
            Launch();
            disk.FailFrom(n);
            try {
                act();
                Play("wait 3");
            } catch (const std::exception&) {
                // What the game makes of a failing disk is not the question here.
            }
            CloseGame();
            disk.FailFrom(0);
            errors.clear();

            Launch();
            Play("wait 1.5");
            EXPECT_EQ(SDKManager::SDK_Ywid(), id) << "a new player";
            EXPECT_EQ(Record().reg_time, before.reg_time) << "a new record";
            ++(isNew() ? news : olds);
            CloseGame();
            EXPECT_THAT(errors, testing::IsEmpty()) << "the start after the cut";
        }
        RecordProperty("olds", olds);
        RecordProperty("news", news);
        std::cerr << fmt::format("{} writes: {} cuts gave the old state, {} the new\n", writes, olds, news);

        // How many writes an action takes moves a little with the timing of the batches, so a cut at the last one
        // counted may still fall before the end; with nothing cut, the action must come through whole.
        Restore();
        Launch();
        act();
        Play("wait 3");
        CloseGame();
        Launch();
        Play("wait 1.5");
        EXPECT_TRUE(isNew()) << "the action with nothing cut";
        CloseGame();
    }

    FailingDisk disk;
    TemporaryFolder snapshot;
    std::string id;
    UserData before;
};

TEST_F(StorageFault, ASaveIsWholeOrNotAtAll)
{
    Prepare({});
    CutAtEveryWrite(
        [] {
            Data().AddGem(5);
            Data().AddCoupon(1);
            Data().SaveDataToServer();
        },
        [this] {
            const int gems = Record().gem - before.gem;
            EXPECT_EQ(gems, 5 * (Record().coupon - before.coupon));
            EXPECT_TRUE(gems == 0 || gems == 5) << gems;
            return gems == 5;
        });
}

TEST_F(StorageFault, ARebuildIsWholeOrNotAtAll)
{
    Prepare([] { Data().vanCargoLevel.Set(6); });
    CutAtEveryWrite(
        [this] {
            Restarts::Get().RebuildGame();
            Play("ready");
        },
        [this] {
            const bool rebuilt = Record().prestige_index == before.prestige_index + 1;
            EXPECT_TRUE(rebuilt || Record().prestige_index == before.prestige_index);
            EXPECT_EQ(Record().van_cargo_level == before.van_cargo_level, !rebuilt);
            EXPECT_EQ(Record().gem, before.gem);
            return rebuilt;
        });
}

TEST_F(StorageFault, APurchaseIsPaidOnceOrNotAtAll)
{
    Prepare({});
    CutAtEveryWrite(
        [this] {
            Panels::Open(PanelType::ShopPanel);
            Play("wait 0.5\nsdk buy ok\ntap Gems1/BuyButton\nwait 1.5");
        },
        [this] {
            const int purchases = Record().iap_purchase_count - before.iap_purchase_count;
            EXPECT_EQ(Record().gem - before.gem, 80 * purchases);
            EXPECT_TRUE(purchases == 0 || purchases == 1) << purchases;
            return purchases == 1;
        });
}

TEST_F(StorageFault, AMailRewardIsPaidOnceOrStaysOffered)
{
    const auto openMailbox = [this] {
        Play("wait 8"); // the mail is fetched a moment after the start
        Panels::Open(PanelType::EMailPanel);
        Play("wait 0.5");
    };
    std::string mail;
    Prepare([&] {
        mail = Global<local::BuiltInServer>().Server().Store().SendMail(
            id, {.sendTime = GameTime::Now(), .title = "Gift", .rewards = {"addToGems|7"}, .extra = "{}"});
    });
    CutAtEveryWrite(
        [&] {
            openMailbox();
            Play("tap Mail1\nwait 0.5\ntap CollectButton\nwait 2");
        },
        [&] {
            const bool paid = std::ranges::count(Record().ignoreEmailList, mail) == 1;
            EXPECT_EQ(Record().gem - before.gem, paid ? 7 : 0);
            if (!paid) {
                openMailbox();
                EXPECT_TRUE(Tries("until Mail1 0")) << "the unpaid mail is no longer offered";
            }
            return paid;
        });
}

} // namespace
} // namespace qb
