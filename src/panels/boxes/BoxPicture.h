#pragma once

#include "core/data/BoxType.h"
#include "ui/kit/Theme.h"

namespace qb {

// A closed box, square, whose lid can be moved. Children: Body, Lid.
inline ui::Widget BoxPicture(std::string name, BoxType type, float size)
{
    const std::string path = std::string("Quellbrook/Images/Boxes/") + (type == BoxType::Normal ? "supply" : "golden");
    return ui::Stack(std::move(name), kit::Icon("Body", path + "_body", size), kit::Icon("Lid", path + "_lid", size))
        .Size(size);
}

} // namespace qb
