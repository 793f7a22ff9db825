#pragma once

#include "engine/core/Global.h"

#include <map>
#include <memory>
#include <vector>

namespace qb {

enum class AdGemLayer { Check, Start, Show, CoolDown };

// One step of the free-gems cycle. Init reads its setting and cancels its timer; Stop ends it and, but for Show, runs
// the step that follows.
class IAdGemLayer {
public:
    virtual ~IAdGemLayer() = default;
    virtual void Init() = 0;
    virtual void Run() = 0;
    virtual void Stop() = 0;

    // Ends the layer's timer, and whatever else it has started.
    void Cancel() { timer.Clear(); }

protected:
    Scope timer;
};

// Waits, checking every second, until the offer may be made.
class AdGemLayerCheck final : public IAdGemLayer {
public:
    void Init() override;
    void Run() override;
    void Stop() override;

    bool IsAdGemOpen = false;
    bool IsAdGemShowScene = false;
};

// Waits a while longer.
class AdGemLayerStart final : public IAdGemLayer {
public:
    void Init() override;
    void Run() override;
    void Stop() override;

private:
    float seconds = 0;
};

// Has the side tip up for a while.
class AdGemLayerShow final : public IAdGemLayer {
public:
    void Init() override;
    void Run() override;
    void Stop() override;

private:
    int seconds = 0;
};

// Waits before the tip shows again, or, when the day's claims are used up, before checking again.
class AdGemLayerCoolDown final : public IAdGemLayer {
public:
    void Init() override;
    void Run() override;
    void Stop() override;

private:
    float seconds = 0;
};

// The free-gems offer, a cycle of which one layer runs at a time. Check waits until the offer may be made, and Start a
// while longer. Then Show has the side tip up and CoolDown follows it, in turns, until the day's claims are used up.
// While the offer's panel is open no layer runs; it starts the cool-down when it closes.
class AdGemManager : public Singleton<AdGemManager> {
public:
    // At each load.
    void Initialize();
    void Run(AdGemLayer layer);

    // The claims of the server's present day.
    static int AdGemShowCount();
    static bool NoAdGem();
    // Counts one claim.
    static void SetAdGemShowCount();
    // Draws an amount.
    int GetAdGem() const;

private:
    friend Singleton;
    friend AdGemLayerCheck;
    AdGemManager();

    void ReadSettings();
    bool MayStart() const;

    // Both are empty while the offer is off in this scene. The second is a centre, and the lines to be open in it.
    std::vector<int> adGemRewardRanges;
    std::vector<int> adGemUnlockLimit;
    std::map<AdGemLayer, std::unique_ptr<IAdGemLayer>> adGemLayers;
};

} // namespace qb
