-- From this version on Rows_Checksum is the checksum by row: one hash for each
-- row of every saved table (its table, its rowid and its values), summed. A save
-- that changes a few rows then writes only those rows and updates the sum by
-- them, instead of writing every row again. The checksum of the older kind goes
-- here; the game stores the new one as this upgrade ends.
DELETE FROM Save_Flags WHERE Flag_Name = 'Rows_Checksum';
