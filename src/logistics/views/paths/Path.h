#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <span>
#include <vector>

namespace qb {

class GameObject;

// A polyline that is sampled by the distance along it. Each point knows how far along it lies, and the heading of the
// segment that starts there.
class Path {
public:
    Path() = default;
    explicit Path(std::vector<Vec3> points);
    // Through the world positions of the root's children.
    static Path FromMarkers(const GameObject& root);

    // Leaves the distances as they are: call UpdateDistanceList after the last point.
    void AppendPoint(Vec3 point) { points.push_back(point); }
    void UpdateDistanceList();
    void Append(std::span<const Path> paths);
    // An index outside the path adds the point at the end.
    void AddPoint(int index, Vec3 point);
    // These three report an index outside the path.
    void RemovePoint(int index);
    std::optional<Vec3> GetPoint(int index) const;
    bool SetPoint(int index, Vec3 point);

    const std::vector<Vec3>& Points() const { return points; }
    const std::vector<float>& Distances() const { return distanceList; }
    const std::vector<Quat>& Rotations() const { return rotationList; }
    float GetDistanceOfPoint(int index) const { return distanceList.at(index); }
    float Length() const { return distanceList.back(); }
    Vec3 GetHeadPosition() const { return points.at(0); }
    Vec3 GetTailPosition() const { return points.at(points.size() - 1); }
    Quat GetTailQuaternion() const { return rotationList.back(); }

    // A distance outside the path gives its nearer end.
    Vec3 GetPointAtDistance(float distance) const;
    Vec3 GetPointAtDistance(float distance, Quat& rotation) const;

    // For a model whose front is not +z: every heading h becomes h * turn.
    void RotateDirection(Quat turn);
    void ScaleDistance(float ratio);

private:
    bool Holds(int index) const { return index >= 0 && index < static_cast<int>(points.size()); }

    std::vector<Vec3> points;
    std::vector<float> distanceList{0};
    std::vector<Quat> rotationList{Quat(1, 0, 0, 0)};
};

} // namespace qb
