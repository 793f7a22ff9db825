#pragma once

#include "services/sdk/VLTypes.h"

#include <cstdint>
#include <optional>
#include <string>

// The records that pass between the game and the VL SDK.
namespace qb {
inline namespace velmora {

// What a log shows in place of a key, a token or an address: whether there is one, and nothing of it.
std::string Masked(std::string_view secret);

// The result of a login or a bind.
struct VLSession {
    VLAccountType AccountType = VLAccountType::YWAccountTypeExpress;
    std::string Ywid; // The player id.
    std::string SessionKey;
    std::string Email;
    std::string Mobile;
    std::string SnsPlatform;
    std::string SnsId;
    std::string SnsAccessToken;
    std::string SnsName;
    std::int64_t ExpireOn = 0;

    VLAccountType GetAccountType() const { return AccountType; }
    const std::string& GetSessionKey() const { return SessionKey; }
    // For logs: the session key and the contact details are masked.
    std::string ToJsonString() const;
};

// What a store adds to the error of a failed purchase.
struct VLPaymentError {
    std::string ErrorProductId;
    std::string ErrorThroughCargo;
    std::string ErrorNotMatchUid;
    std::string ErrorProviderOrderId;
    std::string ErrorOriginalResponse;

    std::string ToJsonString() const;
};

// Every failure of the SDK.
struct VLError {
    static constexpr std::int64_t unavailableCode = -1;

    std::int64_t uniErrorCode = 0;
    std::string uniMsg;
    std::string uniContext;
    std::string uniCause;
    std::int64_t ErrorCode = 0;
    std::optional<VLPaymentError> paymentError;
    std::string extra;

    static VLError Of(std::int64_t code, std::string message);
    // The answer of a module that this device does not have.
    static VLError Unavailable();

    std::int64_t GetErrorCode() const { return ErrorCode; }
    std::string ToJsonString() const;
};

// The argument of callbacks that report both outcomes: empty on success.
using VLOptionalError = std::optional<VLError>;

// The error's JSON text, or the empty text on success.
std::string ToJsonString(const VLOptionalError& error);

// One product of the store. `Price` is in millionths of the currency.
struct VLProduct {
    std::string ProductId;
    std::string Title;
    std::string Description;
    std::string PriceCurrencyCode;
    std::string FormattedPrice;
    std::int64_t Price = 0;
    std::string Icon;
    std::string currencyLable;

    const std::string& GetProductId() const { return ProductId; }
};

// One open order.
struct VLSubscriptProduct {
    std::string productId;
    std::int64_t createTs = 0;
};

// One social account that is bound to the player.
struct VLSocialInfo {
    VLAccountType AccountType = VLAccountType::YWAccountTypeUnknown;
    std::string SnsId;
    std::string SnsName;
};

// How a player who wants their account removed will prove who they are.
struct VLRemovalAccountVerifyData {
    VLAccountRegion region = VLAccountRegion::VLAccountRegionGlobal;
    VLAccountType accountType = VLAccountType::YWAccountTypeExpress;
    std::string idCardNumber;
    std::string idCardName;
    std::string email;
    int codeLength = 0;
};

// The proof of identity that the check returns and the removal request takes.
struct VLBaseRemovalAccountInfo {
    VLAccountRegion region = VLAccountRegion::VLAccountRegionGlobal;
    std::string email;
    std::string ywid;
    std::string appleSignCode;
    VLAccountType accountType = VLAccountType::YWAccountTypeExpress;
    std::string emailCode;

    // Refused for an account whose identity is its e-mail address.
    void SetEmail(std::string address);
    // For logs: the address and the codes are masked.
    std::string ToJsonString() const;
};

} // namespace velmora
} // namespace qb
