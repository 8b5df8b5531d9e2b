// The two travel menus: the lists, what is shown of the chosen destination,
// cancel, out-of-range numbers and the confirmation.
#include <gtest/gtest.h>

#include "UniverseFixture.h"
#include "context/Game.h"
#include "universe/TravelMenus.h"

namespace kv::test {
namespace {

// Two contrasting planets: Nova has little filled in and a faction the player does not know, Vega
// has everything. Their positions 0 and 1 are the menu's numbers 1 and 2, so reordering them
// changes the expected results below.
std::vector<Planet> nearbyPlanets() {
    Planet nova = handMadePlanet(4, "Nova");
    nova.Affiliation = "Visar Collectorate";
    // A population below a thousand is shown as 0 with a blank unit, whereas Vega's 1500000
    // becomes "1.5 M".
    nova.changeMaxPop(999, "set");
    // More digits than the screen shows: the output keeps six significant ones, 1.23457.
    nova.EKS = 1.23456789f;

    Planet vega = handMadePlanet(9, "Vega");
    vega.Affiliation = "Earth Alliance";
    vega.EKS = 2.5f;
    vega.Distance = 23;
    vega.changeMaxPop(1500000, "set");
    PlanetaryDefense turret;
    turret.ID = 2;
    turret.Name = "Defense 2";
    turret.Integrity = 200.5f;
    // The IDs 2 and 7 differ from the positions 0 and 1 on purpose of the expected text:
    // structures and shields are numbered on screen by their place in the list, not by ID.
    PlanetaryDefense battery = turret;
    battery.ID = 7;
    battery.Name = "Defense 7";
    battery.Integrity = 350.25f;
    vega.Defenses = {turret, battery};
    PlanetaryShield shield;
    shield.ID = 3;
    shield.Name = "Module 3";
    shield.Shield_Strength = 150.25f;
    vega.Shields = {shield};
    return {nova, vega};
}

// Alpha keeps the defaults apart from its name, so its affiliation is empty and its levels are 0.
// Beta has every shown field set by hand, including a multiplier that is displayed as stored and
// not worked out from the levels.
std::vector<Station> nearbyStations() {
    Station alpha;
    alpha.Name = "Kite Alpha";
    Station beta;
    beta.Name = "Kite Beta";
    beta.SLevel = 12;
    beta.TLevel = 4;
    beta.Affiliation = "Sluikan Imperium";
    beta.Cost_Multiplier = 0.15f;
    beta.Distance = 187;
    return {alpha, beta};
}

// Replaces the player's whole list, so the Visar Collectorate and Groz Hermiteag have no standing
// at all. The affinities decide the status words on screen: 80 reads Allies and -60 reads
// Paranoid.
void knowTheCoreFactions(Player& player) {
    player.Relationships = {{"Earth Alliance", 80}, {"Juslorth Empire", -100}, {"Sluikan Imperium", -60}};
}

TEST(ChoosePlanet, ShowsWhatIsKnownOfThePlanet) {
    // Both answers are supplied up front: 2 picks the second planet and y confirms the journey.
    UniverseFixture fixture({}, "2\ny\n");
    knowTheCoreFactions(fixture.game().player);
    EXPECT_EQ(choosePlanet(fixture.game(), nearbyPlanets()), 1);
    // The entire transcript is compared, down to tabs and blank lines. Typed answers are not
    // echoed into it, which is why the text after each prompt follows directly.
    EXPECT_EQ(fixture.harness().output(),
              "Please choose one of the following planets to travel to:\n"
              "0) Cancel\n"
              "1) Nova\n"
              "2) Vega\n"
              ">\n\n"
              "Displaying known information:\n"
              "Planet Name:\t\tVega\n"
              "Distance:\t\t23 LY\n"
              "Planet EKS Rating:\t\t2.5\n"
              "Planet Population:\t\t1.5 M\n"
              "Affiliation:\t\tEarth Alliance\n"
              "Relation Status:\t\tAllies\n"
              "Planet Defenses:\n"
              "Defensive Structure 0:\t\t\n"
              "Defense Name:\t\tDefense 2\n"
              "Defense Integrity:\t200.5\n"
              "\n"
              "Defensive Structure 1:\t\t\n"
              "Defense Name:\t\tDefense 7\n"
              "Defense Integrity:\t350.25\n"
              "\n"
              "Planet Shields:\n"
              "Planetary Shield 0:\t\t\n"
              "Module Name:\t\tModule 3\n"
              "Shield Strength:\t150.25\n"
              "\n"
              "Are you sure you wish to travel to this planet?\n"
              "(Y/y)es|(N/n)o\n"
              ">");
    // The choice keeps the number as typed, one more than the list index that choosePlanet()
    // returns.
    EXPECT_EQ(fixture.game().choices.menuChoice, 2);
}

// Nova does have an affiliation, but the player has no relation to that faction, so the planet
// screen says Unknown. An empty defense or shield list gets a sentence of its own in place of
// numbered entries.
TEST(ChoosePlanet, AnUnknownFactionAndAnUndefendedPlanet) {
    UniverseFixture fixture({}, "1\ny\n");
    knowTheCoreFactions(fixture.game().player);
    EXPECT_EQ(choosePlanet(fixture.game(), nearbyPlanets()), 0);
    const std::string output = fixture.harness().output();
    EXPECT_NE(output.find("Planet Name:\t\tNova\n"
                          "Distance:\t\t0 LY\n"
                          "Planet EKS Rating:\t\t1.23457\n"
                          "Planet Population:\t\t0  \n"
                          "Affiliation:\t\tUnknown\n"
                          "Planet Defenses:\n"
                          "No defenses detected.\n"
                          "\n"
                          "Planet Shields:\n"
                          "No shields detected.\n"
                          "\n"
                          "Are you sure"),
              std::string::npos)
        << output;
    // The status line is left out altogether for an unknown faction, not printed with an empty
    // value.
    EXPECT_EQ(countOf(output, "Relation Status"), 0);
    // Looking is not meeting: the faction is not added.
    EXPECT_EQ(fixture.game().player.Relationships.size(), 3u);
}

// The layout differs from the planet screen in small ways the comparison pins down: no blank line
// follows the first prompt, and the multiplier 0.15 appears a second time as a percentage with one
// decimal, 15.0%.
TEST(ChooseStation, ShowsWhatIsKnownOfTheStation) {
    UniverseFixture fixture({}, "2\ny\n");
    knowTheCoreFactions(fixture.game().player);
    EXPECT_EQ(chooseStation(fixture.game(), nearbyStations()), 1);
    EXPECT_EQ(fixture.harness().output(),
              "Please choose one of the following stations to travel to:\n"
              "0) Cancel\n"
              "1) Kite Alpha\n"
              "2) Kite Beta\n"
              ">"
              "Displaying known information:\n"
              "Station Name:\t\tKite Beta\n"
              "Distance:\t\t187 LY\n"
              "Station Level:\t\t12\n"
              "Technology Level:\t4\n"
              "Affiliation:\t\tSluikan Imperium\n"
              "Relation Status:\tParanoid\n"
              "Cost Multiplier:\t0.15 (sales rate 15.0%)\n"
              "\n"
              "Are you sure you wish to travel to this station?\n"
              "(Y/y)es|(N/n)o\n"
              ">");
}

// The details are printed before the question, so they can be checked even though the answer n
// makes the result -1. Here Unknown stems from an empty affiliation.
TEST(ChooseStation, AnUnvisitedStation) {
    UniverseFixture fixture({}, "1\nn\n");
    knowTheCoreFactions(fixture.game().player);
    EXPECT_EQ(chooseStation(fixture.game(), nearbyStations()), -1);
    const std::string output = fixture.harness().output();
    EXPECT_NE(output.find("Station Name:\t\tKite Alpha\n"
                          "Distance:\t\t0 LY\n"
                          "Station Level:\t\t0\n"
                          "Technology Level:\t0\n"
                          "Affiliation:\t\tUnknown\n"
                          "Cost Multiplier:\t0 (sales rate 0.0%)\n"
                          "\n"),
              std::string::npos)
        << output;
}

// Unlike the planet screen, the station screen names a faction without a standing and only omits
// the status line. The searched text shows this by having the cost line follow the affiliation at
// once.
TEST(ChooseStation, NamesAFactionThePlayerHasNoStandingWith) {
    std::vector<Station> nearby = nearbyStations();
    nearby[0].Affiliation = "Groz Hermiteag";
    UniverseFixture fixture({}, "1\nn\n");
    knowTheCoreFactions(fixture.game().player);
    EXPECT_EQ(chooseStation(fixture.game(), nearby), -1);
    const std::string output = fixture.harness().output();
    EXPECT_NE(output.find("Technology Level:\t0\nAffiliation:\t\tGroz Hermiteag\nCost Multiplier:\t0 (sales rate 0.0%)\n"),
              std::string::npos)
        << output;
}

// Cancelling, a bad number and a refused confirmation all return -1; the message and the details
// tell them apart. With two destinations, 3 is the first number out of range. Only an answer
// beginning with y or Y confirms here, so "yes" travels while "x" and "0" do not.
TEST(TravelMenus, CancelRangeAndConfirmation) {
    const struct {
        const char* input;
        int result;
        bool invalid;    // message 5 shown
        bool shown;      // the destination's information shown
        int menuChoice;  // starts at 42
    } cases[] = {
        {"0\n", -1, false, false, 0},
        {"3\n", -1, true, false, 3},
        {"-1\n", -1, true, false, -1},
        {"two\n", -1, true, false, 42},
        {"1\nn\n", -1, false, true, 1},
        {"1\nN\n", -1, false, true, 1},
        {"1\nx\n", -1, false, true, 1},
        {"1\n0\n", -1, false, true, 1},
        {"1\nY\n", 0, false, true, 1},
        {"2\nyes\n", 1, false, true, 2},
    };
    for (bool planets : {true, false}) {
        for (const auto& c : cases) {
            // A new game for each row, since the input is used up and the output is counted as a
            // whole.
            UniverseFixture fixture({}, c.input);
            Game& game = fixture.game();
            // 42 is no menu number, so it shows whether the input was stored. "two" cannot be read
            // as a number and leaves it, while 3 and -1 are stored even though they are rejected.
            game.choices.menuChoice = 42;
            const int result = planets ? choosePlanet(game, nearbyPlanets()) : chooseStation(game, nearbyStations());
            const std::string output = fixture.harness().output();
            const std::string where = std::string(planets ? "planets, " : "stations, ") + c.input;
            EXPECT_EQ(result, c.result) << where;
            EXPECT_EQ(countOf(output, kInvalidChoiceText), c.invalid ? 1 : 0) << where;
            EXPECT_EQ(countOf(output, "Displaying known information:"), c.shown ? 1 : 0) << where;
            EXPECT_EQ(game.choices.menuChoice, c.menuChoice) << where;
        }
    }
}

// With no destinations even 1 is out of range. One line of input is enough, because the
// confirmation is not reached.
TEST(TravelMenus, AnEmptyListOffersOnlyCancel) {
    UniverseFixture fixture({}, "1\n");
    EXPECT_EQ(choosePlanet(fixture.game(), {}), -1);
    EXPECT_EQ(countOf(fixture.harness().output(), kInvalidChoiceText), 1);
}

}  // namespace
}  // namespace kv::test
