/*
 * Checks how the SDK's modules answer the game when no device is plugged in, when answers come
 * from another thread, and when a call is refused. Requests go out through the module singletons,
 * and answers return through a forwarder that delivers them in a later frame, so the tests run
 * frames before they look at what the Buyer heard. The last tests cover how records and errors are
 * written as JSON.
 */
#include "services/sdk/VLSdk.h"

#include "engine/reactive/Timer.h"
#include "services/sdk/VLAnalytics.h"
#include "services/sdk/VLDevice.h"
#include "services/sdk/VLPayment.h"
#include "services/sdk/VLSdkUtils.h"
#include "services/sdk/VLSmartHelp.h"
#include "support/EngineTest.h"

#include <thread>

namespace qb {
namespace {

using testing::ElementsAre;
using VLSdkTest = EngineTest;

struct Buyer : VLPayment::IDelegate {
    void OnInitializeSuccess(const std::vector<VLProduct>&) override {}
    void OnInitializeError(const VLError&) override { heard.push_back("no store"); }
    void OnPurchaseSuccess(const std::string& productId, const std::string&) override { heard.push_back(productId); }
    void OnPurchaseError(const VLError&) override { heard.push_back("not bought"); }
    void OnPurchaseSuccessWithOrderId(const std::string&, const std::string&) override
    {
        // Stands for a delegate that fails in the middle of a row of answers.
        throw std::runtime_error("bad buyer");
    }
    void OnGetThroughCargoWithProviderIdSuccess(const std::string&, const std::string&) override {}
    void OnGetThroughCargoWithProviderIdError(const VLError&) override {}

    std::vector<std::string> heard;
};

TEST_F(VLSdkTest, AnAbsentModuleAnswersAsUnavailableInTheNextFrame)
{
    Buyer buyer;
    VLPayment::Instance().SetDelegate(&buyer);
    // `value()` throws if no error is given, so a success would not pass unnoticed here.
    VLSmartHelp::Instance().OnShowSmartHelpView.Subscribe(
        scope, [&](const VLOptionalError& error) { buyer.heard.push_back(error.value().uniMsg); });
    // The requests are made inside the first frame run below. Nothing may be heard in that same
    // frame; the second brings all three answers, in the order of asking.
    Timer::NextFrame(scope, [] {
        VLPayment::Instance().StartHelper({"gems"});
        VLSmartHelp::Instance().ShowHelpView(VLSmartHelpViewType::FAQ);
        VLPayment::Instance().Buy("gems", "1");
    });
    RunFrames();
    EXPECT_THAT(buyer.heard, ElementsAre());
    RunFrames();
    EXPECT_THAT(buyer.heard, ElementsAre("no store", VLError::Unavailable().uniMsg, "not bought"));
}

TEST_F(VLSdkTest, AnswersFromAnotherThreadKeepTheirOrderPastOneThatThrows)
{
    Buyer buyer;
    VLPayment::Instance().SetDelegate(&buyer);
    auto& game = Global<VLForwarder<VLPayment::IDelegate>>();
    std::thread device([&] {
        game.Send(&VLPayment::IDelegate::OnPurchaseSuccess, "first", "");
        game.Send(&VLPayment::IDelegate::OnPurchaseSuccessWithOrderId, "", "");
        game.Send(&VLPayment::IDelegate::OnPurchaseSuccess, "second", "");
    });
    // Joined before any frame runs, so all three answers are waiting when the frame delivers them
    // on the test's thread.
    device.join();
    RunFrames();
    EXPECT_THAT(buyer.heard, ElementsAre("first", "second"));
    // What the delegate threw is reported as an error, and would fail the test at its end if it
    // were not claimed.
    ExpectError("bad buyer");
}

TEST_F(VLSdkTest, GuardsReportTheFaultAndAskNothing)
{
    Buyer buyer;
    // The fault is reported within the call, before any frame has run.
    VLPayment::Instance().SetDelegate(&buyer).Buy("", "1");
    ExpectError("`productId` must not be empty.");
    VLSdk::Instance().Install();
    ExpectError("Delegate not set");
    EXPECT_EQ(VLSdkUtils::GetStringResource(""), "");
    ExpectError("GetStringResource key is null");
    // An accepted request to an absent module would be answered by the next frame, so two frames
    // are enough to show that this one never went out.
    RunFrames(2);
    EXPECT_THAT(buyer.heard, ElementsAre());
}

TEST_F(VLSdkTest, AnErrorWritesOnlyWhatItHolds)
{
    VLError error{.uniErrorCode = 2, .ErrorCode = 1};
    // The texts are compared whole, so the order of the keys counts as well as the absence of
    // unset fields.
    EXPECT_EQ(error.ToJsonString(), R"({"errorCode":1,"uniCode":2})");
    error.extra = "x";
    error.uniCause = "c";
    EXPECT_EQ(error.ToJsonString(), R"({"errorCode":1,"extra":"x","uniCode":2,"uniCause":"c"})");
}

TEST_F(VLSdkTest, RecordsKeepTheirSecretsOutOfLogs)
{
    const VLSession session{
        .Ywid = "77", .SessionKey = "SECRET", .Email = "SECRET", .Mobile = "SECRET", .SnsAccessToken = "SECRET"};
    // Three secrets appear as "***", while the access token has no key in the text at all. Fields
    // left unset are still written, unlike in VLError.
    EXPECT_EQ(session.ToJsonString(), R"({"account_type":"express","ywid":"77","email":"***","session_key":"***",)"
                                      R"("sns_platform":"","sns_id":"","sns_name":"","expire_on":0,"mobile":"***"})");
    const VLBaseRemovalAccountInfo proof{.email = "SECRET", .appleSignCode = "SECRET", .emailCode = "SECRET"};
    EXPECT_THAT(proof.ToJsonString(), testing::Not(testing::HasSubstr("SECRET")));
}

TEST_F(VLSdkTest, AnEmailAccountKeepsItsAddress)
{
    VLBaseRemovalAccountInfo proof;
    // Accepted under the default account type. Once the type is the email one, a new address is
    // refused with an error and the old one stays.
    proof.SetEmail("old@example.org");
    proof.accountType = VLAccountType::YWAccountTypeEmailSocial;
    proof.SetEmail("new@example.org");
    EXPECT_EQ(proof.email, "old@example.org");
    ExpectError("cannot set email");
}

} // namespace
} // namespace qb
