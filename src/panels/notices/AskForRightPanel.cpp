/*
 * Explains the coming permission request and makes it only if the player agrees. The step in the
 * panel's data picks the text and is reported with the agreement; a refusal is only logged.
 */
#include "panels/notices/AskForRightPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/SettingsEvents.h"

namespace qb {

void AskForRightPanel::Init()
{
    descData = GetData<AskForRightData>();
    constexpr std::array<const char*, 4> descKeys{"notice_ask_desc_1", "notice_ask_desc_2", "notice_ask_desc_3",
                                                  "notice_ask_desc_4"};
    // Steps 0 to 3 pick one of the four texts. A step of 4 gets an empty key, and so does a
    // negative one, which the cast turns into a huge number.
    const auto step = static_cast<std::size_t>(descData.step);
    Get<Text>("DescribeText").SetKey(step < descKeys.size() ? descKeys[step] : "");
    OnClick("ConfirmButton", &AskForRightPanel::OnConfirm);
    OnClick("CancelButton", &AskForRightPanel::OnCancel);
    OnClick("Title/CloseBtn", &AskForRightPanel::OnCancel);
}

void AskForRightPanel::OnConfirm()
{
    Log::Info("AskForRightPanel::OnConfirm");
    NoticePushManager::SDKAskForRight();
    DataAnalysis::TraceEvent(analytics::noticeAgree{.ask_place = std::string(NameOf(descData.step))});
    ClosePanel();
}

void AskForRightPanel::OnCancel()
{
    ClosePanel();
    Log::Info("AskForRightPanel::OnCancel");
}

} // namespace qb
