-- The player's selected weapon system, each wingman's race and each
-- wingman's selected weapon spread are kept (none for older saves).
ALTER TABLE PShip_Data ADD COLUMN Selected_System TEXT DEFAULT '';
ALTER TABLE Player_W_Data ADD COLUMN Race TEXT DEFAULT '';
ALTER TABLE PWShip_Data ADD COLUMN Selected_Spread INTEGER DEFAULT 0;
