#include "panels/notices/AskForRightPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/SettingsEvents.h"

namespace qb {

void AskForRightPanel::Init()
{
    descData = GetData<AskForRightData>();
    Get<Text>("DescribeText").SetKey(fmt::format("notice_ask_desc_{}", static_cast<int>(descData.step) + 1));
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
