-- Version 1: the player's selected weapon spread is kept (0, none, for older saves).
ALTER TABLE PShip_Data ADD COLUMN Selected_Spread INTEGER DEFAULT 0;
