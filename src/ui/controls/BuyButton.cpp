/*
 * Keeps the button pressable exactly while it is on offer and affordable, working this out again
 * when the gold reports or a price is set.
 */
#include "ui/controls/BuyButton.h"

#include "core/data/DataManager.h"
#include "core/foundation/BigString.h"
#include "core/ports/Feedback.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Text.h"

namespace qb {

void BuyButton::OnStart()
{
    DataManager::Instance().gold.Subscribe(*this, [this] { Refresh(); });
    GetButton().onRefusedClick.Subscribe(*this, [this] {
        // An item that is not on offer is refused for another reason, so gold is not blamed.
        if (IsOnOffer() && !CanPay())
            Feedback::Toast(Localization::Get("ui_not_enough_gold"));
    });
}

bool BuyButton::CanPay() const
{
    // Exact change is enough: 50 gold pays a price of 50.
    return DataManager::Instance().gold.Get() >= BigDouble(price);
}

void BuyButton::SetPrice(double value)
{
    price = value;
    GetObject().Get<Text>("Button/PriceText").SetText(BigString::ToString(price, 2));
    Refresh();
}

void BuyButton::SetCaption(std::string_view text)
{
    GameObject& caption = GetObject().At("Button/Text");
    caption.Get<Text>().SetText(text);
    caption.SetActive(!text.empty());
}

// Only gold is watched here, so a subclass must call this when its IsOnOffer answer changes.
void BuyButton::Refresh()
{
    GetButton().interactable = IsOnOffer() && CanPay();
}

} // namespace qb
