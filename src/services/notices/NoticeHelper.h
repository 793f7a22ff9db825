#pragma once

#include <cstdint>
#include <string_view>

namespace qb {

// How a platform has notices posted later. This one posts none.
class BaseNoticeHelper {
public:
    virtual ~BaseNoticeHelper() = default;

    // Withdraws all that are pending.
    virtual void CleanNotification() {}
    // Due in `timeS` seconds.
    virtual void NotificationMessage(int /*channel*/, std::string_view /*title*/, std::string_view /*content*/,
                                     std::int64_t /*timeS*/)
    {
    }
};

// Leaves them to the game server, as delayed pushes.
class NoticeHelperAndroid final : public BaseNoticeHelper {
public:
    void CleanNotification() override;
    void NotificationMessage(int channel, std::string_view title, std::string_view content,
                             std::int64_t timeS) override;
};

} // namespace qb
