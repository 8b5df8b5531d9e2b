#include <gtest/gtest.h>

#include <string>

#include "PersistenceFixture.h"
#include "SavePlay.h"
#include "SavedGame.h"
#include "persistence/SaveGame.h"

namespace kv::test {
namespace {

// Saves edited so that an ID, count or position read from them points past what
// the game holds. Each is played through continue, every screen, save, load and a
// travel to the first planet in reach: the game never indexes, sizes or loops by
// such a value unchecked, names the table in a notice and plays on.
TEST(OutOfRangeSave, AnIdCountOrPositionPastWhatTheGameHoldsIsNamedAndHarmless) {
    struct Case {
        const char* sql;
        const char* notice;
    };
    const Case cases[] = {
        {"Update Generated_Planets Set ID = ID + 100000", "loading planet data"},
        {"Update Generated_Planets Set ID = -ID", "loading planet data"},
        {"Update Generated_Planets Set ID = 2", "loading planet data"},
        {"Update Generated_Stations Set ID = ID + 100000", "loading station data"},
        {"Update Planetary_Defenses Set PID = 100000", "loading planet defense data"},
        {"Update Planetary_Shields Set PID = -4", "loading planet shield data"},
        {"Update Player_Station_Inv Set SID = 2147483647", "loading station inventory data"},
        {"Update Player_Station_Inv Set Number_Of_Items = '-5'", "loading station inventory data"},
        {"Update Generated_Stations Set Max_Player_Storage_Slots = 2147483647", "loading station data"},
        {"Update Generated_Stations Set Max_Player_Storage_Slots = -3", "loading station data"},
        {"Update PShip_Data Set Max_Weapon_Spreads = 2147483647", "loading player ship data"},
        {"Update PShip_Data Set Max_Weapon_Spreads = -2", "loading player ship data"},
        {"Update PShip_WSpreads Set Spread_ID = 100000", "loading player ship spread data"},
        {"Update PShip_WSpreads Set ID = -7", "loading player ship spread data"},
        {"Update PShip_WHPVect Set ID = 100000", "loading player ship weapon hardpoint data"},
        {"Update PShip_WHPVect Set Weap_ID = 100000", "loading player ship weapon hardpoint data"},
        {"Update PWShip_Data Set WID = 100000", "loading wingmen ship data"},
        {"Update PWShip_WSpreads Set WID = -1", "loading wingmen weapon spreads"},
        {"Update PWShip_WHPVect Set WID = 0", "loading wingmen weapon hardpoints"},
        {"Update PWShip_Data Set Max_Weapon_Spreads = 100000", "loading wingmen ship data"},
        {"Update Mission_Data Set ID = 100000", "loading player mission data"},
        {"Update Mission_Data Set Mission_State = 99", "loading player mission data"},
        {"Update Player_Data Set CEXPLvl = 2147483647", "loading player data"},
        {"Update Player_Data Set CEXPLvl = -5", "loading player data"},
        {"Update Player_W_Data Set CEXPLvl = -2147483648", "loading wingmen data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        SaveFolder folder;
        buildSampleWorld(folder.harness().game());
        ASSERT_TRUE(saveGame(folder.harness().game()));
        execute(folder.save(), c.sql);
        const std::string out = fuzz::playSaveFile(GamePaths{folder.path()}, readFile(folder.save()));
        EXPECT_NE(out.find(std::string("A problem occured while ") + c.notice), std::string::npos) << out;
        EXPECT_NE(out.find("Player data saved successfully!"), std::string::npos);
    }
}

}  // namespace
}  // namespace kv::test
