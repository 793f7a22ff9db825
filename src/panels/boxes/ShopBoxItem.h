#pragma once

#include "engine/scene/GameObject.h"

namespace qb {

class BoosterAddToBox;
class Button;

// A tile of the shop that shows how a kind of box can be had now, and opens it.
class ShopBoxItem : public Component {
public:
    // Takes the booster text of its box.
    void InitData(const std::string& param);

protected:
    // Follows the game's state, with `shown` as the owner.
    virtual void Follow() = 0;
    virtual void OnClickFreeButton() = 0;
    virtual void OnClickCostButton() = 0;
    // Shows what the box may hold.
    void OnClickDetailsButton() const;

    void ShowOwned(int count) const;
    void Show(std::string_view path, bool visible) const { GetObject().At(path).SetActive(visible); }
    Button& CostButton() const;
    // Hands the box, which has been paid for, to the opening panel.
    void PlayOpening() const;

    Scope shown;

private:
    std::shared_ptr<BoosterAddToBox> boosterBox;
};

// The box that comes round on a timer, for a video or a coupon.
class ShopBoxItemNormal final : public ShopBoxItem {
private:
    void Follow() override;
    void OnClickFreeButton() override;
    void OnClickCostButton() override;
    void OnWatchADSuccess();
    void UpdateButton() const;
};

// The box that gems buy.
class ShopBoxItemGem final : public ShopBoxItem {
private:
    void Follow() override;
    void OnClickFreeButton() override;
    void OnClickCostButton() override { OnClickFreeButton(); }
};

} // namespace qb
