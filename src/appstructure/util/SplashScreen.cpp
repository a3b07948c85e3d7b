/*
 * Runs a picture and a looping text alongside the base class's loading screen, passing creation,
 * start, update and deletion on to it. `CreateLoadingScreen` has to come first, as it gives both
 * their content.
 */
#include "appstructure/util/SplashScreen.h"

#include "KVR_Vantle/data/MediaContainer.h"
#include "appstructure/repositories/AppAssetStore.h"

namespace brisel {
namespace {

constexpr std::string_view WORD = "Loading";
constexpr std::string_view WORD_WITH_DOTS = "Loading...";
constexpr double SECONDS_PER_DOT = 0.5;
constexpr int TEXT_SIZE = 50;

} // namespace

void SplashScreen::CreateLoadingScreen(int seconds) {
    LoadingScreen::CreateLoadingScreen(seconds);
    _loadingText.CreateTextLoop(WORD, WORD_WITH_DOTS, SECONDS_PER_DOT);
    _loadingText.SetParameters(AppAssetStore::font_general, TEXT_SIZE, _textColor);
    // Centred on the bare word, which then stands still while the dots grow to its right.
    _loadingText.SetText(WORD);
    // Needs the text set beforehand, as it measures it. A word 0.2 of the stage wide starts at 0.5
    // - 0.1 = 0.4.
    _loadingText.SetPosition(0.5 - _loadingText.RHalfWidth(), _textTop);
    _picture.ApplyTexture(_picturePath);
}

void SplashScreen::AddToDisplayList() {
    _picture.AddToDisplayList();
    _loadingText.AddToDisplayList();
}

void SplashScreen::Start() {
    _loadingText.Start();
    LoadingScreen::Start();
}

void SplashScreen::RemoveFromDisplayList() {
    _picture.RemoveFromDisplayList();
    _loadingText.RemoveFromDisplayList();
}

void SplashScreen::Delete() {
    _picture.Delete();
    _loadingText.Delete();
    Global::MediaContainerRef->DeleteTexture(_picturePath);
    // The member is a reference, so this empties the asset table's own entry. It must follow
    // `DeleteTexture`, which still needs the path.
    _picturePath = {};
    LoadingScreen::Delete();
}

void SplashScreen::Update() {
    _loadingText.Update();
    LoadingScreen::Update();
}

} // namespace brisel
