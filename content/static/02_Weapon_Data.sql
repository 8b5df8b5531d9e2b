-- Weapon_Data: one row per weapon model. Columns are read by position.
--   1-30 lasers (type 1), 31-101 missiles (2), 102-131 bombs (3),
--   132-151 rail guns (4), 152-171 heavy weapons (5).
-- Battles are fought 0 to about 175 km apart (every ship starts at -50..50 on each axis;
-- half of all starting distances lie within 67 km). Lasers deal double damage inside
-- their optimum band; missiles deal nothing beyond their maximum targeting distance;
-- rail guns and heavy weapons ignore distance. Weapons have no Platinum price.
DROP TABLE IF EXISTS Weapon_Data;
CREATE TABLE Weapon_Data (
    ID                     INTEGER PRIMARY KEY,  -- 0
    Name                   TEXT NOT NULL,        -- 1
    Description            TEXT NOT NULL,        -- 2
    Min_Damage             REAL NOT NULL,        -- 3
    Max_Damage             REAL NOT NULL,        -- 4
    Weight                 REAL NOT NULL,        -- 5  bombs only: bonus of Weight x (2..5) / 10
    Min_Targeting_Distance INTEGER NOT NULL,     -- 6
    Min_Optimum_Distance   INTEGER NOT NULL,     -- 7  lasers: start of the doubled-damage band
    Max_Optimum_Distance   INTEGER NOT NULL,     -- 8  lasers: end of that band
    Max_Targeting_Distance INTEGER NOT NULL,     -- 9  missiles: nothing beyond this distance
    Technology_Level       INTEGER NOT NULL,     -- 10
    Required_Ship_Class    TEXT NOT NULL,        -- 11
    Xarn_Cost              INTEGER NOT NULL,     -- 12
    Rubies_Cost            INTEGER NOT NULL,     -- 13
    Diamonds_Cost          INTEGER NOT NULL,     -- 14
    Draconic_Cost          INTEGER NOT NULL,     -- 15
    Lithium_Cost           INTEGER NOT NULL,     -- 16
    Uranium_Cost           INTEGER NOT NULL,     -- 17
    Plutonium_Cost         INTEGER NOT NULL,     -- 18
    Nuclear_Waste_Cost     INTEGER NOT NULL,     -- 19
    Weapon_Type            INTEGER NOT NULL,     -- 20 1 laser, 2 missile, 3 bomb, 4 rail, 5 heavy
    Damage_Type            TEXT NOT NULL         -- 21 "null" or a special effect word
);

-- ID, Name, Description, MinDmg, MaxDmg, Weight, MinTarget, MinOpt, MaxOpt, MaxTarget, Tech, Class,
-- Xarn, Rubies, Diamonds, Draconic, Lithium, Uranium, Plutonium, Nuclear Waste, Type, Effect

-- ==================== LASERS ====================

-- Starting lasers (tech 1, Frigate): the new pilot picks one. Damage doubles inside the optimum band.
INSERT INTO Weapon_Data VALUES
    (1, 'Low-Tech Phaser Array',            'An old but dependable phaser array with a wide optimum band and a light punch.',  5.0,  9.0, 0.0, 0, 30,  90, 120, 1, 'Frigate', 30, 10,  8, 12,  6, 0, 0, 0, 1, 'null'),
    (2, 'Ion-Particle Blaster',             'A standard ion blaster, most effective at medium range.',                         6.0, 10.0, 0.0, 0, 40,  80, 125, 1, 'Frigate', 38, 12, 10, 15,  8, 0, 0, 0, 1, 'null'),
    (3, '50mm Suspended Coil Laser Cannon', 'A coil laser cannon that hits harder, but only inside a narrow band.',            7.0, 11.0, 0.0, 0, 55,  90, 130, 1, 'Frigate', 45, 14, 12, 18, 10, 0, 0, 0, 1, 'null'),
    (4, '50mm Omega Cannon Prototype',      'An erratic prototype: its shots range from feeble to devastating at long range.', 4.0, 16.0, 0.0, 0, 70, 105, 140, 1, 'Frigate', 55, 16, 14, 22, 12, 0, 0, 0, 1, 'null'),
    (5, '50mm High-Output Ion Blaster',     'A close-range brawling blaster with a high sustained output.',                    8.0, 12.0, 0.0, 0, 15,  50, 110, 1, 'Frigate', 50, 15, 12, 20, 10, 0, 0, 0, 1, 'null'),
    (6, 'Lightron Blaster',                 'A modern blaster that stays near its optimum at almost any range.',               5.0,  9.0, 0.0, 0, 25, 105, 130, 1, 'Frigate', 60, 18, 15, 24, 12, 0, 0, 0, 1, 'null');

-- Frigate upgrades (tech 2).
INSERT INTO Weapon_Data VALUES
    (7, '75mm Suspended Coil Laser Cannon', 'The bigger sibling of the 50mm coil laser, with a wider band.', 8.0, 14.0, 0.0, 0, 41,  91, 132, 2, 'Frigate', 120, 36, 30, 48, 24, 0, 0, 0, 1, 'null'),
    (8, 'Pulse Phaser Array',               'A phaser array that fires in rapid pulses over a wide band.',   7.0, 11.0, 0.0, 0, 31, 113, 132, 2, 'Frigate', 125, 37, 31, 50, 25, 0, 0, 0, 1, 'null');

-- Destroyer lasers (tech 2-3). Lasers up to 18 are met in battle from "Private" up.
INSERT INTO Weapon_Data VALUES
    ( 9, '75mm Omega Cannon',             'The production model of the Omega prototype, tamed for long range.',  8.0, 14.0, 0.0, 0, 66, 118, 132, 2, 'Destroyer', 130,  39, 32,  50, 26,  0, 0, 0, 1, 'null'),
    (10, 'Dual Ion-Particle Blaster',     'Two ion blasters sharing one capacitor bank.',                       11.0, 18.0, 0.0, 0, 39,  94, 138, 3, 'Destroyer', 295,  90, 75, 120, 60, 29, 0, 0, 1, 'null'),
    (11, '100mm Focused Beam Laser',      'A focused beam laser that reaches far across the battlefield.',      11.0, 18.0, 0.0, 0, 74, 132, 138, 3, 'Destroyer', 305,  90, 75, 125, 60, 31, 0, 0, 1, 'null'),
    (12, 'Heavy Lightron Blaster',        'A heavier Lightron with the same forgiving optimum band.',           10.0, 16.0, 0.0, 0, 19, 107, 138, 3, 'Destroyer', 320,  95, 80, 130, 65, 32, 0, 0, 1, 'null'),
    (13, '100mm High-Output Ion Blaster', 'A destroyer-sized brawling blaster.',                                14.0, 23.0, 0.0, 0, 12,  57, 138, 3, 'Destroyer', 335, 100, 85, 135, 65, 33, 0, 0, 1, 'null');

-- Cruiser lasers (tech 4). Up to 18 from "Private", 21 from "Commander".
INSERT INTO Weapon_Data VALUES
    (14, 'Quantum Phaser Array',    'A phaser array with quantum-locked emitters.',               17.0, 29.0, 0.0, 0, 27, 121, 144, 4, 'Cruiser',  920, 275, 230, 365, 185,  90, 0, 0, 1, 'null'),
    (15, '150mm Coil Laser Cannon', 'A cruiser-grade coil laser cannon.',                         19.0, 31.0, 0.0, 0, 32,  92, 144, 4, 'Cruiser',  780, 235, 195, 315, 155,  80, 0, 0, 1, 'null'),
    (16, 'Tachyon Pulse Laser',     'Tachyon pulses slip partly through shields into the armor.', 17.0, 28.0, 0.0, 0, 37,  97, 144, 4, 'Cruiser', 1020, 305, 255, 410, 205, 100, 0, 0, 1, 'piercing1'),
    (17, '150mm Omega Cannon',      'A long-range Omega cannon for cruisers.',                    19.0, 32.0, 0.0, 0, 72, 136, 144, 4, 'Cruiser',  850, 255, 210, 340, 170,  85, 0, 0, 1, 'null'),
    (18, 'Photon Lance',            'A lance of concentrated photons for close engagements.',     23.0, 39.0, 0.0, 0,  6,  56, 144, 4, 'Cruiser',  880, 265, 220, 355, 175,  90, 0, 0, 1, 'null');

-- Battlecruiser lasers (tech 5).
INSERT INTO Weapon_Data VALUES
    (19, 'Gamma Ray Projector', 'A gamma ray projector whose radiation bleeds through shields.', 29.0, 48.0, 0.0, 0, 35, 100, 150, 5, 'Battlecruiser', 2840, 850, 710, 1130, 570, 285, 140, 0, 1, 'piercing1'),
    (20, '200mm Omega Cannon',  'The heaviest Omega cannon a battlecruiser can mount.',          28.0, 46.0, 0.0, 0, 70, 140, 150, 5, 'Battlecruiser', 1930, 580, 485,  770, 385, 195,  95, 0, 1, 'null'),
    (21, 'Twin Tachyon Lance',  'Two tachyon lances fired in alternation.',                      24.0, 40.0, 0.0, 0, 15, 115, 150, 5, 'Battlecruiser', 2020, 600, 500,  810, 405, 200, 100, 0, 1, 'null');

-- Battleship lasers (tech 6). Up to 25 from "Captain", 27 from "Commodore", 30 for an "Admiral".
INSERT INTO Weapon_Data VALUES
    (22, 'Neutron Beam Array',        'A neutron beam that passes partly through shields.',         40.0, 66.0, 0.0, 0, 33, 103, 156, 6, 'Battleship', 6000, 1800, 1500, 2400, 1200, 600, 300, 180, 1, 'piercing1'),
    (23, '250mm Coil Laser Cannon',   'A battleship coil laser cannon.',                            46.0, 77.0, 0.0, 0, 68, 144, 156, 6, 'Battleship', 4990, 1500, 1250, 2000, 1000, 500, 250, 150, 1, 'null'),
    (24, 'Heavy Photon Lance',        'A photon lance hot enough to set armor plating burning.',    47.0, 78.0, 0.0, 0,  4,  64, 156, 6, 'Battleship', 6500, 1940, 1620, 2590, 1300, 650, 325, 195, 1, 'napalm1'),
    (25, 'Antimatter Beam Projector', 'An antimatter beam that tears through armor into the hull.', 29.0, 48.0, 0.0, 0, 18, 124, 156, 6, 'Battleship', 5500, 1660, 1380, 2210, 1100, 550, 275, 165, 1, 'piercing2');

-- Commandship and Mothership lasers (tech 7-8).
INSERT INTO Weapon_Data VALUES
    (26, 'Command Tachyon Battery', 'A battery of tachyon lances under fleet fire control.',    55.0,  92.0, 0.0, 0, 36, 111, 162, 7, 'Commandship', 11400, 3420, 2850, 4560, 2280, 1140,  570, 340, 1, 'piercing2'),
    (27, 'Sunlance Array',          'Stellar-temperature beams that leave the target burning.', 55.0,  91.0, 0.0, 0, 56, 138, 162, 7, 'Commandship', 11900, 3560, 2970, 4750, 2380, 1190,  590, 355, 1, 'napalm2'),
    (28, 'Singularity Beam',        'A beam drawn from a contained micro-singularity.',         69.0, 115.0, 0.0, 0, 14, 132, 168, 8, 'Mothership',  22800, 6800, 5700, 9100, 4550, 2280, 1140, 680, 1, 'piercing2');

-- Titan lasers (tech 9-10).
INSERT INTO Weapon_Data VALUES
    (29, 'Titan Lance',               'The spinal lance of a Titan, able to pierce shields and armor alike.', 121.0, 202.0, 0.0, 0, 62, 156, 174,  9, 'Titan', 43200, 13000, 10800, 17300,  8600, 4320, 2160, 1300, 1, 'piercing3'),
    (30, 'Stellar Annihilation Beam', 'A beam that can boil the oceans of a world.',                          122.0, 203.0, 0.0, 0,  5, 135, 175, 10, 'Titan', 60000, 17900, 15000, 23900, 12000, 6000, 2990, 1790, 1, 'piercing3');

-- ==================== MISSILES ====================

-- Starting missiles (tech 1, Frigate): the new pilot picks one. A missile deals nothing past its
-- maximum targeting distance. 32-50 are also met in battle from "Private" up; 31 is never sold.
INSERT INTO Weapon_Data VALUES
    (31, 'Calamity Lite Standard', 'The standard-issue Alliance missile: fair damage at fair range.',           8.0, 12.0, 0.0, 0, 0, 0,  90, 1, 'Frigate', 35, 10,  8, 14,  8, 0, 0, 0, 2, 'null'),
    (32, 'Ravager Lite',           'A hard-hitting missile with a short reach.',                               11.0, 17.0, 0.0, 0, 0, 0,  75, 1, 'Frigate', 40, 12, 10, 16,  8, 0, 0, 0, 2, 'null'),
    (33, 'Cruise Missile',         'A slow cruise missile that reaches any target, but with a small warhead.',  6.0, 10.0, 0.0, 0, 0, 0, 140, 1, 'Frigate', 42, 12, 10, 16, 10, 0, 0, 0, 2, 'null'),
    (34, 'Warhawk Advanced Lite',  'A well-rounded missile with a good seeker.',                                8.0, 13.0, 0.0, 0, 0, 0,  95, 1, 'Frigate', 48, 14, 12, 18, 10, 0, 0, 0, 2, 'null'),
    (35, 'Bloodhawk Lite',         'A heavy warhead on a short-range motor: get close and it bites.',          12.0, 19.0, 0.0, 0, 0, 0,  65, 1, 'Frigate', 50, 15, 12, 20, 10, 0, 0, 0, 2, 'null'),
    (36, 'Serpent Lite',           'A long-range seeker with a modest warhead.',                                6.0, 12.0, 0.0, 0, 0, 0, 110, 1, 'Frigate', 45, 14, 11, 18, 10, 0, 0, 0, 2, 'null');

-- Frigate upgrades (tech 2).
INSERT INTO Weapon_Data VALUES
    (37, 'Calamity Standard', 'The full-size Calamity missile.',                             10.0, 18.0, 0.0, 0, 0, 0, 102, 2, 'Frigate', 130, 40, 33, 55, 26, 0, 0, 0, 2, 'null'),
    (38, 'Ravager',           'The full-size Ravager, still short-ranged and still brutal.', 13.0, 25.0, 0.0, 0, 0, 0,  79, 2, 'Frigate', 135, 41, 34, 55, 27, 0, 0, 0, 2, 'null');

-- Destroyer missiles (tech 2-3).
INSERT INTO Weapon_Data VALUES
    (39, 'Warhawk Advanced',          'The full-size Warhawk with an improved seeker.', 11.0, 20.0, 0.0, 0, 0, 0,  98, 2, 'Destroyer', 145,  43, 36,  55, 29,  0, 0, 0, 2, 'null'),
    (40, 'Bloodhawk',                 'A destroyer-grade Bloodhawk.',                   17.0, 31.0, 0.0, 0, 0, 0,  80, 3, 'Destroyer', 325,  95, 80, 130, 65, 32, 0, 0, 2, 'null'),
    (41, 'Serpent',                   'The full-size Serpent long-range seeker.',       11.0, 20.0, 0.0, 0, 0, 0, 152, 3, 'Destroyer', 340, 100, 85, 135, 70, 34, 0, 0, 2, 'null'),
    (42, 'Long-Range Cruise Missile', 'A cruise missile with extra fuel cells.',        11.0, 21.0, 0.0, 0, 0, 0, 144, 3, 'Destroyer', 350, 105, 90, 140, 70, 35, 0, 0, 2, 'null'),
    (43, 'Calamity Heavy',            'A Calamity with a heavier warhead.',             15.0, 27.0, 0.0, 0, 0, 0, 108, 3, 'Destroyer', 365, 110, 90, 145, 75, 37, 0, 0, 2, 'null'),
    (44, 'Ravager Heavy',             'A Ravager with a heavier warhead.',              20.0, 37.0, 0.0, 0, 0, 0,  84, 3, 'Destroyer', 380, 115, 95, 150, 75, 38, 0, 0, 2, 'null');

-- Cruiser missiles (tech 4). Up to 50 from "Private".
INSERT INTO Weapon_Data VALUES
    (45, 'Warhawk Heavy',   'A cruiser-sized Warhawk.',                              21.0, 38.0, 0.0, 0, 0, 0, 110, 4, 'Cruiser',  860, 260, 215, 345, 170,  85, 0, 0, 2, 'null'),
    (46, 'Bloodhawk Heavy', 'A cruiser-sized Bloodhawk.',                            28.0, 52.0, 0.0, 0, 0, 0,  85, 4, 'Cruiser',  900, 270, 225, 360, 180,  90, 0, 0, 2, 'null'),
    (47, 'Serpent Heavy',   'A cruiser-sized Serpent.',                              18.0, 33.0, 0.0, 0, 0, 0, 158, 4, 'Cruiser',  940, 280, 235, 375, 185,  95, 0, 0, 2, 'null'),
    (48, 'Viper Swarm Pod', 'A pod of small missiles that saturate point defenses.', 23.0, 43.0, 0.0, 0, 0, 0, 110, 4, 'Cruiser',  970, 290, 245, 390, 195,  95, 0, 0, 2, 'null'),
    (49, 'Harpoon Torpedo', 'An anti-ship torpedo for close work.',                  31.0, 58.0, 0.0, 0, 0, 0,  85, 4, 'Cruiser', 1010, 305, 250, 405, 200, 100, 0, 0, 2, 'null'),
    (50, 'Stiletto Seeker', 'A slim long-range seeker that is hard to shoot down.',  16.0, 31.0, 0.0, 0, 0, 0, 158, 4, 'Cruiser',  860, 260, 215, 345, 170,  85, 0, 0, 2, 'null');

-- Battlecruiser missiles (tech 5). Up to 55 from "Commander".
INSERT INTO Weapon_Data VALUES
    (51, 'Firestorm Rocket Pod',  'Incendiary rockets that leave the target burning.', 37.0, 69.0, 0.0, 0, 0, 0,  86, 5, 'Battlecruiser', 2770, 830, 690, 1110, 550, 275, 140, 0, 2, 'napalm1'),
    (52, 'Harpoon Heavy Torpedo', 'A heavier Harpoon for battlecruisers.',             46.0, 84.0, 0.0, 0, 0, 0,  90, 5, 'Battlecruiser', 2310, 690, 580,  920, 460, 230, 115, 0, 2, 'null'),
    (53, 'Viper Swarm Pod Mk II', 'An improved Viper swarm pod.',                      36.0, 68.0, 0.0, 0, 0, 0, 124, 5, 'Battlecruiser', 2400, 720, 600,  960, 480, 240, 120, 0, 2, 'null'),
    (54, 'Banshee Seeker',        'A screaming long-range seeker.',                    30.0, 56.0, 0.0, 0, 0, 0, 156, 5, 'Battlecruiser', 2490, 750, 620, 1000, 500, 250, 125, 0, 2, 'null'),
    (55, 'Talon Cruise Missile',  'A battlecruiser cruise missile.',                   26.0, 48.0, 0.0, 0, 0, 0, 160, 5, 'Battlecruiser', 2130, 640, 530,  850, 425, 215, 105, 0, 2, 'null');

-- Battleship missiles (tech 6). Up to 65 from "Captain".
INSERT INTO Weapon_Data VALUES
    (56, 'Calamity Siege',             'A siege-grade Calamity.',                                      50.0,  94.0, 0.0, 0, 0, 0, 130, 6, 'Battleship', 5100, 1520, 1270, 2030, 1010, 510, 255, 150, 2, 'null'),
    (57, 'Ravager Siege',              'A siege-grade Ravager.',                                       68.0, 127.0, 0.0, 0, 0, 0,  91, 6, 'Battleship', 5300, 1580, 1320, 2110, 1060, 530, 265, 160, 2, 'null'),
    (58, 'Warhawk Siege',              'A siege-grade Warhawk.',                                       55.0, 101.0, 0.0, 0, 0, 0, 126, 6, 'Battleship', 5500, 1650, 1370, 2200, 1100, 550, 275, 165, 2, 'null'),
    (59, 'Bloodhawk Siege',            'A siege-grade Bloodhawk.',                                     74.0, 137.0, 0.0, 0, 0, 0,  99, 6, 'Battleship', 5700, 1710, 1430, 2280, 1140, 570, 285, 170, 2, 'null'),
    (60, 'Serpent Siege',              'A siege-grade Serpent.',                                       39.0,  72.0, 0.0, 0, 0, 0, 162, 6, 'Battleship', 4860, 1460, 1210, 1940,  970, 485, 245, 145, 2, 'null'),
    (61, 'Banshee Heavy Seeker',       'A heavier Banshee seeker.',                                    40.0,  75.0, 0.0, 0, 0, 0, 166, 6, 'Battleship', 5100, 1520, 1270, 2030, 1010, 510, 255, 150, 2, 'null'),
    (62, 'Firestorm Heavy Rocket Pod', 'A heavy pod of incendiary rockets.',                           58.0, 108.0, 0.0, 0, 0, 0,  99, 6, 'Battleship', 6600, 1980, 1650, 2640, 1320, 660, 330, 200, 2, 'napalm1'),
    (63, 'Harpoon Siege Torpedo',      'A battleship anti-ship torpedo.',                              71.0, 132.0, 0.0, 0, 0, 0,  91, 6, 'Battleship', 5500, 1650, 1370, 2200, 1100, 550, 275, 165, 2, 'null'),
    (64, 'Maelstrom Missile',          'A missile that splits into a dozen warheads near the target.', 57.0, 105.0, 0.0, 0, 0, 0, 126, 6, 'Battleship', 5700, 1710, 1430, 2280, 1140, 570, 285, 170, 2, 'null'),
    (65, 'Nightshade Nanite Missile',  'Releases nanites that keep eating the target ship.',           41.0,  76.0, 0.0, 0, 0, 0, 130, 6, 'Battleship', 6100, 1820, 1520, 2430, 1210, 610, 305, 180, 2, 'nanite1');

-- Commandship missiles (tech 7).
INSERT INTO Weapon_Data VALUES
    (66, 'Wraith Stealth Missile',  'A stealth missile that is nearly invisible to sensors.',       58.0, 108.0, 0.0, 0, 0, 0, 168, 7, 'Commandship', 10000, 3010, 2510, 4010, 2010, 1000, 500, 300, 2, 'null'),
    (67, 'Calamity Command',        'A command-grade Calamity.',                                    76.0, 140.0, 0.0, 0, 0, 0, 132, 7, 'Commandship', 10400, 3140, 2610, 4180, 2090, 1040, 520, 315, 2, 'null'),
    (68, 'Ravager Command',         'A command-grade Ravager.',                                    102.0, 190.0, 0.0, 0, 0, 0, 104, 7, 'Commandship', 10900, 3260, 2720, 4350, 2170, 1090, 540, 325, 2, 'null'),
    (69, 'Warhawk Command',         'A command-grade Warhawk.',                                     82.0, 152.0, 0.0, 0, 0, 0, 128, 7, 'Commandship', 11300, 3390, 2820, 4510, 2260, 1130, 560, 340, 2, 'null'),
    (70, 'Bloodhawk Command',       'A command-grade Bloodhawk.',                                   90.0, 168.0, 0.0, 0, 0, 0, 100, 7, 'Commandship',  9600, 2880, 2400, 3850, 1920,  960, 480, 290, 2, 'null'),
    (71, 'Serpent Command',         'A command-grade Serpent.',                                     58.0, 108.0, 0.0, 0, 0, 0, 176, 7, 'Commandship', 10000, 3010, 2510, 4010, 2010, 1000, 500, 300, 2, 'null'),
    (72, 'Inferno Torpedo',         'A torpedo packed with clinging plasma gel.',                   84.0, 155.0, 0.0, 0, 0, 0,  96, 7, 'Commandship', 13100, 3920, 3270, 5200, 2610, 1310, 650, 390, 2, 'napalm2'),
    (73, 'Nightshade Heavy',        'A heavier nanite payload.',                                    67.0, 124.0, 0.0, 0, 0, 0, 132, 7, 'Commandship', 13600, 4080, 3400, 5400, 2720, 1360, 680, 410, 2, 'nanite2'),
    (74, 'Lancer Piercing Missile', 'A penetrator warhead that bursts behind the shields.',         69.0, 129.0, 0.0, 0, 0, 0, 136, 7, 'Commandship', 14100, 4230, 3530, 5600, 2820, 1410, 710, 425, 2, 'piercing1'),
    (75, 'Pulse EMP Missile',       'An electromagnetic pulse warhead that can knock out a ship.',  47.0,  88.0, 0.0, 0, 0, 0, 168, 7, 'Commandship', 12000, 3610, 3000, 4810, 2400, 1200, 600, 360, 2, 'emp1');

-- Mothership missiles (tech 8). Up to 87 from "Commodore".
INSERT INTO Weapon_Data VALUES
    (76, 'Calamity Fleet',       'A fleet-grade Calamity.',                                   104.0, 193.0, 0.0, 0, 0, 0, 138, 8, 'Mothership', 18500, 5500, 4620,  7400, 3700, 1850,  920, 550, 2, 'null'),
    (77, 'Ravager Fleet',        'A fleet-grade Ravager.',                                    141.0, 262.0, 0.0, 0, 0, 0, 109, 8, 'Mothership', 19200, 5800, 4810,  7700, 3850, 1920,  960, 580, 2, 'null'),
    (78, 'Warhawk Fleet',        'A fleet-grade Warhawk.',                                    113.0, 210.0, 0.0, 0, 0, 0, 134, 8, 'Mothership', 20000, 6000, 5000,  8000, 4000, 2000, 1000, 600, 2, 'null'),
    (79, 'Bloodhawk Fleet',      'A fleet-grade Bloodhawk.',                                  152.0, 283.0, 0.0, 0, 0, 0, 105, 8, 'Mothership', 20800, 6200, 5200,  8300, 4160, 2080, 1040, 620, 2, 'null'),
    (80, 'Serpent Fleet',        'A fleet-grade Serpent.',                                     80.0, 148.0, 0.0, 0, 0, 0, 182, 8, 'Mothership', 17700, 5300, 4430,  7100, 3540, 1770,  890, 530, 2, 'null'),
    (81, 'Wraith Fleet',         'A fleet-grade Wraith stealth missile.',                      83.0, 155.0, 0.0, 0, 0, 0, 174, 8, 'Mothership', 18500, 5500, 4620,  7400, 3700, 1850,  920, 550, 2, 'null'),
    (82, 'Hellfire Torpedo',     'A torpedo that sets whole decks ablaze.',                   120.0, 223.0, 0.0, 0, 0, 0, 105, 8, 'Mothership', 24100, 7200, 6000,  9600, 4810, 2410, 1200, 720, 2, 'napalm2'),
    (83, 'Swarm Carrier Salvo',  'A carrier missile that releases a swarm of sub-munitions.', 113.0, 210.0, 0.0, 0, 0, 0, 142, 8, 'Mothership', 20000, 6000, 5000,  8000, 4000, 2000, 1000, 600, 2, 'null'),
    (84, 'Lancer Heavy',         'A heavy penetrator that bursts inside the hull.',           100.0, 185.0, 0.0, 0, 0, 0, 134, 8, 'Mothership', 26000, 7800, 6500, 10400, 5200, 2600, 1300, 780, 2, 'piercing2'),
    (85, 'Blackout EMP Torpedo', 'A heavy EMP torpedo.',                                       68.0, 126.0, 0.0, 0, 0, 0, 178, 8, 'Mothership', 22100, 6600, 5500,  8900, 4430, 2210, 1110, 660, 2, 'emp2'),
    (86, 'Nightshade Fleet',     'A fleet-grade nanite missile.',                              89.0, 164.0, 0.0, 0, 0, 0, 142, 8, 'Mothership', 23100, 6900, 5800,  9200, 4620, 2310, 1160, 690, 2, 'nanite2'),
    (87, 'Maelstrom Fleet',      'A fleet-grade Maelstrom.',                                  108.0, 202.0, 0.0, 0, 0, 0, 134, 8, 'Mothership', 19200, 5800, 4810,  7700, 3850, 1920,  960, 580, 2, 'null');

-- Titan missiles (tech 9-10): only an "Admiral" meets these in battle.
INSERT INTO Weapon_Data VALUES
    ( 88, 'Calamity Titan',         'A Titan-grade Calamity.',                              160.0, 297.0, 0.0, 0, 0, 0, 144,  9, 'Titan', 36600, 11000,  9200, 14600,  7300, 3660, 1830, 1100, 2, 'null'),
    ( 89, 'Ravager Titan',          'A Titan-grade Ravager.',                               216.0, 402.0, 0.0, 0, 0, 0, 114,  9, 'Titan', 38000, 11400,  9500, 15200,  7600, 3800, 1900, 1140, 2, 'null'),
    ( 90, 'Warhawk Titan',          'A Titan-grade Warhawk.',                               142.0, 263.0, 0.0, 0, 0, 0, 140,  9, 'Titan', 32400,  9700,  8100, 13000,  6500, 3240, 1620,  970, 2, 'null'),
    ( 91, 'Bloodhawk Titan',        'A Titan-grade Bloodhawk.',                             192.0, 357.0, 0.0, 0, 0, 0, 110,  9, 'Titan', 33800, 10100,  8400, 13500,  6800, 3380, 1690, 1010, 2, 'null'),
    ( 92, 'Serpent Titan',          'A Titan-grade Serpent.',                               123.0, 229.0, 0.0, 0, 0, 0, 188,  9, 'Titan', 35200, 10600,  8800, 14100,  7000, 3520, 1760, 1060, 2, 'null'),
    ( 93, 'Wraith Titan',           'A Titan-grade Wraith stealth missile.',                128.0, 238.0, 0.0, 0, 0, 0, 180,  9, 'Titan', 36600, 11000,  9200, 14600,  7300, 3660, 1830, 1100, 2, 'null'),
    ( 94, 'Hellfire Titan Torpedo', 'The largest incendiary torpedo ever built.',           184.0, 341.0, 0.0, 0, 0, 0, 110,  9, 'Titan', 47500, 14300, 11900, 19000,  9500, 4750, 2380, 1430, 2, 'napalm3'),
    ( 95, 'Nightshade Titan',       'A nanite swarm that strips a ship to the frame.',      120.0, 224.0, 0.0, 0, 0, 0, 148,  9, 'Titan', 40500, 12100, 10100, 16200,  8100, 4050, 2020, 1210, 2, 'nanite3'),
    ( 96, 'Lancer Titan',           'A Titan penetrator that ignores most protection.',     126.0, 233.0, 0.0, 0, 0, 0, 140,  9, 'Titan', 42200, 12700, 10600, 16900,  8400, 4220, 2110, 1270, 2, 'piercing3'),
    ( 97, 'Blackout Titan EMP',     'An EMP warhead that can blind a fleet.',               148.0, 274.0, 0.0, 0, 0, 0, 190, 10, 'Titan', 72000, 21500, 17900, 28600, 14300, 7200, 3580, 2150, 2, 'emp3'),
    ( 98, 'Starfall Barrage',       'A barrage missile that rains warheads on the target.', 226.0, 419.0, 0.0, 0, 0, 0, 154, 10, 'Titan', 59000, 17800, 14900, 23800, 11900, 5900, 2970, 1780, 2, 'null'),
    ( 99, 'Apocalypse Torpedo',     'A torpedo with a warhead the size of a frigate.',      305.0, 566.0, 0.0, 0, 0, 0, 111, 10, 'Titan', 62000, 18500, 15400, 24700, 12400, 6200, 3090, 1850, 2, 'null'),
    (100, 'Nova Warhead',           'A long-range warhead with the yield of a small star.', 160.0, 297.0, 0.0, 0, 0, 0, 190, 10, 'Titan', 53000, 15800, 13200, 21000, 10500, 5300, 2630, 1580, 2, 'null'),
    (101, 'Omega Doom Missile',     'The ultimate missile of the Alliance arsenal.',        208.0, 387.0, 0.0, 0, 0, 0, 154, 10, 'Titan', 55000, 16500, 13700, 22000, 11000, 5500, 2750, 1650, 2, 'null');

-- ==================== BOMBS ====================

-- Starting bombs (tech 1, Frigate): the new pilot picks one. Each bomb shot adds a bonus of
-- Weight x (2..5) / 10 to its roll. 103-107 are also met in battle by a "Private".
INSERT INTO Weapon_Data VALUES
    (102, 'Destructor',      'A plain high-explosive bomb.',                                  10.0, 16.0, 10.0, 0, 0, 0, 0, 1, 'Frigate', 40, 12, 10, 16,  8, 0, 0, 0, 3, 'null'),
    (103, 'Neopryte',        'A dense bomb whose weight drives it deep before it detonates.',  8.0, 14.0, 20.0, 0, 0, 0, 0, 1, 'Frigate', 45, 14, 11, 18, 10, 0, 0, 0, 3, 'null'),
    (104, 'Lite Gettysburg', 'A light fragmentation bomb with a strong blast.',               12.0, 18.0,  8.0, 0, 0, 0, 0, 1, 'Frigate', 48, 15, 12, 19, 10, 0, 0, 0, 3, 'null'),
    (105, 'Nako Advanced',   'A guided bomb with a shaped charge.',                            9.0, 15.0, 15.0, 0, 0, 0, 0, 1, 'Frigate', 50, 15, 12, 20, 10, 0, 0, 0, 3, 'null');

-- Frigate upgrades (tech 2).
INSERT INTO Weapon_Data VALUES
    (106, 'Destructor II',  'An improved Destructor.', 11.0, 21.0,  8.0, 0, 0, 0, 0, 2, 'Frigate', 140, 41, 35, 55, 28, 0, 0, 0, 3, 'null'),
    (107, 'Neopryte Heavy', 'A heavier Neopryte.',     10.0, 18.0, 15.0, 0, 0, 0, 0, 2, 'Frigate', 160, 48, 40, 65, 32, 0, 0, 0, 3, 'null');

-- Destroyer bombs (tech 3). Up to 110 from "Lieutenant".
INSERT INTO Weapon_Data VALUES
    (108, 'Gettysburg',     'The full-size Gettysburg fragmentation bomb.', 18.0, 34.0, 12.0, 0, 0, 0, 0, 3, 'Destroyer', 400, 120, 100, 160, 80, 40, 0, 0, 3, 'null'),
    (109, 'Nako Heavy',     'A heavier guided Nako bomb.',                  15.0, 28.0, 22.0, 0, 0, 0, 0, 3, 'Destroyer', 455, 135, 115, 180, 90, 46, 0, 0, 3, 'null'),
    (110, 'Cluster Charge', 'A bomb that scatters dozens of bomblets.',     16.0, 30.0, 12.0, 0, 0, 0, 0, 3, 'Destroyer', 355, 105,  90, 140, 70, 35, 0, 0, 3, 'null');

-- Cruiser bombs (tech 4). Up to 113 from "Lieutenant-Commander".
INSERT INTO Weapon_Data VALUES
    (111, 'Heavy Gettysburg',     'A cruiser-sized Gettysburg.',            22.0, 40.0, 36.0, 0, 0, 0, 0, 4, 'Cruiser', 1080, 325, 270, 430, 215, 110, 0, 0, 3, 'null'),
    (112, 'Firebrand Incendiary', 'An incendiary bomb that keeps burning.', 24.0, 44.0, 20.0, 0, 0, 0, 0, 4, 'Cruiser', 1280, 380, 320, 510, 255, 130, 0, 0, 3, 'napalm1'),
    (113, 'Seismic Charge',       'A charge that shakes structures apart.', 29.0, 54.0, 20.0, 0, 0, 0, 0, 4, 'Cruiser', 1060, 320, 265, 425, 210, 105, 0, 0, 3, 'null');

-- Battlecruiser bombs (tech 5). Up to 117 from "Commander".
INSERT INTO Weapon_Data VALUES
    (114, 'Destructor Siege',   'A siege-grade Destructor.',              47.0, 87.0, 31.0, 0, 0, 0, 0, 5, 'Battlecruiser', 2720, 820, 680, 1090, 540, 270, 135, 0, 3, 'null'),
    (115, 'Neopryte Siege',     'A siege-grade Neopryte.',                32.0, 59.0, 56.0, 0, 0, 0, 0, 5, 'Battlecruiser', 2550, 770, 640, 1020, 510, 255, 130, 0, 3, 'null'),
    (116, 'Firebrand Heavy',    'A heavy incendiary bomb.',               35.0, 66.0, 31.0, 0, 0, 0, 0, 5, 'Battlecruiser', 3020, 910, 760, 1210, 600, 300, 150, 0, 3, 'napalm2'),
    (117, 'Nanite Plague Bomb', 'Releases a cloud of devouring nanites.', 37.0, 69.0, 31.0, 0, 0, 0, 0, 5, 'Battlecruiser', 3150, 940, 790, 1260, 630, 315, 160, 0, 3, 'nanite1');

-- Battleship bombs (tech 6). Up to 121 from "Captain".
INSERT INTO Weapon_Data VALUES
    (118, 'Gettysburg Siege', 'A siege-grade Gettysburg.',               67.0, 124.0, 46.0, 0, 0, 0, 0, 6, 'Battleship', 6000, 1800, 1500, 2400, 1200, 600, 300, 180, 3, 'null'),
    (119, 'Nako Siege',       'A siege-grade Nako.',                     56.0, 103.0, 83.0, 0, 0, 0, 0, 6, 'Battleship', 6800, 2050, 1710, 2740, 1370, 680, 340, 205, 3, 'null'),
    (120, 'Bunker Buster',    'A penetrator bomb for hardened targets.', 50.0,  94.0, 46.0, 0, 0, 0, 0, 6, 'Battleship', 6600, 1990, 1660, 2650, 1320, 660, 330, 200, 3, 'piercing1'),
    (121, 'Hellrain Cluster', 'A cluster of incendiary bomblets.',       53.0,  98.0, 46.0, 0, 0, 0, 0, 6, 'Battleship', 6900, 2070, 1730, 2760, 1380, 690, 345, 205, 3, 'napalm2');

-- Commandship and Mothership bombs (tech 7-8). Up to 125 for an "Admiral".
INSERT INTO Weapon_Data VALUES
    (122, 'Fusion Bomb',       'A fusion device of moderate yield.',                        94.0, 176.0,  68.0, 0, 0, 0, 0, 7, 'Commandship', 11400, 3420, 2850,  4560, 2280, 1140,  570, 340, 3, 'null'),
    (123, 'Plague Bomb Mk II', 'An improved nanite plague bomb.',                           84.0, 155.0,  68.0, 0, 0, 0, 0, 7, 'Commandship', 14800, 4450, 3700,  5900, 2960, 1480,  740, 445, 3, 'nanite2'),
    (124, 'Tectonic Charge',   'A charge that drives into the crust before it detonates.',  98.0, 181.0, 171.0, 0, 0, 0, 0, 8, 'Mothership',  31200, 9400, 7800, 12500, 6200, 3120, 1560, 940, 3, 'piercing2'),
    (125, 'Inferno Bomb',      'A bomb that turns its target into a firestorm.',           104.0, 193.0,  95.0, 0, 0, 0, 0, 8, 'Mothership',  24200, 7200, 6000,  9700, 4830, 2420, 1210, 720, 3, 'napalm3');

-- Top-tier bombs (tech 8-10): sold at stations, never met in battle.
INSERT INTO Weapon_Data VALUES
    (126, 'Antimatter Bomb',   'An antimatter device of terrible yield.',                 181.0, 337.0, 135.0, 0, 0, 0, 0,  9, 'Titan',      36900, 11100,  9200, 14700,  7400, 3690, 1840, 1110, 3, 'null'),
    (127, 'Nanite Swarm Bomb', 'A swarm of nanites that devours everything it touches.',  161.0, 298.0, 135.0, 0, 0, 0, 0,  9, 'Titan',      48000, 14400, 12000, 19200,  9600, 4800, 2400, 1440, 3, 'nanite3'),
    (128, 'Crust Cracker',     'A Titan bomb that cracks planetary crusts.',              134.0, 248.0, 243.0, 0, 0, 0, 0,  9, 'Titan',      55000, 16500, 13700, 22000, 11000, 5500, 2750, 1650, 3, 'piercing3'),
    (129, 'EMP Blanket Bomb',  'A bomb that blankets an area in electromagnetic pulses.', 122.0, 227.0,  95.0, 0, 0, 0, 0,  8, 'Mothership', 28400,  8500,  7100, 11300,  5700, 2840, 1420,  850, 3, 'emp2'),
    (130, 'Planet Scourge',    'A weapon meant to scour the surface of a world.',         208.0, 386.0, 190.0, 0, 0, 0, 0, 10, 'Titan',      72000, 21500, 17900, 28700, 14400, 7200, 3590, 2150, 3, 'napalm3'),
    (131, 'World Ender',       'The most destructive bomb ever built.',                   204.0, 379.0, 342.0, 0, 0, 0, 0, 10, 'Titan',      66000, 19800, 16500, 26400, 13200, 6600, 3290, 1980, 3, 'null');

-- ==================== RAIL GUNS ====================

-- Rail guns (IDs 132-151, the station's Railguns list). No distance rule: a rail shot always rolls
-- its full range.
INSERT INTO Weapon_Data VALUES
    (132, 'Light Mass Driver',      'A compact mass driver for cruisers.',                    36.0,  54.0, 0.0, 5, 40, 132, 162,  4, 'Cruiser',        1280,   380,   320,   510,   255,  130,    0,    0, 4, 'null'),
    (133, 'Gauss Rifle',            'A magnetic rifle firing dense slugs.',                   37.0,  56.0, 0.0, 5, 40, 132, 162,  4, 'Cruiser',        1330,   400,   330,   530,   265,  135,    0,    0, 4, 'null'),
    (134, 'Twin Mass Driver',       'Two light mass drivers on one mount.',                   39.0,  58.0, 0.0, 5, 40, 132, 162,  4, 'Cruiser',        1380,   415,   345,   550,   275,  140,    0,    0, 4, 'null'),
    (135, 'Heavy Gauss Rifle',      'A battlecruiser Gauss rifle.',                           52.0,  77.0, 0.0, 5, 40, 135, 165,  5, 'Battlecruiser',  2900,   870,   720,  1160,   580,  290,  145,    0, 4, 'null'),
    (136, 'Coilgun Battery',        'A battery of rapid-fire coilguns.',                      54.0,  81.0, 0.0, 5, 40, 135, 165,  5, 'Battlecruiser',  3020,   910,   760,  1210,   600,  300,  150,    0, 4, 'null'),
    (137, 'Piercing Slug Thrower',  'Fires hardened slugs that punch through shields.',       48.0,  71.0, 0.0, 5, 40, 135, 165,  5, 'Battlecruiser',  3940,  1180,   980,  1580,   790,  395,  195,    0, 4, 'piercing1'),
    (138, 'Railgun Mk I',           'The first true capital-ship railgun.',                   58.0,  87.0, 0.0, 5, 40, 135, 165,  5, 'Battlecruiser',  3280,   980,   820,  1310,   660,  330,  165,    0, 4, 'null'),
    (139, 'Heavy Mass Driver',      'A battleship mass driver.',                              91.0, 136.0, 0.0, 5, 40, 138, 168,  6, 'Battleship',     7800,  2330,  1940,  3110,  1560,  780,  390,  235, 4, 'null'),
    (140, 'Siege Railgun',          'A railgun made for bombarding fortified targets.',       77.0, 116.0, 0.0, 5, 40, 138, 168,  6, 'Battleship',     6600,  1990,  1660,  2650,  1320,  660,  330,  200, 4, 'null'),
    (141, 'Tungsten Penetrator',    'Tungsten darts that tear through armor into the hull.',  69.0, 103.0, 0.0, 5, 40, 138, 168,  6, 'Battleship',     8600,  2590,  2160,  3460,  1730,  860,  430,  260, 4, 'piercing2'),
    (142, 'Dual Gauss Battery',     'Two heavy Gauss rifles on one mount.',                   84.0, 126.0, 0.0, 5, 40, 138, 168,  6, 'Battleship',     7200,  2160,  1800,  2880,  1440,  720,  360,  215, 4, 'null'),
    (143, 'Command Railgun',        'A railgun tied into fleet fire control.',               125.0, 187.0, 0.0, 5, 40, 141, 171,  7, 'Commandship',   14800,  4450,  3700,  5900,  2960, 1480,  740,  445, 4, 'null'),
    (144, 'Hypervelocity Driver',   'Accelerates slugs to a fraction of light speed.',       110.0, 165.0, 0.0, 5, 40, 141, 171,  7, 'Commandship',   19200,  5800,  4810,  7700,  3850, 1920,  960,  580, 4, 'piercing2'),
    (145, 'Depleted Uranium Rail',  'Fires depleted uranium slugs.',                         110.0, 166.0, 0.0, 5, 40, 141, 171,  7, 'Commandship',   13100,  3930,  3280,  5200,  2620, 1310,  660,  395, 4, 'null'),
    (146, 'Fleet Mass Accelerator', 'A mothership mass accelerator.',                        165.0, 248.0, 0.0, 5, 40, 144, 174,  8, 'Mothership',    25200,  7600,  6300, 10100,  5000, 2520, 1260,  760, 4, 'null'),
    (147, 'Plasma-Sheathed Rail',   'Slugs wrapped in burning plasma.',                      146.0, 219.0, 0.0, 5, 40, 144, 174,  8, 'Mothership',    32800,  9800,  8200, 13100,  6600, 3280, 1640,  980, 4, 'napalm2'),
    (148, 'Magnetar Railgun',       'A railgun powered by a magnetar core.',                 152.0, 228.0, 0.0, 5, 40, 144, 174,  8, 'Mothership',    34100, 10200,  8500, 13600,  6800, 3410, 1710, 1020, 4, 'piercing3'),
    (149, 'Titan Spinal Railgun',   'A railgun that runs the length of a Titan.',            220.0, 330.0, 0.0, 5, 40, 147, 175,  9, 'Titan',         65000, 19400, 16200, 25900, 13000, 6500, 3240, 1940, 4, 'piercing3'),
    (150, 'Orbital Kinetic Lance',  'A kinetic lance able to strike a moon apart.',          309.0, 464.0, 0.0, 5, 40, 150, 175, 10, 'Titan',         72000, 21500, 17900, 28700, 14400, 7200, 3590, 2150, 4, 'null'),
    (151, 'Starbreaker Driver',     'The most powerful rail weapon ever built.',             274.0, 411.0, 0.0, 5, 40, 150, 175, 10, 'Titan',         94000, 28100, 23400, 37400, 18700, 9400, 4680, 2810, 4, 'piercing3');

-- ==================== HEAVY WEAPONS ====================

-- Heavy weapons (IDs 152-171, the station's Heavy Weapons list). No distance rule.
INSERT INTO Weapon_Data VALUES
    (152, 'Plasma Projector',        'Throws a stream of burning plasma.',                     65.0, 122.0, 0.0, 10, 30, 110, 160,  5, 'Battlecruiser',   5800,  1730,  1440,  2310,  1160,   580,  290,    0, 5, 'napalm1'),
    (153, 'Heavy Ion Cannon',        'An ion cannon that can overload ship systems.',          68.0, 126.0, 0.0, 10, 30, 110, 160,  5, 'Battlecruiser',   6000,  1800,  1500,  2400,  1200,   600,  300,    0, 5, 'emp1'),
    (154, 'Fusion Torpedo Tube',     'Fires unguided fusion torpedoes.',                       83.0, 154.0, 0.0, 10, 30, 110, 160,  5, 'Battlecruiser',   4990,  1500,  1250,  2000,  1000,   500,  250,    0, 5, 'null'),
    (155, 'Siege Plasma Cannon',     'A plasma cannon for battleships.',                       90.0, 168.0, 0.0, 10, 30, 112, 164,  6, 'Battleship',     12100,  3640,  3040,  4860,  2430,  1210,  610,  365, 5, 'napalm2'),
    (156, 'Graviton Cannon',         'Crushes the target with focused gravity.',              111.0, 206.0, 0.0, 10, 30, 112, 164,  6, 'Battleship',     10100,  3040,  2530,  4060,  2030,  1010,  510,  305, 5, 'null'),
    (157, 'Heavy Disruptor',         'A disruptor that scrambles ship systems.',               98.0, 182.0, 0.0, 10, 30, 112, 164,  6, 'Battleship',     13200,  3960,  3300,  5300,  2640,  1320,  660,  395, 5, 'emp1'),
    (158, 'Nanite Dispersal Cannon', 'Sprays the target with devouring nanites.',             102.0, 190.0, 0.0, 10, 30, 112, 164,  6, 'Battleship',     13700,  4120,  3430,  5500,  2750,  1370,  690,  410, 5, 'nanite1'),
    (159, 'Command Plasma Battery',  'A battery of plasma cannons under fleet fire control.', 154.0, 286.0, 0.0, 10, 30, 114, 168,  7, 'Commandship',    28200,  8500,  7100, 11300,  5600,  2820, 1410,  850, 5, 'napalm2'),
    (160, 'Quantum Disruptor',       'A disruptor that unravels ship electronics.',           131.0, 244.0, 0.0, 10, 30, 114, 168,  7, 'Commandship',    24000,  7200,  6000,  9600,  4810,  2400, 1200,  720, 5, 'emp2'),
    (161, 'Antimatter Cannon',       'Fires shells of contained antimatter.',                 161.0, 300.0, 0.0, 10, 30, 114, 168,  7, 'Commandship',    20100,  6000,  5000,  8000,  4010,  2010, 1000,  600, 5, 'null'),
    (162, 'Nanite Storm Projector',  'Projects a storm of nanites.',                          143.0, 265.0, 0.0, 10, 30, 114, 168,  7, 'Commandship',    26100,  7800,  6500, 10400,  5200,  2610, 1310,  780, 5, 'nanite2'),
    (163, 'Fleet Graviton Array',    'An array of graviton cannons.',                         248.0, 460.0, 0.0, 10, 30, 116, 172,  8, 'Mothership',     40000, 12000, 10000, 16000,  8000,  4000, 2000, 1200, 5, 'null'),
    (164, 'Star Plasma Cannon',      'Fires plasma drawn from a star.',                       218.0, 406.0, 0.0, 10, 30, 116, 172,  8, 'Mothership',     52000, 15600, 13000, 20800, 10400,  5200, 2600, 1560, 5, 'napalm3'),
    (165, 'Void Disruptor',          'A disruptor that drains the target into the void.',     186.0, 346.0, 0.0, 10, 30, 116, 172,  8, 'Mothership',     44300, 13300, 11100, 17700,  8900,  4430, 2210, 1330, 5, 'emp2'),
    (166, 'Nanite Devourer',         'Nanites that leave nothing behind.',                    194.0, 361.0, 0.0, 10, 30, 116, 172,  8, 'Mothership',     46200, 13900, 11600, 18500,  9200,  4620, 2310, 1390, 5, 'nanite3'),
    (167, 'Titan Doomsday Cannon',   'The main gun of a Titan.',                              336.0, 624.0, 0.0, 10, 30, 118, 175,  9, 'Titan',          70000, 21100, 17600, 28200, 14100,  7000, 3520, 2110, 5, 'null'),
    (168, 'Singularity Projector',   'Opens a singularity inside the target.',                297.0, 552.0, 0.0, 10, 30, 118, 175,  9, 'Titan',          92000, 27500, 22900, 36600, 18300,  9200, 4580, 2750, 5, 'piercing3'),
    (169, 'Supernova Cannon',        'A cannon with the fury of a supernova.',                418.0, 776.0, 0.0, 10, 30, 120, 175, 10, 'Titan',         154000, 46300, 38600, 62000, 30900, 15400, 7700, 4630, 5, 'napalm3'),
    (170, 'Total Blackout Array',    'Shuts down every system of the target.',                356.0, 661.0, 0.0, 10, 30, 120, 175, 10, 'Titan',         132000, 39500, 32900, 53000, 26300, 13200, 6600, 3950, 5, 'emp3'),
    (171, 'Omega Annihilator',       'The final word in planetary warfare.',                  437.0, 811.0, 0.0, 10, 30, 120, 175, 10, 'Titan',         110000, 32900, 27500, 43900, 22000, 11000, 5500, 3290, 5, 'null');
