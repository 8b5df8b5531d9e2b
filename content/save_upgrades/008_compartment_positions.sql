-- Each stored entry keeps its compartment (counted from 0; -1 for older
-- saves, whose entries fill the first free compartments in order).
ALTER TABLE Player_Station_Inv ADD COLUMN Compartment INTEGER DEFAULT -1;
