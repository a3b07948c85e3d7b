#pragma once

#include "platform/Tracked.h"
#include "platform/services/RatingPrompt.h"
#include "platform/services/local/ClientFile.h"

#include <memory>

namespace brisel::platform {

class DialogQueue;
class Runtime;

/// A rating prompt that leads to the store's page in the browser.
class LocalRatingPrompt : public RatingPrompt, public Tracked {
public:
    static constexpr std::string_view FILE_NAME = "ratingPrompt.db";

    /// `version` is the application's.
    LocalRatingPrompt(Runtime& runtime, std::shared_ptr<DialogQueue> dialogs, std::string version);

    void Create(RatingSettings settings) override;

    bool HasRatedCurrentVersion() const override;
    bool ConditionsMet() const override;
    void CountSignificantEvent() override;
    void Show(const RatingTexts& texts) override;

private:
    void OnRateNow();
    void OnRateLater();
    void OnNeverAsk();
    std::int64_t EventCount() const;

    Runtime& _runtime;
    std::shared_ptr<DialogQueue> _dialogs;
    std::string _version;
    RatingSettings _settings;
    /// Open from `Create` on.
    std::unique_ptr<ClientFile> _file;
};

} // namespace brisel::platform
