-- Module_Data: planetary shield modules, IDs 1 to 18 from weak to strong, drawn by EKS band like
-- the defenses (IDs 1 to 3k for band k). Every shield must fall before the defenses can be hit.
-- Columns 7 to 15 are not used by the game; they keep the build price and the first EKS band.
DROP TABLE IF EXISTS Module_Data;
CREATE TABLE Module_Data (
    ID                 INTEGER PRIMARY KEY,  -- 0
    Name               TEXT NOT NULL,        -- 1
    Description        TEXT NOT NULL,        -- 2
    Technology_Level   INTEGER NOT NULL,     -- 3
    Power_Draw         INTEGER NOT NULL,     -- 4  megawatts
    Shield_Strength    REAL NOT NULL,        -- 5
    Coverage           REAL NOT NULL,        -- 6  share of the surface covered
    Xarn_Cost          INTEGER NOT NULL,     -- 7
    Rubies_Cost        INTEGER NOT NULL,     -- 8
    Diamonds_Cost      INTEGER NOT NULL,     -- 9
    Draconic_Cost      INTEGER NOT NULL,     -- 10
    Lithium_Cost       INTEGER NOT NULL,     -- 11
    Uranium_Cost       INTEGER NOT NULL,     -- 12
    Plutonium_Cost     INTEGER NOT NULL,     -- 13
    Nuclear_Waste_Cost INTEGER NOT NULL,     -- 14
    Min_EKS_Band       INTEGER NOT NULL      -- 15
);

-- ID, Name, Description, Tech, Power, Strength, Coverage,
-- Xarn, Rubies, Diamonds, Draconic, Lithium, Uranium, Plutonium, Nuclear Waste, Band

-- From band 1 (EKS below 1) up: all that the poorest worlds can field.
INSERT INTO Module_Data VALUES
    (1, 'Basic Deflector Grid', 'A grid of low-power deflectors over the main cities.', 1, 40,  60.0, 0.44, 250,  75,  60, 100,  50, 0, 0, 0, 1),
    (2, 'Ion Screen Generator', 'An ionised screen that scatters incoming fire.',       1, 60,  85.0, 0.47, 375, 110,  95, 150,  75, 0, 0, 0, 1),
    (3, 'Light Shield Dome',    'A single dome over the capital.',                      2, 85, 125.0, 0.51, 560, 170, 140, 225, 110, 0, 0, 0, 1);

-- From band 2 (EKS 1 to 2) up.
INSERT INTO Module_Data VALUES
    (4, 'Reinforced Deflector Grid', 'A deflector grid with backup generators.',              2, 120, 175.0, 0.54,  840, 250, 210, 335, 170,  85, 0, 0, 2),
    (5, 'Magnetic Barrier Array',    'Magnetic barriers that turn aside slugs and missiles.', 3, 175, 250.0, 0.58, 1270, 380, 320, 510, 255, 125, 0, 0, 2),
    (6, 'Heavy Shield Dome',         'A heavy dome over the capital and spaceport.',          3, 255, 360.0, 0.61, 1900, 570, 475, 760, 380, 190, 0, 0, 2);

-- From band 3 (EKS 2 to 3) up.
INSERT INTO Module_Data VALUES
    (7, 'Layered Ion Screen',         'Several ion screens stacked one above the other.', 4, 370,  510.0, 0.65, 2850,  860,  710, 1140,  570, 285, 140, 0, 3),
    (8, 'Graviton Barrier',           'A barrier of bent gravity.',                       4, 540,  730.0, 0.68, 4270, 1280, 1070, 1710,  850, 425, 215, 0, 3),
    (9, 'Continental Shield Lattice', 'A lattice of shields covering a whole continent.', 5, 780, 1050.0, 0.72, 6400, 1920, 1600, 2560, 1280, 640, 320, 0, 3);

-- From band 4 (EKS 3 to 4) up.
INSERT INTO Module_Data VALUES
    (10, 'Fortress Deflector Matrix', 'A fortress-grade deflector matrix.',            5, 1130, 1500.0, 0.75,  9600, 2880, 2400, 3840, 1920,  960,  480, 290, 4),
    (11, 'Plasma Curtain Generator',  'A curtain of plasma in the upper atmosphere.',  6, 1640, 2150.0, 0.79, 14400, 4320, 3600, 5800, 2880, 1440,  720, 430, 4),
    (12, 'Hardened Aegis Dome',       'A dome hardened against capital-ship weapons.', 6, 2380, 3070.0, 0.82, 21600, 6500, 5400, 8600, 4320, 2160, 1080, 650, 4);

-- From band 5 (EKS 4 to 5) up.
INSERT INTO Module_Data VALUES
    (13, 'Quantum Phase Shield',    'A shield that shifts incoming fire out of phase.', 7, 3460, 4390.0, 0.86, 32400,  9700,  8100, 13000,  6500, 3240, 1620,  970, 5),
    (14, 'Orbital Shield Ring',     'A ring of shield satellites around the planet.',   7, 5000, 6300.0, 0.89, 48700, 14600, 12200, 19500,  9700, 4870, 2440, 1460, 5),
    (15, 'Tachyon Barrier Lattice', 'A barrier lattice that reacts faster than light.', 8, 7300, 9000.0, 0.93, 73000, 21900, 18200, 29200, 14600, 7300, 3650, 2190, 5);

-- From band 6 (EKS 5 or more) up.
INSERT INTO Module_Data VALUES
    (16, 'Aegis Planetary Matrix', 'A shield matrix covering the entire planet.',         8, 10500, 12800.0, 0.96, 109000, 32700, 27200, 43600, 21800, 10900,  5400, 3270, 6),
    (17, 'Singularity Shroud',     'A shroud of micro-singularities that swallows fire.', 9, 15300, 18300.0,  1.0, 164000, 49200, 41000, 66000, 32800, 16400,  8200, 4920, 6),
    (18, 'Absolute Bulwark Array', 'The strongest planetary shield known.',               9, 22100, 26200.0,  1.0, 246000, 74000, 62000, 98000, 49200, 24600, 12300, 7400, 6);
