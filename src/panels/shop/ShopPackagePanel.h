#pragma once

#include "core/config/ShopConfigs.h"
#include "economy/store/ShopPackageManager.h"
#include "ui/popup/Panel.h"

namespace qb {

// The colour of a package's frame, named by the table's `resource_board`.
enum class Style { Yellow, Blue, Purple, Green, Red, Pink };

// Colours its object's image by a package's style: the frame itself, or a pale wash of it.
class ShopPackageStyle final : public Component {
public:
    void SetStyle(Style value);

    Style style = Style::Yellow;
    // How far the colour is mixed towards white.
    float paleness = 0;
};

// Presents one limited offer, with its rewards, its discount and the time that it has left, and sells it. It is opened
// with a ShopPackagePanelData.
class ShopPackagePanel final : public Panel {
public:
    static constexpr const char* awardTemplate = "Quellbrook/Prefabs/UI/ShopPackageAwardItem";

    // What a price would be without its discount, such as "$9.99" for "$4.99", 4.99 and "50". Nothing unless the
    // discount is from 0 to 99 and the text holds the amount.
    static std::optional<std::string> OldPrice(const std::string& price, float amount, std::string_view saleOff);

    void OnOverlayClick() override { ClosePanel(); }

private:
    struct Award {
        BoosterPtr booster;
        Ref<GameObject> line;
    };

    void Init() override;
    void Dress(Style style);
    void AddAwards(Style style);
    void Sell();
    void UpdateOldPrice();
    void UpdateLeftTime();
    void Claim();
    template <class Record>
    void Trace() const;

    ShopPackagePanelData packData;
    ShopPackageConfig package;
    std::vector<Award> awardItems;
};

} // namespace qb
