#include "core/data/UserData.h"

#include "engine/json/Json.h"
#include "engine/storage/Files.h"

namespace qb {
namespace {

// The sample names every key once, in the stored order, each with a value that is not the default.
TEST(UserData, KeepsEveryKeyInOrder)
{
    const Json sample = Json::Parse(Files::Read("tests/core/data/whole_record.json"));
    ASSERT_EQ(sample.AsObject().size(), 86u);
    const Json written = Json::Parse(UserData::Parse(sample.Dump())->ToJson());
    // What is still owed, the latest date seen, the store's orders being closed and the vans' last times follow the
    // fields that every copy knows, so older readers pass them by.
    ASSERT_EQ(written.AsObject().size(), 91u);
    EXPECT_EQ(written.AsObject()[86].first, "owed_rewards");
    EXPECT_EQ(written.AsObject()[87].first, "latest_ts");
    EXPECT_EQ(written.AsObject()[88].first, "granted_orders");
    EXPECT_EQ(written.AsObject().back().first, "van_hold_seconds");

    for (size_t i = 0; i < sample.AsObject().size(); ++i) {
        const auto& [key, value] = sample.AsObject()[i];
        EXPECT_EQ(written.AsObject()[i].first, key);
        if (key != "event_userdata") {
            EXPECT_EQ(written[key].Dump(), value.Dump()) << key;
        }
    }
    EXPECT_EQ(written["event_userdata"]["gold"], Json("7"));
    for (const char* absent : {"event_userdata", "event_sceneTime", "event_sceneData", "forceUpdateVersion"})
        EXPECT_EQ(written["event_userdata"].Find(absent)->Dump(), "null") << absent;
}

TEST(UserData, BearsGapsButRefusesWhatIsNoRecord)
{
    const auto record = UserData::Parse(R"({"gem":3,"cards":null,"task_data":null,"offline_cache":null,"later":[1]})");
    EXPECT_EQ(record->gem, 3);
    EXPECT_TRUE(record->cards.empty() && record->task_data.empty() && record->offline_cache.empty());

    for (const char* text : {"", "null", "[]", "7", R"({"gem":3)", R"({"gem":[]})", R"({"last_save":"yesterday"})"})
        EXPECT_THROW(UserData::Parse(text), JsonError) << text;
}

} // namespace
} // namespace qb
