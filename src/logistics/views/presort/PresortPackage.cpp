/*
 * Carries one parcel from point to point, frame by frame, and raises nextTargetEvent after the
 * last. InitPath and SetData prepare a trip, StartMove begins it, and ClearAni ends it and gives
 * the art back. UpdateNextTarget chooses how to reach each point, and Update then moves the parcel
 * either straight at target or along the samples in turnPath. Curves come from TurnCurves when the
 * same one has been worked out lately.
 */
#include "logistics/views/presort/PresortPackage.h"

#include "core/data/SceneManager.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ObjectPool.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/VanGeometry.h"
#include "logistics/views/PackageArt.h"

#include <array>
#include <cstring>

namespace qb {
namespace {

constexpr int turnSamples = 240;
// How far off a curve's control point may lie, in distances between the curve's ends.
constexpr float widestCurve = 10;

bool Coincide(Vec3 a, Vec3 b)
{
    // The limit is on the squared distance, so points less than 0.00001 apart coincide.
    return dot(a - b, a - b) < 1e-10f;
}

// Parcels that follow each other along a belt take their turns from the same places at the same headings, so the
// curves worked out last are kept and handed out again when all that shapes one is the same to the bit.
class TurnCurves {
public:
    using Shape = std::array<float, 15>;

    static Shape ShapeOf(Vec3 from, Quat heading, Vec3 to, float toYaw, float fromAngle)
    {
        // Twelve values shape a curve, and zeros fill the rest. The angle is needed beside the
        // heading, because the yaw of the samples starts from it.
        return {from.x, from.y, from.z, heading.w, heading.x, heading.y, heading.z, to.x,
                to.y,   to.z,   toYaw,  fromAngle, 0,         0,         0};
    }

    const std::vector<Vec4>* Find(const Shape& shape) const
    {
        // Comparing bits can miss a shape that is equal in value, such as 0 against -0; that only
        // costs working the curve out again.
        for (const Curve& curve : curves)
            if (curve.filled && std::memcmp(curve.shape.data(), shape.data(), sizeof(Shape)) == 0)
                return &curve.points;
        return nullptr;
    }

    void Keep(const Shape& shape, const std::vector<Vec4>& points)
    {
        // The entries are used in a ring, so the 65th curve takes the place of the first.
        Curve& curve = curves[std::exchange(next, (next + 1) % curves.size())];
        curve.filled = true;
        curve.shape = shape;
        curve.points.assign(points.begin(), points.end());
    }

private:
    struct Curve {
        bool filled = false;
        Shape shape{};
        std::vector<Vec4> points;
    };
    std::array<Curve, 64> curves;
    std::size_t next = 0;
};

} // namespace

GameObject& PresortPackage::CreatePackage(int genId, int boxId)
{
    return SpawnPackageArt(genId, boxId, PackageArtOn::Belt);
}

float PresortPackage::LongestTrip(std::span<const PresortPath> points, float factor) const
{
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PresortPath& from = points[i - 1];
        const PresortPath& to = points[i];
        float leg = distance(from.pos, to.pos);
        if (from.roation.y != to.roation.y && !Coincide(from.pos, to.pos)) {
            const Vec3 ahead = from.pos + Yaw(from.roation.y) * axis::right;
            const Vec3 beyond = to.pos + Yaw(to.roation.y) * axis::right;
            // With the ends 5 apart and legs of 3 and 4 to the crossing, the leg counts as 7. The
            // widestCurve limit is not applied here, so a far crossing only raises the bound.
            if (const auto control = getCrossPoint(from.pos, ahead, to.pos, beyond))
                leg = std::max(leg, distance(from.pos, *control) + distance(*control, to.pos));
        }
        length += leg;
    }
    // The factor must be above 0. At base speed 1.86 and factor 1, 18.6 units take 10 seconds, and
    // 5 points at 0.02 seconds a frame add 0.1.
    return length / (baseSpeed * factor) + static_cast<float>(points.size()) * Time::Delta();
}

void PresortPackage::MakeRoom(std::size_t points)
{
    pathList.reserve(points);
    turnPath.reserve(turnSamples);
    content->ReserveChildren(1);
}

void PresortPackage::InitPath(std::span<const PresortPath> points)
{
    pathList.assign(points.begin(), points.end());
    pathIndex = 0;
    target = pathList.at(0);
    currentAngle = target.roation.y;
    GetObject().SetLocalPosition(target.pos);
    GetObject().SetLocalRotation(Euler(target.roation));
}

void PresortPackage::SetData(int boxId, int genId, float cargo)
{
    genType = genId;
    packageCount = cargo;
    BoxItem = CreatePackage(genId, boxId);
    BoxItem->SetParent(&*content, Keep::Local);
    BoxItem->SetLocalPosition(Vec3(0));
    BoxItem->SetLocalRotation(Yaw(0));
}

void PresortPackage::StartMove()
{
    // Set first, because a path of a single point arrives within UpdateNextTarget, and its Arrived
    // must stand.
    SetState(PackageAniState::Moveing);
    UpdateNextTarget();
}

void PresortPackage::ClearAni()
{
    state = PackageAniState::Idle;
    currentAngle = 0;
    pathList.clear();
    // Turns on the spot build up in the content's rotation, and must not carry over into the next
    // trip.
    content->SetLocalRotation(Yaw(0));
    GetObject().SetActive(false);
    // There is no art yet when a new package is cleared to be put in reserve.
    if (BoxItem)
        ObjectPool::Release(*BoxItem);
    BoxItem = nullptr;
}

void PresortPackage::Update()
{
    if (state != PackageAniState::Moveing)
        return;
    GameObject& parcel = GetObject();
    const float step = Time::Delta() * baseSpeed * speed;
    if (isTurn) {
        const Vec4 sample = GetTurnNextPostion(step);
        parcel.SetLocalPosition(sample);
        // Applies only the change in yaw since the last sample, so that any tilt is kept: from 30
        // to 33 the parcel turns by 3.
        parcel.SetLocalRotation(Yaw(sample.w - currentAngle) * parcel.LocalRotation());
        currentAngle = sample.w;
    } else {
        parcel.SetLocalPosition(MoveTowards(parcel.LocalPosition(), target.pos, step));
    }
    // Within one step counts as reached. The parcel is not set onto the point, so the next leg
    // begins from where it really is.
    if (distance(parcel.LocalPosition(), target.pos) <= step)
        UpdateNextTarget();
}

Vec4 PresortPackage::GetTurnNextPostion(float step)
{
    const Vec3 position = GetObject().LocalPosition();
    // Starts from the sample last used, so the parcel does not go back along the curve. If all
    // that remain lie within the step, the index stays as it is.
    for (std::size_t index = turnIndex; index < turnPath.size(); ++index) {
        if (distance(Vec3(turnPath[index]), position) > step) {
            turnIndex = index;
            break;
        }
    }
    return turnPath[turnIndex];
}

void PresortPackage::UpdateNextTarget()
{
    if (++pathIndex >= pathList.size()) {
        // Set before the event, as a listener may call ClearAni, which makes the state Idle and
        // empties the path.
        state = PackageAniState::Arrived;
        nextTargetEvent.Raise(Ref(*this));
        return;
    }
    isTurn = false;
    PresortPath next = pathList[pathIndex];
    // A yaw of 270 becomes -90, so a turn from 0 sweeps 90 degrees one way and not 270 the other.
    if (next.roation.y > 180)
        next.roation.y -= 360;
    const PresortPath reached = std::exchange(target, next);

    const bool turns = reached.roation.y != next.roation.y;
    if (turns && !Coincide(reached.pos, next.pos)) {
        GetTurnPathList(next);
        return;
    }
    const float turn = next.roation.y - std::exchange(currentAngle, next.roation.y);
    GetObject().SetLocalRotation(Euler(next.roation));
    // For a turn from 0 to 90 the parcel gains 90 and its content loses 90.
    if (turns) {
        // The parcel is pushed off sideways, so its art keeps the heading that it had.
        content->SetLocalRotation(Yaw(-turn) * content->LocalRotation());
        // There is no distance to cover, so it goes on to the following point in the same frame.
        UpdateNextTarget();
    }
}

void PresortPackage::GetTurnPathList(const PresortPath& next)
{
    const Vec3 from = GetObject().LocalPosition();
    isTurn = true;
    turnIndex = 0;
    auto& kept = Global<TurnCurves>();
    const TurnCurves::Shape shape =
        TurnCurves::ShapeOf(from, GetObject().LocalRotation(), next.pos, next.roation.y, currentAngle);
    // Copied, since the kept entry may be overwritten while this parcel is still on the curve.
    if (const std::vector<Vec4>* points = kept.Find(shape)) {
        turnPath.assign(points->begin(), points->end());
        return;
    }
    const Vec3 ahead = from + GetObject().LocalRotation() * axis::right;
    const Vec3 beyond = next.pos + Yaw(next.roation.y) * axis::right;
    // Headings that never cross, or only far away, give a straight line.
    Vec3 control = getCrossPoint(from, ahead, next.pos, beyond).value_or(next.pos);
    // With the ends 1 apart, a control point 12 away is dropped, as the limit is then 10.
    if (distance(from, control) > widestCurve * distance(from, next.pos))
        control = next.pos;
    turnPath.clear();
    turnPath.reserve(turnSamples);
    // Starts at 1 because the parcel already stands at t = 0. Even steps of t are not even in
    // length, which is why GetTurnNextPostion searches by distance.
    for (int sample = 1; sample <= turnSamples; ++sample) {
        const float t = static_cast<float>(sample) / turnSamples;
        turnPath.emplace_back(CalculateCubicBezierPoint(t, from, control, next.pos),
                              std::lerp(currentAngle, next.roation.y, t));
    }
    kept.Keep(shape, turnPath);
}

} // namespace qb
