#pragma once

#include "core/data/EMailResult.h"
#include "core/data/ServerProtocol.h"
#include "core/data/UserData.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Step.h"

namespace qb {

// The client of the game server. It logs in with the SDK's session key, and from then on sends every request as an
// action of one queue, which leaves as a signed and enciphered batch at each flush. Nothing is ever sent twice: the
// next full save makes up for a lost one.
class SimpleDataManager {
public:
    // Set-up

    // The server's base address, which is that of the settings until another is set. The empty text returns to it;
    // one that is not http(s) is reported and refused.
    static void SetHost(std::string_view host);
    static std::string Host();
    // An extra header for every request. One that would break out of its line is reported and refused.
    static void InitCustomHeader(bool sw, const std::string& header, const std::string& headerContent);
    // Drops the queued actions without an answer, stops listening for earlier replies, and restarts the flush timer.
    static void Reset();

    // Login

    // Logs in, signing in to the SDK anew once if the server refuses the key. Gives 1, or fails with "LoginError".
    static Step<int> Login();
    // One login request. Fails with "RequestError", "ResultError", "ResultJSONError", "AuthError" or "LoginError".
    static Step<bool> LoginServer();
    static const LoginResultData& LoginData();
    // Server milliseconds: at the last login, and now.
    static int64_t GetLastServerTs();
    static int64_t GetServerTs();

    // Raised after each successful login.
    static Event<>& LoggedIn();
    // Raised when the server no longer knows the session. The app tells the player and locks saving.
    static Event<>& SessionExpired();

    // The queue

    // Queues one action when started, and gives its reply's data after the flush that carries it.
    static Step<Json> RequestServer(std::string action, std::string data);
    // Sends what is queued, unless a batch is still waiting for its reply.
    static void SaveToServer();
    // Sends it even then.
    static void ForceSaveToServer();

    // Actions. Those without a result only log how they went.

    // The server's copy of the record, with `reg` false when it has none. A copy that does not parse is a failure,
    // and so is an expired session.
    static Step<std::shared_ptr<UserData>> GetUserData();
    // Uploads a whole record, or an object of dotted field names and their values.
    static void SetUserData(const std::string& jsonStr, bool now);
    static void SetNotification(int channel, std::string_view title, std::string_view content, int64_t timeS);
    static void CleanNotification();
    // Fails with "MailFailed".
    static Step<std::vector<EMailResult>> GetEMail();
    static void SetReadMail(const std::string& mailId);
    static void ClaimMail(const std::string& mailId);
    static void RemoveMail(const std::string& mailId);
};

} // namespace qb
