#pragma once

#include "platform/services/Alerts.h"
#include "platform/services/GameService.h"
#include "platform/services/RatingPrompt.h"
#include "platform/services/SharingClient.h"

#include <memory>

namespace brisel::platform {

/// The device's clients of outside services. One that the device lacks is null.
struct Services {
    std::unique_ptr<Alerts> alerts;
    std::unique_ptr<GameService> games;
    std::unique_ptr<SharingClient> sharing;
    std::unique_ptr<RatingPrompt> rating;
};

} // namespace brisel::platform
