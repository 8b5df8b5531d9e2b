-- A stored ship keeps its shield, armor and hull (-1, as built, for older
-- saves and for everything that is not a ship flown in).
ALTER TABLE Player_Station_Inv ADD COLUMN Ship_SPoints REAL DEFAULT -1;
ALTER TABLE Player_Station_Inv ADD COLUMN Ship_APoints REAL DEFAULT -1;
ALTER TABLE Player_Station_Inv ADD COLUMN Ship_HPoints REAL DEFAULT -1;
