#pragma once

#include <string_view>

// The enumerations of the VL SDK. Their values are shared with its device side and must not change.
namespace qb {
inline namespace velmora {

enum class VLAccountType {
    YWAccountTypeUnknown = -1,
    YWAccountTypeExpress = 0, // A guest.
    YWAccountTypeEmail = 1,
    YWAccountTypeFacebook = 2,
    YWAccountTypeVK = 3,
    YWAccountTypeWechat = 4,
    YWAccountTypeGooglePlus = 5,
    YWAccountTypeGameCenter = 6,
    YWAccountTypeNotSpecified = 7,
    YWAccountTypeMobile = 8,
    YWAccountTypeNaver = 9,
    YWAccountTypeGoogle = 10,
    YWAccountTypeCache = 11, // Whichever account the device remembers.
    YWAccountTypeApple = 12,
    YWAccountTypeTwitter = 13,
    YWAccountTypePlatform = 14,
    YWAccountTypeHuawei = 15,
    YWAccountTypeVlid = 16,
    YWAccountTypeGooglePgs = 17,
    YWAccountTypeQQ = 18,
    YWAccountTypeTapTap = 19,
    YWAccountTypeCnMedia = 20,
    YWAccountTypeDouyin = 21,
    YWAccountTypeAlipay = 23,
    YWAccountTypeEmailSocial = 25,
    YWAccountTypeVLSID = 26,
};

enum class VLLanguage {
    Arabic,
    Dutch,
    English,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Russian,
    SimplifiedChinese,
    Spanish,
    Swedish,
    Thai,
    TraditionalChinese,
    Turkish,
    Vietnamese,
    Malay,
};

enum class VLAccountRegion { VLAccountRegionGlobal, VLAccountRegionChina };
enum class VLAccountRemoveGeneralStatus { VLAccountRemoving, VLAccountRemoved, VLAccountNormal, VLAccountUnkown = -99 };
enum class VLSwitchAccountStatus {
    NEED_SHOW_LOGIN_UI,
    USER_CHOOSE_SWITCH_PGS,
    SHOULD_LOGIN_CACHE,
    PCG_CONFLICT_SHOULD_LOGIN_CACHE,
};
enum class VLSmartHelpViewType { FAQ, Conversation };
enum class VLUserTraceType { USER_SET, USER_SETONCE, USER_ADD };
enum class VLNotificationAuthorizationStatus { Unknown, NotDetermined, Denied, Authorized };
enum class VLIDFAAuthorizationStatus { Unkown, NotDetermined, SystemLoweriOS14, Denied, Authorized };
enum class VLLogType { VLError, VLWarn, VLDebug };
enum class VLAdvertisingType { VLHuawei = 0, VLAdmob = 2, VLTopon = 3, VLMax = 4 };
enum class VLAdvertisingDuty { RewardAd, InterstitialAd, OpenAd };

// The analytics channels, as bits of a mask.
struct VLDataChannelType {
    enum : int {
        ALL_NOINCLUDE_ADJUST = -1,
        FACEBOOK = 1,
        THINKINGGAME = 2,
        BI = 4,
        RUM = 8,
        ADJUST = 16,
        GOOGLE_ANALYTICS = 32,
        SELF_ATTRIBUTION_BI = 64,
        BYTEDANCE = 128,
        KUAISHOU = 256,
        TENCENT = 512,
    };
};

// The names of texts that the SDK keeps; see `VLSdkUtils::GetStringResource`.
struct VLDataConfigParams {
    static constexpr std::string_view VL__ACCOUNT_DELETION_POLICY = "vl__account_deletion_policy";
};

// The lower-case name by which the SDK writes an account type: "express", "gamecenter".
std::string_view ShortName(VLAccountType type);
std::string_view NameOf(VLNotificationAuthorizationStatus status);

} // namespace velmora
} // namespace qb
