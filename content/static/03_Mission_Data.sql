-- Mission_Data: one row per mission template. Columns are read by position.
-- IDs run from 1 without gaps: the mission offices walk IDs 1 to the row count.
-- The Bounty Office offers "Bounty" missions; the Earth Alliance Field Office offers "Main" and
-- "EA" missions; a mission is offered once the pilot's level reaches CBE_Lvl_Req.
-- "Null" marks a text that does not apply; Item_Reward is "0", "S<ship id>" or "W<weapon id>".
DROP TABLE IF EXISTS Mission_Data;
CREATE TABLE Mission_Data (
    ID                   INTEGER PRIMARY KEY,  -- 0
    Name                 TEXT NOT NULL,        -- 1  unique: accepting checks the name
    Description          TEXT NOT NULL,        -- 2
    CBE_Lvl_Req          INTEGER NOT NULL,     -- 3
    Ship_Class_Req       TEXT NOT NULL,        -- 4
    Item_Req             TEXT NOT NULL,        -- 5
    Duration             INTEGER NOT NULL,     -- 6  days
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
    Type                 TEXT NOT NULL         -- 24 Bounty, Main, EA or Mining
);

-- Each row takes four lines:
--   ID, Name
--   Description
--   Level, Ship class, Item req, Duration, Difficulty, Sector, System, Target, Target class
--   Bounty, Xarn, Rubies, Diamonds, Draconic, Lithium, Platinum, Uranium, Plutonium,
--   Nuclear Waste, CEXP, Item reward, Type

-- Open to a new pilot (level 0 and 1): Bounty Office offers 1, 5, 6, 9; Field Office offers 2, 4, 7, 8.
-- Mission 3 is every new pilot's first mission. Mining missions are evaluated against the ore in the
-- hold: the Ruby..Plutonium amounts are what the pilot delivers, paid for in Xarn at 1 to 3 per unit.
INSERT INTO Mission_Data VALUES
    ( 1, 'Red Fang Scout',
        'A Red Fang pirate scout has been shadowing Alliance freighters near Aldara.  Find it and destroy it.',
        0, 'Frigate', 'Null',  5, 'Easy', 'Korvan Reach', 'Aldara',     'Red Fang Scout',  'Frigate',
        150,   0,  0,  0,  0,  0, 0,  0, 0, 0, 300, '0',   'Bounty'),
    ( 2, 'Border Beacon Patrol',
        'Fly the border beacon route around Thessar and report anything unusual to the field office.',
        0, 'Frigate', 'Null',  7, 'Easy', 'Korvan Reach', 'Thessar',    'Null',            'Null',
          0, 120, 20, 10, 30,  0, 0,  0, 0, 0, 400, '0',   'Main'),
    ( 3, 'Ore Run for Fleet Supply',
        'Fleet Supply is short of raw materials.  Deliver the ore listed under the rewards (25 Rubies, 20 Diamonds, 40 Draconic and 30 Lithium) and ask any mission office for an evaluation; you will be paid 1 to 3 Xarn per unit.',
        0, 'Frigate', 'Null', 10, 'Easy', 'Korvan Reach', 'Null',       'Null',            'Null',
          0,   0, 25, 20, 40, 30, 0,  0, 0, 0, 250, '0',   'Mining'),
    ( 4, 'Medical Convoy Escort',
        'Escort a convoy of medical freighters from Rookhaven to the front-line hospitals.',
        0, 'Frigate', 'Null',  6, 'Easy', 'Korvan Reach', 'Rookhaven',  'Null',            'Null',
          0, 150, 15, 15, 20, 10, 0,  0, 0, 0, 450, '0',   'EA'),
    ( 5, 'Smuggler Interdiction',
        'Smugglers are running weapons to the Sluikan border worlds.  Stop any one of their ships, whatever its class.',
        0, 'Frigate', 'Null',  8, 'Easy', 'Korvan Reach', 'Null',       'Smuggler Runner', 'Null',
        180,   0,  0,  0,  0,  0, 0,  0, 0, 0, 350, '0',   'Bounty'),
    ( 6, 'The Varro Gang',
        'Kell Varro and his gang of frigate pilots raid the mining colonies of Ferrox.  The colonists want him dead.',
        1, 'Frigate', 'Null', 10, 'Easy', 'Ferrox Belt',  'Ferrox',     'Kell Varro',      'Frigate',
        260,   0,  0,  0,  0,  0, 0,  0, 0, 0, 600, '0',   'Bounty'),
    ( 7, 'Recover the Lost Probe',
        'A survey probe went silent near Icarion.  Recover its data core before the Juslorth find it.',
        1, 'Frigate', 'Null',  8, 'Easy', 'Korvan Reach', 'Icarion',    'Null',            'Null',
          0, 200, 40, 20, 30,  0, 0,  0, 0, 0, 700, 'W7',  'Main'),
    ( 8, 'Sluikan Listening Post',
        'Locate the Sluikan listening post hidden in the Caelum system and report its position.',
        1, 'Frigate', 'Null',  9, 'Easy', 'Caelum Drift', 'Caelum',     'Null',            'Null',
          0, 250, 30, 30, 40, 20, 0,  0, 0, 0, 800, '0',   'EA'),
    ( 9, 'Derelict Scavengers',
        'Scavengers are stripping the derelict warships of Barrowmere.  Drive them off by destroying one of their ships.',
        1, 'Frigate', 'Null',  7, 'Easy', 'Caelum Drift', 'Barrowmere', 'Scavenger Crew',  'Null',
        220,   0,  0,  0,  0,  0, 0,  0, 0, 0, 500, 'W37', 'Bounty'),
    (10, 'Lithium for the Shipyards',
        'The Halcyon shipyards need lithium and uranium for new hulls.  Deliver the amounts listed under the rewards.',
        1, 'Frigate', 'Null', 12, 'Easy', 'Caelum Drift', 'Halcyon',    'Null',            'Null',
          0,   0,  0,  0,  0, 80, 0, 20, 0, 0, 400, '0',   'Mining');

-- Levels 2 to 5.
INSERT INTO Mission_Data VALUES
    (11, 'Juslorth Raider Captain',
        'A Juslorth raider captain in a destroyer has been hitting supply lines near Tarsis.',
        2, 'Frigate',   'Null', 10, 'Moderate', 'Tarsis Marches',    'Tarsis',  'Captain Hruul',  'Destroyer',
         600,    0,   0,   0,   0,   0, 0,  0, 0, 0, 1200, '0',   'Bounty'),
    (12, 'Secure the Jump Gate',
        'Clear the approaches to the Meridia jump gate so the fleet can pass.',
        2, 'Frigate',   'Null', 12, 'Moderate', 'Tarsis Marches',    'Meridia', 'Null',           'Null',
           0,  500,  60,  50,  80,  40, 0,  0, 0, 0, 1500, 'W38', 'Main'),
    (13, 'Evacuate Colony Thessar',
        'Cover the evacuation transports of the Thessar colony until the last one has jumped.',
        3, 'Frigate',   'Null', 14, 'Moderate', 'Korvan Reach',      'Thessar', 'Null',           'Null',
           0,  650,  80,  60, 100,  50, 0, 20, 0, 0, 1600, '0',   'EA'),
    (14, 'The Grey Widow',
        'The pirate known as the Grey Widow flies a stolen Alliance destroyer.  Bring her career to an end.',
        3, 'Frigate',   'Null', 15, 'Moderate', 'Tarsis Marches',    'Umbra',   'The Grey Widow', 'Destroyer',
        1100,    0,   0,   0,   0,   0, 0,  0, 0, 0, 2000, 'W40', 'Bounty'),
    (15, 'Diamond Contract',
        'The jewellers'' guild of Saffron pays well for diamonds and rubies.  Deliver the amounts listed under the rewards.',
        3, 'Frigate',   'Null', 20, 'Moderate', 'Tarsis Marches',    'Saffron', 'Null',           'Null',
           0,    0, 150, 300,   0,   0, 0,  0, 0, 0, 1000, '0',   'Mining'),
    (16, 'Operation Iron Veil',
        'Escort a cloaked minelayer into the Juslorth border zone and cover its withdrawal.',
        4, 'Destroyer', 'Null', 15, 'Moderate', 'Juslorth Frontier', 'Ixion',   'Null',           'Null',
           0, 1200, 150, 120, 200, 100, 0, 40, 0, 0, 3000, 'S9',  'Main'),
    (17, 'Sabotage at Vorlath',
        'Slip past the Sluikan pickets and destroy the fuel depots of the Vorlath shipyard.',
        5, 'Destroyer', 'Null', 18, 'Moderate', 'Sluikan Border',    'Vorlath', 'Null',           'Null',
           0, 2000, 250, 200, 300, 150, 0, 60, 0, 0, 4000, 'W13', 'EA'),
    (18, 'Void Jackals',
        'The Void Jackals mercenary company has turned on its employers.  Any of their ships will do.',
        5, 'Destroyer', 'Null', 15, 'Moderate', 'Caelum Drift',      'Null',    'Void Jackals',   'Null',
        2500,    0,   0,   0,   0,   0, 0,  0, 0, 0, 3500, '0',   'Bounty');

-- Levels 7 to 12.
INSERT INTO Mission_Data VALUES
    (19, 'Captain Ostrava',
        'Renegade captain Ostrava commands a cruiser and a grudge against the Alliance.',
         7, 'Destroyer', 'Null', 20, 'Hard', 'Juslorth Frontier', 'Ostrava',       'Captain Ostrava', 'Cruiser',
        4500,    0,   0,   0,    0,   0, 0,   0,   0, 0,  6000, '0',   'Bounty'),
    (20, 'Break the Korvan Blockade',
        'A Sluikan squadron blockades Korvan Prime.  Break through and open a supply lane.',
         8, 'Cruiser',   'Null', 20, 'Hard', 'Korvan Reach',      'Korvan Prime',  'Null',            'Null',
           0, 5000, 600, 500,  800, 400, 0, 150,  50, 0,  8000, 'S15', 'Main'),
    (21, 'Defend Thellis Prime',
        'Hold the orbit of Thellis Prime against the Juslorth assault fleet until reinforcements arrive.',
        10, 'Cruiser',   'Null', 25, 'Hard', 'Thellis Reach',     'Thellis Prime', 'Null',            'Null',
           0, 7000, 800, 700, 1100, 500, 0, 200,  80, 0, 10000, 'W45', 'EA'),
    (22, 'Reactor Fuel Drive',
        'The fleet reactors are running dry.  Deliver the uranium and plutonium listed under the rewards.',
        10, 'Cruiser',   'Null', 25, 'Hard', 'Thellis Reach',     'Null',          'Null',            'Null',
           0,    0,   0,   0,    0,   0, 0, 400, 150, 0,  5000, '0',   'Mining'),
    (23, 'Tyrant of Stygia',
        'A warlord in a battlecruiser has declared himself king of the Stygia system.',
        12, 'Cruiser',   'Null', 25, 'Hard', 'Stygian Deep',      'Stygia',        'King Mordax',     'Battlecruiser',
        9000,    0,   0,   0,    0,   0, 0,   0,   0, 0, 12000, '0',   'Bounty');

-- Levels 15 to 25.
INSERT INTO Mission_Data VALUES
    (24, 'Strike on the Juslorth Forward Base',
        'Lead the strike on the Juslorth forward base at Kadath and destroy its docks.',
        15, 'Battlecruiser', 'Null',         30, 'Very Hard', 'Juslorth Frontier', 'Kadath',    'Null',         'Null',
            0, 15000, 2000, 1600, 2500, 1200,   0,  500, 200, 0, 20000, 'S20',  'Main'),
    (25, 'The Adent Accord',
        'Carry the Alliance envoy to the Adent Council and keep the negotiations safe from saboteurs.',
        18, 'Battlecruiser', 'Any Rail Gun', 30, 'Very Hard', 'Adent Space',       'Selvara',   'Null',         'Null',
            0, 18000, 2400, 2000, 3000, 1500,   0,  600, 250, 0, 24000, 'W135', 'EA'),
    (26, 'Warlord Vesh',
        'The Sluikan warlord Vesh commands a battleship that has burned a dozen colonies.',
        20, 'Battleship',    'Null',         30, 'Very Hard', 'Sluikan Border',    'Pyros',     'Warlord Vesh', 'Battleship',
        25000,     0,    0,    0,    0,    0,   0,    0,   0, 0, 28000, '0',    'Bounty'),
    (27, 'Operation Starfall',
        'Drive the Sluikan fleet out of the Starfall nebula and claim its shipyards.',
        25, 'Battleship',    'Null',         35, 'Very Hard', 'Starfall Nebula',   'Nocturne',  'Null',         'Null',
            0, 40000, 5000, 4000, 6000, 3000, 500, 1200, 500, 0, 40000, 'S25',  'Main'),
    (28, 'Draconic Motherlode',
        'A Draconic motherlode was found on Emberfall; the refineries want every unit you can bring.',
        25, 'Battleship',    'Null',         40, 'Very Hard', 'Starfall Nebula',   'Emberfall', 'Null',         'Null',
            0,     0,    0,    0, 3000,    0, 500,    0,   0, 0, 20000, '0',    'Mining');

-- Level 30 and up.
INSERT INTO Mission_Data VALUES
    (29, 'Shadow War',
        'Hunt down the Juslorth stealth squadrons that are striking behind Alliance lines.',
        30, 'Commandship', 'Null', 40, 'Extreme', 'Juslorth Frontier', 'Null',           'Null',            'Null',
             0,  55000,  7000,  6000,  9000,  4500,   800,  1800,  700,  100,  60000, 'W152', 'EA'),
    (30, 'Commandship Hunt',
        'A Juslorth commandship coordinates the raids on the Thellis Reach.  Cut off the head.',
        30, 'Commandship', 'Null', 40, 'Extreme', 'Thellis Reach',     'Null',           'Admiral Szekh',   'Commandship',
         60000,      0,     0,     0,     0,     0,     0,     0,    0,    0,  60000, '0',    'Bounty'),
    (31, 'Siege of the Sluikan Throne',
        'Break the defenses of the Sluikan throne world and force the Imperium to the table.',
        35, 'Commandship', 'Null', 45, 'Extreme', 'Sluikan Border',    'Sarnath',        'Null',            'Null',
             0,  90000, 11000,  9000, 14000,  7000,  1500,  3000, 1200,  200,  90000, 'S31',  'Main'),
    (32, 'The Brood Queen',
        'A rogue mothership called the Brood Queen is spawning raiders faster than the fleet can kill them.',
        40, 'Mothership',  'Null', 45, 'Extreme', 'Stygian Deep',      'Tiamat',         'The Brood Queen', 'Mothership',
        120000,      0,     0,     0,     0,     0,     0,     0,    0,    0, 110000, '0',    'Bounty'),
    (33, 'Platinum for the Titan Forges',
        'The Titan forges of Ironhold consume platinum and plutonium by the ton.  Deliver the amounts listed under the rewards.',
        40, 'Mothership',  'Null', 50, 'Extreme', 'Thellis Reach',     'Ironhold',       'Null',            'Null',
             0,      0,     0,     0,     0,     0,  5000,     0, 2000,    0,  50000, '0',    'Mining'),
    (34, 'The Groz Hermiteag Gambit',
        'Win the Groz Hermiteag over to the Alliance by clearing their holy worlds of Juslorth garrisons.',
        45, 'Mothership',  'Null', 50, 'Extreme', 'Groz Space',        'Orison',         'Null',            'Null',
             0, 150000, 18000, 15000, 22000, 11000,  2500,  5000, 2000,  300, 140000, 'W143', 'EA'),
    (35, 'Fall of the Juslorth Empire',
        'Lead the final offensive against the Juslorth home worlds.',
        50, 'Titan',       'Null', 60, 'Extreme', 'Juslorth Frontier', 'Juslorth Prime', 'Null',            'Null',
             0, 250000, 30000, 25000, 38000, 19000,  4000,  8000, 3500,  500, 200000, 'S36',  'Main'),
    (36, 'Titan Killer',
        'A Juslorth Titan is loose in Alliance space.  Every office in the Alliance has posted a bounty on it.',
        60, 'Titan',       'Null', 60, 'Extreme', 'Korvan Reach',      'Null',           'The Devourer',    'Titan',
        400000,      0,     0,     0,     0,     0,     0,     0,    0,    0, 250000, '0',    'Bounty'),
    (37, 'Korvanthellis',
        'End the war.  Take the Korvanthellis citadel and hold it for the Earth Alliance.',
        70, 'Titan',       'Null', 90, 'Extreme', 'Thellis Reach',     'Korvanthellis',  'Null',            'Null',
             0, 600000, 70000, 60000, 90000, 45000, 10000, 20000, 8000, 1000, 400000, 'S48',  'Main');
