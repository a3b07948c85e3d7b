/*
 * Passes queued paths to the media store through a `LoadBatch`. Each finished load calls
 * `OnLoaded`, which frees a slot and lets the batch start the next path.
 */
#include "KVR_Vantle/data/AudioLoader.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/data/MediaContainer.h"

namespace brisel {

AudioLoader::AudioLoader(int slots)
    : _batch(slots,
             {.queueUnprepared = "Prepare() must be called before audio can be queued for loading.",
              .beginUnprepared = "Prepare() must be called before audio can be loaded.",
              .beginEmpty = "Audio must be queued by calling QueueAudio() before loading can begin."},
             [this](std::string_view path) { Load(path); }) {}

void AudioLoader::QueueAudio(std::span<const std::string_view> paths) {
    // Checked here because `LoadBatch::Queue` does not look at the phase itself.
    _batch.RequirePrepared();
    for (const std::string_view path : paths) {
        _batch.Queue(path);
    }
}

void AudioLoader::Load(std::string_view path) {
    Global::MediaContainerRef->AddAudio(path, {this, &AudioLoader::OnLoaded});
}

} // namespace brisel
