#pragma once

#include "economy/boosters/Booster.h"

namespace qb {

struct ShopPackageConfig;

// What the package panel is opened with.
struct ShopPackagePanelData {
    int packId = 0;
    // It opened by itself, at the package's first showing.
    bool isForce = false;
};

// Makes the limited offers: decides when a package is shown, keeps the HUD's icons of those that are running, and
// grants one that has been bought. It has no state; the counts and dates are in the record being played.
class ShopPackageManager : public Singleton<ShopPackageManager> {
public:
    // The types of package that are offered without being asked for.
    static constexpr int afterBuilding = 3;
    static constexpr int byCalendar = 5;

    void Initialize();

    void TryShowPackageByType(int type);
    void TryShowPackage(int index);
    // Throws for a row whose window or exclusions cannot be read.
    bool CanShowPackage(int index) const;
    // It has been shown, and has neither run out nor been bought since.
    bool IsActive(int index) const;
    // Seconds, below 0 once it has run out; -1 when it has never been shown.
    std::int64_t GetPackageLeftTime(int index) const;

    // With both flags the panel waits until no other is open.
    void ShopPackagePanel(int index, bool isForce, bool isPush) const;
    void ReSetActivePacks() const;

    // It does not save. Throws, before anything changes, unless the row exists and all its rewards can be read.
    void TryBuyPackage(int package_id);
    // Throws unless all of them can be read.
    static std::vector<BoosterPtr> RewardsOf(const ShopPackageConfig& package);

private:
    friend Singleton;
    ShopPackageManager() = default;

    void AddIcon(int index) const;
};

} // namespace qb
