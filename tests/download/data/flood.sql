-- A server that answers the message-row query with far more than a list can hold: on top of
-- db/seed.sql, TeamMsg becomes a view that makes its rows as they are read, as many and as wide
-- as FloodShape gives for the application key (the width in repeats of a 32-character digest,
-- which compresses about as well as list texts do).
DROP TABLE TeamMsg;

CREATE TABLE FloodShape (
  application VARCHAR(40) NOT NULL PRIMARY KEY,
  row_count   INT NOT NULL,
  width       INT NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

INSERT INTO FloodShape (application, row_count, width) VALUES
 ('Ostravell2.5rows', 1000000, 1),   -- ten times the rows a result may hold
 ('Ostravell2.5wide', 2000, 2000),   -- four times the bytes, in rows of 64,000 bytes
 ('Ostravell2.5huge', 1, 65536);     -- one row of 2 MiB

CREATE VIEW TeamMsg AS
SELECT f.application, repeat(md5(s.seq), f.width) AS msg, 'N' AS show_forum, '1.0' AS plugin_version,
       'Y' AS in_use
FROM FloodShape f JOIN seq_1_to_1000000 s ON s.seq <= f.row_count;
