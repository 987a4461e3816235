-- Rows on top of db/seed.sql whose ids no list can hold: network, transport stream and service
-- ids that are NULL, empty, not hexadecimal or wider than four digits, an audio PID above 1FFF,
-- beside short lower-case ids that still fit. Transponder 193/1 has a polarity code outside the
-- table; the DVB-T multiplex 200/99 a channel number that only one byte cannot hold. Satellite
-- 193 is offered, so its transponders also reach the list of every server transponder.
INSERT INTO Sats (sat_id, sat_name, location, position, enable) VALUES
 (193, 'Hostile Ids', '19.3E', 193, '1');

INSERT INTO Bouquets (bou_id, bou_name, sort_id, nat_id) VALUES (93, 'Hostile', 300, 9);

INSERT INTO Transponders
 (sat_id, stp_id, tp_name, frequency, polarity, sr, fec, modulation, nid, tid, pilot, bandwidth, ch_num, flag_feed) VALUES
 (193, 1, 'Odd polarity', 11100, '7', '27500', '3', '0', '0193', '0001', '0', '0', '0', '0'),
 (193, 2, 'Tid NULL', 11200, '1', '27500', '3', '0', '0193', NULL, '0', '0', '0', '0'),
 (193, 3, 'Tid empty', 11300, '0', '27500', '3', '0', '0193', '', '0', '0', '0', '0'),
 (193, 4, 'Nid NULL', 11400, '1', '27500', '3', '0', NULL, '0004', '0', '0', '0', '0'),
 (193, 5, 'Nid empty', 11500, '0', '27500', '3', '0', '', '0005', '0', '0', '0', '0'),
 (193, 6, 'Tid wide', 11600, '1', '27500', '3', '0', '0193', 'FFFFFFFF', '0', '0', '0', '0'),
 (193, 7, 'Nid not hex', 11700, '0', '27500', '3', '0', '01G3', '0007', '0', '0', '0', '0'),
 (193, 8, 'Short ids', 11800, '0', '27500', '3', '0', 'c1', '8', '0', '0', '0', '0'),
 (200, 99, 'UHF 99', 8580, '0', '0', '2', '0', '217C', '0099', '0', '0', '9999', '0');

INSERT INTO Channels (sat_id, stp_id, sid, ch_type, ch_name, vpid, pmt_pid, pcr_pid, txt_pid) VALUES
 (193, 1, '0001', '0', 'Regular One', '0100', '0101', '0100', '0000'),
 (193, 1, '1000', '0', 'Sid 1000', '0110', '0111', '0110', '0000'),
 (193, 1, '', '0', 'Sid Empty', '0120', '0121', '0120', '0000'),
 (193, 1, '0x12', '0', 'Sid Not Hex', '0130', '0131', '0130', '0000'),
 (193, 1, '10000', '0', 'Sid Wide', '0140', '0141', '0140', '0000'),
 (193, 2, '0002', '0', 'On Tid NULL', '0200', '0201', '0200', '0000'),
 (193, 3, '0003', '0', 'On Tid Empty', '0300', '0301', '0300', '0000'),
 (193, 4, '0004', '0', 'On Nid NULL', '0400', '0401', '0400', '0000'),
 (193, 5, '0005', '0', 'On Nid Empty', '0500', '0501', '0500', '0000'),
 (193, 6, '0006', '0', 'On Tid Wide', '0600', '0601', '0600', '0000'),
 (193, 7, '0007', '0', 'On Nid Not Hex', '0700', '0701', '0700', '0000'),
 (193, 8, 'a8', '1', 'Short Ids Radio', '0000', '0801', '0802', '0000'),
 (200, 99, '0C99', '0', 'Canale 99', '0900', '0901', '0900', '0000');

INSERT INTO ChannelBouquet (sat_id, stp_id, sid, bou_id, sort_id) VALUES
 (193, 1, '', 93, 1), (193, 1, '0001', 93, 2), (193, 1, '1000', 93, 3), (193, 1, '0x12', 93, 4),
 (193, 1, '10000', 93, 5), (193, 2, '0002', 93, 6), (193, 3, '0003', 93, 7), (193, 4, '0004', 93, 8),
 (193, 5, '0005', 93, 9), (193, 6, '0006', 93, 10), (193, 7, '0007', 93, 11), (193, 8, 'a8', 93, 12),
 (200, 99, '0C99', 50, 99);

-- A track per service; the first service has a second one whose PID no list holds. The track of
-- "10000" would read as one of "1000" once cut to the length of an id.
INSERT INTO ChannelAudio (sat_id, stp_id, sid, sort_id, apid, lang_id, dts, ac3)
 SELECT sat_id, stp_id, sid, 1, LPAD(CONV(CONV(pmt_pid, 16, 10) + 16, 10, 16), 4, '0'), 1, '0', '0'
 FROM Channels WHERE sat_id = 193 OR (sat_id = 200 AND stp_id = 99);
INSERT INTO ChannelAudio (sat_id, stp_id, sid, sort_id, apid, lang_id, dts, ac3) VALUES
 (193, 1, '0001', 2, 'FFFFFFFF', 2, '0', '0');
INSERT INTO ChannelCas (sat_id, stp_id, sid, cas_id) VALUES (193, 1, '', 256), (193, 1, '10000', 256);

INSERT INTO ChannelFavorite (sat_id, stp_id, sid, bou_id, fav_id, sort_id) VALUES
 (193, 1, '0001', 93, 1, 10), (193, 1, '', 93, 1, 11), (193, 1, '10000', 93, 1, 12),
 (193, 2, '0002', 93, 1, 13), (193, 8, 'a8', 93, 5, 14);
