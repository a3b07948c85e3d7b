#pragma once

#include "KVR_Vantle/data/LoadBatch.h"
#include "KVR_Vantle/data/TextureLoadEntry.h"
#include "platform/Tracked.h"

#include <span>

namespace brisel {

/// Loads one batch of pictures into the media store. Call `Prepare`, `QueueTextures` and `BeginLoading`, then poll
/// `Complete`.
class TextureLoader : public platform::Tracked {
public:
    explicit TextureLoader(int slots = 2);

    void Prepare() { _batch.Prepare(); }
    void QueueTextures(std::span<const TextureLoadEntry> entries);
    void BeginLoading() { _batch.Begin(); }
    bool Complete() const { return _batch.Complete(); }
    void Delete() { _batch.Abandon(); }

private:
    void Load(const TextureLoadEntry& entry);

    LoadBatch<TextureLoadEntry> _batch;
};

} // namespace brisel
