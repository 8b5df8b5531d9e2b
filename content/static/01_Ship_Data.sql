-- Ship_Data: one row per ship model. Columns are read by position.
-- Ships have no Lithium, Platinum or Nuclear Waste price.
DROP TABLE IF EXISTS Ship_Data;
CREATE TABLE Ship_Data (
    ID                  INTEGER PRIMARY KEY,  -- 0
    Name                TEXT NOT NULL,        -- 1
    Description         TEXT NOT NULL,        -- 2
    Ship_Class          TEXT NOT NULL,        -- 3  Frigate .. Titan
    Max_Shield_Capacity REAL NOT NULL,        -- 4
    Armor_Strength      REAL NOT NULL,        -- 5
    Max_Hull_Integrity  REAL NOT NULL,        -- 6
    Total_Hardpoints    INTEGER NOT NULL,     -- 7  sum of columns 8 to 12
    Laser_Hardpoints    INTEGER NOT NULL,     -- 8
    Missile_Hardpoints  INTEGER NOT NULL,     -- 9
    Railgun_Hardpoints  INTEGER NOT NULL,     -- 10
    Heavy_Weapons_Bays  INTEGER NOT NULL,     -- 11
    Bomb_Hardpoints     INTEGER NOT NULL,     -- 12
    Movement_Initiative INTEGER NOT NULL,     -- 13 km per movement action, and turn order
    Technology_Level    INTEGER NOT NULL,     -- 14
    Xarn_Cost           INTEGER NOT NULL,     -- 15
    Rubies_Cost         INTEGER NOT NULL,     -- 16
    Diamonds_Cost       INTEGER NOT NULL,     -- 17
    Draconic_Cost       INTEGER NOT NULL,     -- 18
    Uranium_Cost        INTEGER NOT NULL,     -- 19
    Plutonium_Cost      INTEGER NOT NULL      -- 20
);

-- ID, Name, Description, Class, Shield, Armor, Hull, Total, Laser, Missile, Rail, Heavy, Bomb,
-- Initiative, Tech, Xarn, Rubies, Diamonds, Draconic, Uranium, Plutonium

-- Starting frigates (tech 1): the ships a new pilot may choose from.
-- A Private meets these, the advanced frigates and the Halberd in battle (ships 1-9).
INSERT INTO Ship_Data VALUES
    (1, 'Arcon',    'The Alliance workhorse frigate: balanced shields, armor and hull, and two laser banks.', 'Frigate',  90.0,  80.0, 100.0, 4, 2, 1, 0, 0, 1, 12, 1,  900, 250, 200, 315, 0, 0),
    (2, 'Osprey',   'A light, fast frigate with a second missile turret; it trades armor for speed.',         'Frigate',  70.0,  60.0,  90.0, 5, 2, 2, 0, 0, 1, 16, 1,  950, 265, 210, 330, 0, 0),
    (3, 'Rifter',   'A rugged brawler with heavy armor plating and three laser banks, but weak shields.',     'Frigate',  60.0, 110.0, 110.0, 5, 3, 1, 0, 0, 1, 11, 1, 1000, 280, 220, 350, 0, 0),
    (4, 'Incurses', 'Built around an oversized shield emitter; hard to crack at first, fragile underneath.',  'Frigate', 130.0,  60.0,  90.0, 4, 2, 1, 0, 0, 1, 13, 1,  980, 275, 215, 345, 0, 0),
    (5, 'Morgul',   'A slow, heavy frigate with a thick hull and a double bomb hold for planetary raids.',    'Frigate',  80.0, 100.0, 130.0, 5, 2, 1, 0, 0, 2,  9, 1, 1050, 295, 230, 370, 0, 0);

-- Advanced frigates (tech 2).
INSERT INTO Ship_Data VALUES
    (6, 'Sparrowhawk', 'A second-generation interceptor frigate favoured by border patrols.',        'Frigate', 130.0, 110.0, 150.0, 6, 3, 2, 0, 0, 1, 15, 2, 2300, 640, 510, 800,  90, 0),
    (7, 'Lancet',      'An assault frigate with reinforced armor and a sturdy hull.',                'Frigate', 110.0, 140.0, 160.0, 6, 3, 2, 0, 0, 1, 13, 2, 2500, 700, 550, 880, 100, 0),
    (8, 'Velox',       'A missile frigate with three turrets and the fastest engines of its class.', 'Frigate', 150.0, 120.0, 140.0, 6, 2, 3, 0, 0, 1, 16, 2, 2700, 760, 590, 940, 110, 0);

-- Destroyers (tech 2-3). Ships up to 9 are met from "Private", up to 10 from "Private First Class".
INSERT INTO Ship_Data VALUES
    ( 9, 'Halberd',   'The entry-level Alliance destroyer, a step up in every respect from a frigate.', 'Destroyer', 230.0, 250.0, 300.0, 6, 3, 2, 0, 0, 1, 11, 2, 5000, 1400, 1100, 1750, 200, 0),
    (10, 'Cinder',    'A destroyer that carries a third missile turret for long-range skirmishes.',     'Destroyer', 260.0, 280.0, 320.0, 7, 3, 3, 0, 0, 1, 11, 3, 5800, 1620, 1280, 2030, 230, 0),
    (11, 'Tarkan',    'A gunboat destroyer with four laser banks and two bomb holds.',                  'Destroyer', 280.0, 300.0, 360.0, 8, 4, 2, 0, 0, 2, 10, 3, 6500, 1820, 1430, 2280, 260, 0),
    (12, 'Reaver',    'A fast raider destroyer popular with privateers on both sides of the border.',   'Destroyer', 300.0, 320.0, 380.0, 8, 4, 3, 0, 0, 1, 12, 3, 7200, 2020, 1580, 2520, 290, 0),
    (13, 'Palisade',  'A defensive destroyer with heavy shield generators for escort duty.',            'Destroyer', 380.0, 340.0, 360.0, 8, 3, 3, 0, 0, 2, 10, 3, 7800, 2180, 1720, 2730, 310, 0),
    (14, 'Stormcrow', 'The heaviest destroyer in service, fitted out for deep patrols.',                'Destroyer', 330.0, 360.0, 420.0, 9, 4, 3, 0, 0, 2, 11, 3, 8600, 2410, 1890, 3010, 345, 0);

-- Cruisers (tech 4). Ships up to 16 are met from "Lieutenant-Commander" up.
INSERT INTO Ship_Data VALUES
    (15, 'Meridian',  'A patrol cruiser with long endurance and a balanced weapons fit.',       'Cruiser', 650.0, 700.0,  800.0,  9, 4, 3, 0, 0, 2, 10, 4, 12000, 3360, 2640, 4200, 480, 240),
    (16, 'Gallant',   'A line cruiser that introduces a rail mount to the fleet.',              'Cruiser', 700.0, 750.0,  850.0, 11, 4, 4, 1, 0, 2,  9, 4, 14000, 3920, 3080, 4900, 560, 280),
    (17, 'Solace',    'A beam cruiser with five laser banks and strong shields.',               'Cruiser', 820.0, 700.0,  900.0, 11, 5, 3, 1, 0, 2,  9, 4, 16000, 4480, 3520, 5600, 640, 320),
    (18, 'Ironclad',  'A heavily armored cruiser that can take punishment few others survive.', 'Cruiser', 700.0, 950.0, 1000.0, 11, 4, 4, 1, 0, 2,  8, 4, 18000, 5000, 3960, 6300, 720, 360),
    (19, 'Vortigern', 'A flagship cruiser for squadron commanders.',                            'Cruiser', 850.0, 850.0, 1050.0, 12, 5, 4, 1, 0, 2,  9, 4, 20000, 5600, 4400, 7000, 800, 400);

-- Battlecruisers (tech 5). Ships up to 21 from "Commander", up to 26 from "Captain".
INSERT INTO Ship_Data VALUES
    (20, 'Brigantine', 'A battlecruiser built on a stretched cruiser frame.',                     'Battlecruiser', 1400.0, 1500.0, 1700.0, 12, 5, 4, 1, 0, 2, 8, 5, 26000,  7300, 5700,  9100, 1040, 520),
    (21, 'Tyrant',     'The first battlecruiser with a heavy weapons bay.',                       'Battlecruiser', 1500.0, 1600.0, 1900.0, 13, 5, 4, 1, 1, 2, 8, 5, 29000,  8100, 6400, 10200, 1160, 580),
    (22, 'Warden',     'A sector-defense battlecruiser with six laser banks.',                    'Battlecruiser', 1700.0, 1600.0, 2000.0, 15, 6, 4, 1, 1, 3, 7, 5, 32000,  9000, 7000, 11200, 1280, 640),
    (23, 'Bastion',    'An armored battlecruiser carrying twin rail mounts.',                     'Battlecruiser', 1600.0, 2000.0, 2200.0, 16, 5, 5, 2, 1, 3, 7, 5, 36000, 10100, 7900, 12600, 1440, 720),
    (24, 'Monolith',   'The heaviest battlecruiser class, almost a battleship in its own right.', 'Battlecruiser', 1800.0, 2000.0, 2300.0, 17, 6, 5, 2, 1, 3, 7, 5, 40000, 11200, 8800, 14000, 1600, 800);

-- Battleships (tech 6).
INSERT INTO Ship_Data VALUES
    (25, 'Colossus',    'The standard Alliance battleship of the line.',              'Battleship', 3200.0, 3500.0, 3800.0, 17, 6, 5, 2, 1, 3, 7, 6, 46000, 12900, 10100, 16100, 1840, 920),
    (26, 'Sovereign',   'A battleship refit with improved shield capacitors.',        'Battleship', 3400.0, 3600.0, 4100.0, 17, 6, 5, 2, 1, 3, 7, 6, 52000, 14600, 11400, 18200, 2080, 1040),
    (27, 'Leviathan',   'A beam battleship with seven laser banks along its spine.',  'Battleship', 3500.0, 4000.0, 4400.0, 18, 7, 5, 2, 1, 3, 6, 6, 58000, 16200, 12800, 20300, 2320, 1160),
    (28, 'Behemoth',    'A siege battleship with twin heavy weapons bays.',           'Battleship', 3300.0, 4300.0, 4700.0, 19, 6, 6, 2, 2, 3, 6, 6, 63000, 17600, 13900, 22000, 2520, 1260),
    (29, 'Juggernaut',  'A planetary assault battleship with four bomb holds.',       'Battleship', 3600.0, 4400.0, 4800.0, 20, 7, 6, 2, 1, 4, 6, 6, 68000, 19000, 15000, 23800, 2720, 1360),
    (30, 'Indomitable', 'The most powerful battleship design in the Alliance fleet.', 'Battleship', 3800.0, 4500.0, 5000.0, 21, 7, 6, 3, 2, 3, 6, 6, 74000, 20700, 16300, 25900, 2960, 1480);

-- Commandships (tech 7). Ships up to 35 are met from "Commodore" up.
INSERT INTO Ship_Data VALUES
    (31, 'Overlord', 'A commandship that coordinates whole battle groups.',                    'Commandship', 6800.0, 7000.0, 7400.0, 22, 7, 6, 3, 2, 4, 6, 7,  85000, 23800, 18700, 29700, 3400, 1700),
    (32, 'Regent',   'A commandship with eight laser banks and a fortified bridge.',           'Commandship', 7200.0, 7500.0, 8000.0, 23, 8, 6, 3, 2, 4, 6, 7,  98000, 27400, 21600, 34300, 3920, 1960),
    (33, 'Praetor',  'The senior commandship design, reserved for fleet admirals-in-waiting.', 'Commandship', 7500.0, 8000.0, 8800.0, 24, 8, 7, 3, 2, 4, 5, 7, 112000, 31400, 24600, 39200, 4480, 2240);

-- Motherships (tech 8).
INSERT INTO Ship_Data VALUES
    (34, 'Ark Primus',  'A mothership that carries its own shipyard and five bomb holds.', 'Mothership', 12500.0, 13000.0, 14000.0, 25, 8, 7, 3, 2, 5, 5, 8, 135000, 37800, 29700, 47200, 5400, 2700),
    (35, 'Hive Mother', 'A colossal mothership bristling with weapons of every kind.',     'Mothership', 13500.0, 14000.0, 15500.0, 28, 9, 8, 3, 3, 5, 5, 8, 165000, 46200, 36300, 58000, 6600, 3300);

-- Titans (tech 9-10): in battle only an "Admiral" flying a Titan meets these.
INSERT INTO Ship_Data VALUES
    (36, 'Worldbreaker', 'The first Titan ever built, named for the fate of the worlds that defied it.', 'Titan', 22000.0, 24000.0, 26000.0, 29,  9,  8, 4, 3, 5, 4,  9, 200000,  56000, 44000,  70000,  8000, 4000),
    (37, 'Eclipse',      'A Titan whose shadow is said to blot out the suns of the systems it visits.',  'Titan', 24000.0, 25000.0, 27000.0, 29,  9,  8, 4, 3, 5, 4,  9, 220000,  62000, 48400,  77000,  8800, 4400),
    (38, 'Oblivion',     'A Titan with ten laser banks and an unbroken record of victories.',            'Titan', 25000.0, 26000.0, 29000.0, 30, 10,  8, 4, 3, 5, 4,  9, 240000,  67000, 53000,  84000,  9600, 4800),
    (39, 'Apex',         'A Titan built for planetary conquest, with six bomb holds.',                   'Titan', 26000.0, 28000.0, 30000.0, 31, 10,  8, 4, 3, 6, 4,  9, 260000,  73000, 57000,  91000, 10400, 5200),
    (40, 'Stormcaller',  'A tenth-generation Titan with nine missile turrets.',                          'Titan', 27000.0, 29000.0, 32000.0, 32, 10,  9, 4, 3, 6, 4, 10, 285000,  80000, 63000, 100000, 11400, 5700),
    (41, 'Dominion',     'A Titan carrying five rail mounts for long-range bombardment.',                'Titan', 29000.0, 30000.0, 33000.0, 33, 10,  9, 5, 3, 6, 4, 10, 310000,  87000, 68000, 108000, 12400, 6200),
    (42, 'Ascendant',    'A Titan of the newest line, with eleven laser banks.',                         'Titan', 30000.0, 32000.0, 35000.0, 34, 11,  9, 5, 3, 6, 4, 10, 340000,  95000, 75000, 119000, 13600, 6800),
    (43, 'Sunforge',     'The mightiest Titan in known space, said to be powered by a captured star.',   'Titan', 32000.0, 34000.0, 37000.0, 36, 11, 10, 5, 4, 6, 4, 10, 370000, 104000, 81000, 129000, 14800, 7400);

-- Prototypes: sold at stations and given as mission rewards, never met in battle.
INSERT INTO Ship_Data VALUES
    (44, 'Vanguard Prototype',  'An experimental battleship with engines taken from a commandship.',      'Battleship',   4500.0,  5000.0,  5500.0, 22,  8,  6, 3, 2, 3, 8,  7,  80000,  22400,  17600,  28000,  3200, 1600),
    (45, 'Citadel Command',     'A prototype commandship with a fourth rail mount.',                      'Commandship',  9000.0,  9500.0, 10000.0, 25,  8,  7, 4, 2, 4, 6,  8, 125000,  35000,  27500,  43800,  5000, 2500),
    (46, 'Brood Carrier',       'A prototype mothership designed around massed missile turrets.',         'Mothership',  15000.0, 16000.0, 17000.0, 30,  9,  9, 3, 3, 6, 5,  9, 190000,  53000,  41800,  66000,  7600, 3800),
    (47, 'Ark Eternal',         'The last and greatest of the Ark motherships.',                          'Mothership',  17000.0, 17500.0, 19000.0, 31, 10,  8, 4, 3, 6, 5,  9, 195000,  55000,  42900,  68000,  7800, 3900),
    (48, 'Korvanth Ascendancy', 'A Titan built in secret at the Korvanth yards to end the war.',          'Titan',       36000.0, 38000.0, 42000.0, 38, 12, 10, 5, 4, 7, 4, 10, 420000, 118000,  92000, 147000, 16800, 8400),
    (49, 'Godhammer',           'A slow Titan carrying more heavy weapons bays than any ship before it.', 'Titan',       35000.0, 40000.0, 45000.0, 38, 11, 10, 6, 5, 6, 3, 10, 460000, 129000, 101000, 161000, 18400, 9200),
    (50, 'Thellis Sovereign',   'The legendary flagship of the Thellis reach, a Titan without equal.',    'Titan',       40000.0, 42000.0, 48000.0, 41, 12, 11, 6, 5, 7, 4, 10, 520000, 146000, 114000, 182000, 20800, 10400);
