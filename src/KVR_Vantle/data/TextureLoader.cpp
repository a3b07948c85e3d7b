/*
 * Takes a list of pictures into a load batch and, for each entry the batch hands to Load, has the
 * package read it and stores the result under its path.
 */
#include "KVR_Vantle/data/TextureLoader.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/data/MediaContainer.h"
#include "platform/Package.h"
#include "platform/Runtime.h"

namespace brisel {

TextureLoader::TextureLoader(int slots)
    : _batch(slots,
             {.queueUnprepared = "Prepare() must be called before textures can be queued for loading.",
              .beginUnprepared = "Prepare() must be called before textures can be loaded.",
              .beginEmpty = "Textures must be queued by calling QueueTextures() before loading can begin."},
             [this](const TextureLoadEntry& entry) { Load(entry); }) {}

// The check stands ahead of the loop, so it is made even for a list that is empty or holds nothing
// but blank entries.
void TextureLoader::QueueTextures(std::span<const TextureLoadEntry> entries) {
    _batch.RequirePrepared();
    for (const TextureLoadEntry& entry : entries) {
        if (!entry.path.empty()) {
            _batch.Queue(entry);
        }
    }
}

void TextureLoader::Load(const TextureLoadEntry& entry) {
    platform::Runtime::Get().GetPackage().LoadPicture(
        entry.path, *this, [this, entry](const platform::Texture& pixels) {
            Global::MediaContainerRef->AddTexture(entry.path, pixels, entry.scaleMode);
            // Reported after the store has the picture, so that whoever sees the batch complete
            // can already look it up.
            _batch.Finish();
        });
}

} // namespace brisel
