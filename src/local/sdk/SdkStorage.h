#pragma once

#include "engine/storage/PreferenceStore.h"

namespace qb::local {

// The SDK's own file in the data folder, "sdk.db": the device's identity (its id, its guest, who is logged in, the
// register of profiles, and the credentials that show the account service whose device this is). A phone's SDK keeps
// these apart from the game's preferences, so damage to the game's file costs no more than what had not reached the
// server, and the player's record comes back from there.
//
// The store's open orders are kept here too, beside the identity.
//
// An install from before this file had them in the preferences: the first start that finds them there moves them
// here, once.
PreferenceStore& SdkStorage();
// Reads the file again if it could not be read at first (see PreferenceStore::Reopen).
void ReopenSdkStorage();

} // namespace qb::local
