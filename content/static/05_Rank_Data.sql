-- Rank_Data: the rank ladder, lowest first. Opposing pilots draw their rank titles from here.
DROP TABLE IF EXISTS Rank_Data;
CREATE TABLE Rank_Data (
    ID   INTEGER PRIMARY KEY,  -- 0
    Text TEXT NOT NULL         -- 1 rank title
);

INSERT INTO Rank_Data VALUES
    (1, 'Private'),
    (2, 'Private First Class'),
    (3, 'Sub-Lieutenant'),
    (4, 'Lieutenant'),
    (5, 'Lieutenant-Commander'),
    (6, 'Commander'),
    (7, 'Captain'),
    (8, 'Commodore'),
    (9, 'Admiral');
