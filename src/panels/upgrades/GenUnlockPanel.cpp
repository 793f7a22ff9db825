#include "core/data/DataHelper.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

// A bare notice of the first line that the player could build now. Nothing in the game opens it.
class GenUnlockPanel final : public Panel {
    void Init() override
    {
        SetText("DescText", "Unlock:Genetator" + std::to_string(DataHelper::Instance().GetNewUnlockGenPackageId()));
        OnClick("Btn", [this] { ClosePanel(); });
    }
};

Widget Layout()
{
    return DialogFrame({.title = "ui_building_title", .closeButton = false}, Body("DescText"),
                       ButtonRow(TextButton<SimpleButton>("Btn", Tone::Green, "rating_ask_feedback_btn_yes")));
}

const PanelTemplate<GenUnlockPanel> registration(PanelType::GenUnlockPanel, Layout);

} // namespace
} // namespace qb
