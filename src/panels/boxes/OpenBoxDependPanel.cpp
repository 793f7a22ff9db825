/*
 * Plays the queued boxes one at a time: Init fills the queue from the panel's data, and the
 * routine begun in OnStart makes a show for the current box, waits for it and moves on until none
 * is left.
 */
#include "panels/boxes/OpenBoxDependPanel.h"

#include "economy/boosters/BoosterKinds.h"
#include "panels/boxes/OpenBoxPanel.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

ui::Widget Layout()
{
    return ui::Widget().Fill();
}

const PanelTemplate<OpenBoxDependPanel> registration(PanelType::OpenBoxDependPanel, Layout,
                                                     {.LayoutColor = kit::palette::ink.WithAlpha(0.85f)});

} // namespace

void OpenBoxDependPanel::Init()
{
    for (const BoosterAddToBox& booster : GetData<std::vector<BoosterAddToBox>>())
        boxes->Add(booster);
}

void OpenBoxDependPanel::OnStart()
{
    Start(*this, ClaimBoxAward());
}

Routine OpenBoxDependPanel::ClaimBoxAward()
{
    while (OwedBoxes::Box* box = boxes->Current()) {
        const Prefab prefab = Prefab::Load(OpenBoxPanel::TemplateOf(box->type));
        GameObject& show = Instantiate(prefab, &GetObject());
        co_await show.Get<OpenBoxPanel>().Play(box->rewards);
        show.Destroy();
        // Comes after the show is over, because Play works on box->rewards in place.
        boxes->FinishCurrent();
    }
    ClosePanel();
}

} // namespace qb
