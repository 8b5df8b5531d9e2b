-- Save_Flags also holds two rows of its own: Save_Count, the number of saves
-- written into the file, and Rows_Checksum, a checksum of every other saved row.
-- The game writes both at each save, and the checksum of a save it upgrades once
-- these steps have run; it refuses a save whose rows do not match it.
INSERT INTO Save_Flags (ID, Flag_Name, Flag_Value)
    SELECT Coalesce(Max(ID), 0) + 1, 'Save_Count', 0 FROM Save_Flags
    WHERE NOT EXISTS (SELECT * FROM Save_Flags WHERE Flag_Name = 'Save_Count');
