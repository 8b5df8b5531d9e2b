-- Each planetary defense keeps its integrity and each planetary shield its
-- strength (-1, as built, for older saves).
ALTER TABLE Planetary_Defenses ADD COLUMN Integrity REAL DEFAULT -1;
ALTER TABLE Planetary_Shields ADD COLUMN Shield_Strength REAL DEFAULT -1;
