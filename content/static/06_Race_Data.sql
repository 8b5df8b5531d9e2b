-- Race_Data: the seven races, in the order of the faction roll of planet generation
-- (Earth Alliance, Sluikan Imperium, Juslorth Empire, Visar Collectorate, Adent Council,
-- Prokl Unity, Groz Hermiteag). Opposing pilots draw their race from here.
DROP TABLE IF EXISTS Race_Data;
CREATE TABLE Race_Data (
    ID   INTEGER PRIMARY KEY,  -- 0
    Text TEXT NOT NULL         -- 1 race name
);

INSERT INTO Race_Data VALUES
    (1, 'Human'),
    (2, 'Sluikan'),
    (3, 'Juslorth'),
    (4, 'Visar'),
    (5, 'Adent'),
    (6, 'Prokl'),
    (7, 'Groz');
