/*
 * Drives the effect manager of a running level by hand and checks what appears on the top display
 * layer: score texts, lightning, explosions, particles and the dimming around a window. The tests
 * call a `Generate` method, step frames with `game.Frames`, and read the objects back as children
 * of `Global::TopDisplayLayerRef`. The `Generate` methods take positions as fractions of the
 * stage, 640 by 960 pixels unless the fixture is given another size, while bounds come back in
 * pixels.
 */
#include "vrq2/GameStateFixture.h"

#include "vrq2/core/EffectManager.h"

namespace brisel {
namespace {

using platform::Rect;

class Effects : public GameStateFixture {
protected:
    explicit Effects(const HarnessOptions& options = {}) : GameStateFixture(options) { Play(MOVES_LEVEL); }

    static EffectManager& Manager() { return *GameRegistry::Effects; }

    // Picks the children of one effect type by `dynamic_cast` and keeps the layer's order, so
    // `back()` is the one nearest the end of the layer. The pointers do not own the effects.
    template <class Effect>
    static std::vector<const Effect*> OnTopLayer() {
        std::vector<const Effect*> effects;
        for (const platform::DisplayObject* object : Global::TopDisplayLayerRef->Children()) {
            if (const auto* effect = dynamic_cast<const Effect*>(object)) {
                effects.push_back(effect);
            }
        }
        return effects;
    }

    // Steps one frame at a time until the layer holds no such effect, and returns the frames that
    // took: 0 if there was none to begin with. The limit of 1000 lets an effect that never ends
    // fail its test instead of hanging it.
    template <class Effect>
    int FramesUntilGone() {
        int frames = 0;
        for (; !OnTopLayer<Effect>().empty() && frames < 1000; ++frames) {
            game.Frames();
        }
        return frames;
    }

    /// The whole pixels that a bolt covers.
    static platform::PixelRect Strike(Vector2 corner, int cells, MatchAlignment alignment) {
        Manager().GenerateLightning(corner, cells, alignment);
        // Bolts from earlier calls may still be on the layer, so the last one is measured.
        return platform::PixelRect::Nearest(OnTopLayer<Lightning>().back()->Bounds());
    }
};

TEST_F(Effects, AScoreTextRisesAndFadesOverFourSeconds) {
    // The second time round, the text is a used one.
    for (int round = 0; round < 2; ++round) {
        Manager().GenerateScoreBurst({0.25, 0.5}, "123");
        const platform::TextField& text = *game.FindText("123");
        EXPECT_EQ(text.alpha, 1);
        // Four seconds are 240 frames, so 120 frames are half of them and leave half the alpha. By
        // then the centre has risen by 0.06 of the height, from 480 to 422.4 pixels.
        game.Frames(120);
        EXPECT_NEAR(text.alpha, 0.5, 0.001);
        EXPECT_NEAR(text.Bounds().Center().x, 0.25 * 640, 0.01);
        EXPECT_NEAR(text.Bounds().Center().y, (0.5 - 0.06) * 960, 0.01);
        // Frame 239 still shows the text and frame 241 does not, which leaves a frame on each side
        // of the 240th. `text` is read once more after it has left its parent.
        game.Frames(119);
        EXPECT_NE(text.Parent(), nullptr);
        game.Frames(2);
        EXPECT_EQ(text.Parent(), nullptr);
    }
}

TEST_F(Effects, AScoreTextTakesTheColourOfItsMatch) {
    // A shape without a colour of its own, such as a full row, keeps the colour of the text before it.
    const std::pair<MatchType, platform::Rgb> colors[] = {
        {MatchType::M3, 0x0000FF},   {MatchType::FULL_ROW, 0x0000FF}, {MatchType::M4, 0x008000},
        {MatchType::M5, 0xFF0000},   {MatchType::FULL_ROW, 0xFF0000}, {MatchType::L, 0xFFA500},
        {MatchType::BIG_T, 0x6495ED}};
    // The order of the table matters: the full row is expected in blue after `M3` and in red after
    // `M5`, so a fixed colour for it would fail.
    for (const auto& [type, color] : colors) {
        const MatchRecord match{.type = type};
        Manager().GenerateScoreBurst({0.5, 0.5}, "123", &match);
        EXPECT_EQ(game.FindText("123")->Format().color, color);
    }
    // Without a match the text turns orange and does not keep the 0x6495ED that the loop ended
    // with.
    Manager().GenerateScoreBurst({0.5, 0.5}, "123");
    EXPECT_EQ(game.FindText("123")->Format().color, 0xFFA500);
}

TEST_F(Effects, LightningCoversItsCellsForHalfASecond) {
    using platform::PixelRect;
    // The corner is the top left one: 0.1 * 640 = 64 and 0.2 * 960 = 192. A cell is 64 pixels wide
    // and high on this stage, so nine of them reach 576.
    EXPECT_EQ(Strike({0.1, 0.2}, 1, MatchAlignment::HORIZONTAL), (PixelRect{64, 192, 64, 64}));
    EXPECT_EQ(Strike({0.1, 0.2}, 3, MatchAlignment::VERTICAL), (PixelRect{64, 192, 64, 192}));
    EXPECT_EQ(Strike({0.1, 0.2}, 9, MatchAlignment::VERTICAL), (PixelRect{64, 192, 64, 576}));
    EXPECT_EQ(Strike({0.1, 0.2}, 9, MatchAlignment::HORIZONTAL), (PixelRect{64, 192, 576, 64}));
    // No frame passes between the four strikes, so they all run out together, after about 30
    // frames.
    EXPECT_THAT(FramesUntilGone<Lightning>(), testing::AnyOf(30, 31));
}

TEST_F(Effects, AnExplosionThatWasCutShortStartsOver) {
    Manager().GenerateExplosion({0.2, 0.3});
    // Fifteen frames are less than half of the 32 that an explosion lasts, so it is cleared in the
    // middle of its run. One that carried on from there would show a later picture and end too
    // early.
    game.Frames(15);
    Manager().ClearAllEffects();

    Manager().GenerateExplosion({0.2, 0.3});
    const Explosion& explosion = *OnTopLayer<Explosion>().at(0);
    EXPECT_EQ(explosion.texture, GameAssetStore::explosionFrames.front());
    EXPECT_EQ(FramesUntilGone<Explosion>(), 32);
    EXPECT_NEAR(explosion.alpha, 1 - 22 * 0.3 / 922, 1e-9);
}

TEST_F(Effects, BurstParticlesFlyOutwardForTwoFifthsOfASecond) {
    Manager().GenerateParticleBurst({0.5, 0.5}, 8);
    EXPECT_THAT(OnTopLayer<Particle>().size(), testing::AnyOf(8, 9));
    game.Frames(23);
    for (const Particle* particle : OnTopLayer<Particle>()) {
        // The bound is 0.00015 times 1 + 2 + ... + 23 = 276, about 0.041 of the stage: the way of
        // a particle that gains 0.00015 in speed with each frame.
        EXPECT_GT(std::hypot(particle->RCenterX() - 0.5, particle->RCenterY() - 0.5), 0.00015 * 23 * 24 / 2);
    }
    EXPECT_THAT(FramesUntilGone<Particle>(), testing::AnyOf(1, 2));
}

TEST_F(Effects, ABonusParticleEndsAtItsTarget) {
    Manager().GenerateBonusParticles({0.5, 0.9}, {0.9, 0.2}, false, 1);
    ASSERT_EQ(OnTopLayer<Particle>().size(), 1);
    const Particle& particle = *OnTopLayer<Particle>().front();
    EXPECT_NEAR(particle.Width(), 20, 0.1);
    EXPECT_NEAR(FramesUntilGone<Particle>(), 103, 5);
    // The particle has left the layer by now and is read where it stopped. The tolerance of 0.016
    // is about 10 pixels across and 15 down.
    EXPECT_NEAR(particle.RCenterX(), 0.9, 0.016);
    EXPECT_NEAR(particle.RCenterY(), 0.2, 0.016);
}

TEST_F(Effects, NoEffectStealsAMove) {
    board::Set({".........", ".........", ".........", ".........", "..RR.R...", ".........", ".........", ".........",
                "........."});
    // The swap starts at this point, given as a fraction of the stage, and the effects are
    // generated at or near it. If one of them took the press, no line would form and the 150
    // points would be missing.
    const Vector2 grip{board::CenterOf({4, 5}).x / 640, board::CenterOf({4, 5}).y / 960};
    Manager().GenerateScoreBurst(grip, "123");
    Manager().GenerateLightning({grip.X - 0.05, grip.Y - 0.03}, 1, MatchAlignment::HORIZONTAL);
    Manager().GenerateExplosion({grip.X - 0.2, grip.Y - 0.1});
    Manager().GenerateBonusParticles(grip, {0, 0}, false, 100);
    game.Frames();
    board::Swap(game, {4, 5}, {4, 4});
    EXPECT_EQ(Score(), 150);
}

TEST_F(Effects, TheDimmingTakesEveryTouchOutsideItsWindow) {
    const Rect window{200, 420, 130, 70};
    Manager().RestrictScreen(window.x, window.y, window.Right(), window.Bottom());
    // The dimming consists of four strips around the window, which are the last children right
    // after the call.
    const auto strips = Global::TopDisplayLayerRef->Children().last(4);
    for (int y = 0; y < 960; y += 10) {
        for (int x = 0; x < 640; x += 10) {
            const platform::Point point{static_cast<double>(x), static_cast<double>(y)};
            const auto hits = std::ranges::count_if(strips, [&](auto* strip) { return strip->HitTest(point); });
            // One hit outside means that the strips neither overlap nor leave a gap. The window's
            // edges, 200, 330, 420 and 490, lie on the grid of 10 pixels, so they are tested too.
            ASSERT_EQ(hits, window.Contains(point) ? 0 : 1) << x << ", " << y;
        }
    }
    Manager().ClearScreenRestrictions();
    TapPause();
    EXPECT_TRUE(PauseShown());
}

class EffectsOnUnevenCells : public Effects {
protected:
    // The base constructor already enters the level, so the stage size has to go in through its
    // options.
    EffectsOnUnevenCells() : Effects({.size = {768, 1024}}) {}
};

TEST_F(EffectsOnUnevenCells, OnlyAColumnOfLightningIsStretched) {
    EXPECT_EQ(Strike({}, 9, MatchAlignment::VERTICAL).height, GameRegistry::GameArea->Height());
    FramesUntilGone<Lightning>();
    EXPECT_EQ(Strike({}, 9, MatchAlignment::HORIZONTAL).width, GameRegistry::GameArea->Width());
    // Three cells are equally long in both directions, whereas the column of nine fills the whole
    // height of the game area.
    EXPECT_EQ(Strike({}, 3, MatchAlignment::VERTICAL).height, Strike({}, 3, MatchAlignment::HORIZONTAL).width);
}

} // namespace
} // namespace brisel
