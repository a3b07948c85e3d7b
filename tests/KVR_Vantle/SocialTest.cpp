/*
 * Tests the managers for game services and sharing against scripted services that hold each
 * request until the test answers it. This lets a test act while a request is under way, then
 * choose success, or failure with a given code, and see what is sent next. Results are seen in
 * three ways: the requests or posts that the service received, the alerts shown, and the events
 * counted on the stage. Each fixture puts its scripted services into a running framework before
 * the test makes its first request.
 */
#include "KVR_Vantle/FrameworkFixture.h"
#include "KVR_Vantle/events/KVREvents.h"
#include "KVR_Vantle/social/SocialGamingManager.h"
#include "KVR_Vantle/social/SocialShareManager.h"
#include "support/ScriptedServices.h"

namespace brisel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = platform::GameService::Kind;
using Notice = platform::FacebookNotice::Kind;

struct GameServiceTest : testing::Test {
    GameServiceTest() {
        manager.Initialize();
        service.signedIn = true;
    }
    // Only requests made between the two counting calls lead to an event about the end of a sync.
    void CountedSync() {
        manager.BeginRequestCounting();
        manager.SyncAchievements();
        manager.EndRequestCounting();
    }

    Framework framework;
    // The framework comes first among the members, since the services are installed into its
    // runtime and the counters listen to its stage.
    ScriptedGameService& service = Install<ScriptedGameService>(framework.GetRuntime().GetServices().games);
    ScriptedAlerts& alerts = Install<ScriptedAlerts>(framework.GetRuntime().GetServices().alerts);
    SocialGamingManager& manager = *Global::SocialGamingManagerRef;
    EventCounter finishes{*Global::StageRef, KVREvents::GAMES_FINISHED_SYNC};
    EventCounter failures{*Global::StageRef, KVREvents::GAMES_FINISHED_SYNC_WITH_ERROR};
};

TEST_F(GameServiceTest, EachStepReachesTheServiceOnce) {
    service.signedIn = false;
    manager.QueueNewAchievementIncrement("gems", 2, 20);
    // Signed out, nothing is sent and the 2 steps wait. With the 3 queued next, they leave as one
    // request for 5.
    CountedSync();
    manager.QueueNewAchievementIncrement("gems", 3, 50);
    service.signedIn = true;
    CountedSync();
    // The 5 steps are on their way but not yet answered, so this sync must not send them a second
    // time.
    CountedSync();
    manager.QueueNewAchievementIncrement("gems", 1, 60);
    // The refused 5 go back to join the 1 queued meanwhile, which is why the next request is for
    // 6.
    EXPECT_THAT(service.AnswerAll(false, 2), ElementsAre("increment gems 5"));
    CountedSync();
    EXPECT_THAT(service.AnswerAll(), ElementsAre("increment gems 6"));
    CountedSync();
    EXPECT_THAT(service.waiting, IsEmpty());
    // One refused sync and one that succeeded. The syncs that had nothing to send raised no event.
    EXPECT_EQ(failures.count, 1);
    EXPECT_EQ(finishes.count, 1);
}

TEST_F(GameServiceTest, ErrorFiveCountsAsASuccessButConfirmsNoUnlock) {
    manager.QueueNewAchievement("first");
    manager.QueueNewAchievementIncrement("gems", 2, 20);
    CountedSync();
    // With code 5 the sync counts as finished and the increment as settled, but the unlock is sent
    // again until it truly succeeds. After that, queueing it anew sends nothing.
    EXPECT_THAT(service.AnswerAll(false, 5), ElementsAre("unlock first", "increment gems 2"));
    EXPECT_EQ(finishes.count, 1);
    CountedSync();
    EXPECT_THAT(service.AnswerAll(), ElementsAre("unlock first"));
    manager.QueueNewAchievement("first");
    CountedSync();
    EXPECT_THAT(service.waiting, IsEmpty());
}

TEST_F(GameServiceTest, GameCenterIsSentCompletionsUntilOneArrives) {
    service.kind = Kind::GAME_CENTER;
    manager.QueueNewAchievement("first");
    manager.QueueNewAchievementIncrement("gems", 2, 20);
    for (const bool succeeds : {false, true}) {
        CountedSync();
        // Game Center is told the percentage, 20, and not the 2 steps. Code 5 is an ordinary
        // failure here, so both reports are repeated in the second round.
        EXPECT_THAT(service.AnswerAll(succeeds, 5), ElementsAre("report first 100", "report gems 20"));
    }
    CountedSync();
    EXPECT_THAT(service.waiting, IsEmpty());
    EXPECT_EQ(failures.count, 1);
}

TEST_F(GameServiceTest, OnlyCountedRequestsLeadToAFinishEvent) {
    manager.UpdateHighScore("level", 900);
    // The score was sent outside the counting, so its failure raises no event.
    EXPECT_THAT(service.AnswerAll(false, 2), ElementsAre("score level 900"));
    manager.QueueNewAchievement("first");
    CountedSync();
    // The unlock from the first sync is still unanswered, so the second adds no request and there
    // is one finish.
    CountedSync();
    service.AnswerAll();
    EXPECT_EQ(finishes.count, 1);
    EXPECT_EQ(failures.count, 0);
}

TEST_F(GameServiceTest, PlayGamesSendsTheQueueFromTheSecondSignInOn) {
    const EventCounter signIns(*Global::StageRef, KVREvents::GAMES_SIGNED_IN);
    manager.QueueNewAchievement("first");
    for (const std::size_t sent : {0, 1}) {
        service.signedIn = false;
        manager.UserSignIn();
        service.AnswerAll();
        // The first answered sign-in sends nothing. The second sends the queued unlock, which then
        // waits for its own answer.
        EXPECT_EQ(service.waiting.size(), sent);
    }
    EXPECT_EQ(signIns.count, 2);
}

TEST_F(GameServiceTest, OneViewIsOpenAtATime) {
    manager.ShowAchievements();
    // Dropped, not put off: after the first view is closed, the leaderboard has to be asked for
    // again.
    manager.ShowLeaderboards("level");
    EXPECT_THAT(service.AnswerAll(), ElementsAre("achievements"));
    manager.ShowLeaderboards("level");
    EXPECT_THAT(service.AnswerAll(), ElementsAre("leaderboard level"));
}

TEST_F(GameServiceTest, ADisabledGameCenterIsExplainedOnce) {
    const std::string reason = "Error: The requested operation has been cancelled or disabled by the user.";
    service.kind = Kind::GAME_CENTER;
    service.signedIn = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        manager.UserSignIn();
        service.AnswerAll(false, 0, reason);
    }
    // The first refusal brings an explanation, the second only the service's own words.
    EXPECT_THAT(alerts.shown.at(0).message, testing::StartsWith("Attempted sign-in to Game Center failed because"));
    EXPECT_EQ(alerts.shown.at(1).message, reason);
    EXPECT_EQ(framework.SavedFile("GCErrorBlock"), "");
}

struct SharingTest : testing::Test {
    // The permissions given here are what the client must be asked for at the first login.
    SharingTest() { share.Facebook.Initialize("app", "basic_info"); }

    Framework framework;
    ScriptedSharing& client = Install<ScriptedSharing>(framework.GetRuntime().GetServices().sharing);
    ScriptedAlerts& alerts = Install<ScriptedAlerts>(framework.GetRuntime().GetServices().alerts);
    SocialShareManager& share = *Global::SocialShareManagerRef;
};

TEST_F(SharingTest, APageThatWaitsForALoginKeepsItsOwnAddress) {
    share.Facebook.PostMessage("a", "b", "c", "d");
    // A cancelled login throws away the post that waited for it, so the later login opens the page
    // and posts nothing.
    client.Notify(Notice::LOGIN_CANCELLED);
    share.Facebook.OpenPage("https://example.org/waiting");
    // Twitter needs no login and opens at once, without replacing the address that Facebook keeps
    // waiting.
    share.Twitter.OpenPage("https://example.org/other");
    client.Notify(Notice::LOGGED_IN);
    EXPECT_THAT(framework.Backend().openedUrls,
                ElementsAre("https://example.org/other", "https://example.org/waiting"));
    EXPECT_THAT(client.posts, IsEmpty());
}

TEST_F(SharingTest, ADialogFollowsTheLoginAndOnlyAFriendRequestAnnouncesItsEnd) {
    const EventCounter invitations(*Global::StageRef, "facebookFriendRequestComplete");
    share.Facebook.PostMessage("a", "b", "c", "d");
    EXPECT_THAT(client.logins, ElementsAre("basic_info"));
    client.Notify(Notice::LOGGED_IN);
    // The end of a post's dialog raises no event; the count of 1 below comes from the friend
    // request alone.
    client.Notify(Notice::DIALOG_FINISHED);
    EXPECT_THAT(client.posts, ElementsAre(platform::FeedPost{"a", "b", "c", "d"}));

    // The player is logged in by now, so the request goes to the client without another login.
    share.Facebook.FriendRequest("title", "message");
    client.Notify(Notice::DIALOG_FINISHED, "friends");
    EXPECT_EQ(client.friendRequests.at(0).title, "title");
    EXPECT_EQ(invitations.count, 1);
    // What came with the notice is left in a static member for those who handle the event.
    EXPECT_EQ(FacebookManager::FacebookEventData, "friends");
}

TEST_F(SharingTest, WithoutTheClientPagesStillOpenAndPostsAreRefused) {
    // The scripted client goes away here, so the fixture's reference to it must not be used in the
    // rest of this test.
    framework.GetRuntime().GetServices().sharing.reset();
    share.Facebook.FriendRequest("title", "message");
    share.Twitter.PostTweet("text");
    share.Facebook.OpenPage("https://example.org");
    EXPECT_EQ(alerts.shown.at(0).message, "Your device does not currently support Facebook.");
    EXPECT_EQ(alerts.shown.at(1).message, "Your device does not currently support Twitter.");
    // A page needs only the browser, so it opens without a client and without a login.
    EXPECT_EQ(framework.Backend().openedUrls.size(), 1);
}

} // namespace
} // namespace brisel
