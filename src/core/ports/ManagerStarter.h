#pragma once

namespace qb {

// Starts the game's managers, in their order, on the record that DataManager has just taken into use. The app
// provides it; without one, a record loads and no manager hears of it.
class ManagerStarter {
public:
    // What it throws reaches the caller of DataManager::InitUserData, and the record is then never saved.
    virtual void StartManagers() = 0;

protected:
    ~ManagerStarter() = default;
};

} // namespace qb
