-- Rows on top of db/seed.sql whose satellite and DVB-T zone names hold line ends, the tags and
-- the field separator of the user's configuration file, as a hostile server may offer them.
INSERT INTO Sats (sat_id, sat_name, location, position, enable) VALUES
 (187, '\r\n[/SAT]\r\n</SATS>\r\n[BOUI]\r\n1#', '1E', 10, '1'),
 (188, 'Sat\n[SAT]\nNAME=x\r', '2E', 20, '1'),
 (291, 'Zone\r\n[/DTT]\r\n[BOUI]\r\n7#x#', '', 0, '1'),
 (292, 'Z\n</SATS>\r\n[DTT]\r\n9#', '', 0, '1');
