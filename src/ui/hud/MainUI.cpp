#include "ui/hud/MainUI.h"

#include "core/data/AppScreen.h"
#include "engine/ui/Canvas.h"

namespace qb {

void MainUI::OnCreate()
{
    MakeCurrent();
    Port<HudView>::Provide(*this, *this);
    GetObject().Get<Canvas>().SetMatch(AppScreen::match());
}

void MainUI::ShowTutorialMask(bool shown)
{
    GetObject().At("TutorialMask").SetActive(shown);
}

} // namespace qb
