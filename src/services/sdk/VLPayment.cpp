/*
 * Passes the game's store requests to the payment module of the plugged-in device, which is looked
 * up afresh for each request. When there is no module, a request that expects an answer queues the
 * matching error callback with `VLError::Unavailable()`, so the delegate hears of it at the start
 * of a later frame and not inside the call. The two order queries answer by return value instead,
 * and closing an order answers nothing.
 */
#include "services/sdk/VLPayment.h"

#include "engine/core/Log.h"
#include "services/sdk/VLDevice.h"
#include "services/sdk/VLSdkUtils.h"

namespace qb {
inline namespace velmora {

VLPayment& VLPayment::SetDelegate(IDelegate* sdkDelegate)
{
    // A null is refused and the delegate set earlier stays in place, so the delegate cannot be
    // cleared through this method.
    if (sdkDelegate)
        game.SetDelegate(sdkDelegate);
    else
        Log::Error(" `sdkDelegate` must not be null.");
    return *this;
}

void VLPayment::StartHelper(const std::vector<std::string>& productIds)
{
    VLSdkUtils::Debug(" Trying to start payment helper.");
    if (auto* device = DeviceModule(&VLDevice::Payment))
        device->StartHelper(productIds);
    else
        game.Send(&IDelegate::OnInitializeError, VLError::Unavailable());
}

void VLPayment::Buy(const std::string& productId, const std::string& throughCargo)
{
    // An empty id ends the call with a log line and no purchase callback, so a caller that waits
    // for an answer must check the id first.
    if (productId.empty())
        return Log::Error(" `productId` must not be empty.");
    if (throughCargo.empty())
        Log::Warning(" `throughCargo` is empty, is this really what you want?");
    if (auto* device = DeviceModule(&VLDevice::Payment))
        device->Buy(productId, throughCargo);
    else
        game.Send(&IDelegate::OnPurchaseError, VLError::Unavailable());
}

void VLPayment::checkOngoingSubscriptOrders()
{
    if (auto* device = DeviceModule(&VLDevice::Payment))
        device->CheckOngoingSubscriptOrders();
    else
        game.Send(&IDelegate::OnCheckOngoingSubscriptOrdersError, VLError::Unavailable());
}

void VLPayment::RequestGetThroughCargoWithProviderOrderId(const std::string& orderId)
{
    if (auto* device = DeviceModule(&VLDevice::Payment))
        device->RequestThroughCargo(orderId);
    else
        game.Send(&IDelegate::OnGetThroughCargoWithProviderIdError, VLError::Unavailable());
}

std::string VLPayment::OpenOrderId(const std::string& productId, const std::string& throughCargo)
{
    auto* device = DeviceModule(&VLDevice::Payment);
    // Empty stands both for no open order and for no payment module; the caller cannot tell the
    // two apart.
    return device ? device->OpenOrderId(productId, throughCargo) : std::string();
}

bool VLPayment::IsOrderIdOpen(const std::string& orderId)
{
    auto* device = DeviceModule(&VLDevice::Payment);
    return device && device->IsOrderIdOpen(orderId);
}

void VLPayment::CloseOrder(const std::string& productId, const std::string& throughCargo)
{
    if (auto* device = DeviceModule(&VLDevice::Payment))
        device->CloseOrder(productId, throughCargo);
}

} // namespace velmora
} // namespace qb
