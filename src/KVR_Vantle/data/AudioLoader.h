#pragma once

#include "KVR_Vantle/data/LoadBatch.h"
#include "platform/Tracked.h"

#include <span>

namespace brisel {

/// Loads one batch of sounds into the media store. Call `Prepare`, `QueueAudio` and `BeginLoading`, then poll
/// `Complete`.
class AudioLoader : public platform::Tracked {
public:
    explicit AudioLoader(int slots = 2);

    void Prepare() { _batch.Prepare(); }
    void QueueAudio(std::span<const std::string_view> paths);
    void BeginLoading() { _batch.Begin(); }
    bool Complete() const { return _batch.Complete(); }

private:
    void Load(std::string_view path);
    void OnLoaded() { _batch.Finish(); }

    LoadBatch<std::string_view> _batch;
};

} // namespace brisel
