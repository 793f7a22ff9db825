#pragma once

#include "engine/core/Global.h"
#include "engine/json/Json.h"

namespace qb {

// The bridge to the attribution plug-in of an outside advertising network. It starts the plug-in on first use, and
// does nothing on a device that has none.
class TouTiaoSDK : public Singleton<TouTiaoSDK> {
public:
    struct PurchaseEvent {
        std::string contentType;
        std::string contentName;
        std::string contentId;
        int contentNumber = 0;
        std::string paymentChanel;
        std::string currency;
        bool isSuccess = false;
        int currencyAmount = 0;
    };

    void OnInitSdk(std::string_view appId, std::string_view channel);
    void OnEventRegister(std::string_view method, bool isSuccess);
    void OnEventPurchase(const PurchaseEvent& purchase);
    // Throws JsonError unless `paramsJson` is a JSON object.
    void OnEventCustom(std::string_view eventName, std::string_view paramsJson);

private:
    friend Singleton;
    TouTiaoSDK();
};

// The plug-in's operations, called by name; a platform that has it plugs it into `Port<AttributionPlugin>`.
class AttributionPlugin {
public:
    virtual ~AttributionPlugin() = default;
    virtual void Call(std::string_view operation, const Json::Array& arguments) = 0;
};

} // namespace qb
