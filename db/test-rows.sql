-- Rows for the download tests on top of db/seed.sql, on two satellites that the server does not
-- offer (enable '0'): 199 holds malformed rows, 198 enough rows to fill the list tables when it
-- is selected many times over.
SET NAMES utf8mb4;

-- Keys of the usage-counter test alone, as tests run in parallel against one server.
INSERT INTO TeamMsg (application, msg, show_forum, plugin_version, in_use)
 VALUES ('Ostravell2.5c', 'Counter test', 'N', '1.4.2', 'Y');
INSERT INTO DravikToolsCounter (application, counter) VALUES ('Ostravell2.5c', 41), ('Ostravell2.5d', 7);

-- Keys of the message-row test: two rows in force for one key (the second is read last), and a
-- key whose only row says "y" in lower case.
INSERT INTO TeamMsg (application, msg, show_forum, plugin_version, in_use) VALUES
 ('Ostravell2.5m', 'First row', 'Y', '1.0.0', 'Y'),
 ('Ostravell2.5m', 'Second row', 'N', '1.5.0-beta.build.2026', 'Y'),
 ('Ostravell2.5y', 'Lower case', 'y', '1.4.2', 'Y');

INSERT INTO Sats (sat_id, sat_name, location, position, enable) VALUES
 (199, 'Testsat with an overlong satellite name', '199.9E-longer', 1999, '0'),
 (198, 'Capacity', '19.8E', 198, '0');

INSERT INTO Languages (lang_id, lang_name) VALUES (8, 'Portuguese (Brazil)');

INSERT INTO Bouquets (bou_id, bou_name, sort_id, nat_id) VALUES
 (98, 'A bouquet name longer than twenty characters', 200, 9),
 (97, NULL, 210, 9),
 (96, 'Capacity', 220, 9);

-- Malformed values: NULLs, over-long texts, non-digit numbers, lower-case and short hex ids; a
-- service id that no list can hold.
INSERT INTO Transponders
 (sat_id, stp_id, tp_name, frequency, polarity, sr, fec, modulation, nid, tid, pilot, bandwidth, ch_num, flag_feed) VALUES
 (199, 1, 'An overlong transponder name', 11111, NULL, '27500abc', 'x', '0', 'abcd', 'ab', NULL, NULL, NULL, '0'),
 (199, 2, NULL, 12222, '1', '', '3', '0', '00Ff', '1a2b', '1', '0', '0', '0');

INSERT INTO Channels
 (sat_id, stp_id, sid, ch_type, ch_name, vpid, pmt_pid, pcr_pid, txt_pid, subtitle, scrambled, locked, skip, dupdpid, dupdname, dupdsid, cat_id, hd, d3, upd_date) VALUES
 (199, 1, 'ab1f', '0', 'A very long channel name that the server cuts', 'zz12', NULL, '01ff', NULL, NULL, 'abc', '1', NULL, NULL, NULL, NULL, 0, '0', '0', NULL),
 (199, 1, '12345', '0', NULL, '0100', '0101', '0100', '0000', '0', '0', '0', '0', '0', '0', '0', 0, '0', '0', '2026-01-02 03:04:05'),
 (199, 2, 'A001', '0', 'Many Tracks', '0200', '0201', '0200', '0000', '0', '2', '0', '0', '0', '0', '0', 0, '0', '0', '2026-01-02 03:04:05'),
 (199, 2, 'A002', '1', 'Radio Ümlaut', '0000', '0301', '0302', '0000', '0', '0', '0', '0', '0', '0', '0', 0, '0', '0', '2026-01-02 03:04:05');

INSERT INTO ChannelBouquet (sat_id, stp_id, sid, bou_id, sort_id) VALUES
 (199, 1, 'ab1f', 98, 1), (199, 1, '12345', 98, 2), (199, 2, 'A001', 97, 1), (199, 2, 'A002', 97, 2);

-- Tracks without a PID (NULL, empty): the radio channel's only track has none.
INSERT INTO ChannelAudio (sat_id, stp_id, sid, sort_id, apid, lang_id, dts, ac3) VALUES
 (199, 1, 'ab1f', 1, '01b2', 8, NULL, NULL),
 (199, 1, 'ab1f', 2, NULL, 1, 'y', '1'),
 (199, 1, '12345', 1, '0110', 1, '0', '0'),
 (199, 2, 'A002', 1, '', 2, '0', '0');
-- 31 tracks and 31 CA systems: more than a channel record holds.
INSERT INTO ChannelAudio (sat_id, stp_id, sid, sort_id, apid, lang_id, dts, ac3)
 SELECT 199, 2, 'A001', seq, LPAD(CONV(512 + seq, 10, 16), 4, '0'), 1 + seq % 7, '0', '0' FROM seq_1_to_31;
INSERT INTO ChannelCas (sat_id, stp_id, sid, cas_id)
 SELECT 199, 2, 'A001', 256 * seq FROM seq_1_to_31;
INSERT INTO ChannelCas (sat_id, stp_id, sid, cas_id) VALUES (199, 1, 'ab1f', 1280);

INSERT INTO ChannelFavorite (sat_id, stp_id, sid, bou_id, fav_id, sort_id) VALUES
 (199, 1, 'ab1f', 98, 1, 10);

-- Satellite 198: 20 transponders, 100 TV channels in one bouquet, three audio tracks and one CA
-- system each, every channel a member of group 5.
INSERT INTO Transponders
 (sat_id, stp_id, tp_name, frequency, polarity, sr, fec, modulation, nid, tid, pilot, bandwidth, ch_num, flag_feed)
 SELECT 198, seq, CONCAT(10700 + seq * 50, ' H'), 10700 + seq * 50, '1', '27500', '3', '0', '0198',
        LPAD(CONV(seq, 10, 16), 4, '0'), '0', '0', '0', '0' FROM seq_1_to_20;
INSERT INTO Channels
 (sat_id, stp_id, sid, ch_type, ch_name, vpid, pmt_pid, pcr_pid, txt_pid, scrambled, cat_id, upd_date)
 SELECT 198, 1 + (seq - 1) % 20, LPAD(CONV(4096 + seq, 10, 16), 4, '0'), '0', CONCAT('Capacity ', seq),
        '0100', '0101', '0100', '0000', '0', 7, '2026-01-02 03:04:05' FROM seq_1_to_100;
INSERT INTO ChannelBouquet (sat_id, stp_id, sid, bou_id, sort_id)
 SELECT sat_id, stp_id, sid, 96, CONV(sid, 16, 10) FROM Channels WHERE sat_id = 198;
INSERT INTO ChannelAudio (sat_id, stp_id, sid, sort_id, apid, lang_id, dts, ac3)
 SELECT c.sat_id, c.stp_id, c.sid, t.seq, LPAD(CONV(272 + t.seq, 10, 16), 4, '0'), t.seq, '0', '0'
 FROM Channels c, seq_1_to_3 t WHERE c.sat_id = 198;
INSERT INTO ChannelCas (sat_id, stp_id, sid, cas_id)
 SELECT sat_id, stp_id, sid, 2816 FROM Channels WHERE sat_id = 198;
INSERT INTO ChannelFavorite (sat_id, stp_id, sid, bou_id, fav_id, sort_id)
 SELECT sat_id, stp_id, sid, 96, 5, CONV(sid, 16, 10) FROM Channels WHERE sat_id = 198;
