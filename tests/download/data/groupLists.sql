-- Rows on top of db/seed.sql for the list types that make one list satellite per (satellite,
-- group) pair and for the application configuration update: group ids on both sides of the key
-- limit, more (satellite, group) pairs than the satellite list holds, and more categories,
-- enabled favourite groups, bouquets and nations than the selection tables hold. The two
-- satellites are not offered (enable '0'), so only a test that selects them sees their channels.
SET NAMES utf8mb4;

INSERT INTO Sats (sat_id, sat_name, location, position, enable) VALUES
 (197, 'Keys', '19.7E', 197, '0'),
 (196, 'Many Groups', '19.6E', 196, '0');

INSERT INTO Transponders
 (sat_id, stp_id, tp_name, frequency, polarity, sr, fec, modulation, nid, tid, pilot, bandwidth, ch_num, flag_feed) VALUES
 (197, 1, '11000 H', 11000, '1', '27500', '3', '0', '0197', '0001', '0', '0', '0', '0'),
 (196, 1, '11100 H', 11100, '1', '27500', '3', '0', '0196', '0001', '0', '0', '0', '0');

-- Satellite 197: one channel under bouquet and group 999, the last ids with a key of their own,
-- one under bouquet 1000 and group 1001, and one in bouquets 997 and 998 that is a member of
-- group 998 through both.
INSERT INTO Bouquets (bou_id, bou_name, sort_id, nat_id) VALUES
 (999, 'Edge Id', 300, 9), (1000, 'Big Id', 301, 9), (997, 'Twin A', 302, 9), (998, 'Twin B', 303, 9);
INSERT INTO Channels (sat_id, stp_id, sid, ch_type, ch_name, vpid, pmt_pid, pcr_pid) VALUES
 (197, 1, '0001', '0', 'Edge One', '0100', '0101', '0100'),
 (197, 1, '0002', '0', 'Big One', '0200', '0201', '0200'),
 (197, 1, '0003', '0', 'Twin One', '0300', '0301', '0300');
INSERT INTO ChannelBouquet (sat_id, stp_id, sid, bou_id, sort_id) VALUES
 (197, 1, '0001', 999, 1), (197, 1, '0002', 1000, 1), (197, 1, '0003', 997, 1), (197, 1, '0003', 998, 1);
INSERT INTO Favorites (fav_id, fav_name, enable, sort_id) VALUES
 (999, 'Edge Group', '1', 300), (1001, 'Big Group', '1', 301), (998, 'Twin Group', '1', 302);
INSERT INTO ChannelFavorite (sat_id, stp_id, sid, bou_id, fav_id, sort_id) VALUES
 (197, 1, '0001', 999, 999, 1), (197, 1, '0002', 1000, 1001, 1),
 (197, 1, '0003', 997, 998, 1), (197, 1, '0003', 998, 998, 2);

-- Satellite 196: 260 channels, each alone in a bouquet and a favourite group (ids 700..959).
INSERT INTO Bouquets (bou_id, bou_name, sort_id, nat_id) SELECT 699 + seq, CONCAT('Many ', seq), 400 + seq, 9 FROM seq_1_to_260;
INSERT INTO Channels (sat_id, stp_id, sid, ch_type, ch_name, vpid, pmt_pid, pcr_pid)
 SELECT 196, 1, LPAD(CONV(seq, 10, 16), 4, '0'), '0', CONCAT('Many ', seq), '0100', '0101', '0100' FROM seq_1_to_260;
INSERT INTO ChannelBouquet (sat_id, stp_id, sid, bou_id, sort_id)
 SELECT 196, 1, LPAD(CONV(seq, 10, 16), 4, '0'), 699 + seq, 1 FROM seq_1_to_260;
INSERT INTO Favorites (fav_id, fav_name, enable, sort_id) SELECT 699 + seq, CONCAT('Many ', seq), '1', 400 + seq FROM seq_1_to_260;
INSERT INTO ChannelFavorite (sat_id, stp_id, sid, bou_id, fav_id, sort_id)
 SELECT 196, 1, LPAD(CONV(seq, 10, 16), 4, '0'), 699 + seq, 699 + seq, 1 FROM seq_1_to_260;

-- Bouquets without channels, and categories and nations beyond the tables.
INSERT INTO Bouquets (bou_id, bou_name, sort_id, nat_id) SELECT 1099 + seq, CONCAT('Empty ', seq), 700 + seq, 9 FROM seq_1_to_250;
INSERT INTO Categories (cat_id, cat_name) SELECT 99 + seq, CONCAT('Extra ', seq) FROM seq_1_to_45;
INSERT INTO Nations (nat_id, nat_name) SELECT 99 + seq, CONCAT('Extra Nation ', seq) FROM seq_1_to_260;
