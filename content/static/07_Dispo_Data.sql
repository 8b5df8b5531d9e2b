-- Dispo_Data: disposition words of planets and stations.
DROP TABLE IF EXISTS Dispo_Data;
CREATE TABLE Dispo_Data (
    ID   INTEGER PRIMARY KEY,  -- 0
    Text TEXT NOT NULL         -- 1 disposition word
);

INSERT INTO Dispo_Data VALUES
    (1, 'Allied'),
    (2, 'Neutral'),
    (3, 'Hostile');
