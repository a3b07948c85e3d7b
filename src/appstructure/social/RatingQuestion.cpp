/*
 * Decides, when the results open, whether to count the event or ask for a rating. `AskIfDue` stops
 * at a missing rating service or an existing marker file, and counts until the conditions are met.
 * Then "Yes" to the first question leads to the rating prompt, while "No" writes the marker and
 * offers an e-mail. Callbacks that capture the object go through `IfAlive`, since an answer can
 * come long after the question.
 */
#include "appstructure/social/RatingQuestion.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/data/DataLoader.h"
#include "appstructure/misc/SaveFile.h"
#include "appstructure/repositories/AppRegistry.h"
#include "platform/Runtime.h"
#include "platform/services/Services.h"

#include <utility>

namespace brisel {

namespace {

platform::Services& Services() {
    return platform::Runtime::Get().GetServices();
}

// Uses the rating service untested: it is reached only after `AskIfDue` has found one.
void ShowRatingPrompt(std::string title) {
    Services().rating->Show({
        .title = std::move(title),
        .message = "Do you mind rating us, so that we can make more great games?  Remember: 5 star means good.",
        .rateLabel = "Rate Now",
        .laterLabel = "Rate Later",
        .neverLabel = "Never Ask Again",
    });
}

void OnHavingFun() {
    ShowRatingPrompt("Awesome!");
}

} // namespace

RatingQuestion::RatingQuestion(std::function<bool()> isBusy) : _isBusy(std::move(isBusy)) {}

void RatingQuestion::AskIfDue() {
    const auto& rating = Services().rating;
    if (!rating) {
        return;
    }
    // The marker written here is found by the test right below, so a player who has rated is not
    // asked in this same call.
    if (rating->HasRatedCurrentVersion()) {
        save_file::CreateIfMissing(RATE_FILE_NAME);
    }
    if (Global::DataLoaderRef->CheckIfFileExists(RATE_FILE_NAME)) {
        return;
    }

    // The call that finds the conditions met asks instead of counting.
    if (!rating->ConditionsMet()) {
        rating->CountSignificantEvent();
    } else if (const auto& alerts = Services().alerts) {
        // A player who closes the question unanswered has said neither, and is asked again at the next results.
        alerts->Show({.title = "",
                      .message = "We hope you're having fun with " + Global::AppName + "?",
                      .buttons = {{"No", IfAlive(*this, [this] { OnNotHavingFun(); })},
                                  {.label = "Yes", .onTap = OnHavingFun, .affirmative = true}},
                      .closable = true});
    } else {
        ShowRatingPrompt("Please rate our app!");
    }
}

void RatingQuestion::OnNotHavingFun() const {
    // Written before the second alert opens, so no answer to that one can bring the rating
    // question back.
    save_file::CreateIfMissing(RATE_FILE_NAME);
    Services().alerts->Show(
        {"We're sorry!",
         "Could you please send us an e-mail explaining why?",
         {{.label = "OK", .onTap = IfAlive(*this, [this] { OnWriteToSupport(); }), .affirmative = true}, {"No"}}});
}

void RatingQuestion::OnWriteToSupport() const {
    const auto& sharing = Services().sharing;
    // Checked at the tap, not when the alert opened, because `isBusy` may have changed in between.
    if (!_isBusy() && sharing && sharing->IsEmailAvailable()) {
        sharing->ShowEmailComposer({.subject = "Problem with " + Global::AppName,
                                    .recipients = std::string(AppRegistry::SUPPORT_EMAIL),
                                    .body = "",
                                    .isHtml = false});
    }
}

} // namespace brisel
