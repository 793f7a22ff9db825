#pragma once

#include "core/data/SceneManager.h"

namespace qb {

// The resource path of a picture, such as "Main/btn_shop", in the art of the scene that is being played.
inline std::string SceneImagePath(std::string_view image)
{
    return ("Quellbrook" + SceneManager::Instance().resourceId + "/Images/").append(image);
}

} // namespace qb
