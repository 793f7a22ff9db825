#pragma once

#include "engine/scene/GameObject.h"

#include <compare>
#include <functional>

namespace qb {

class GeneratorWorker;

// The paths that a line's crew walks, built from the markers of the line model and measured in the model's own space.
class GeneratorPath : public Component {
public:
    // A point, and the segment that starts there.
    struct PathPoint {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        float radius = 0; // the length over which a walker turns into the segment
        float distance = 0;
    };

    // A place on a path: a segment, and the distance along it.
    struct Anchor {
        int Index = 0;
        float Distance = 0;

        auto operator<=>(const Anchor&) const = default;
    };

    // One path of two points or more, with the queue at its end.
    class Path {
    public:
        explicit Path(std::vector<PathPoint> points);

        Anchor GetAnchorFromEnd(float distance) const;
        // Answers whether the anchor has reached the end, where it stops; `overrun` is then how far beyond it the step
        // would have gone.
        bool Move(Anchor& anchor, float distance, float* overrun = nullptr) const;
        // Also turns a walker's rotation into the segment.
        Vec3 GetPoint(Anchor anchor, Quat& rotation) const;
        const PathPoint& Head() const { return points.front(); }
        const PathPoint& Tail() const { return points.back(); }
        float TotalDistance() const { return totalDistance; }

        void ResetPause();
        void AppendPause();
        // Whether a walker at this place has run into the queue.
        bool IsPastPause(Anchor anchor) const { return pauseCount > 0 && anchor > pauseAnchor; }

        std::function<void(GeneratorWorker&)> onPathEnd;
        // Where the next walker to arrive must stop.
        Anchor pauseAnchor;

    private:
        int LastSegment() const { return static_cast<int>(points.size()) - 2; }

        std::vector<PathPoint> points;
        float totalDistance = 0;
        int pauseCount = 0;
    };

    void OnCreate() override;

    // The children of each root, in order, are the markers of one path. The last one's rotation is the heading there.
    std::vector<Ref<GameObject>> patheRoots;
    std::vector<Path> pathes;
};

} // namespace qb
