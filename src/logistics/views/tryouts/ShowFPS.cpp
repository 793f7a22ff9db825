/*
 * Counts frames in Update and turns the count into an average rate each time the interval has run
 * out, on a canvas of its own. OnStart has to make that canvas before Show can write to it, and
 * OnDestroy takes it down with the component.
 */
#include "logistics/views/tryouts/ShowFPS.h"

#include "engine/core/Time.h"
#include "engine/ui/Builders.h"

#include <fmt/core.h>

namespace qb {

void ShowFPS::OnStart()
{
    using namespace ui;
    constexpr int aboveEverything = 1000;
    canvas = Instantiate(ScreenCanvas("ShowFPS", aboveEverything)
                             .Children(Label("Text", guiFontSize, textColor)
                                           .TextAlign(TextAlign::Left, TextAnchor::Top)
                                           .Size(500, 300)
                                           .At(Anchor::TopLeft, 100, -50)));
    f_LastInterval = Time::RealSinceStartup();
    Show();
}

void ShowFPS::Update()
{
    ++i_Frames;
    const double now = Time::RealSinceStartup();
    if (now > f_LastInterval + f_UpdateInterval) {
        // Each exchange hands over the old value and starts the next interval: 31 frames in 0.52 s
        // give 59.62.
        f_Fps = std::exchange(i_Frames, 0) / (now - std::exchange(f_LastInterval, now));
        Show();
    }
}

void ShowFPS::OnDestroy()
{
    if (canvas)
        canvas->Destroy();
}

void ShowFPS::Show()
{
    canvas->Get<Text>("Text").SetText(fmt::format("FPS:{:.2f}", f_Fps));
}

} // namespace qb
