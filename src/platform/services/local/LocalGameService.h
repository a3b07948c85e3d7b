/*
 * Declares a game service that stands on a local database and the game's own dialogs. Requests
 * change the records at once, but their notices gather in a list that a posted task sends after a
 * commit. Views share the dialog queue and report back when they close.
 */
#pragma once

#include "platform/Tracked.h"
#include "platform/services/GameService.h"
#include "platform/services/local/GameRecords.h"

#include <memory>

namespace brisel::platform {

class DialogQueue;
class Runtime;
struct ServiceView;

/// Achievements and leaderboards that are kept on this device, for its one player.
class LocalGameService : public GameService, public Tracked {
public:
    static constexpr std::string_view FILE_NAME = "gameService.db";

    LocalGameService(Runtime& runtime, std::shared_ptr<DialogQueue> dialogs, Kind kind);

    Kind GetKind() const override { return _kind; }
    void Create(GameServiceCatalogue catalogue) override;

    bool IsSignedIn() const override { return _signedIn; }
    void SignIn() override;
    void ShowAchievements() override;
    void ShowLeaderboard(std::string_view id) override;
    void SubmitScore(std::string_view id, int score) override;

    void Unlock(std::string_view id) override;
    void Increment(std::string_view id, int steps) override;
    void ReportProgress(std::string_view id, double percent) override;

private:
    using Request = GameServiceNotice::Request;

    ServiceView View();
    void Answer(GameServiceNotice notice);
    void SendAnswers();
    void Send(const GameServiceNotice& notice) const;

    // Held by reference and used by most requests, so the runtime must outlive this service.
    Runtime& _runtime;
    std::shared_ptr<DialogQueue> _dialogs;
    // Decides only what GetKind returns and the name in the views; both steps and percentages are
    // accepted with either kind.
    Kind _kind;
    GameServiceCatalogue _catalogue;
    /// Open from `Create` on.
    std::unique_ptr<GameRecords> _records;
    // Read from the records in `Create`, then set just before the sign-in notice is sent.
    bool _signedIn = false;
    /// These wait until their requests' changes have been saved.
    std::vector<GameServiceNotice> _answers;
};

} // namespace brisel::platform
