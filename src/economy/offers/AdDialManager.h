#pragma once

#include "core/config/OfferConfigs.h"
#include "economy/OwedRewards.h"
#include "engine/core/DateTime.h"
#include "engine/core/Global.h"
#include "engine/core/Math.h"

#include <array>
#include <string>
#include <vector>

namespace qb {

// The lucky wheel of the main scene. Its side tip comes at intervals while the day has spins left, and opens the wheel
// of the highest line that the player has ever built. A spin is drawn by weight, except that a run of plain prizes is
// followed by a rare one. No timer runs while the wheel or its prize is on show: NextStep starts the next wait.
// DialAwards.h has the prizes' colours and numbers.
class AdDialManager : public Singleton<AdDialManager> {
public:
    // At each load.
    void Initialize();
    // The tip's action.
    void ShowAd();
    // The tip has expired, or the wheel is over.
    void NextStep();

    // Draws, counts and traces one spin, and answers the prize's id. From here on the prize is owed.
    int Spin(int groupId);
    // Pays the last spin's prize, unless that has happened.
    OwedReward Prize() const { return prize; }

    static int SpinLeftTime();
    static TimeSpan NextRefreshTime();
    // Counts one spin and saves; answers the spins that are left.
    static int AddDialTime();
    // The group must have rows.
    static LuckySpinConfig GetRandReward(int groupId);
    // The group's first row of that rarity, or an empty row.
    static LuckySpinConfig GetRareReward(int groupId, int rare);

    // A wedge's inner and outer colour, by a rarity from 0 to 7.
    static constexpr std::array<Color, 8> rareColorsInner{
        Color::Hex(0x000000), Color::Hex(0xced2ed), Color::Hex(0xa6e56f), Color::Hex(0x5fb8e5),
        Color::Hex(0x897cef), Color::Hex(0xfda550), Color::Hex(0xfee25f), Color::Hex(0xfe7c9b)};
    static constexpr std::array<Color, 8> rareColorsOuter{
        Color::Hex(0x000000), Color::Hex(0xb8bde1), Color::Hex(0x8fd352), Color::Hex(0x3a91db),
        Color::Hex(0x7a5fdb), Color::Hex(0xfb9839), Color::Hex(0xf8c557), Color::Hex(0xf45b80)};
    static std::pair<Color, Color> GetRareColor(int rare);
    // The arguments for a prize's name and description; none for a kind that the wheel does not describe.
    static std::vector<std::string> GetAwardParamByType(std::string_view award);

    static bool CanShowIcon();
    static bool IsTimesLeft() { return SpinLeftTime() > 0; }
    static bool IsGenAccess();
    static bool IsCurMainScene();
    bool IsFirstIcon() const { return iconShowIndex == 0; }
    double LeftSecondCurrentIcon() const;

private:
    friend Singleton;
    AdDialManager() = default;

    void NextRound();
    void ShowIcon();

    // Tips that have ended since the load.
    int iconShowIndex = 0;
    // On the server clock: the load or a failed first check, the tip's appearance, and the tip's end or a later
    // failed check.
    DateTime timeStartSession;
    DateTime timeStartIconShow;
    DateTime timeStartIconHide;
    // The tip or the wheel is up.
    bool isShowing = false;
    OwedReward prize;
    Scope timerShowIcon;
    Scope timerNextRound;
};

} // namespace qb
