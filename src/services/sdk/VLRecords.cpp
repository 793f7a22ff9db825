/*
 * Builds the SDK's error records and turns sessions, errors and removal data into JSON text.
 * Contact details, the session key and the sign-in codes pass through `Masked` before they reach
 * that text or a log.
 */
#include "services/sdk/VLRecords.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "services/sdk/VLSdkUtils.h"

namespace qb {
inline namespace velmora {

namespace {

// Leaves the key out when the text is empty, so a reader of the JSON must treat a missing key as
// an empty value.
void SetUnlessEmpty(Json& object, std::string_view name, const std::string& text)
{
    if (!text.empty())
        object.Set(name, text);
}

} // namespace

std::string Masked(std::string_view secret)
{
    // The mask has a fixed length, so it does not give away the secret's: "abc" and "abcdefgh"
    // both become "***", and an empty text stays empty.
    return secret.empty() ? "" : "***";
}

std::string VLSession::ToJsonString() const
{
    // `SnsAccessToken` is left out altogether, not even masked.
    return Json(Json::Object{
                    {"account_type", ShortName(AccountType)},
                    {"ywid", Ywid},
                    {"email", Masked(Email)},
                    {"session_key", Masked(SessionKey)},
                    {"sns_platform", SnsPlatform},
                    {"sns_id", SnsId},
                    {"sns_name", SnsName},
                    {"expire_on", ExpireOn},
                    {"mobile", Masked(Mobile)},
                })
        .Dump();
}

std::string VLPaymentError::ToJsonString() const
{
    return Json(Json::Object{
                    {"productId", ErrorProductId},
                    {"throughCargo", ErrorThroughCargo},
                    {"notMatchUid", ErrorNotMatchUid},
                    {"providerOrderId", ErrorProviderOrderId},
                    {"originalResponse", ErrorOriginalResponse},
                })
        .Dump();
}

VLError VLError::Of(std::int64_t code, std::string message)
{
    // The code goes into both code fields, so `GetErrorCode()` and the two codes in the JSON
    // agree. `Unavailable()`, for example, prints errorCode -1, uniCode -1 and its uniMsg, with no
    // other keys.
    return {.uniErrorCode = code, .uniMsg = std::move(message), .ErrorCode = code};
}

VLError VLError::Unavailable()
{
    return Of(unavailableCode, "Not available on this device");
}

std::string VLError::ToJsonString() const
{
    Json json;
    json.Set("errorCode", ErrorCode);
    // The payment error goes in as a string that itself holds JSON, not as a nested object, so a
    // reader has to parse it a second time.
    if (paymentError)
        json.Set("paymentError", paymentError->ToJsonString());
    SetUnlessEmpty(json, "extra", extra);
    json.Set("uniCode", uniErrorCode);
    SetUnlessEmpty(json, "uniMsg", uniMsg);
    SetUnlessEmpty(json, "uniContext", uniContext);
    SetUnlessEmpty(json, "uniCause", uniCause);
    return json.Dump();
}

std::string ToJsonString(const VLOptionalError& error)
{
    return error ? error->ToJsonString() : "";
}

void VLBaseRemovalAccountInfo::SetEmail(std::string address)
{
    VLSdkUtils::Debug("VLBaseRemovalAccountInfo SetEmail:" + Masked(address));
    // The check uses the account type as it stands now, so set `accountType` before the address. A
    // refused call leaves `email` unchanged.
    if (accountType == VLAccountType::YWAccountTypeEmailSocial)
        return Log::Error("VLBaseRemovalAccountInfo - YWAccountTypeEmailSocial cannot set email");
    email = std::move(address);
}

std::string VLBaseRemovalAccountInfo::ToJsonString() const
{
    return Json(Json::Object{
                    {"region", static_cast<int>(region)},
                    {"email", Masked(email)},
                    {"ywid", ywid},
                    {"appleSignCode", Masked(appleSignCode)},
                    {"accountType", ShortName(accountType)},
                    {"emailCode", Masked(emailCode)},
                })
        .Dump();
}

} // namespace velmora
} // namespace qb
