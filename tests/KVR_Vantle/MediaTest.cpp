/*
 * Tests how textures and sounds are loaded, how pictures are scaled to the screen, and how sounds
 * are played, paused and stopped. The loaders insist on an order of calls, Prepare, QueueTextures
 * and BeginLoading, and throw when it is broken. Scaling is checked on three shapes of screen
 * against the design size of 640 by 960. The audio tests play one sound of one second, so the time
 * waited tells how many plays must have passed.
 */
#include "KVR_Vantle/FrameworkFixture.h"
#include "KVR_Vantle/audio/AudioManager.h"
#include "KVR_Vantle/data/AudioLoader.h"
#include "KVR_Vantle/data/TextureLoader.h"
#include "KVR_Vantle/display/DisplayUtils.h"

namespace brisel {
namespace {

using platform::Size;

TEST(LoaderTest, SkipsEmptyPlacesAndRefusesMisuse) {
    Framework framework;
    // The second entry is empty and must be passed over, or the loader would never be complete.
    const std::vector<TextureLoadEntry> entries{
        {"assets/vrq2/textures/rock.png"}, {}, {"assets/vrq2/textures/rock2.png"}, {"assets/vrq2/textures/rock3.png"}};
    TextureLoader loader(2);
    EXPECT_ERROR(loader.BeginLoading(), "Prepare() must be called before textures can be loaded.");
    loader.Prepare();
    EXPECT_ERROR(loader.BeginLoading(), "Textures must be queued by calling QueueTextures() before loading can begin.");
    loader.QueueTextures(entries);
    loader.BeginLoading();
    // Preparing again while textures are still loading does not open the queue; the load under way
    // goes on to its end.
    loader.Prepare();
    EXPECT_ERROR(loader.QueueTextures(entries), "Prepare() must be called before textures can be queued for loading.");
    EXPECT_FALSE(loader.Complete());
    ASSERT_TRUE(framework.WaitUntil([&] { return loader.Complete(); }));
    EXPECT_NE(Global::MediaContainerRef->GetTexture(entries.back().path), nullptr);

    EXPECT_ERROR(Framework::AddPicture(Framework::PICTURE, 1, 1),
                 "The texture at path assets/icon.png has already been instantiated.");
    EXPECT_ERROR(Global::MediaContainerRef->AddAudio(Framework::SOUND, {}),
                 "The audio at the path " + std::string(Framework::SOUND) + " has already been instantiated.");
    EXPECT_ERROR(AudioLoader().QueueAudio({}), "Prepare() must be called before audio can be queued for loading.");
}

struct Scaling {
    Size stage;
    Size letterBoxed;
    Size fitted;
};

struct ScalingTest : testing::TestWithParam<Scaling> {};

TEST_P(ScalingTest, APictureTakesTheFactorsOfTheScreen) {
    const Framework framework({.size = GetParam().stage});
    const platform::Texture source = SolidPicture(100, 50);
    const auto sizeIn = [&](ScaleModeEnum mode) {
        const platform::Texture scaled = Global::DisplayUtilsRef->ScaleTexture(source, mode);
        return Size{scaled->Width(), scaled->Height()};
    };
    // On a screen of 960 by 1200 the factors are 1.5 and 1.25. LETTERBOX uses 1.5 for both sides,
    // giving 150 by 75, while EXACT_FIT uses each for its own side, and 50 * 1.25 = 62.5 is cut to
    // 62. On the wide screen of 960 by 480 LETTERBOX goes by the height instead, with 0.5.
    EXPECT_EQ(sizeIn(ScaleModeEnum::LETTERBOX), GetParam().letterBoxed);
    EXPECT_EQ(sizeIn(ScaleModeEnum::EXACT_FIT), GetParam().fitted);
    // With NONE the very same texture comes back, not a copy.
    EXPECT_EQ(Global::DisplayUtilsRef->ScaleTexture(source, ScaleModeEnum::NONE), source);
    // The margin is a share of the width but is worth 2% of the height in pixels: at 960 by 1200
    // it is 24 pixels, or 0.025.
    EXPECT_DOUBLE_EQ(Global::DisplayUtilsRef->LeftMargin() * GetParam().stage.width, 0.02 * GetParam().stage.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScalingTest,
                         testing::Values(Scaling{{960, 1200}, {150, 75}, {150, 62}},
                                         Scaling{{960, 480}, {50, 25}, {150, 25}},
                                         Scaling{{736, 960}, {115, 57}, {115, 50}}));

struct AudioTest : testing::Test {
    static constexpr std::string_view SOUND = Framework::SOUND;

    int Plays() { return framework.Sounds().TimesPlayed(SOUND); }
    bool IsHeard() { return framework.Sounds().IsPlaying(SOUND); }

    Framework framework;
    AudioManager& audio = *Global::AudioManagerRef;
};

TEST_F(AudioTest, TheLoopCountGivesTheNumberOfFurtherPlays) {
    // A count of 2 means two plays after the first, so three in all. A negative count other than
    // ENDLESS plays once.
    for (const auto& [loops, plays] : {std::pair{0, 1}, {2, 3}, {-2, 1}}) {
        // Clears the plays of the round before, so that each count starts at zero.
        framework.Sounds().ForgetEnded();
        audio.PlaySound(SOUND, loops);
        framework.Wait(5);
        EXPECT_EQ(Plays(), plays) << loops;
    }
}

TEST_F(AudioTest, APausedLoopGoesOnFromItsFirstPauseAndNewSoundsAreLeftAlone) {
    audio.PlayMusic(SOUND, AudioManager::ENDLESS);
    // 150 frames at 60 a second are 2.5 seconds, so the pause falls 500 milliseconds into the
    // third play. The second pause must not overwrite that position.
    framework.Frames(150);
    audio.PauseAll();
    framework.Frames(20);
    audio.PauseAll();
    EXPECT_FALSE(IsHeard());
    audio.PlaySound(SOUND);
    audio.ResumeAll();
    const auto record = framework.Sounds().Record();
    // The music, the sound started during the pause, and the music resumed. A fourth entry would
    // mean that resuming had started the new sound again.
    ASSERT_EQ(record.size(), 3);
    EXPECT_NEAR(record.back().fromMilliseconds, 500, 2);
    framework.Wait(10);
    // The single sound ended long ago, so what is heard after ten seconds is the loop.
    EXPECT_TRUE(IsHeard());
}

TEST_F(AudioTest, StoppingByPathTakesOnePlayerAndStopAllEndsPausedOnesToo) {
    for (int player = 0; player < 11; ++player) {
        audio.PlaySound(SOUND, AudioManager::ENDLESS);
    }
    for (int player = 0; player < 11; ++player) {
        // Something is still heard before each of the eleven stops, so no stop ended more than one
        // player.
        EXPECT_TRUE(IsHeard());
        audio.StopSound(SOUND);
    }
    audio.PlayMusic(SOUND);
    audio.PauseAll();
    audio.StopAll();
    // Nothing may come back here: StopAll must also forget the players that were only paused.
    audio.ResumeAll();
    EXPECT_FALSE(IsHeard());
}

TEST_F(AudioTest, TheMuteRemembersTheVolume) {
    AudioManager::SetGlobalVolume(0.75);
    audio.ToggleVolume();
    EXPECT_EQ(AudioManager::GlobalVolume(), 0);
    audio.ToggleVolume();
    EXPECT_EQ(AudioManager::GlobalVolume(), 0.75);
}

} // namespace
} // namespace brisel
