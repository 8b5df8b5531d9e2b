-- Def_Data: planetary defense models, IDs 1 to 18 from weak to strong. A planet of EKS band k
-- (k = 1 for EKS below 1 .. 6 for 5 and above) draws its defenses from IDs 1 to 3k, so the first
-- three are all the poorest worlds have: a starting frigate can take those down.
-- A defense shot rolls 0 to Max_Damage (column 9). Columns 10 to 17 and 19 are not used by the
-- game; they keep the build price and the first EKS band that can field the model.
DROP TABLE IF EXISTS Def_Data;
CREATE TABLE Def_Data (
    ID                 INTEGER PRIMARY KEY,  -- 0
    Name               TEXT NOT NULL,        -- 1
    Description        TEXT NOT NULL,        -- 2
    Damage_Type        TEXT NOT NULL,        -- 3  "Null" or a special effect word
    Technology_Level   INTEGER NOT NULL,     -- 4
    Crew               INTEGER NOT NULL,     -- 5
    Integrity          REAL NOT NULL,        -- 6  structural points
    Armor_Rating       REAL NOT NULL,        -- 7
    Tracking_Rating    REAL NOT NULL,        -- 8
    Max_Damage         INTEGER NOT NULL,     -- 9  a shot rolls 0 to this
    Xarn_Cost          INTEGER NOT NULL,     -- 10
    Rubies_Cost        INTEGER NOT NULL,     -- 11
    Diamonds_Cost      INTEGER NOT NULL,     -- 12
    Draconic_Cost      INTEGER NOT NULL,     -- 13
    Lithium_Cost       INTEGER NOT NULL,     -- 14
    Uranium_Cost       INTEGER NOT NULL,     -- 15
    Plutonium_Cost     INTEGER NOT NULL,     -- 16
    Nuclear_Waste_Cost INTEGER NOT NULL,     -- 17
    CEXP_Reward        INTEGER NOT NULL,     -- 18 experience for destroying it
    Min_EKS_Band       INTEGER NOT NULL      -- 19
);

-- ID, Name, Description, Effect, Tech, Crew, Integrity, Armor, Tracking, MaxDamage,
-- Xarn, Rubies, Diamonds, Draconic, Lithium, Uranium, Plutonium, Nuclear Waste, CEXP, Band

-- From band 1 (EKS below 1) up: all that the poorest worlds can field.
INSERT INTO Def_Data VALUES
    (1, 'Flak Battery',             'A ring of old flak guns around the spaceport.', 'Null', 1, 20,  50.0, 0.08, 0.43, 20, 300,  90,  75, 120,  60, 0, 0, 0, 100, 1),
    (2, 'Point-Defense Laser Nest', 'Automated lasers on the orbital approach.',     'Null', 1, 28,  70.0, 0.11, 0.46, 27, 450, 135, 110, 180,  90, 0, 0, 0, 130, 1),
    (3, 'Light Missile Silo',       'A handful of ground-to-orbit missiles.',        'Null', 2, 39, 100.0, 0.14, 0.49, 36, 680, 205, 170, 270, 135, 0, 0, 0, 175, 1);

-- From band 2 (EKS 1 to 2) up.
INSERT INTO Def_Data VALUES
    (4, 'Ion Cannon Emplacement', 'A single heavy ion cannon in a hardened pit.',   'Null', 2,  55, 145.0, 0.17, 0.52, 48, 1010, 305, 250, 405, 200, 100, 0, 0, 230, 2),
    (5, 'Coil Gun Tower',         'A tower of stacked coil guns.',                  'Null', 3,  75, 210.0,  0.2, 0.55, 65, 1520, 455, 380, 610, 305, 150, 0, 0, 305, 2),
    (6, 'Heavy Flak Array',       'Dense flak batteries covering the whole orbit.', 'Null', 3, 110, 300.0, 0.23, 0.58, 85, 2280, 680, 570, 910, 455, 230, 0, 0, 400, 2);

-- From band 3 (EKS 2 to 3) up.
INSERT INTO Def_Data VALUES
    (7, 'Plasma Mortar Pit',    'Mortars that lob burning plasma into orbit.',           'napalm1',   4, 150, 430.0, 0.26, 0.61, 115, 3420, 1030,  860, 1370,  680, 340, 170, 0, 530, 3),
    (8, 'Missile Silo Complex', 'A field of missile silos under one command.',           'Null',      4, 210, 610.0, 0.29, 0.64, 155, 5100, 1530, 1280, 2040, 1020, 510, 255, 0, 700, 3),
    (9, 'Particle Beam Tower',  'A beam tower whose shots slip partly through shields.', 'piercing1', 5, 295, 870.0, 0.32, 0.67, 210, 7700, 2310, 1920, 3080, 1540, 770, 385, 0, 920, 3);

-- From band 4 (EKS 3 to 4) up.
INSERT INTO Def_Data VALUES
    (10, 'Orbital Railgun Platform', 'A railgun platform anchored in low orbit.', 'Null',    5, 415, 1250.0, 0.35,  0.7, 280, 11500, 3450, 2880,  4600, 2300, 1150,  580, 345, 1220, 4),
    (11, 'Nanite Spore Launcher',    'Launches spores of devouring nanites.',     'nanite1', 6, 580, 1790.0, 0.38, 0.73, 375, 17300, 5200, 4320,  6900, 3460, 1730,  860, 520, 1610, 4),
    (12, 'Incendiary Lance Battery', 'Lances of incendiary plasma.',              'napalm2', 6, 810, 2560.0, 0.41, 0.76, 500, 25900, 7800, 6500, 10400, 5200, 2590, 1300, 780, 2120, 4);

-- From band 5 (EKS 4 to 5) up.
INSERT INTO Def_Data VALUES
    (13, 'Fortress Ion Cannon',       'A mountain-sized ion cannon.',                       'Null',      7, 1130, 3660.0, 0.44, 0.79,  670, 38900, 11700,  9700, 15600,  7800, 3890, 1940, 1170, 2800, 5),
    (14, 'Penetrator Cannon Citadel', 'A citadel of cannons firing armor-piercing shells.', 'piercing2', 7, 1590, 5200.0, 0.47, 0.82,  900, 58000, 17400, 14500, 23200, 11600, 5800, 2900, 1740, 3690, 5),
    (15, 'Nanite Hive Tower',         'A tower that breeds and launches nanite swarms.',    'nanite2',   8, 2220, 7500.0,  0.5, 0.85, 1200, 88000, 26400, 22000, 35200, 17600, 8800, 4400, 2640, 4880, 5);

-- From band 6 (EKS 5 or more) up.
INSERT INTO Def_Data VALUES
    (16, 'Solar Flare Projector',     'Focuses the light of the local star into a burning beam.',         'napalm3',   8, 3110, 10700.0, 0.53, 0.88, 1610, 131000, 39300, 32800,  52000, 26200, 13100,  6600, 3930,  6400, 6),
    (17, 'Graviton Spear Citadel',    'Spears of focused gravity that pierce any protection.',            'piercing3', 9, 4360, 15300.0, 0.56, 0.91, 2160, 197000, 59000, 49200,  79000, 39400, 19700,  9800, 5900,  8500, 6),
    (18, 'Planetary Doomsday Cannon', 'The last defense of a world, able to strip a Titan to its frame.', 'nanite3',   9, 6100, 21900.0, 0.59, 0.94, 2900, 296000, 89000, 74000, 118000, 59000, 29600, 14800, 8900, 11200, 6);
