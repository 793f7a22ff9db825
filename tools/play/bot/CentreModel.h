#pragma once

#include <compare>
#include <optional>
#include <vector>

namespace qb::play {

// One of the things that gold buys, level by level.
struct Upgrade {
    // In an order in which they can be bought. The level of `Lines` is the number that are built.
    enum Kind { Conveyor, Outlets, Places, Cargo, Vans, Lines, LineCount, LineSpeed };

    Kind kind = Conveyor;
    // For the last two kinds.
    int line = 0;

    // In the running game.
    int Level() const;

    auto operator<=>(const Upgrade&) const = default;
};

enum class Stage { Vans, Conveyor, Lines };

// A copy of the centre's figures, on which purchases can be tried out.
class CentreModel {
public:
    // As the running game stands.
    CentreModel();

    // All that this centre has, sorted.
    std::vector<Upgrade> Upgrades() const;
    int Level(Upgrade upgrade) const;
    // The price of the next level; none while it is not for sale.
    std::optional<double> Price(Upgrade upgrade) const;
    void Raise(Upgrade upgrade);
    // The count level of a built line's next milestone.
    int NextMilestone(int line) const { return LineOf(line).nextMilestone; }

    // Gold a second. Where two stages are nearly level it is a little below the game's figure, so that raising either
    // of them shows a gain.
    double Income() const;
    // The stage that holds back most of the income.
    Stage Bottleneck() const;

private:
    struct Line {
        int countLevel = 0;
        int speedLevel = 0;
        double basePrice = 0; // of a package, without the milestones
        double costFactor = 1;

        int nextMilestone = 0;
        double packagePrice = 0;
        double packagesPerSecond = 0;
    };

    const Line& LineOf(int id) const { return lines.at(static_cast<std::size_t>(id - 1)); }
    void Refresh(Upgrade upgrade);
    void RefreshLine(int id);
    double FleetFlux() const;
    double PlacesFlux() const;
    int ServedLines() const;

    std::vector<Line> lines;
    // By kind, for those that belong to no line.
    int levels[Upgrade::LineCount]{};

    double cargo = 0;
    double unloadingSpeed = 0;
    int vans = 0;
    std::vector<float> shares;
    double tripSeconds = 0;
    double parkingSeconds = 0;
};

} // namespace qb::play
