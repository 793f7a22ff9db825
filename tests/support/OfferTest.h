#pragma once

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "engine/storage/Files.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace qb {

// A test of an offer that a video pays for, played in an early centre.
class OfferTest : public GameTest {
protected:
    OfferTest() { Launch("tests/saves/early.json"); }

    static DataManager& Data() { return DataManager::Instance(); }
    static MiscConfig& Misc() { return const_cast<MiscConfig&>(ConfigManager::GetMiscConfig()); }

    void OpenTip(const std::string& tip) { Play(fmt::format("until {0} 10\nwait 0.5\ntap {0}/Btn\nwait 0.5", tip)); }

    int Traced(const std::string& event) const
    {
        const std::string events = Files::Read(folder.Path() / "analytics.jsonl");
        const std::string quoted = '"' + event + '"';
        int count = 0;
        for (auto at = events.find(quoted); at != std::string::npos; at = events.find(quoted, at + 1))
            ++count;
        return count;
    }

    // Goes through every way of answering an offer, each with a double tap, wherever it lands. `takePayments` answers
    // how often the offer has paid since it was last asked.
    void TryEveryWay(const std::function<void()>& open, const std::function<int()>& takePayments)
    {
        for (const std::string way : {"skip", "fail", "ok", "coupon", "no-ads"}) {
            Data().coupon.Set(way == "coupon" ? 2 : 0);
            Data().noAd.Set(way == "no-ads");
            open();
            if (way == "skip" || way == "fail")
                Play("sdk video " + way);
            const std::string tap = way == "no-ads" ? "tap ClaimButton" : "tap WatchButton";
            Play(tap);
            Tries(tap);
            Tries("tap VideoSheet/Skip");
            Play("gone VideoSheet 4\nwait 1");
            EXPECT_EQ(takePayments(), way != "skip" && way != "fail") << way;
            EXPECT_EQ(Data().coupon.Get(), way == "coupon");
        }
        EXPECT_EQ(Traced("AdViewFail"), 2);
        EXPECT_EQ(Traced("AdViewSuccess"), 1);
        EXPECT_EQ(Traced("CouponSinkSource"), 1);
    }
};

} // namespace qb
