/*
 * Runs a short chain of dialogs, each of which names the next step as its button handler. A yes to
 * liking the game leads to the rating question, and a yes there to the store; a no to either one
 * leads to the offer of the help desk. The steps keep no state between them, and their functions
 * stand in reverse order so that each is defined before it is used.
 */
#include "panels/upgrades/RatingPrompt.h"

#include "core/data/DataManager.h"
#include "core/ports/DialogData.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/reactive/Timer.h"
#include "services/RatingManager.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/SettingsEvents.h"
#include "services/sdk/VLSmartHelp.h"
#include "ui/popup/PopupManager.h"

namespace qb {
namespace {

// Time for the camera to reach the new line.
constexpr double promptDelay = 0.9;

// Works for any event record with a rating_number field. The count is read at the moment of the
// call.
template <class Record>
void Trace()
{
    DataAnalysis::TraceEvent(Record{.rating_number = DataManager::Instance().userData->rating_count});
}

// The keys of the title, the two buttons and the text.
struct Wording {
    const char* title;
    const char* yes;
    const char* no;
    const char* text;
};

// Serves both dialog types because they share these field names. The handlers are plain function
// pointers, so they cannot carry captured state.
template <class Dialog>
Dialog Question(const Wording& keys, void (*onYes)(), void (*onNo)())
{
    Dialog dialog;
    dialog.Title = Localization::Get(keys.title);
    dialog.Description = Localization::Get(keys.text);
    dialog.YesText = Localization::Get(keys.yes);
    dialog.NoText = Localization::Get(keys.no);
    dialog.OnYes = onYes;
    dialog.OnNo = onNo;
    return dialog;
}

void GoToStore()
{
    RatingManager::Instance().ShowRate();
    Trace<analytics::RatingStoreGo>();
}

void GoToHelpDesk()
{
    Log::Info("toFeedback");
    VLSmartHelp::Instance().ShowHelpView(VLSmartHelpViewType::Conversation);
    Trace<analytics::RatingFeedbackGo>();
}

void AskForFeedback()
{
    // There is no handler for a no, so the chain ends here.
    Panels::Open(PanelType::WarningPanel,
                 Question<WarningData>({"rating_ask_feedback_title", "rating_ask_feedback_btn_yes",
                                        "rating_ask_feedback_btn_no", "rating_ask_feedback_text"},
                                       GoToHelpDesk, nullptr));
    // Sent for a no to either question, since both lead here; the event does not tell them apart.
    Trace<analytics::RatingAskNo>();
}

void AskForRating()
{
    Panels::Open(PanelType::ConfirmationPanel,
                 Question<ConfirmationData>({"rating_ask_rating_title", "rating_ask_rating_btn_yes",
                                             "rating_ask_rating_btn_no", "rating_ask_rating_text_2"},
                                            GoToStore, AskForFeedback));
    Trace<analytics::RatingAskYes>();
}

void AskIfLiked()
{
    Panels::Open(PanelType::ConfirmationPanel,
                 Question<ConfirmationData>({"rating_ask_like_title", "rating_ask_like_btn_yes",
                                             "rating_ask_like_btn_no", "rating_ask_like_text"},
                                            AskForRating, AskForFeedback));
}

} // namespace

void StartRatingPrompt()
{
    RatingManager::Instance().OnPopup();
    Trace<analytics::RatingAskShow>();
    // The timer belongs to the popup manager, so no panel has to be open during the wait. This
    // call returns at once.
    Timer::After(*PopupManager::Instance(), promptDelay, AskIfLiked);
}

} // namespace qb
