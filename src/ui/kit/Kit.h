#pragma once

// The theme kit, from which every screen is made. With `using namespace kit` a layout file has these and the
// toolkit's builders. docs/theme.md shows a whole panel and lists the icons.
#include "ui/kit/Buttons.h"
#include "ui/kit/Cards.h"
#include "ui/kit/Effects.h"
#include "ui/kit/Frames.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/Texts.h"
