/*
 * Fires the toolbar's power-ups at a known board and checks the score, the stock, the buttons and
 * the ring around the chosen one. Begin() hands out two of each power-up, opens a level and lays
 * the board; the tests then choose with TapButton() and aim with a tap on a cell, or do both with
 * Fire(). ExpectUsed() and ExpectNothingUsed() compare the saved stock and the static achievement
 * counts, so they hold for a test in which a power-up is used at most once.
 */
#include "vrq2/GameStateFixture.h"

#include "appstructure/misc/Achievements.h"
#include "vrq2/core/MatchBoard.h"

namespace brisel {
namespace {

class PowerUpUse : public GameStateFixture {
protected:
    // The expected scores are counted from this layout. A digit is a rock that loses one with each
    // hit, '#' and '-' are cells that no power-up clears, and the four R are the only pieces of
    // their colour. Moving the R at {1, 6} up completes three in the top row.
    void Begin(int level = TIMED_LEVEL) {
        GiveStock({2, 2, 2, 2});
        Play(level);
        board::Set({"##.....RR", //
                    "H#....R..", //
                    ".........", //
                    "#H##-###H", //
                    ".........", //
                    "..2.R...#", //
                    ".........", //
                    "#-#3###H#", //
                    "........."});
    }

    /// Where the plasma ring that marks the chosen button is, if it shows.
    static std::optional<double> MarkerX() {
        // The ring is recognised as a visible bitmap with an animator directly on the stage. The
        // first match is taken, so another such bitmap in front of it in the list would be
        // mistaken for the ring.
        for (const platform::DisplayObject* object : Global::StageRef->Children()) {
            const auto* image = dynamic_cast<const MobileBitmap*>(object);
            if (image != nullptr && image->Animator() != nullptr && image->alpha > 0) {
                return std::round(image->StageBounds().Center().x);
            }
        }
        return std::nullopt;
    }

    // With nullopt every slot differs from the choice, so all four buttons must show their up
    // picture and the ring must be hidden.
    static void ExpectChosen(std::optional<Slot> chosen) {
        for (const Slot slot : {DESTROYER, LIGHTNING, PLASMA, EXTEND}) {
            EXPECT_EQ(Button(slot).UpShown(), slot != chosen) << "button " << slot;
        }
        EXPECT_EQ(MarkerX(),
                  chosen ? std::optional(std::round(Button(*chosen).StageBounds().Center().x)) : std::nullopt);
    }

    // GiveStock() changes the counts in memory only, so a file that does not exist shows that no
    // use was recorded.
    void ExpectNothingUsed() {
        EXPECT_EQ(game.SavedFile("powerUpCounts.txt"), std::nullopt);
        EXPECT_THAT(Achievements::PowerUpsUsed, testing::Each(testing::Pair(testing::_, 0)));
    }

    // The stock lists the counts in slot order, each followed by a comma: one lightning used out
    // of two each gives "2,1,2,2,". The button stays disabled afterwards for its cooldown.
    void ExpectUsed(Slot slot, const std::string& stock) {
        EXPECT_EQ(game.SavedFile("powerUpCounts.txt"), stock);
        EXPECT_EQ(Achievements::PowerUpsUsed.at(Button(slot).ID()), 1);
        EXPECT_FALSE(Button(slot).Enabled);
        ExpectChosen(std::nullopt);
    }
};

TEST_F(PowerUpUse, JewelDestroyerClearsAColour) {
    Begin();
    Fire(DESTROYER, {5, 4});
    EXPECT_EQ(Score(), 4 * 100);
    EXPECT_EQ(board::ReadMarked()[0], ".......RR");
    ExpectUsed(DESTROYER, "1,2,2,2,");
    board::Settle(game);
}

TEST_F(PowerUpUse, AlmightyLightningClearsARowAndCountsAsAT) {
    Begin();
    // The aim is at the wall at the end of row 5, yet the whole row is hit: nine cells less the
    // wall and the rock leave 7 to score, and the rock goes from 2 to 1.
    Fire(LIGHTNING, {5, 8});
    EXPECT_EQ(Score(), 7 * 250);
    EXPECT_EQ(board::Read()[5][2], '1');
    EXPECT_EQ(Achievements::NumTMatches, 1);
    EXPECT_TRUE(Achievements::MatchTypesMade[MatchType::BIG_T]);
    ExpectUsed(LIGHTNING, "2,1,2,2,");
    board::Settle(game);
}

TEST_F(PowerUpUse, LightningThatOnlyCracksARockIsUsedUpAndFreesTheBoard) {
    Begin();
    // Row 7 holds only walls, a heart and a rock, so no piece falls. The busy flag must be
    // released without a fall to do it.
    Fire(LIGHTNING, {7, 0});
    EXPECT_EQ(board::Read()[7], "#-#2###H#");
    EXPECT_FALSE(GameRegistry::GameBusy);
    ExpectUsed(LIGHTNING, "2,1,2,2,");
}

TEST_F(PowerUpUse, PlasmaBurstIsClippedAtTheBoardsVeryCorner) {
    Begin();
    TapButton(PLASMA);
    const platform::Rect area = GameRegistry::GameArea->Bounds();
    // The right edge itself is outside the last column, hence the 0.01. Of the 3 by 3 burst around
    // {0, 8}, only four cells lie on the board.
    game.Tap(platform::Point{area.Right() - 0.01, area.y});
    EXPECT_EQ(Score(), 4 * 250);
    ExpectUsed(PLASMA, "2,2,1,2,");
    board::Settle(game);
}

TEST_F(PowerUpUse, ExtendPlayAddsTenSeconds) {
    Begin();
    const double before = Clock().TimeRemaining();
    TapButton(EXTEND);
    EXPECT_NEAR(Clock().TimeRemaining(), before + 10, 3 * FRAME);
    EXPECT_TRUE(game.ShowsText("+10 seconds"));
    EXPECT_EQ(game.Sounds().TimesPlayed(GameAssetStore::sfx_powerup_extendPlay), 1);
    ExpectUsed(EXTEND, "2,2,2,1,");
}

TEST_F(PowerUpUse, ExtendPlayAddsSevenMovesAndDropsAnEarlierChoice) {
    Begin(MOVES_LEVEL);
    TapButton(PLASMA);
    // The plasma chosen before is dropped without being spent, so its stock stays at 2. The 40
    // moves become 47, and the small match then takes one.
    TapButton(EXTEND);
    EXPECT_TRUE(game.ShowsText("47"));
    EXPECT_TRUE(game.ShowsText("+7 moves"));
    ExpectUsed(EXTEND, "2,2,2,1,");
    PlaySmallMatch();
    EXPECT_EQ(Clock().TimeRemaining(), 46);
}

TEST_F(PowerUpUse, BoardBreakerHasNoButtonButAnswersItsEvent) {
    Begin();
    Global::StageRef->DispatchEvent(PowerUps::POWERUP_FOUR);
    // Of the 81 cells, 16 are '#' and 2 are '-', which leaves 63; a fifth is 12.6, cut down to 12
    // pieces at 100 each.
    EXPECT_EQ(Score(), 12 * 100) << "a fifth of the 63 cells without a wall";
    board::Settle(game);
    EXPECT_EQ(game.SavedFile("powerUpCounts.txt"), std::nullopt);
}

TEST_F(PowerUpUse, AChoiceCanBeMovedAndTakenBackAndBlocksSwapsMeanwhile) {
    Begin();
    TapButton(DESTROYER);
    ExpectChosen(DESTROYER);
    TapButton(PLASMA);
    ExpectChosen(PLASMA);

    // This drag would complete a line, as the swap at the end of the test proves, so only the
    // pending choice can be holding it back.
    game.Press(board::CenterOf({1, 6}));
    game.MoveTo(board::CenterOf({0, 6}));
    EXPECT_FALSE(board::Get().PiecesSwapping());
    // Letting go in the corner of the screen keeps the press from counting as an aim.
    game.Release({0, 0});

    TapPause();
    menus::TapClose(game);
    ExpectChosen(PLASMA);
    TapButton(PLASMA);
    ExpectChosen(std::nullopt);
    board::Swap(game, {1, 6}, {0, 6});
    EXPECT_EQ(Score(), 150);
    ExpectNothingUsed();
}

TEST_F(PowerUpUse, AnAimThatWouldHitNothingGivesThePowerUpBack) {
    Begin();
    // Jewel destroyer needs a coloured piece and here meets a wall, a heart and a rock. Row 3 has
    // only walls and hearts, and the burst at {0, 0} covers three walls and a heart.
    const std::pair<Slot, Cell> misses[] = {
        {DESTROYER, {0, 0}}, {DESTROYER, {1, 0}}, {DESTROYER, {5, 2}}, {LIGHTNING, {3, 4}}, {PLASMA, {0, 0}}};
    for (const auto& [slot, cell] : misses) {
        Fire(slot, cell);
        ExpectChosen(std::nullopt);
        EXPECT_FALSE(GameRegistry::GameBusy);
    }
    EXPECT_EQ(Score(), 0);
    ExpectNothingUsed();
}

TEST_F(PowerUpUse, ABusyBoardRefusesEveryChoice) {
    Begin();
    // The swap is not settled, so the board stays busy while all four buttons are tried.
    board::Drag(game, {1, 6}, {0, 6});
    for (const Slot slot : {DESTROYER, LIGHTNING, PLASMA, EXTEND}) {
        TapButton(slot);
        ExpectChosen(std::nullopt);
    }
    ExpectNothingUsed();
}

TEST_F(PowerUpUse, AnAimDuringABounceWaitsForAnotherTap) {
    Begin();
    // This swap makes no line, so the pieces travel back and the tap arrives while they move. The
    // choice outlives the refused aim, and the next tap clears the full 3 by 3, worth 9 x 250.
    board::Drag(game, {5, 4}, {5, 5});
    Fire(PLASMA, {5, 5});
    ASSERT_TRUE(board::Get().PiecesSwapping());
    ExpectChosen(PLASMA);
    ExpectNothingUsed();

    board::Settle(game);
    game.Tap(board::CenterOf({5, 5}));
    EXPECT_EQ(Score(), 9 * 250);
    board::Settle(game);
}

TEST_F(PowerUpUse, AnAimDoesNotFireWhileTheBoardIsBusyOrPaused) {
    Begin();
    TapButton(PLASMA);
    for (bool* gate : {&GameRegistry::GameBusy, &AppRegistry::GamePaused}) {
        *gate = true;
        game.Tap(board::CenterOf({5, 5}));
        // A refused tap must leave the gate as it was, since clearing it would free a board that
        // is still busy or paused.
        EXPECT_TRUE(*gate);
        *gate = false;
    }
    ExpectChosen(PLASMA);
    ExpectNothingUsed();
}

TEST_F(PowerUpUse, NothingCanBeUsedOnceTheClockHasRunOut) {
    Begin();
    TapButton(PLASMA);
    // The finger goes down while the level runs and comes up after its end, so the aim is
    // completed too late to count.
    game.Press(board::CenterOf({5, 5}));
    ASSERT_TRUE(game.WaitUntil([] { return Clock().Complete(); }, 100));
    game.Release(board::CenterOf({5, 5}));
    TapButton(EXTEND);
    Fire(LIGHTNING, {5, 5});

    ASSERT_FALSE(ResultsShown()) << "the taps were meant for the moment before the results";
    ExpectChosen(std::nullopt);
    ExpectNothingUsed();
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(game.WaitUntil(ResultsShown, 1));
}

TEST_F(PowerUpUse, APressThatOutlastsACooldownLeavesTheRightPicture) {
    Begin();
    Fire(LIGHTNING, {7, 0});
    const platform::Point button = Button(LIGHTNING).StageBounds().Center();
    game.Press(button);
    // The press begins while the button is cooling down and ends after it has recovered, so the
    // release chooses lightning and the next tap takes it back.
    game.Wait(21);
    game.Release(button);
    ExpectChosen(LIGHTNING);
    TapButton(LIGHTNING);
    ExpectChosen(std::nullopt);
}

} // namespace
} // namespace brisel
