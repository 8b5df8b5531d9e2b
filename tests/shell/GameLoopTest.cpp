/*
 * Drives the title menu, the game menu and the save, load and quit questions with scripted typing,
 * then checks the transcript, the game state and the save file. harness.run() plays from the title
 * and turns the end of input into exit code 0, while runGameLoop() starts at the game menu on a
 * state the test has prepared and lets InputClosed escape. Harnesses opened on the same folder
 * share its files, so one can leave a save for the next. markWorldSaved() sets the state against
 * which later progress is measured. The last test checks the encounter roll by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/GameLoop.h"

#include "data/Bootstrap.h"
#include "persistence/SaveFingerprint.h"
#include "persistence/SaveGame.h"
#include "world/NewGame.h"
#include "context/Help.h"
#include "context/Prompts.h"
#include "support/Fixtures.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace kv {
namespace {

// Typed input is not echoed into the transcript, so the prompt is followed directly by a line
// break.
const std::string kTitle = "||===================||\n||KORVANTHELLIS V0.5A||\n||===================||\n"
                           "1) New Game\n2) Continue Game\n3) Quit\n> \n";
// The first "1" picks New Game at the title; the rest names the pilot and answers the new-game
// questions, which leaves the game at its menu.
const std::string kNewGameInput = "1\nAda\n1\n1\n31\n102\n";

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class GameLoopTest : public ::testing::Test {
protected:
    // The small world has to be in the folder before the game is run there. Calls within one test
    // use the same folder, so a later harness finds what an earlier one saved.
    test::GameHarness playing(const std::string& input) {
        test::writeSmallWorld(dir.path().string());
        return test::GameHarness(input, 1, dir.path());
    }
    // GoogleTest builds a new fixture for each test, so no save passes from one test to another.
    test::TempDir dir;
};

TEST_F(GameLoopTest, QuitAtTheTitlePausesOnceAndExitsCleanly) {
    auto harness = playing("3\n");
    EXPECT_EQ(harness.run(), 0);
    // Compares the whole transcript, so a second pause or a stray line would fail here.
    EXPECT_EQ(harness.output(), kTitle + "Farewell, pilot.\nPress Enter to continue . . .\n");
    // Starting the game makes the save file, even when no pilot was ever created.
    EXPECT_TRUE(std::filesystem::exists(harness.file("kvSave.sqlite")));
}

TEST_F(GameLoopTest, AnInvalidTitleChoiceStartsANewGame) {
    auto harness = playing("9\n");
    EXPECT_EQ(harness.run(), 0);
    const std::string out = harness.output();
    // The input ends at the name prompt, which still counts as a clean exit above.
    EXPECT_NE(out.find("> \nMessage 5.\n" + newGameIntroduction() + "Please enter your name: \n> "), std::string::npos);
}

TEST_F(GameLoopTest, ContinuingWithAnEmptySaveShowsMessage2017AndTheTitleAgain) {
    auto harness = playing("2\n3\n");
    EXPECT_EQ(harness.run(), 0);
    EXPECT_EQ(harness.output(), kTitle + "Message 2017.\nPress Enter to continue . . .\n" + kTitle +
                                    "Farewell, pilot.\nPress Enter to continue . . .\n");
}

TEST_F(GameLoopTest, ASaveThatIsNotADatabaseIsReportedAndLeftUntouched) {
    const std::string garbage = "this is not a database, just some words\n";
    // Written before the game starts, so that start-up meets the damaged file instead of making a
    // fresh one.
    std::ofstream(dir.file("kvSave.sqlite"), std::ios::binary) << garbage;
    auto harness = playing("2\n3\n");
    EXPECT_EQ(harness.run(), 0);
    EXPECT_NE(harness.output().find("cannot be loaded. It is left untouched; replace it with a backup "
                                    "(kvSave.1.sqlite is the newest), or delete it and start the game again for a "
                                    "fresh one.\nPress Enter to continue . . .\n"),
              std::string::npos)
        << harness.output();
    EXPECT_EQ(readFile(dir.file("kvSave.sqlite")), garbage);
    const std::string log = readFile(dir.file("KV_Log.txt"));
    // The log must begin with this entry; nothing may be logged ahead of it.
    EXPECT_EQ(log.rfind("Bug Name: SQL Code 3\n\nBug Description: file is not a database\n\n", 0), 0u) << log;
}

TEST_F(GameLoopTest, QuitFromTheGameMenuPausesOnce) {
    auto harness = playing(kNewGameInput + "7\n");
    EXPECT_EQ(harness.run(), 0);
    const std::string out = harness.output();
    // Nothing has changed since the new game began, so quitting asks no save question and the one
    // pause is the farewell.
    EXPECT_EQ(test::countOf(out, "Press Enter to continue . . ."), 1);
    EXPECT_NE(out.find("6) Load Game\n7) Quit\n> \nFarewell, pilot.\nPress Enter"), std::string::npos);
}

TEST_F(GameLoopTest, EndOfInputEndsTheGameCleanlyAtEveryPrompt) {
    const std::string script = kNewGameInput + "3\n9\n5\n6\n1\n0\n2\n0\n7\n";
    // The cut moves one character at a time, from no input up to the full script, so it also falls
    // inside names and numbers. The script has 17 + 18 = 35 characters, which makes 36 runs.
    for (std::size_t cut = 0; cut <= script.size(); ++cut) {
        // A fresh folder for each cut, because the "5" in the script saves and would change how
        // the next run starts.
        test::TempDir folder;
        test::writeSmallWorld(folder.path().string());
        test::GameHarness harness(script.substr(0, cut), 1, folder.path());
        EXPECT_EQ(harness.run(), 0) << "input cut after " << cut << " characters";
    }
}

TEST_F(GameLoopTest, PipedOutputHoldsNoEscapeCodes) {
    auto harness = playing(kNewGameInput + "7\n");
    harness.run();
    // The escape character starts every terminal colour or cursor sequence, so its absence rules
    // them all out.
    EXPECT_EQ(harness.output().find('\033'), std::string::npos);
}

TEST_F(GameLoopTest, TheGameMenuAcceptsItsListedNumbersOnly) {
    struct Case {
        std::string typed;
        int chosen;
        bool invalid;
    };
    // A refused entry shows Message 5 and falls back to choice 1. The 4 is refused although it
    // lies between accepted numbers, so a plain range check from 1 to 7 would not do.
    const Case cases[] = {{"1", 1, false}, {"3", 3, false}, {"7", 7, false}, {"4", 1, true},
                          {"9", 1, true},  {"0", 1, true},  {"x", 1, true},  {"-5", 1, true}};
    for (const Case& c : cases) {
        auto harness = playing(c.typed + "\n");
        EXPECT_EQ(gameMenu(harness.game()), c.chosen) << c.typed;
        // The choice is returned and also kept in the game's state; both must agree.
        EXPECT_EQ(harness.game().choices.menuChoice, c.chosen) << c.typed;
        EXPECT_EQ(harness.output().find("Message 5.") != std::string::npos, c.invalid) << c.typed;
    }
}

TEST_F(GameLoopTest, AfterAUsedCloneOneStationVisitComesFirstThenTheMenu) {
    auto harness = playing("8\n7\nn\n");  // depart the station, then quit without saving
    Game& game = harness.game();
    // The one station carries the name the clone is tied to, so the revival has a station to
    // visit.
    game.universe.Stations.resize(1);
    game.universe.Stations[0].Name = "Vega Alpha";
    game.player.Clone_Station_Name = "Vega Alpha";
    game.shell.battleResult = "Used Clone";
    // Sets the cloneRevival flag, which the loop below acts on and clears; the order of the two
    // calls matters.
    evaluateBattleResult(game);
    EXPECT_TRUE(game.shell.cloneRevival);

    runGameLoop(game);
    const std::string out = harness.output();
    const std::size_t visit = out.find("Welcome to Vega Alpha Station.");
    const std::size_t menu = out.find("1) Show planets within 50LY");
    // The first line of the game menu stands for the whole menu when the positions are compared.
    ASSERT_NE(visit, std::string::npos) << out;
    ASSERT_NE(menu, std::string::npos) << out;
    EXPECT_LT(visit, menu);
    EXPECT_EQ(test::countOf(out, "Welcome to Vega Alpha Station."), 1);
    EXPECT_FALSE(game.shell.cloneRevival);
    EXPECT_EQ(game.universe.Stations.size(), 1u);  // the clone's station, not a new one
}

TEST_F(GameLoopTest, ALostShipEndsTheGameWithTwoPauses) {
    auto harness = playing("1\n");  // never read: the game is over
    Game& game = harness.game();
    game.shell.battleResult = "Destroyed";
    evaluateBattleResult(game);
    EXPECT_TRUE(game.shell.quitRequested);
    // The quit request is already set on entry, so the loop must end without showing its menu or
    // reading the "1".
    runGameLoop(game);
    EXPECT_EQ(harness.output(), "Press Enter to continue . . .\nPress Enter to continue . . .\n");
}

TEST_F(GameLoopTest, OtherBattleResultsContinueTheGame) {
    for (const char* word : {"Won", "No Battle", "Escaped", "Battle Over"}) {
        auto harness = playing("");
        harness.game().shell.battleResult = word;
        evaluateBattleResult(harness.game());
        EXPECT_FALSE(harness.game().shell.quitRequested) << word;
        EXPECT_FALSE(harness.game().shell.cloneRevival) << word;
        EXPECT_EQ(harness.output(), "") << word;
    }
}

// Saving over the game of another pilot asks first and names that pilot; saving
// the same pilot again, or into an empty save, asks nothing.
TEST_F(GameLoopTest, SavingOverAnotherPilotAsksFirst) {
    const std::string question = "The save holds the game of another pilot, Ada.";
    {
        // The first "5" saves into an empty save and the second over the same pilot, the two cases
        // that must not ask.
        auto first = playing(kNewGameInput + "5\n5\n7\n");
        first.run();
        EXPECT_EQ(test::countOf(first.output(), "saved successfully"), 2);
        EXPECT_EQ(first.output().find("another pilot"), std::string::npos);
    }
    struct Case {
        const char* answer;
        const char* pilotKept;
        int asked;  // an answer other than yes or no asks again, even through a pipe
    };
    // The order of the rows matters: they share one save, and the question names Ada, so the row
    // that replaces her with Bob comes last. In the second row "maybe" and "x" are refused and "N"
    // is taken, which makes three questions and two refusals.
    for (const Case c : {Case{"n", "Ada", 1}, Case{"maybe\nx\nN", "Ada", 3}, Case{"y", "Bob", 1}}) {
        test::GameHarness second("1\nBob\n1\n1\n31\n102\n5\n" + std::string(c.answer) + "\n7\n", 1, dir.path());
        second.run();
        const std::string out = second.output();
        EXPECT_NE(out.find("A saved game of Ada exists; your next save will replace it"), std::string::npos);
        EXPECT_NE(out.find(question + "  Saving replaces it (the backups keep it).  Save anyway?\n(Y/y)es|(N/n)o\n> "),
                  std::string::npos)
            << out;
        EXPECT_EQ(test::countOf(out, question), c.asked) << c.answer;
        EXPECT_EQ(test::countOf(out, message(second.game(), 5)), c.asked - 1) << c.answer;
        // Saving may begin only after a yes; a refusal must stop before the first step of the
        // save.
        EXPECT_EQ(out.find("Beginning saving process") != std::string::npos, std::string(c.pilotKept) == "Bob");
        // A separate game continues from the file, so the name checked is the one really stored
        // and not the one in the second game's memory.
        test::GameHarness check("2\n7\n", 1, dir.path());
        check.run();
        EXPECT_EQ(check.player().Pilot_Name, c.pilotKept) << c.answer;
    }
}

// "Save before quitting?" saves through the same question as the menu's Save: a
// new pilot who quits with "y" replaces the saved pilot only after a second "y";
// on "n" nothing is written and the game goes on, to be quit without saving.
TEST_F(GameLoopTest, QuittingWithASaveAsksBeforeReplacingAnotherPilot) {
    {
        auto first = playing(kNewGameInput + "5\n7\n");
        first.run();
    }
    struct Case {
        const char* answers;
        const char* pilotKept;
        int quits;
    };
    // The refusing row runs first because both rows expect Ada in the save. Its answers are: save,
    // do not replace, quit again, do not save, hence two quit questions.
    const Case cases[] = {{"y\nn\n7\nn\n", "Ada", 2}, {"y\ny\n", "Bob", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        test::GameHarness second("1\nBob\n1\n1\n31\n102\n", 1, dir.path());
        Game& game = second.game();
        // The input ends once Bob is made, so run() returns and leaves him in memory. The test can
        // then change the game and go on with new input through runGameLoop().
        second.run();
        game.player.changeXarn(25, "add");  // something new, so that quitting asks to save
        second.setInput(std::string("7\n") + c.answers);
        runGameLoop(game);
        const std::string out = second.output();
        EXPECT_EQ(test::countOf(out, "Save before quitting?"), c.quits) << out;
        // The second question must follow the first directly, with nothing of the save printed
        // between them.
        EXPECT_NE(out.find("Save before quitting?\n(Y/y)es/(N/n)o\n> \nThe save holds the game of another pilot, Ada."),
                  std::string::npos)
            << out;
        EXPECT_EQ(out.find("Nothing was saved; the game of Ada is kept.") != std::string::npos,
                  std::string(c.pilotKept) == "Ada");
        test::GameHarness check("2\n7\n", 1, dir.path());
        check.run();
        EXPECT_EQ(check.player().Pilot_Name, c.pilotKept);
    }
}

// "6) Load Game" over a game that changed since its last save, load or start asks
// first, naming the saved pilot; an unchanged game is replaced without a question.
TEST_F(GameLoopTest, LoadingAsksBeforeThrowingAwayProgress) {
    {
        auto first = playing(kNewGameInput + "5\n7\n");
        first.run();
    }
    const std::string question =
        "Load the saved game of Ada? Your progress since the last save will be lost.\n(Y/y)es|(N/n)o\n> ";
    struct Case {
        const char* name;
        bool changed;
        const char* answer;
        bool asked;
        const char* pilotAfter;
    };
    const Case cases[] = {
        {"unchanged", false, "", false, "Ada"},
        {"changed, no", true, "n\n", true, "Rook"},
        {"changed, yes", true, "y\n", true, "Ada"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::GameHarness harness(std::string("6\n") + c.answer, 1, dir.path());
        Game& game = harness.game();
        game.player.Pilot_Name = "Rook";
        // Taken after the renaming, so the new name does not count as progress; only the change
        // below does.
        markWorldSaved(game);
        if (c.changed) {
            game.player.changeXarn(25, "add");
        }
        // The input runs out when the game asks for its next choice. The exception shows that the
        // loop went on after the load, and also after the refusal.
        EXPECT_THROW(runGameLoop(game), InputClosed);
        const std::string out = harness.output();
        EXPECT_EQ(out.find(question) != std::string::npos, c.asked) << out;
        EXPECT_EQ(out.find("Nothing was loaded; your game goes on.") != std::string::npos,
                  std::string(c.pilotAfter) == "Rook");
        EXPECT_EQ(game.player.Pilot_Name, c.pilotAfter);
    }
}

// A save file that holds no pilot: Load says so as Continue does, and the running
// game goes on untouched, with no problem reported.
TEST_F(GameLoopTest, LoadingASaveWithoutAPilotSaysSoAsContinueDoes) {
    // "2" is Continue at the title and "6" is Load Game in the game menu.
    for (const char* input : {"2\n", "6\n"}) {
        SCOPED_TRACE(input);
        test::TempDir folder;
        test::writeSmallWorld(folder.path().string());
        test::GameHarness harness(input, 1, folder.path());
        Game& game = harness.game();
        prepareGameFiles(game.paths, game.out());  // an empty save file
        // Throws away what start-up printed, so the checks below see the loading alone.
        harness.takeOutput();
        game.player.Pilot_Name = "Rook";
        markWorldSaved(game);
        const bool fromTitle = std::string(input) == "2\n";
        if (fromTitle) {
            // From the title the end of input is handled inside run(); from the game menu it
            // reaches the test as an exception.
            EXPECT_EQ(harness.run(), 0);
        } else {
            EXPECT_THROW(runGameLoop(game), InputClosed);
        }
        const std::string out = harness.output();
        EXPECT_NE(out.find("Message 2017."), std::string::npos) << out;
        EXPECT_EQ(out.find("A problem occurred"), std::string::npos) << out;
        EXPECT_EQ(out.find("Loading did not complete"), std::string::npos) << out;
        EXPECT_EQ(game.player.Pilot_Name, "Rook");
    }
}

// A saved pilot whose ship has nothing left: the first turn at any planet loses it.
void saveAWreck(test::GameHarness& harness) {
    Game& game = harness.game();
    prepareGameFiles(game.paths, game.out());
    // Reads the pilot's name and choices from the harness input. The title menu is skipped, so
    // that input must begin with the name and not with a "1".
    startNewGame(game);
    // A station that only the lost game has; the caller later checks that the new game does not
    // inherit it.
    Station kept;
    kept.Name = "Vega Alpha";
    game.universe.Stations.push_back(kept);
    game.player.SPoints = game.player.APoints = game.player.HPoints = 0;
    // ASSERT_TRUE needs a function returning void, and a failure leaves this helper only, not the
    // test that called it.
    ASSERT_TRUE(saveGame(game));
}

TEST_F(GameLoopTest, AGameLostForGoodReturnsToTheTitleAndANewGameStartsFresh) {
    {
        auto first = playing("Rook\n1\n1\n31\n102\n");
        saveAWreck(first);
    }
    // Kept to show that neither losing the pilot nor starting a new one writes to the save.
    const std::string saved = readFile(dir.file("kvSave.sqlite"));
    // Continue, fly to the first planet, prepare to fire and retreat: the wreck is lost.
    // Then a new pilot, who quits at once.
    auto harness = playing("2\n1\n1\ny\n2\n3\n" + kNewGameInput + "7\n");
    EXPECT_EQ(harness.run(), 0);
    const std::string out = harness.output();
    const std::size_t lost = out.find("Game over...\n");
    ASSERT_NE(lost, std::string::npos) << out;
    // Searches from the loss onwards, since the title shown at the start would match otherwise.
    EXPECT_NE(out.find(kTitle, lost), std::string::npos) << out.substr(lost);
    EXPECT_EQ(readFile(dir.file("kvSave.sqlite")), saved);

    const Player& player = harness.player();
    EXPECT_EQ(player.Pilot_Name, "Ada");
    EXPECT_EQ(player.HPoints, player.MHPoints);
    // The loaded wreck had one station, so an empty list shows that it was cleared.
    EXPECT_TRUE(harness.game().universe.Stations.empty());
    for (const Mission& mission : player.Missions) {
        EXPECT_EQ(mission.Mission_State, 0);  // only what the new pilot was given
    }
    EXPECT_EQ(player.CEXP, 0);
}

TEST_F(GameLoopTest, ClearingALostGameLeavesNothingOfIt) {
    auto harness = playing("");
    Game& game = harness.game();
    // Marks something in each part of the game, player, universe, enemies, battle and shell, so
    // that a part left out of the clearing shows up.
    game.player.Pilot_Name = "Rook";
    game.player.Missions.emplace_back();
    game.player.Wingmen.emplace_back();
    game.universe.Stations.emplace_back();
    game.universe.Planets.emplace_back();
    game.enemies.Escorts.emplace_back();
    game.battle.planetBattle = true;
    game.shell.gameOver = true;
    game.shell.quitRequested = true;
    // Unlike the two flags above, this one describes the save file and not the lost game, so it
    // must survive the clearing.
    game.shell.files.saveUsable = false;
    clearLostGame(game);
    EXPECT_TRUE(game.player.Pilot_Name.empty());
    EXPECT_TRUE(game.player.Missions.empty());
    EXPECT_TRUE(game.player.Wingmen.empty());
    EXPECT_TRUE(game.universe.Stations.empty());
    EXPECT_TRUE(game.universe.Planets.empty());
    EXPECT_TRUE(game.enemies.Escorts.empty());
    EXPECT_FALSE(game.battle.planetBattle);
    EXPECT_FALSE(game.shell.gameOver);
    EXPECT_FALSE(game.shell.quitRequested);
    EXPECT_FALSE(game.shell.files.saveUsable);  // what the start-up check found still holds
}

TEST_F(GameLoopTest, QuitAsksToSaveOnlyWhenSomethingChanged) {
    struct Case {
        const char* name;
        bool changeSomething;
        std::string answer;
        int asked;
        bool saved;
    };
    // The last numbers tell how often the question appears and whether a save follows. With "x"
    // then "y" the first answer is refused, so it appears twice and the game is saved.
    const Case cases[] = {
        {"unchanged", false, "", 0, false},
        {"changed, no", true, "n\n", 1, false},
        {"changed, yes", true, "y\n", 1, true},
        // Only yes or no is taken, even through a pipe: a stray key must not lose the game.
        {"changed, a stray key, then yes", true, "x\ny\n", 2, true},
        {"changed, a word, then no", true, "quit\nN\n", 2, false},
    };
    for (const Case& c : cases) {
        test::TempDir folder;
        test::writeSmallWorld(folder.path().string());
        test::GameHarness harness("7\n" + c.answer, 1, folder.path());
        Game& game = harness.game();
        // Makes the save file first, so that the row count below can be read even when nothing
        // gets saved.
        prepareGameFiles(game.paths, game.out());
        harness.takeOutput();
        game.player.Pilot_Name = "Rook";
        // From here on the world counts as unchanged; without this the new name alone would bring
        // up the question.
        markWorldSaved(game);
        if (c.changeSomething) {
            game.player.changeXarn(25, "add");
        }
        runGameLoop(game);
        const std::string out = harness.output();
        EXPECT_EQ(test::countOf(out, "Save before quitting?\n(Y/y)es/(N/n)o\n> "), c.asked) << c.name;
        // Every question after the first follows a refused answer: two questions give one message.
        // The max keeps the row without a question at 0 instead of -1.
        EXPECT_EQ(test::countOf(out, message(game, 5) + "\n"), std::max(0, c.asked - 1)) << c.name;
        EXPECT_EQ(out.find("Player data saved successfully!") != std::string::npos, c.saved) << c.name;
        EXPECT_EQ(test::countOf(out, "Press Enter to continue . . ."), 1) << c.name;
        // The pause says what became of the game.
        const char* farewell = c.saved ? "Your game was saved.  Farewell, pilot.\nPress Enter"
                               : c.asked ? "Your game was not saved.  Farewell, pilot.\nPress Enter"
                                         : "Farewell, pilot.\nPress Enter";
        EXPECT_NE(out.find(farewell), std::string::npos) << c.name;
        EXPECT_EQ(test::queryInteger(harness.file("kvSave.sqlite"), "Select Count(*) From Player_Data"),
                  c.saved ? 1 : 0)
            << c.name;
        // After a save the world must match its new mark, or the next quit would ask again. Rows
        // without a save are not judged.
        EXPECT_FALSE(worldChangedSinceSave(game) && c.saved) << c.name;
    }
}

TEST_F(GameLoopTest, AFailedSaveOnQuitKeepsTheGameGoing) {
    auto harness = playing("7\ny\n7\nn\n");
    Game& game = harness.game();
    // No save file: the save cannot be opened.
    game.player.Pilot_Name = "Rook";
    // A folder standing under the save's name cannot be opened as a database, which makes the save
    // fail.
    std::filesystem::create_directory(harness.file("kvSave.sqlite"));
    runGameLoop(game);
    const std::string out = harness.output();
    // The first question is answered "y" and the save fails; the second comes from the repeated
    // "7" and is answered "n".
    EXPECT_EQ(test::countOf(out, "Save before quitting?"), 2);
    EXPECT_NE(out.find("Saving did not complete successfully."), std::string::npos);
    // After the failed save the game menu came back, and the second quit ended the game.
    const std::size_t failed = out.find("Saving did not complete successfully.");
    // Searches only after the failure, because the menu had been shown once before it.
    EXPECT_NE(out.find("7) Quit", failed), std::string::npos);
}

TEST_F(GameLoopTest, EndOfInputAtTheSaveQuestionEndsTheGameWithoutSaving) {
    auto harness = playing("7\n");
    Game& game = harness.game();
    prepareGameFiles(game.paths, game.out());
    game.player.Pilot_Name = "Rook";
    // The missing answer is taken neither as yes nor as no: the exception leaves the question, and
    // the count below shows that no pilot was written.
    EXPECT_THROW(runGameLoop(game), InputClosed);
    EXPECT_NE(harness.output().find("Save before quitting?"), std::string::npos);
    EXPECT_EQ(test::queryInteger(harness.file("kvSave.sqlite"), "Select Count(*) From Player_Data"), 0);
}

TEST(RollEncounter, FollowsItsTwoDrawsAndBands) {
    struct Case {
        int distance;
        int draw1;
        int draw2;
        bool encounter;
    };
    // The rows fit r1 = draw1 + 1, r2 = draw2 + 1, x = distance * r1 / 2 and y = distance * r1 /
    // 10 * r2, in whole numbers from left to right. With x up to 25 an encounter needs y above 60,
    // beyond that y below 60. For 26 with draws 1 and 8, x = 52 / 2 = 26 and y = 52 / 10 * 9 = 5 *
    // 9 = 45, so enemies are met.
    const Case cases[] = {
        {0, 19, 99, false},  // distance 0 never meets anyone
        {30, 0, 9, false},   // x = 15: needs y = 30 > 60
        {30, 0, 20, true},   // y = 63
        {30, 1, 49, false},  // x = 30: needs y = 300 < 60
        {26, 1, 8, true},    // x = 26, y = 5 * 9 = 45
        {50, 19, 0, false},  // x = 500, y = 100
    };
    for (const Case& c : cases) {
        Random random;
        random.script({c.draw1, c.draw2});
        EXPECT_EQ(rollEncounter(c.distance, random), c.encounter) << c.distance << " " << c.draw1 << " " << c.draw2;
        // Both draws are used up in every row, even at distance 0, so the length of a trip does
        // not shift the random numbers that come after it.
        EXPECT_EQ(random.scriptedLeft(), 0u);
    }
}

}  // namespace
}  // namespace kv
