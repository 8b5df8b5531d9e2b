-- Item_Data: market items. IDs 1 to 3 are the clones: a clone stored at any station revives
-- the pilot when the ship is lost, at a cost in experience of 12% (kind 1), 10% (kind 2) or
-- 7% (kind 3), so the better clone costs more. Column 4 is not read by the game.
DROP TABLE IF EXISTS Item_Data;
CREATE TABLE Item_Data (
    ID                 INTEGER PRIMARY KEY,  -- 0
    Name               TEXT NOT NULL,        -- 1
    Description        TEXT NOT NULL,        -- 2
    Category           TEXT NOT NULL,        -- 3
    Experience_Loss    INTEGER,              -- 4  clones: percent of experience lost on revival
    Xarn_Cost          INTEGER NOT NULL,     -- 5
    Rubies_Cost        INTEGER NOT NULL,     -- 6
    Diamonds_Cost      INTEGER NOT NULL,     -- 7
    Draconic_Cost      INTEGER NOT NULL,     -- 8
    Lithium_Cost       INTEGER NOT NULL,     -- 9
    Uranium_Cost       INTEGER NOT NULL,     -- 10
    Plutonium_Cost     INTEGER NOT NULL,     -- 11
    Nuclear_Waste_Cost INTEGER NOT NULL      -- 12
);

-- ID, Name, Description, Category, Experience loss,
-- Xarn, Rubies, Diamonds, Draconic, Lithium, Uranium, Plutonium, Nuclear Waste

-- Clones, kind 1 to 3.
INSERT INTO Item_Data VALUES
    (1, 'Basic Clone',    'A quick-grown clone of the pilot.  Revival costs 12% of your combat experience.',               'Clone', 12,  600,  150, 120,  200,  80,  20,  0, 0),
    (2, 'Enhanced Clone', 'A clone with a fuller memory imprint.  Revival costs 10% of your combat experience.',           'Clone', 10, 1500,  400, 320,  500, 200,  60, 20, 0),
    (3, 'Premium Clone',  'A clone with a near-perfect memory imprint.  Revival costs only 7% of your combat experience.', 'Clone',  7, 4000, 1000, 800, 1300, 500, 150, 60, 20);

-- Other supplies.
INSERT INTO Item_Data VALUES
    (4, 'Field Repair Kit',         'Spare plating and tools for emergency repairs.',            'Supply', NULL, 150,  40, 30,  60, 20,  0, 0, 0),
    (5, 'Sensor Calibration Suite', 'Instruments that sharpen a ship''s targeting sensors.',     'Supply', NULL, 400, 100, 90, 150, 60, 20, 0, 0),
    (6, 'Star Chart Bundle',        'Navigation charts of the systems around the Korvan Reach.', 'Supply', NULL,  80,  10, 10,  20,  0,  0, 0, 0);
