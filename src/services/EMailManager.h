#pragma once

#include "core/data/EMailResult.h"
#include "engine/core/Global.h"
#include "engine/reactive/Reactive.h"

namespace qb {

// The player's mail. It is fetched once, shortly after each load of the record, and sifted by what this device should
// show. The id of a mail that has been claimed or deleted goes into the record, so the mail stays away even if the
// server never hears of it.
class EMailManager : public Singleton<EMailManager> {
public:
    // At each load, after all other managers.
    void Initialize();
    // Takes a fetched list, and marks each mail as shown or hidden. An empty one changes nothing.
    void HandleData(std::vector<EMailResult> lt);

    // The mails that are shown, in the server's order.
    std::vector<EMailResult> GetEMailList() const;
    int GetUnreadCount() const;

    // These do nothing for an unknown id, and leave `unreadStatus` as it is.
    void SetEMailRead(const std::string& mailId);
    // Pays once. A reward that cannot be read or applied is passed over.
    void ClaimReward(const std::string& mailId);
    void DeleteEMail(const std::string& mailId);

    // Raised by a fetch that brings unread mail, and lowered by the view. It starts anew with each load.
    Reactive<bool> unreadStatus;

private:
    friend Singleton;
    EMailManager() = default;

    void GetEMailData();
    void UpdateStatus() { unreadStatus.Set(GetUnreadCount() > 0); }
    EMailResult* Find(const std::string& mailId);

    std::vector<EMailResult> eMailResultList;
    Scope load;
};

} // namespace qb
