#pragma once

#include "ui/kit/Texts.h"

// The windows of panels. Each gives the panel's root, which spans the screen but stops touches only where the window
// is. The window has a title bar (Title, Title/Text, Title/CloseBtn) and holds the parts in a padded column.
namespace qb::kit {

struct Frame {
    Words title;
    Tone tone = Tone::Blue;
    // Shown before the title, as Title/Icon.
    std::string icon;
    bool closeButton = true;
    // With 0 the window is as high as its parts; otherwise one of them can take the rest with Flex.
    float height = 0;
};

namespace detail {
Widget Dialog(const Frame& frame, Widget body);
Widget Sheet(const Frame& frame, Widget body);
Widget Page(const Frame& frame, Widget body);
} // namespace detail

// In the middle of the screen.
template <class... Parts>
Widget DialogFrame(const Frame& frame, Parts... parts)
{
    return detail::Dialog(frame, Column(std::move(parts)...));
}

// Rises from the lower edge, and leaves the scene above in view.
template <class... Parts>
Widget SheetFrame(const Frame& frame, Parts... parts)
{
    return detail::Sheet(frame, Column(std::move(parts)...));
}

// A sheet that reaches up to the currency bar on any screen, for a list with Flex.
template <class... Parts>
Widget PageFrame(const Frame& frame, Parts... parts)
{
    return detail::Page(frame, Column(std::move(parts)...));
}

} // namespace qb::kit
