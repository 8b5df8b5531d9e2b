-- Version 4: the stations the station list offered keep the traits their cards
-- showed (none for older saves: their next lists offer them afresh).
CREATE TABLE Offered_Stations (
    OID INTEGER, Name TEXT, Affiliation TEXT, Disposition TEXT, TLevel INTEGER, SLevel INTEGER,
    Cost_Multiplier REAL);
