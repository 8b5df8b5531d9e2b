-- The tables of kvSave.sqlite at the current save version, columns in the order the
-- loader reads them; new saves are made from this file. Anything added here (a new
-- table, or a column at the end of a table with a DEFAULT) also needs its upgrade
-- step in content/save_upgrades/: see src/data/SaveSchema.h.
CREATE TABLE Player_Data (
    ID INTEGER, Name TEXT, Rank TEXT, CEXPLvl INTEGER, Planets_Destroyed INTEGER,
    FKills INTEGER, DKills INTEGER, CKills INTEGER, BCKills INTEGER, BKills INTEGER,
    MKills INTEGER, TKills INTEGER, CEXP INTEGER, CEXPTNL INTEGER,
    Xarn INTEGER, Rubies INTEGER, Diamonds INTEGER, Draconic INTEGER, Lithium INTEGER,
    Platinum INTEGER, Uranium INTEGER, Plutonium INTEGER, Nuclear_Waste INTEGER,
    Affiliated TEXT, Trips INTEGER DEFAULT 0);

CREATE TABLE PShip_Data (
    ID INTEGER, Name TEXT, Class TEXT, TLevel INTEGER,
    SPoints REAL, APoints REAL, HPoints REAL, MSPoints REAL, MAPoints REAL, MHPoints REAL,
    MInit INTEGER, LB INTEGER, MT INTEGER, BH INTEGER, RM INTEGER, HWB INTEGER, WHP INTEGER,
    ULB INTEGER, UMT INTEGER, UBH INTEGER, URM INTEGER, UHWB INTEGER,
    Max_Weapon_Spreads INTEGER, Selected_Spread INTEGER DEFAULT 0, Selected_System TEXT DEFAULT '');

CREATE TABLE PShip_WSpreads (ID INTEGER, HPWeapType TEXT, Spread_ID INTEGER);

CREATE TABLE PShip_WHPVect (ID INTEGER, Weap_ID INTEGER, Weap_Type TEXT);

CREATE TABLE Player_W_Data (ID INTEGER, Name TEXT, Rank TEXT, CEXPLvl INTEGER, Race TEXT DEFAULT '');

CREATE TABLE PWShip_Data (
    TID INTEGER, WID INTEGER, Name TEXT, Class TEXT, TLevel INTEGER,
    SPoints REAL, APoints REAL, HPoints REAL, MSPoints REAL, MAPoints REAL, MHPoints REAL,
    MInit INTEGER, LB INTEGER, MT INTEGER, BH INTEGER, RM INTEGER, HWB INTEGER, WHP INTEGER,
    ULB INTEGER, UMT INTEGER, UBH INTEGER, URM INTEGER, UHWB INTEGER,
    Max_Weapon_Spreads INTEGER, Selected_Spread INTEGER DEFAULT 0);

CREATE TABLE PWShip_WSpreads (ID INTEGER, HPWeapType TEXT, WID INTEGER, Spread_ID INTEGER);

CREATE TABLE PWShip_WHPVect (ID INTEGER, Weap_ID INTEGER, Weap_Type TEXT, WID INTEGER);

CREATE TABLE Mission_Data (
    ID INTEGER, Name TEXT, Description TEXT, Type TEXT, CBE_Lvl_Req INTEGER,
    Ship_Class_Req TEXT, Item_Req TEXT, Duration INTEGER, Difficulty TEXT,
    Locale_Sector TEXT, Locale_System TEXT, Target_Name TEXT, Target_Ship_Class TEXT,
    Bounty INTEGER, Xarn_Reward INTEGER, Ruby_Reward INTEGER, Diamond_Reward INTEGER,
    Draconic_Reward INTEGER, Lithium_Reward INTEGER, Platinum_Reward INTEGER,
    Uranium_Reward INTEGER, Plutonium_Reward INTEGER, Nuclear_Waste_Reward INTEGER,
    CEXP_Reward INTEGER, Item_Reward TEXT, Mission_State INTEGER, Closed_Trip INTEGER DEFAULT 0,
    Taken_At TEXT DEFAULT '');

CREATE TABLE Relationship_Data (RID INTEGER, Relation_Name TEXT, Relation_Affinity INTEGER);

CREATE TABLE Generated_Stations (
    ID INTEGER, Name TEXT, Affiliation TEXT, Disposition TEXT, TLevel INTEGER, SLevel INTEGER,
    Current_Used_Player_Storage_Sapce REAL, Max_Player_Storage_Space REAL,
    Current_Used_Player_Storage_Slots INTEGER, Max_Player_Storage_Slots INTEGER,
    Cost_Multiplier REAL);

-- One row per stored entry: the station (1-based SID), the item, the count and its
-- kind; a ship flown in keeps its pools (-1: as built); the compartment it is in.
CREATE TABLE Player_Station_Inv (
    TID INTEGER, SID INTEGER, IID INTEGER, Number_Of_Items TEXT, Item_Type TEXT,
    Ship_SPoints REAL DEFAULT -1, Ship_APoints REAL DEFAULT -1, Ship_HPoints REAL DEFAULT -1,
    Compartment INTEGER DEFAULT -1);

-- One row per resource of each station whose market has been drawn (SID 1-based).
CREATE TABLE Station_Markets (
    SID INTEGER, Resource_Name TEXT, Capacity INTEGER, Stock_Level INTEGER, Stock INTEGER,
    Demand_Level INTEGER, Demand INTEGER, Market_Trip INTEGER);

CREATE TABLE Generated_Planets (
    ID INTEGER, Name TEXT, Affiliation TEXT, Disposition TEXT, Race TEXT,
    Player_Owned INTEGER, Is_Destroyed INTEGER, EKS REAL, Planet_Size REAL,
    Current_Pop INTEGER, Max_Pop INTEGER);

CREATE TABLE Planetary_Defenses (TID INTEGER, PID INTEGER, PDID INTEGER, Integrity REAL DEFAULT -1);

CREATE TABLE Planetary_Shields (TID INTEGER, PID INTEGER, MID INTEGER, Shield_Strength REAL DEFAULT -1);

-- The stations the station list offered and the player has not docked at yet:
-- the traits each name keeps for the rest of the game.
CREATE TABLE Offered_Stations (
    OID INTEGER, Name TEXT, Affiliation TEXT, Disposition TEXT, TLevel INTEGER, SLevel INTEGER,
    Cost_Multiplier REAL);

CREATE TABLE Save_Flags (ID INTEGER, Flag_Name TEXT, Flag_Value INTEGER);
