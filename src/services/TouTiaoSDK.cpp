/*
 * Forwards each call to the plug-in as an operation name and a JSON array of arguments. The port
 * is looked up anew for each call, so a plug-in that arrives after this singleton was built gets
 * the later operations but not "onInit".
 */
#include "services/TouTiaoSDK.h"

namespace qb {

namespace {

void Call(std::string_view operation, const Json::Array& arguments)
{
    if (AttributionPlugin* plugin = Port<AttributionPlugin>::Find())
        plugin->Call(operation, arguments);
}

} // namespace

TouTiaoSDK::TouTiaoSDK()
{
    Call("onInit", {});
}

void TouTiaoSDK::OnInitSdk(std::string_view appId, std::string_view channel)
{
    Call("onInitSdk", {appId, channel});
}

void TouTiaoSDK::OnEventRegister(std::string_view method, bool isSuccess)
{
    Call("onEventRegister", {method, isSuccess});
}

void TouTiaoSDK::OnEventPurchase(const PurchaseEvent& purchase)
{
    // The array carries no field names, so the order alone tells the plug-in which value is which.
    Call("onEventPurchase", {purchase.contentType, purchase.contentName, purchase.contentId, purchase.contentNumber,
                             purchase.paymentChanel, purchase.currency, purchase.isSuccess, purchase.currencyAmount});
}

void TouTiaoSDK::OnEventCustom(std::string_view eventName, std::string_view paramsJson)
{
    // The text is parsed before the port is looked up, so malformed JSON throws even on a device
    // without the plug-in.
    Call("onEventCustom", {eventName, Json::Parse(paramsJson).AsObject()});
}

} // namespace qb
