/*
 * Copies the application's public static variables when the snapshot is made, and writes the
 * copies back on `Restore`. Each variable gets a closure of its own in `_restores`, which holds a
 * reference to the variable and the value it had. State that cannot be reached or copied this way
 * is reset separately, after the closures have run. The snapshot has to be made before the first
 * run, or it would keep what that run left.
 */
#include "support/Registries.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/social/FacebookManager.h"
#include "appstructure/misc/Achievements.h"
#include "appstructure/misc/enums/PowerUps.h"
#include "appstructure/popups/PrizePopup.h"
#include "appstructure/popups/ResultsPopup.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/repositories/MysteryBoxData.h"
#include "appstructure/repositories/PowerUpData.h"
#include "vrq2/core/MatchManager.h"
#include "vrq2/core/MatchPiece.h"
#include "vrq2/core/PieceDropper.h"
#include "vrq2/core/PotentialMatchFinder.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameData.h"
#include "vrq2/data/GameRegistry.h"
#include "vrq2/data/PuzzleModeBoards.h"
#include "vrq2/data/StaticBoards.h"

#include <memory>

namespace brisel {

// Appends one closure for each argument: a call with three variables adds three. The closures
// outlive the call and refer to the variables themselves, so only statics may be passed, never
// locals. Their types must be copyable. A raw pointer is kept as an address, without what it
// points to.
template <class... Values>
void RegistrySnapshot::Keep(Values&... variables) {
    (_restores.emplace_back([&variables, start = variables] { variables = start; }), ...);
}

RegistrySnapshot::RegistrySnapshot() {
    // How the variables are divided among the calls makes no difference to the result. A variable
    // left out keeps its value from one run to the next.
    Keep(Global::CompanyLoadingScreenClass, Global::CompanyLoadingScreenTime, Global::DebugMode,
         Global::EngineStartDelay, Global::GameFPS, Global::GameLoadingScreenClass, Global::GameLoadingScreenTime,
         Global::InitialState, Global::SourceWidth, Global::SourceHeight, Global::AudioToLoad, Global::PreloadTextures,
         Global::TexturesToLoad, Global::NumberAudioLoaders, Global::NumberTextureLoaders);
    Keep(Global::AppStarted, Global::Paused, Global::AppName, Global::ForcedScaleMode);
    // These are put back to what they held before a run, so that the next one does not find
    // references to the objects of the last.
    Keep(Global::StageRef, Global::Objects, Global::DisplayUtilsRef, Global::MediaContainerRef, Global::AudioManagerRef,
         Global::GameTimerRef, Global::SQLiteManagerRef, Global::StateManagerRef, Global::TopDisplayLayerRef,
         Global::DisplayObjectManagerRef, Global::FPSDisplayRef, Global::SocialShareManagerRef, Global::DataLoaderRef,
         Global::SocialGamingManagerRef);

    Keep(AppRegistry::LevelsUnlocked, AppRegistry::starsEarned, AppRegistry::totalStarsEarned);
    Keep(AppRegistry::Popups, AppRegistry::PowerUpContainerRef, AppRegistry::CurrentPlayer);
    Keep(AppRegistry::GameRunning, AppRegistry::GamePaused, AppRegistry::ShowPreview,
         AppRegistry::iOSLeaderboardsTapped, AppRegistry::PrizeTapped);
    Keep(AppRegistry::prizeProgress, AppRegistry::prizesEarned, AppRegistry::prizesEarnedToday, AppRegistry::dailyPrize,
         AppRegistry::prizeEarnedText, AppRegistry::MaxPowerUpsPerLevel);

    Keep(GameRegistry::PieceTypeGrid, GameRegistry::PieceGrid, GameRegistry::Matches);
    Keep(GameRegistry::PiecePool, GameRegistry::GameArea, GameRegistry::GameBoardBackground, GameRegistry::Clock,
         GameRegistry::Effects, GameRegistry::ScoreText, GameRegistry::MoveText);
    Keep(GameRegistry::GameState, GameRegistry::TimerMode, GameRegistry::GameBusy);
    Keep(GameRegistry::ClassicPlayed, GameRegistry::SpacePlayed, GameRegistry::PuzzlePlayed,
         GameRegistry::MoveModePlayed, GameRegistry::PowerupHelpPlayed);

    Keep(AppAssetStore::preloadTextures, AppAssetStore::appTextures, AppAssetStore::appAudio,
         AppAssetStore::mysteryBoxFrames, AppAssetStore::chestFrames, AppAssetStore::loading_company_background,
         AppAssetStore::loading_game_background);
    Keep(GameAssetStore::gamePieces, GameAssetStore::gamePiecesHighlighted, GameAssetStore::gamePiecesSelected,
         GameAssetStore::outlines, GameAssetStore::gameBoard, GameAssetStore::spritesheets,
         GameAssetStore::blockerLocationMaps, GameAssetStore::gameTextures, GameAssetStore::gameAudio,
         GameAssetStore::explosionFrames, GameAssetStore::blockerLocations);

    // The types may differ within one call, as each closure is made for its own variable.
    Keep(PowerUpData::Data, MysteryBoxData::MysteryBoxPrizes, PowerUps::useTimerCooldown);
    Keep(ResultsPopup::Successful, FacebookManager::FacebookEventData);
}

void RegistrySnapshot::Restore() const {
    // The closures assign from their copies and leave them unchanged, so one snapshot serves after
    // each of many runs.
    for (const std::function<void()>& restore : _restores) {
        restore();
    }

    // Unlike the values above, these do not return to what the snapshot saw: each class sets its
    // own starting state. A class that gains such a function needs a line here, as nothing
    // registers itself.
    Achievements::ResetStaticState();
    GameData::ResetStaticState();
    MatchManager::ResetStaticState();
    PieceDropper::ResetStaticState();
    PotentialMatchFinder::ResetStaticState();
    PrizePopup::ResetStaticState();
    PuzzleModeBoards::ResetStaticState();
    StaticBoards::ResetStaticState();

    // A watch cannot be copied, and starts out standing.
    std::destroy_at(&MatchPiece::RemovalTimer);
    // Built again in the same place, so the static keeps its address and is a live object when the
    // program destroys it at its end.
    std::construct_at(&MatchPiece::RemovalTimer);
}

} // namespace brisel
