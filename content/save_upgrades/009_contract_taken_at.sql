-- Version 9: the station where each mission was taken on ('' for missions taken
-- before: a mining contract of those may be delivered at any station).
ALTER TABLE Mission_Data ADD COLUMN Taken_At TEXT DEFAULT '';
