/*
 * Records game service requests and delivers their outcomes when a test asks for it. Each request
 * method adds a description and a prepared answer to `waiting`; `AnswerAll` fills in the outcome
 * and passes the answers to `onNotice` in the order of the requests. `Notify` does the same for
 * Facebook at once, without a queue.
 */
#include "support/ScriptedServices.h"

#include <sstream>
#include <utility>

namespace brisel {
namespace {

template <class... Words>
std::string Describe(std::string_view verb, const Words&... words) {
    std::ostringstream text;
    ((text << verb), ..., (text << ' ' << words));
    return text.str();
}

} // namespace

std::vector<std::string> ScriptedGameService::AnswerAll(bool succeeded, int errorId, const std::string& message) {
    std::vector<std::string> descriptions;
    // The list is emptied before the first answer goes out. A request that a handler makes in
    // reply joins the new list and waits for the next call, and does not disturb this loop.
    for (auto& [description, answer] : std::exchange(waiting, {})) {
        descriptions.push_back(description);
        answer.succeeded = succeeded;
        answer.errorId = errorId;
        answer.message = message;
        // Set before the notice, so that the handler already sees the new state. A failed sign-in
        // also ends an earlier one.
        signedIn = answer.request == Request::SIGN_IN ? succeeded : signedIn;
        if (onNotice) {
            onNotice(answer);
        }
    }
    return descriptions;
}

void ScriptedGameService::SignIn() {
    waiting.push_back({"sign in", {.request = Request::SIGN_IN}});
}

void ScriptedGameService::ShowAchievements() {
    waiting.push_back({"achievements", {.request = Request::VIEW}});
}

void ScriptedGameService::ShowLeaderboard(std::string_view id) {
    waiting.push_back({Describe("leaderboard", id), {.request = Request::VIEW, .id = std::string(id)}});
}

void ScriptedGameService::SubmitScore(std::string_view id, int score) {
    waiting.push_back({Describe("score", id, score), {.request = Request::SUBMIT_SCORE, .id = std::string(id)}});
}

void ScriptedGameService::Unlock(std::string_view id) {
    waiting.push_back({Describe("unlock", id), {.request = Request::UNLOCK, .id = std::string(id)}});
}

void ScriptedGameService::Increment(std::string_view id, int steps) {
    waiting.push_back(
        {Describe("increment", id, steps), {.request = Request::INCREMENT, .id = std::string(id), .steps = steps}});
}

void ScriptedGameService::ReportProgress(std::string_view id, double percent) {
    // The percentage appears only in the description, where 50.0 is written as "50".
    waiting.push_back({Describe("report", id, percent), {.request = Request::REPORT_PROGRESS, .id = std::string(id)}});
}

void ScriptedSharing::Notify(platform::FacebookNotice::Kind kind, const std::string& data) {
    // Once logged in, no later notice logs the player out.
    loggedIn = loggedIn || kind == platform::FacebookNotice::Kind::LOGGED_IN;
    if (onFacebookNotice) {
        onFacebookNotice({kind, data});
    }
}

} // namespace brisel
