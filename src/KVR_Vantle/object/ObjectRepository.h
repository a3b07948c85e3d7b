#pragma once

#include "KVR_Vantle/math/Vector2.h"
#include "platform/Geometry.h"

#include <string>

namespace brisel {

/// Shared scratch objects. One holds its value only until its next user fills it, so nothing may keep a
/// reference to it across a call or a frame.
struct ObjectRepository {
    platform::Matrix Sys_Matrix;
    platform::Point Sys_Point;
    platform::PixelRect Sys_Rectangle;
    /// The address of a page to open or a file to load.
    std::string Sys_UrlRequest;
    Vector2 KVR_Vector2;
};

} // namespace brisel
