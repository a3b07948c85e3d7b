#pragma once

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/data/MediaContainer.h"
#include "KVR_Vantle/data/TextureLoadEntry.h"

#include <initializer_list>
#include <string_view>
#include <vector>

/// What both asset tables build their lists with.
namespace brisel::load_lists {

inline void Append(std::vector<TextureLoadEntry>& list, ScaleModeEnum mode,
                   std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        list.push_back({path, mode});
    }
}

/// `paths` is any indexed list, such as `NumberedNames`.
template <typename Paths>
void Append(std::vector<TextureLoadEntry>& list, ScaleModeEnum mode, const Paths& paths) {
    for (std::size_t i = 0; i < paths.size(); ++i) {
        list.push_back({paths[i], mode});
    }
}

/// The media store's pictures for the paths, in their order.
template <typename Paths>
std::vector<platform::Texture> LoadedTextures(const Paths& paths) {
    std::vector<platform::Texture> textures;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        textures.push_back(Global::MediaContainerRef->GetTexture(paths[i]));
    }
    return textures;
}

} // namespace brisel::load_lists
