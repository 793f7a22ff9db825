#pragma once

#include "economy/OwedRewards.h"
#include "economy/coffee/CoffeeBoard.h"
#include "ui/popup/Panel.h"

namespace qb {

class CoffeeGameItem;

// The bean game, which the coffee machine's panel has counted before it opens this one. It shows a CoffeeBoard, offers
// extra steps once, and ends in a summary whose beans a video doubles. They are owed from the last tap on; a game that
// is left before its end pays nothing.
class CoffeeGamePanel final : public Panel {
public:
    static constexpr int MaxRow = 6;
    static constexpr int MaxCol = 6;
    static constexpr float cellSize = 140;

    const CoffeeBoard& Board() const { return *board; }

    // What the game has paid, once it has closed.
    int lastRewardBeans = 0;

private:
    void Init() override;
    void OnDestroyPanel() override;

    void Deal();
    void UpdateStatus();
    void ShowSteps();
    void OnClickItem(const CoffeeGameItem& tapped);
    void FillRewardIcon(const CoffeeBoard::Reward& reward);
    void FlyToSlot(GameObject& icon, int slot);
    void AddStep();
    void GrantSteps();

    void EndGame();
    void ShowRewardBeansPanel();
    void OnCollectBeansClick() { ClosePanel(); }
    void OnDoubleCollectBeansClick();
    void CloseDoubled();

    std::optional<CoffeeBoard> board;
    std::vector<Ref<CoffeeGameItem>> items;
    // One for each of the board's rewards.
    std::vector<Ref<GameObject>> rewardIcons;
    // The slots of the collected rewards.
    std::vector<Ref<GameObject>> RewardIconList;
    int rewardBeansNum = 0;
    OwedReward winnings;
    bool isDouble = false;
    bool isAddStep = false;
    Tween redImageTw;
};

} // namespace qb
