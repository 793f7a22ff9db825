/*
 * Checks two steps that can hold up loading, consent and network, by counting the frames they
 * take. Both wait the first time and hardly or not at all after that.
 */
#include "engine/core/Time.h"
#include "services/NetManager.h"
#include "services/PrivacyPolicyManager.h"
#include "services/SDKManager.h"
#include "support/EngineTest.h"

namespace qb {
namespace {

using testing::ElementsAre;
using LoadingGatesTest = EngineTest;

TEST_F(LoadingGatesTest, ConsentIsAskedForOnceAndAwaited)
{
    std::vector<PrivacyPolicyStatus> raised;
    const auto listen = [&] {
        PrivacyPolicyManager::LicensedEvent().Subscribe(scope,
                                                        [&](PrivacyPolicyStatus status) { raised.push_back(status); });
    };
    listen();
    bool passed = false;
    Start(
        scope, SDKManager::CheckAccount(), [&] { passed = true; }, [](const StepError&) {});
    // Without an answer the step must still be waiting, however long it takes.
    RunSeconds(5);
    PrivacyPolicyManager::Allow();
    // The step ends six or seven frames after the consent, not at once.
    RunFrames(5);
    EXPECT_FALSE(passed);
    RunFrames(2);
    EXPECT_TRUE(passed);

    RestartEngine();
    // Subscribes again for the new run; raised keeps collecting over both.
    listen();
    Await(PrivacyPolicyManager::Check());
    EXPECT_EQ(Time::Frame(), 1);
    EXPECT_THAT(raised, ElementsAre(PrivacyPolicyStatus::Reject, PrivacyPolicyStatus::Allow));
}

TEST_F(LoadingGatesTest, TheNetworkStepWaitsOnlyTheFirstTime)
{
    Await(NetManager::Ping());
    EXPECT_EQ(Time::Frame(), 6);
    Await(NetManager::Ping());
    // The same frame as before, so the second call waited for none.
    EXPECT_EQ(Time::Frame(), 6);
}

} // namespace
} // namespace qb
