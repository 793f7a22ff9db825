#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "engine/ui/ScreenQuery.h"
#include "play/Command.h"

#include <cmath>

namespace qb::play {
namespace {

// A player with no plan, who does several things a second and never waits for the game to be ready for them. Most of
// its taps go to buttons, or it would seldom get beyond the first panel.
class Monkey {
public:
    explicit Monkey(Player& player) : player(player) {}

    void Play(double seconds)
    {
        for (const double end = Time::Now() + seconds; Time::Now() < end;) {
            if (!DeclineToQuit())
                Act();
            player.Wait(chance.Range(0.f, 0.3f));
        }
        DeclineToQuit();
    }

private:
    // Answers whether the game was asking.
    bool DeclineToQuit()
    {
        // Before the game's first frame there are no texts yet, and so no question either.
        constexpr std::string_view question = "alert_quit_game";
        if (!Localization::Has(question))
            return false;
        const ScreenQuery screen;
        if (!screen.Find('"' + Localization::Get(question) + '"'))
            return false;
        if (const ShownWidget* no = screen.Find("NoButton"); no && no->tapPoint)
            player.Tap(*no->tapPoint);
        else
            player.Frame();
        return true;
    }

    void Act()
    {
        const int dice = chance.Range(0, 200);
        if (dice < 110)
            player.Tap(AnyButton());
        else if (dice < 120)
            TapTwice(AnyButton());
        else if (dice < 126)
            HoldAny(chance.Range(0.2f, 1.5f));
        else if (dice < 164)
            player.Tap(AnyPoint());
        else if (dice < 182)
            DragFrom(dice < 168 ? AnyButton() : AnyPoint());
        else if (dice < 185)
            player.Pinch(chance.Range(0.5f, 2.f));
        else if (dice < 199)
            player.Back();
        else
            player.Away(std::pow(10., chance.Range(0.f, 5.f)));
    }

    void TapTwice(Vec2 point)
    {
        player.Tap(point);
        player.Tap(point);
    }

    // The length comes first, as it always has. Both draw from the chance, and the order of a call's arguments is the
    // compiler's to choose, which differs between processors.
    void HoldAny(double seconds)
    {
        const Vec2 button = AnyButton();
        player.Hold(button, seconds);
    }

    void DragFrom(Vec2 from) { player.Drag(from, AnyPoint()); }

    Vec2 AnyPoint()
    {
        const Vec2 size = Engine::Get().screenSize.Get();
        const float x = chance.Range(0.f, size.x);
        return {x, chance.Range(0.f, size.y)};
    }

    Vec2 AnyButton()
    {
        const ScreenQuery screen;
        std::vector<Vec2> points;
        for (const ShownWidget& widget : screen.Widgets())
            if (widget.kind == ShownWidget::Kind::Button && widget.tapPoint)
                points.push_back(*widget.tapPoint);
        return points.empty() ? AnyPoint() : points[chance.Range(0, static_cast<int>(points.size()))];
    }

    Player& player;
    RandomStream chance{Random::Stream().Next()};
};

const Command monkey("monkey", [](Player& player, Arguments& arguments) -> Json {
    Monkey(player).Play(arguments.Number());
    return {};
});

} // namespace
} // namespace qb::play
