#pragma once

#include "core/ports/HudView.h"

#include <array>

namespace qb {

// The three speed-up offers: more cargo on the next vans, a faster presorter, faster crews. Each waits, has its side
// tip up for a while, and waits again once the tip has gone or its panel has closed. A running speed-up is not saved.
class AdSpeedUpManager : public Singleton<AdSpeedUpManager> {
public:
    // The offers' indices.
    enum Index { VanCargo, ConveyorSpeed, PackingSpeed, OfferCount };

    // What the settings say of an offer. Times are seconds.
    struct Terms {
        int firstWait;
        int tipTime;
        int coolDown;
        int effectTime;
        float factor;
    };
    static Terms TermsOf(int index);

    // The offers' wording, by index.
    static constexpr std::array<const char*, OfferCount> titleList{"ui_ads_package_title", "ui_ads_conveyor_title",
                                                                   "ui_ads_packing_machine_title"};
    static constexpr std::array<const char*, OfferCount> descList{"ui_ads_package_desc", "ui_ads_conveyor_desc",
                                                                  "ui_ads_packing_machine_desc"};
    static constexpr std::array<const char*, OfferCount> earningList{"ui_ads_package_earnings_detail",
                                                                     "ui_ads_conveyor_earnings_detail",
                                                                     "ui_ads_packagepacking_machine_earnings_detail"};
    static constexpr std::array<const char*, OfferCount> iconList{"icon_random_urgent", "icon_random_machine",
                                                                  "icon_random_speed"};

    // At each load.
    void Initialize();
    // Pays an offer. Any other index does nothing.
    void GetAdSpeedAward(int awardIndex);
    // The offer is over. When it was paid, its cool-down counts from the end of the speed-up.
    void NextStep(int index, bool isVideo);
    // Has the offer's cool-down count from the end of a speed-up that begins now.
    void ResetHideIconTime(int index);
    // The tips' actions: each opens the panel of its offer.
    void ShowAd0() { ShowAd(VanCargo); }
    void ShowAd1() { ShowAd(ConveyorSpeed); }
    void ShowAd2() { ShowAd(PackingSpeed); }

    std::int64_t LeftSecondConveyorSpeed() const { return LeftSeconds(ConveyorSpeed); }
    std::int64_t LeftSecondPackingSpeed() const { return LeftSeconds(PackingSpeed); }
    bool IsConveyorSpeedIncrease() const { return LeftSecondConveyorSpeed() > 0; }
    bool IsPackingSpeedIncrease() const { return LeftSecondPackingSpeed() > 0; }

private:
    friend Singleton;
    AdSpeedUpManager() = default;

    // A running speed-up: its countdown badge and the timer that ends it.
    struct SpeedUp {
        AdTimerBadge badge;
        Scope timer;
    };

    void NextRound(int index);
    void ShowIcon(int index);
    void ShowAd(int index);
    void VanCargoIncrease();
    void ConveyorSpeedIncrease();
    void PackingSpeedIncrease();
    void StartSpeedUp(int index, AdTimerType badgeType, void (*setRunning)(bool));
    std::int64_t& WaitsFrom(int index);
    std::int64_t LeftSeconds(int index) const;

    // Until any of the three has ended, each waits its first wait.
    bool IsFirstIcon = true;
    // The tip or the panel is up.
    std::array<bool, OfferCount> isShowing{};
    // Device seconds, -1 for never: the load, the tip's appearance, and the end that the cool-down counts from.
    std::array<std::int64_t, OfferCount> timeStartSession{-1, -1, -1};
    std::array<std::int64_t, OfferCount> timeStartIconShow{-1, -1, -1};
    std::array<std::int64_t, OfferCount> timeStartIconHide{-1, -1, -1};
    std::array<Scope, OfferCount> timerShowIcon;
    std::array<Scope, OfferCount> timerNextRound;
    // Device seconds at which the running speed-up began, -1 for none.
    std::int64_t timeStartConveyorSpeed = -1;
    std::int64_t timeStartPackingSpeed = -1;
    std::array<SpeedUp, OfferCount> speedUps;
};

} // namespace qb
