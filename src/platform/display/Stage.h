#pragma once

#include "platform/display/Container.h"

namespace brisel::platform {

/// The root of a display tree. It keeps one size for the whole run, and one of its units is one pixel.
class Stage : public Container {
public:
    explicit Stage(Size size) : stageWidth(size.width), stageHeight(size.height) {}

    const double stageWidth;
    const double stageHeight;
};

} // namespace brisel::platform
