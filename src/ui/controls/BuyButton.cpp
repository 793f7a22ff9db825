#include "ui/controls/BuyButton.h"

#include "core/data/DataManager.h"
#include "core/foundation/BigString.h"
#include "engine/ui/Text.h"

namespace qb {

void BuyButton::OnStart()
{
    DataManager::Instance().gold.Subscribe(*this, [this] { Refresh(); });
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

void BuyButton::Refresh()
{
    GetButton().interactable = IsOnOffer() && DataManager::Instance().gold.Get() >= BigDouble(price);
}

} // namespace qb
