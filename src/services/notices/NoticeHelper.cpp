/*
 * Forwards the two notice calls to SimpleDataManager; the delay stays relative, in seconds, and is
 * passed on as given, without a check for zero or negative values.
 */
#include "services/notices/NoticeHelper.h"

#include "core/data/SimpleDataManager.h"
#include "engine/core/Log.h"

namespace qb {

void NoticeHelperAndroid::CleanNotification()
{
    SimpleDataManager::CleanNotification();
}

void NoticeHelperAndroid::NotificationMessage(int channel, std::string_view title, std::string_view content,
                                              std::int64_t timeS)
{
    Log::Info("发送推送 {}", timeS);
    SimpleDataManager::SetNotification(channel, title, content, timeS);
}

} // namespace qb
