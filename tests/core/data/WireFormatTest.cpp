/*
 * Pins what goes over the wire. One test runs a login and a batch against a mounted host and
 * compares URLs, headers and the enciphered body with fixed text; the other compares the path and
 * parameters of each queued action. The batch is signed with values from the login reply, so the
 * login has to finish before anything is queued.
 */
#include "core/data/DataTest.h"

namespace qb {
namespace {

// Every ciphertext and digest here was made with the openssl command, from the plain text in the comment above it.
// Servers rely on these bytes, so a change that breaks this test breaks them.

// ywsession=key-of-ann
constexpr const char* loginQuery = "TJYhzV7bjZ0kymX1nuO34doDWvY+/Q6sBAmOCR73mf0=";
// {"success":true,"data":{"uid":"u1","iq":7,"ts":1700000000000,"session":"S1"}}
constexpr const char* loginReply =
    "3BEcWbEV6WsuGknZOJIVZwauo9r11+H2+F1oQc+44phqqgAWL5Jj49MA54gdLn20jdQxHxaPCCJD/yRTMbbWjMVgdEPf8EF1ZoFwtQYCqq8=";
// {"ts":1700000000000,"iq":7,"session":"S1","sig":"6e7f0daf627687893cb78be1450f9307","data":[
// {"action":"/user/update","data":"s={\"gold\":\"5\"}"},{"action":"/mail/read","data":"mailID=m1"}]}
// where sig is the MD5 of: 17000000000007S1pepper-and-salt!s={"gold":"5"}mailID=m1
constexpr const char* batch =
    "uXHj7WxGUHOOLPHyz01/UGYE9SDlxHFUBCUWF2emVPn8UsLcQYeyI77SQigSf2xYVx1ZCNcxQLH1JehNH6kDG5vrnd3e6zpvwkuA+cUsvvRx3TTE"
    "dupfSJgar5pbFu+tEWI4q99GlCQARz5B5Tm2jlcWD1hqoV+NcH2iurtJsTFnBAQ8SwTPzlru91F6Ru1rXqzH3uptoxpgzO/8qesbObtgV0/s84r/"
    "J3sZTI0eBJR6uHTKdzDwvQZroRGgMSgx";
// {"success":true,"data":[{"success":true},{"success":true,"data":3}],"ts":1700000000000}
constexpr const char* batchReply =
    "3BEcWbEV6WsuGknZOJIVZ9nQ2u1YLFid5CcIhUE/xFASejuZbEJHgPEEtRNb/NSFHM5FJ9bozIMxlodKVMFS/"
    "wcYDLjhYJEz/a3jzr4B+khRSRL0Bhb30jewnEmd2Oy4";

using WireFormatTest = DataTest;

TEST_F(WireFormatTest, AWholeExchangeByteForByte)
{
    // The constants above hold only for this secret and salt, so both must be in force before the
    // login.
    RestartWith(R"({"gameHost":"https://example.invalid/game","aesSecret":"0123456789abcdef",
                    "sigSalt":"pepper-and-salt!"})");
    std::vector<HttpRequest> requests;
    Http::Mount(scope, "https://example.invalid/", [&](const HttpRequest& request, std::string_view) {
        // The request is stored before the reply is chosen, so a size of 1 means the login and
        // anything later gets the batch reply.
        requests.push_back(request);
        return HttpResponse{.body = requests.size() == 1 ? loginReply : batchReply};
    });
    // The stored key fixes the login's plain text as ywsession=key-of-ann.
    SDKManager::StoreSession({.Ywid = "ann", .SessionKey = "key-of-ann"});
    SimpleDataManager::InitCustomHeader(true, "X-Stage", "blue");

    Await(SimpleDataManager::Login());
    // This ts, the iq of 7 and the session S1 come from the login reply and open the signed text:
    // 1700000000000, 7, S1.
    EXPECT_EQ(SimpleDataManager::GetLastServerTs(), 1'700'000'000'000);
    SimpleDataManager::SetUserData(R"({"gold":"5"})", false);
    // The flush waits a frame so that the mail action queued on the next line joins the update in
    // one batch. Flushing at once would send the update alone, with another body and signature.
    Timer::NextFrame(scope, SimpleDataManager::SaveToServer);
    // The second element of the reply belongs to this action and holds 3; the first answers the
    // update.
    EXPECT_EQ(Await(SimpleDataManager::RequestServer("/mail/read", "mailID=m1")), Json(3));

    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, HttpMethod::Get);
    // The base64 text stands in the URL as it is, with its slash, plus and equals sign unescaped.
    EXPECT_EQ(requests[0].url, std::string("https://example.invalid/game/aes/login/yarrowin?") + loginQuery);
    EXPECT_EQ(requests[0].headers, (HttpHeaders{{"X-Stage", "blue"}}));
    EXPECT_EQ(requests[1].method, HttpMethod::Post);
    EXPECT_EQ(requests[1].url, "https://example.invalid/game/aes/queue");
    EXPECT_EQ(requests[1].headers,
              (HttpHeaders{{"Content-Type", "application/x-www-form-urlencoded"}, {"X-Stage", "blue"}}));
    EXPECT_EQ(requests[1].body, batch);
}

TEST_F(WireFormatTest, EachActionsPathAndParameters)
{
    Login();
    // How these two steps end does not matter here, since only the sent text is compared.
    Start(
        scope, SimpleDataManager::GetUserData(), [] {}, [](const StepError&) {});
    Start(
        scope, SimpleDataManager::GetEMail(), [] {}, [](const StepError&) {});
    SimpleDataManager::SetNotification(3, "Tea & cake", "é+~=", 60);
    SimpleDataManager::CleanNotification();
    SimpleDataManager::ClaimMail("m1");
    SimpleDataManager::RemoveMail("m1");
    Flush();

    // Each entry is the path, a space and the parameters, so an action without parameters ends in
    // a space. Values are escaped byte by byte as UTF-8: é becomes %C3%A9 and the plus %2B, while
    // the tilde stays.
    EXPECT_THAT(SentActions(),
                testing::ElementsAre(
                    "/user/getAll ", "/mail/get local=en&length=0",
                    "/loamwick/sendNotification channel=3&title=Tea%20%26%20cake&content=%C3%A9%2B~%3D&timeS=60",
                    "/loamwick/clearAllNotification ", "/mail/claim mailID=m1", "/mail/remove mailID=m1"));
}

} // namespace
} // namespace qb
