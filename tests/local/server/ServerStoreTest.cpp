/*
 * Checks that the record a store keeps in memory between uploads never parts from the one in the
 * database file. Other connections, a rollback and awkward values each try to make them differ,
 * and the file's text is compared after the uploads.
 */
#include "local/server/ServerStore.h"

#include "engine/core/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace qb::local {
namespace {

class ServerStoreTest : public testing::Test {
protected:
    // Opens a connection of its own, so it sees what reached the file and not the copy a store
    // keeps.
    std::string StoredText(const std::filesystem::path& file)
    {
        return Database(file, "").Query("SELECT record FROM players WHERE id = 'ann'").at(0).at(0);
    }

    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "server.db";
};

TEST_F(ServerStoreTest, AnUploadKeepsWhatAnotherConnectionWroteMeanwhile)
{
    ServerStore mine(file);
    mine.OpenSession("ann");
    mine.UpdateRecord("ann", {{"gem", 1}});
    {
        ServerStore other(file);
        other.UpdateRecord("ann", {{"gold", "5"}});
    }
    // The copy from the first upload holds only "gem"; writing from it unrefreshed would lose
    // "gold".
    mine.UpdateRecord("ann", {{"coin", 2}});
    EXPECT_EQ(StoredText(file), R"({"gem":1,"gold":"5","coin":2})");
}

TEST_F(ServerStoreTest, AnUploadRolledBackIsNotKept)
{
    ServerStore store(file);
    store.OpenSession("ann");
    store.UpdateRecord("ann", {{"gem", 1}});
    EXPECT_THROW(store.Transaction([&] {
        store.UpdateRecord("ann", {{"gem", 7}});
        throw std::runtime_error("the disk is full");
    }),
                 std::runtime_error);
    // If the kept copy survived the rollback, this upload would write "gem" as 7.
    store.UpdateRecord("ann", {{"coin", 3}});
    EXPECT_EQ(StoredText(file), R"({"gem":1,"coin":3})");
}

// The copy kept between uploads must write the very text that reading the file's copy back each time writes.
TEST_F(ServerStoreTest, KeepingTheRecordWritesWhatReadingItBackWrites)
{
    const std::filesystem::path fresh = folder.Path() / "fresh.db";
    // The values test whether numbers, escapes and dotted names keep their exact text through
    // repeated parsing and writing.
    const Json::Object uploads[] = {
        {{"reg", true}, {"gold", 1.5}, {"event_userdata", Json::Object{{"gold", "1"}, {"gem", 2}}}},
        {{"gold", 1e300}, {"event_userdata.gem", 0.1}, {"locale", "a\"b\\\u00e9"}},
        {{"list", Json::Array{1, 2.0, -3.25, nullptr, false}}, {"missing.gem", 4}},
        {{"gold", 12345678901234.0}, {"gem", -1e-7}, {"event_userdata.gold", Json::Object{}}},
    };
    ServerStore kept(file);
    kept.OpenSession("ann");
    ServerStore(fresh).OpenSession("ann");
    for (const Json::Object& upload : uploads) {
        kept.UpdateRecord("ann", upload);
        // A new store for each upload has nothing kept and must read the file, whereas kept lives
        // through all four.
        ServerStore(fresh).UpdateRecord("ann", upload);
        EXPECT_EQ(StoredText(file), StoredText(fresh));
    }
}

} // namespace
} // namespace qb::local
