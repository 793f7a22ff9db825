#pragma once

#include "ui/kit/Texts.h"

// The buttons that an OfferPanel works.
namespace qb::kit {

// "WatchButton". Children: Icon/AdIcon, the spinner Loading, Text.
Widget WatchButton(const Words& words = {});
// "WatchButton", with "ClaimButton" to take its place, and below them "CancelButton" if it is wanted.
Widget OfferButtons(bool withCancel = true);

} // namespace qb::kit
