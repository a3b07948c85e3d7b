#pragma once

#include "platform/Tracked.h"
#include "platform/audio/Sound.h"
#include "platform/display/PixelBuffer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace brisel::platform {

class Font;

/// The files that are installed with the application, named by their paths inside the package.
///
/// A file that is missing or cannot be decoded is a broken installation: an error naming it ends the application.
class Package {
public:
    /// An empty `directory` stands for the package installed with the program.
    explicit Package(std::string directory);

    /// These answer between frames, unless `owner` is gone by then.
    void LoadPicture(std::string_view path, const Tracked& owner, std::function<void(Texture)> onLoaded) const;
    void LoadSound(std::string_view path, const Tracked& owner,
                   std::function<void(std::shared_ptr<const Sound>)> onLoaded) const;

    Texture ReadPicture(std::string_view path) const;
    std::shared_ptr<Font> ReadFont(std::string_view path);
    /// The face that stands in for the device font of that name.
    std::shared_ptr<Font> DeviceFont(std::string_view name);

    /// Where a packaged file lies on disk.
    std::string Locate(std::string_view path) const;

private:
    std::string _directory;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> _fonts;
};

} // namespace brisel::platform
