-- Version 3: station markets (drawn when a station is next visited), the pilot's
-- trip count, and the trip a mission was closed on (0 for missions closed before).
ALTER TABLE Player_Data ADD COLUMN Trips INTEGER DEFAULT 0;
ALTER TABLE Mission_Data ADD COLUMN Closed_Trip INTEGER DEFAULT 0;
CREATE TABLE Station_Markets (
    SID INTEGER, Resource_Name TEXT, Capacity INTEGER, Stock_Level INTEGER, Stock INTEGER,
    Demand_Level INTEGER, Demand INTEGER, Market_Trip INTEGER);
