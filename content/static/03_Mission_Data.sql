-- Mission_Data: one row per mission template. Columns are read by position.
-- IDs run from 1 without gaps: the mission offices walk IDs 1 to the row count.
-- The Bounty Office offers "Bounty" missions and "Mining" contracts; the Earth Alliance Field
-- Office offers "Main" and "EA" missions; a mission is offered once the pilot's level reaches
-- CBE_Lvl_Req, and only while it can be fulfilled.
-- How each is fulfilled:
--   Bounty: travel to the planet Locale_System, where Target_Name (a ship of Target_Ship_Class,
--           or of any class for "Null") is met, destroy it, then report to any mission office.
--   Main, EA: by Objective: "Destroy" as a bounty; "Reach": travel to the planet Locale_System;
--           "Hold": stay on the mission for Objective_Count trips. Then report.
--   Mining: bring the Ruby..Plutonium amounts to any mission office.
-- Only missions fulfilled at a planet name one in Locale_System: the travel list marks it.
-- Duration is the number of trips a mission stays open; a mission not done in time fails.
-- "Null" marks a text that does not apply; Item_Reward is "0", "S<ship id>" or "W<weapon id>".
DROP TABLE IF EXISTS Mission_Data;
CREATE TABLE Mission_Data (
    ID                   INTEGER PRIMARY KEY,  -- 0
    Name                 TEXT NOT NULL,        -- 1  unique: accepting checks the name
    Description          TEXT NOT NULL,        -- 2
    CBE_Lvl_Req          INTEGER NOT NULL,     -- 3
    Ship_Class_Req       TEXT NOT NULL,        -- 4
    Item_Req             TEXT NOT NULL,        -- 5
    Duration             INTEGER NOT NULL,     -- 6  trips
    Difficulty           TEXT NOT NULL,        -- 7
    Locale_Sector        TEXT NOT NULL,        -- 8
    Locale_System        TEXT NOT NULL,        -- 9
    Target_Name          TEXT NOT NULL,        -- 10
    Target_Ship_Class    TEXT NOT NULL,        -- 11 bounties: class word, or "Null" for any class
    Bounty               INTEGER NOT NULL,     -- 12 Xarn paid for a bounty
    Xarn_Reward          INTEGER NOT NULL,     -- 13
    Ruby_Reward          INTEGER NOT NULL,     -- 14 Mining: columns 14 to 20 are the ore to deliver
    Diamond_Reward       INTEGER NOT NULL,     -- 15
    Draconic_Reward      INTEGER NOT NULL,     -- 16
    Lithium_Reward       INTEGER NOT NULL,     -- 17
    Platinum_Reward      INTEGER NOT NULL,     -- 18
    Uranium_Reward       INTEGER NOT NULL,     -- 19
    Plutonium_Reward     INTEGER NOT NULL,     -- 20
    Nuclear_Waste_Reward INTEGER NOT NULL,     -- 21
    CEXP_Reward          INTEGER NOT NULL,     -- 22
    Item_Reward          TEXT NOT NULL,        -- 23
    Type                 TEXT NOT NULL,        -- 24 Bounty, Main, EA or Mining
    Objective            TEXT NOT NULL,        -- 25 Main and EA: Destroy, Reach or Hold; else "Null"
    Objective_Count      INTEGER NOT NULL,     -- 26 Hold: trips to hold out (1 to Duration)
    Repeatable           INTEGER NOT NULL      -- 27 1: offered again once fulfilled
);

-- Each row takes four lines:
--   ID, Name
--   Description
--   Level, Ship class, Item req, Duration, Difficulty, Sector, System, Target, Target class
--   Bounty, Xarn, Rubies, Diamonds, Draconic, Lithium, Platinum, Uranium, Plutonium,
--   Nuclear Waste, CEXP, Item reward, Type, Objective, Objective count, Repeatable

-- Open to a new pilot (levels 0 and 1). Mission 3 is every new pilot's first mission; mining
-- contracts can be taken again once fulfilled.
INSERT INTO Mission_Data VALUES
    ( 1, 'Red Fang Scout',
        'A Red Fang pirate scout has been shadowing Alliance freighters near Aldara.  Find it there and destroy it.',
        0, 'Frigate', 'Null', 5, 'Easy', 'Korvan Reach', 'Aldara', 'Red Fang Scout', 'Frigate',
        150, 0, 0, 0, 0, 0, 0, 0, 0, 0, 300, '0', 'Bounty', 'Null', 0, 0),
    ( 2, 'Border Beacon Patrol',
        'Fly the border beacon route out to Thessar and report anything unusual to the field office.',
        0, 'Frigate', 'Null', 6, 'Easy', 'Korvan Reach', 'Thessar', 'Null', 'Null',
        0, 120, 20, 10, 30, 0, 0, 0, 0, 0, 400, '0', 'Main', 'Reach', 0, 0),
    ( 3, 'Ore Run for Fleet Supply',
        'Fleet Supply is short of raw materials.  Deliver the ore listed under "Ore to deliver" to any mission office; you will be paid 1 to 3 Xarn per unit.',
        0, 'Frigate', 'Null', 12, 'Easy', 'Korvan Reach', 'Null', 'Null', 'Null',
        0, 0, 25, 20, 40, 30, 0, 0, 0, 0, 250, '0', 'Mining', 'Null', 0, 1),
    ( 4, 'Medical Convoy Escort',
        'A convoy of medical freighters is leaving Rookhaven for the front-line hospitals.  Fly with it for two trips, then report to the field office.',
        0, 'Frigate', 'Null', 5, 'Easy', 'Korvan Reach', 'Null', 'Null', 'Null',
        0, 150, 15, 15, 20, 10, 0, 0, 0, 0, 450, '0', 'EA', 'Hold', 2, 0),
    ( 5, 'Smuggler Interdiction',
        'Smugglers are running weapons to the Sluikan border worlds through Sorrowmere.  Stop any one of their ships, whatever its class.',
        0, 'Frigate', 'Null', 6, 'Easy', 'Korvan Reach', 'Sorrowmere', 'Smuggler Runner', 'Null',
        180, 0, 0, 0, 0, 0, 0, 0, 0, 0, 350, '0', 'Bounty', 'Null', 0, 0),
    ( 6, 'The Varro Gang',
        'Kell Varro and his gang of frigate pilots raid the mining colonies of Ferrox.  The colonists want him dead.',
        1, 'Frigate', 'Null', 8, 'Easy', 'Ferrox Belt', 'Ferrox', 'Kell Varro', 'Frigate',
        260, 0, 0, 0, 0, 0, 0, 0, 0, 0, 600, '0', 'Bounty', 'Null', 0, 0),
    ( 7, 'Recover the Lost Probe',
        'A survey probe went silent near Icarion.  Fly there and recover its data core before the Juslorth find it.',
        1, 'Frigate', 'Null', 6, 'Easy', 'Korvan Reach', 'Icarion', 'Null', 'Null',
        0, 200, 40, 20, 30, 0, 0, 0, 0, 0, 700, 'W7', 'Main', 'Reach', 0, 0),
    ( 8, 'Sluikan Listening Post',
        'The Sluikan are about to move a listening post hidden in the Caelum system.  Reach Caelum within three trips and report its position.',
        1, 'Frigate', 'Null', 3, 'Easy', 'Caelum Drift', 'Caelum', 'Null', 'Null',
        0, 250, 30, 30, 40, 20, 0, 0, 0, 0, 800, '0', 'EA', 'Reach', 0, 0),
    ( 9, 'Derelict Scavengers',
        'Scavengers are stripping the derelict warships of Barrowmere.  Drive them off by destroying one of their ships.',
        1, 'Frigate', 'Null', 7, 'Easy', 'Caelum Drift', 'Barrowmere', 'Scavenger Crew', 'Null',
        220, 0, 0, 0, 0, 0, 0, 0, 0, 0, 500, 'W37', 'Bounty', 'Null', 0, 0),
    (10, 'Lithium for the Shipyards',
        'The Halcyon shipyards need lithium and uranium for new hulls.  Deliver the amounts listed under "Ore to deliver".',
        1, 'Frigate', 'Null', 10, 'Easy', 'Caelum Drift', 'Null', 'Null', 'Null',
        0, 0, 0, 0, 0, 80, 0, 20, 0, 0, 400, '0', 'Mining', 'Null', 0, 1);

-- Levels 2 to 5.
INSERT INTO Mission_Data VALUES
    (11, 'Juslorth Raider Captain',
        'A Juslorth raider captain in a destroyer has been hitting supply lines near Tarsis.',
        2, 'Frigate', 'Null', 8, 'Moderate', 'Tarsis Marches', 'Tarsis', 'Captain Hruul', 'Destroyer',
        600, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1200, '0', 'Bounty', 'Null', 0, 0),
    (12, 'Secure the Jump Gate',
        'Raiders led by Gate Raider Voss hold the approaches to the Meridia jump gate.  Destroy his ship so the fleet can pass.',
        2, 'Frigate', 'Null', 8, 'Moderate', 'Tarsis Marches', 'Meridia', 'Gate Raider Voss', 'Frigate',
        0, 500, 60, 50, 80, 40, 0, 0, 0, 0, 1500, 'W38', 'Main', 'Destroy', 0, 0),
    (13, 'Evacuate Colony Thessar',
        'Cover the evacuation transports of the Thessar colony for three trips, until the last one has jumped.',
        3, 'Frigate', 'Null', 8, 'Moderate', 'Korvan Reach', 'Null', 'Null', 'Null',
        0, 650, 80, 60, 100, 50, 0, 20, 0, 0, 1600, '0', 'EA', 'Hold', 3, 0),
    (14, 'The Grey Widow',
        'The pirate known as the Grey Widow flies a stolen Alliance destroyer out of Umbra.  Bring her career to an end.',
        3, 'Frigate', 'Null', 10, 'Moderate', 'Tarsis Marches', 'Umbra', 'The Grey Widow', 'Destroyer',
        1100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2000, 'W40', 'Bounty', 'Null', 0, 0),
    (15, 'Diamond Contract',
        'The jewellers guild of Saffron pays well for diamonds and rubies.  Deliver the amounts listed under "Ore to deliver".',
        3, 'Frigate', 'Null', 12, 'Moderate', 'Tarsis Marches', 'Null', 'Null', 'Null',
        0, 0, 150, 300, 0, 0, 0, 0, 0, 0, 1000, '0', 'Mining', 'Null', 0, 1),
    (16, 'Operation Iron Veil',
        'Escort a cloaked minelayer into the Juslorth border zone and cover its withdrawal: stay with it for four trips.',
        4, 'Destroyer', 'Null', 10, 'Moderate', 'Juslorth Frontier', 'Null', 'Null', 'Null',
        0, 1200, 150, 120, 200, 100, 0, 40, 0, 0, 3000, 'S9', 'Main', 'Hold', 4, 0),
    (17, 'Sabotage at Vorlath',
        'Slip past the Sluikan pickets to the Vorlath shipyard and plant charges on its fuel depots.',
        5, 'Destroyer', 'Null', 10, 'Moderate', 'Sluikan Border', 'Vorlath', 'Null', 'Null',
        0, 2000, 250, 200, 300, 150, 0, 60, 0, 0, 4000, 'W13', 'EA', 'Reach', 0, 0),
    (18, 'Void Jackals',
        'The Void Jackals mercenary company has turned on its employers and holds out at Perdition.  Any of their ships will do.',
        5, 'Destroyer', 'Null', 10, 'Moderate', 'Caelum Drift', 'Perdition', 'Void Jackals', 'Null',
        2500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3500, '0', 'Bounty', 'Null', 0, 0);

-- Levels 7 to 12.
INSERT INTO Mission_Data VALUES
    (19, 'Captain Ostrava',
        'Renegade captain Ostrava commands a cruiser and a grudge against the Alliance from the world that bears his name.',
        7, 'Destroyer', 'Null', 12, 'Hard', 'Juslorth Frontier', 'Ostrava', 'Captain Ostrava', 'Cruiser',
        4500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6000, '0', 'Bounty', 'Null', 0, 0),
    (20, 'Break the Korvan Blockade',
        'A Sluikan squadron under Commodore Saal blockades Korvan Prime.  Destroy his cruiser and open a supply lane.',
        8, 'Cruiser', 'Null', 12, 'Hard', 'Korvan Reach', 'Korvan Prime', 'Commodore Saal', 'Cruiser',
        0, 5000, 600, 500, 800, 400, 0, 150, 50, 0, 8000, 'S15', 'Main', 'Destroy', 0, 0),
    (21, 'Defend Thellis Prime',
        'Hold the orbit of Thellis Prime against the Juslorth assault fleet for five trips, until reinforcements arrive.',
        10, 'Cruiser', 'Null', 12, 'Hard', 'Thellis Reach', 'Null', 'Null', 'Null',
        0, 7000, 800, 700, 1100, 500, 0, 200, 80, 0, 10000, 'W45', 'EA', 'Hold', 5, 0),
    (22, 'Reactor Fuel Drive',
        'The fleet reactors are running dry.  Deliver the uranium and plutonium listed under "Ore to deliver".',
        10, 'Cruiser', 'Null', 15, 'Hard', 'Thellis Reach', 'Null', 'Null', 'Null',
        0, 0, 0, 0, 0, 0, 0, 400, 150, 0, 5000, '0', 'Mining', 'Null', 0, 1),
    (23, 'Tyrant of Stygia',
        'A warlord in a battlecruiser has declared himself king of the Stygia system.',
        12, 'Cruiser', 'Null', 12, 'Hard', 'Stygian Deep', 'Stygia', 'King Mordax', 'Battlecruiser',
        9000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12000, '0', 'Bounty', 'Null', 0, 0);

-- Levels 15 to 25.
INSERT INTO Mission_Data VALUES
    (24, 'Strike on the Juslorth Forward Base',
        'Lead the strike on the Juslorth forward base at Kadath and destroy the battlecruiser of Dockmaster Kresh that guards its docks.',
        15, 'Battlecruiser', 'Null', 14, 'Very Hard', 'Juslorth Frontier', 'Kadath', 'Dockmaster Kresh', 'Battlecruiser',
        0, 15000, 2000, 1600, 2500, 1200, 0, 500, 200, 0, 20000, 'S20', 'Main', 'Destroy', 0, 0),
    (25, 'The Adent Accord',
        'Carry the Alliance envoy safely to the Adent Council at Selvara.',
        18, 'Battlecruiser', 'Null', 14, 'Very Hard', 'Adent Space', 'Selvara', 'Null', 'Null',
        0, 18000, 2400, 2000, 3000, 1500, 0, 600, 250, 0, 24000, 'W135', 'EA', 'Reach', 0, 0),
    (26, 'Warlord Vesh',
        'The Sluikan warlord Vesh commands a battleship that has burned a dozen colonies around Pyros.',
        20, 'Battleship', 'Null', 14, 'Very Hard', 'Sluikan Border', 'Pyros', 'Warlord Vesh', 'Battleship',
        25000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 28000, '0', 'Bounty', 'Null', 0, 0),
    (27, 'Operation Starfall',
        'Drive the Sluikan fleet out of the Starfall nebula: destroy the battleship of Fleetmaster Ossk at Nocturne.',
        25, 'Battleship', 'Null', 15, 'Very Hard', 'Starfall Nebula', 'Nocturne', 'Fleetmaster Ossk', 'Battleship',
        0, 40000, 5000, 4000, 6000, 3000, 500, 1200, 500, 0, 40000, 'S25', 'Main', 'Destroy', 0, 0),
    (28, 'Draconic Motherlode',
        'A Draconic motherlode was found on Emberfall; the refineries want the draconic and platinum listed under "Ore to deliver".',
        25, 'Battleship', 'Null', 15, 'Very Hard', 'Starfall Nebula', 'Null', 'Null', 'Null',
        0, 0, 0, 0, 3000, 0, 500, 0, 0, 0, 20000, '0', 'Mining', 'Null', 0, 1);

-- Level 30 and up.
INSERT INTO Mission_Data VALUES
    (29, 'Shadow War',
        'The Juslorth stealth squadrons striking behind Alliance lines are led from Lethe.  Destroy the commandship of Shadow Leader Vey.',
        30, 'Commandship', 'Null', 15, 'Extreme', 'Juslorth Frontier', 'Lethe', 'Shadow Leader Vey', 'Commandship',
        0, 55000, 7000, 6000, 9000, 4500, 800, 1800, 700, 100, 60000, 'W152', 'EA', 'Destroy', 0, 0),
    (30, 'Commandship Hunt',
        'A Juslorth commandship coordinates the raids on the Thellis Reach from Thule.  Cut off the head.',
        30, 'Commandship', 'Null', 15, 'Extreme', 'Thellis Reach', 'Thule', 'Admiral Szekh', 'Commandship',
        60000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 60000, '0', 'Bounty', 'Null', 0, 0),
    (31, 'Siege of the Sluikan Throne',
        'Keep the siege of the Sluikan throne world at Sarnath for six trips, until the Imperium comes to the table.',
        35, 'Commandship', 'Null', 15, 'Extreme', 'Sluikan Border', 'Null', 'Null', 'Null',
        0, 90000, 11000, 9000, 14000, 7000, 1500, 3000, 1200, 200, 90000, 'S31', 'Main', 'Hold', 6, 0),
    (32, 'The Brood Queen',
        'A rogue mothership called the Brood Queen is spawning raiders at Tiamat faster than the fleet can kill them.',
        40, 'Mothership', 'Null', 15, 'Extreme', 'Stygian Deep', 'Tiamat', 'The Brood Queen', 'Mothership',
        120000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 110000, '0', 'Bounty', 'Null', 0, 0),
    (33, 'Platinum for the Titan Forges',
        'The Titan forges of Ironhold consume platinum and plutonium by the ton.  Deliver the amounts listed under "Ore to deliver".',
        40, 'Mothership', 'Null', 18, 'Extreme', 'Thellis Reach', 'Null', 'Null', 'Null',
        0, 0, 0, 0, 0, 0, 5000, 0, 2000, 0, 50000, '0', 'Mining', 'Null', 0, 1),
    (34, 'The Groz Hermiteag Gambit',
        'Win the Groz Hermiteag over to the Alliance: destroy the mothership of Garrison Lord Thrax, who holds their holy world Orison.',
        45, 'Mothership', 'Null', 15, 'Extreme', 'Groz Space', 'Orison', 'Garrison Lord Thrax', 'Mothership',
        0, 150000, 18000, 15000, 22000, 11000, 2500, 5000, 2000, 300, 140000, 'W143', 'EA', 'Destroy', 0, 0),
    (35, 'Fall of the Juslorth Empire',
        'Lead the final offensive against the Juslorth home worlds and destroy the Titan of the Juslorth Emperor at Juslorth Prime.',
        50, 'Titan', 'Null', 18, 'Extreme', 'Juslorth Frontier', 'Juslorth Prime', 'The Juslorth Emperor', 'Titan',
        0, 250000, 30000, 25000, 38000, 19000, 4000, 8000, 3500, 500, 200000, 'S36', 'Main', 'Destroy', 0, 0),
    (36, 'Titan Killer',
        'A Juslorth Titan is loose in Alliance space near Tartarus.  Every office in the Alliance has posted a bounty on it.',
        60, 'Titan', 'Null', 18, 'Extreme', 'Korvan Reach', 'Tartarus', 'The Devourer', 'Titan',
        400000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 250000, '0', 'Bounty', 'Null', 0, 0),
    (37, 'Korvanthellis',
        'End the war.  Take the Korvanthellis citadel and hold it for the Earth Alliance for eight trips.',
        70, 'Titan', 'Null', 20, 'Extreme', 'Thellis Reach', 'Null', 'Null', 'Null',
        0, 600000, 70000, 60000, 90000, 45000, 10000, 20000, 8000, 1000, 400000, 'S48', 'Main', 'Hold', 8, 0);
