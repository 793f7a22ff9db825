/*
 * Builds camera moves out of Pan and Zoom tweens and offers them through the CameraMoves port. The
 * numbered paths and the way home share tutorialSquence: NewPath kills the path before it, and
 * StopTutorialMoveCamera kills the present one. Moves passed to AdvanceAfter raise `arrived` when
 * they complete. The opening glide and the fly-in after a rebuild run outside that shared
 * sequence.
 */
#include "logistics/scene/ScriptedCamera.h"

#include "core/config/ConfigManager.h"
#include "core/config/ProgressConfigs.h"
#include "core/data/AppScreen.h"
#include "core/foundation/StringUtils.h"
#include "core/ports/HudView.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/reactive/Timer.h"
#include "logistics/model/FloorPlan.h"
#include "logistics/scene/Map.h"
#include "logistics/scene/MapCamera.h"

namespace qb {
namespace {

constexpr float yardSize = 32;
const Vec2 secondDockView{-26, 6};
const Vec2 firstLineView{10, 0};

// From "x:z".
Vec2 ParsePlace(std::string_view text)
{
    // "-26:6" gives x -26 and y 6, where the y of a place stands for the world's z.
    const auto parts = StringUtils::StringSplit(text, StringUtils::COLON);
    return {StringUtils::StringToFloat(parts.at(0)), StringUtils::StringToFloat(parts.at(1))};
}

Vec3 AtCameraHeight(Vec2 place)
{
    // The height is read when a path is built, not when its leg begins.
    return {place.x, MapCamera::Position().y, place.y};
}

void CutTo(Vec2 place, float size)
{
    MapCamera::SetSize(size);
    MapCamera::SetPosition(AtCameraHeight(place));
}

} // namespace

void ScriptedCamera::OnCreate()
{
    Port<CameraMoves>::Provide(*this, *this);
}

Tween ScriptedCamera::Pan(Vec2 to, float seconds, Ease ease)
{
    return GetObject().Get<MapCamera>().MoveTo(AtCameraHeight(to), seconds, ease);
}

Tween ScriptedCamera::Zoom(float size, float seconds, Ease ease)
{
    return GetObject().Get<MapCamera>().ZoomTo(size, seconds, ease);
}

// A quick player starts a path before the last one is over, whose later legs would drag the camera away again.
Sequence ScriptedCamera::NewPath()
{
    tutorialSquence.Kill();
    return tutorialSquence = Sequence(*this);
}

void ScriptedCamera::AdvanceAfter(Tween move)
{
    move.OnComplete([this] { arrived.Raise(); });
}

void ScriptedCamera::MoveTutorialDefaultPos()
{
    const TutorialConfig config = ConfigManager::GetTutorialConfig();
    const Vec2 place = ParsePlace(config.default_camera_pos);
    const float size = config.default_camera_size;
    // Starts 5 short on both axes and with a size 10 smaller, so the move below glides outwards. A
    // configured place of (-20, 10) starts at (-25, 5).
    CutTo(place - Vec2(5), size - 10);
    Timer::After(*this, 0.2, [this, place, size] {
        // Pan and zoom run side by side for the same 3 seconds, so the end of the zoom stands for
        // the end of both.
        Pan(place, 3, Ease::OutSine);
        AdvanceAfter(Zoom(size, 3, Ease::OutSine));
    });
}

void ScriptedCamera::MoveTutorialVanPos()
{
    const TutorialConfig config = ConfigManager::GetTutorialConfig();
    CutTo(ParsePlace(config.van_camera_pos), config.van_camera_size);
}

void ScriptedCamera::StartTutorialMoveCameraPath1()
{
    // The second pan enters at 5.8 seconds, 0.2 before the first is over, so the camera does not
    // halt between them.
    NewPath().Append(Pan({-54, -58}, 6)).Insert(5.8f, Pan({-60, -14}, 8));
}

void ScriptedCamera::StartTutorialMoveCameraPath2()
{
    // The appended steps end at 2, 5, 6 and 9 seconds, so the pan inserted at 8.8 overlaps the
    // last of them by 0.2.
    NewPath()
        .Append(Pan({-60, 0}, 2, Ease::InSine))
        .Append(Pan({-50, 5}, 3))
        .AppendInterval(1)
        .Append(Pan({-36, 6}, 3, Ease::InSine))
        .Insert(8.8f, Pan({-36, 3}, 2, Ease::OutQuad));
}

void ScriptedCamera::StartTutorialMoveCameraPath3()
{
    NewPath().Append(Zoom(25, 2)).Join(Pan({-30, 8}, 2)).AppendInterval(1).Append(Pan({2, 0}, 9.6f, Ease::Linear));
}

void ScriptedCamera::StartTutorialMoveCameraPath4()
{
    // The zoom's target is the size at the time of the call, so this path keeps the present zoom
    // while it pans.
    NewPath().Append(Pan(firstLineView, 1)).Join(Zoom(MapCamera::Size(), 1));
}

void ScriptedCamera::StartTutorialMoveCameraPath5()
{
    // Dropped first, so that closing a panel later does not send the camera back to the view saved
    // for the focus.
    GetObject().Get<Map>().DropFocus();
    AdvanceAfter(
        NewPath().Append(Pan({-65, -20}, 4, Ease::OutSine)).Join(Zoom(Map::SizeOnScreen(yardSize), 4)).Delay(0.3f));
}

void ScriptedCamera::StartTutorialMoveCameraPath6()
{
    AdvanceAfter(NewPath().Append(Pan({-32, -5}, 1.4f)));
}

void ScriptedCamera::StartTutorialMoveCameraPath7()
{
    GetObject().Get<Map>().DropFocus();
    AdvanceAfter(NewPath().Append(Pan({-43, 0}, 1)));
}

void ScriptedCamera::StartTutorialMoveCameraPath8()
{
    NewPath().AppendInterval(2).Append(Pan({-38, 6}, 3)).AppendInterval(1.8f).Append(Pan(secondDockView, 3));
}

void ScriptedCamera::StartTutorialMoveCameraPath8_2()
{
    // Puts the camera at once where path 8 ends, at the yard's size.
    CutTo(secondDockView, Map::SizeOnScreen(yardSize));
}

void ScriptedCamera::StartTutorialMoveCameraPath9()
{
    AdvanceAfter(NewPath().Append(Pan({-10, -4}, 1.2f)));
}

void ScriptedCamera::StartTutorialMoveCameraPath10()
{
    // Comes after the pan in the sequence, so the arrow appears once the camera has reached the
    // line.
    const auto pointAtLine = [this] { GetObject().Get<Map>().SelectArrowMapItem("Generator1", Vec3(0), true); };
    AdvanceAfter(NewPath().Append(Pan(firstLineView, 1.5f)).AppendCallback(pointAtLine));
}

void ScriptedCamera::StartTutorialMoveCameraPath11()
{
    AdvanceAfter(NewPath().Append(Pan({-8.5f, -37}, 1.5f)));
}

void ScriptedCamera::ReturnHome()
{
    const Vec3 home = floorPlan::initialCameraPosition;
    const float size = Map::SizeOnScreen(floorPlan::initialCameraSize);
    NewPath().Append(Pan({home.x, home.z}, 1.2f)).Join(Zoom(size, 1.2f)).Delay(0.6f);
}

void ScriptedCamera::StartRebuildlMoveCamera()
{
    HudView::Get().ShowTutorialMask(true);
    // Both are read before CutTo moves the camera, since they are where the flight has to end.
    const float homeSize = MapCamera::Size();
    const Vec3 home = MapCamera::Position();
    CutTo({70, 4}, AppScreen::ConvertOrthographicSize(60));
    // The first zoom ends at 3.2 seconds and the pan at 7.2, while the last zoom runs from 6 to
    // 9.4, so the mask goes at 9.4. The sequence is not kept in tutorialSquence, so a new path or
    // StopTutorialMoveCamera does not cut it off before its callback lifts the mask.
    Sequence(*this)
        .Append(Zoom(AppScreen::ConvertOrthographicSize(56), 3.2f, Ease::OutSine))
        .Append(Pan({home.x, home.z}, 4, Ease::InOutQuad))
        .Insert(6, Zoom(homeSize, 3.4f))
        .OnComplete([] {
            HudView::Get().ShowTutorialMask(false);
            TutorialManager& tutorial = TutorialManager::Instance();
            if (tutorial.IsOptional && tutorial.optionalStep.Get() == TutorialManager::FirstRebuild)
                tutorial.StartOptional4();
            else
                HudView::Get().SetOnlyShowCurrency(false);
        });
}

} // namespace qb
