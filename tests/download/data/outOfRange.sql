-- Rows on top of db/seed.sql whose frequency or symbol rate no list can hold once the writers
-- scale them (satellites to kHz and symbols/s, DVB-T to Hz, in a signed 32-bit field), beside
-- rows at the edge that still fit. Satellite 194 is offered, so its transponders also reach the
-- list of every server transponder.
INSERT INTO Sats (sat_id, sat_name, location, position, enable) VALUES
 (194, 'Out Of Range', '19.4E', 194, '1');

INSERT INTO Transponders
 (sat_id, stp_id, tp_name, frequency, polarity, sr, fec, modulation, nid, tid, pilot, bandwidth, ch_num, flag_feed) VALUES
 (194, 1, 'Regular', 11000, '1', '27500', '3', '0', '0194', '0001', '0', '0', '0', '0'),
 (194, 2, 'Frequency too big', 2147484, '1', '27500', '3', '0', '0194', '0002', '0', '0', '0', '0'),
 (194, 3, 'Negative rate', 12000, '1', '-1', '3', '0', '0194', '0003', '0', '0', '0', '0'),
 (194, 4, 'At the edge', 2147483, '1', '2147483', '3', '0', '0194', '0004', '0', '0', '0', '0'),
 (200, 90, 'DVB-T too big', 21475, '0', '0', '2', '0', '217C', '0090', '0', '0', '60', '0'),
 (200, 91, 'DVB-T at the edge', 21474, '0', '0', '2', '0', '217C', '0091', '0', '0', '61', '0');

INSERT INTO Channels (sat_id, stp_id, sid, ch_type, ch_name, vpid, pmt_pid, pcr_pid) VALUES
 (194, 1, '0001', '0', 'Regular One', '0100', '0101', '0100'),
 (194, 2, '0002', '0', 'Big Frequency', '0200', '0201', '0200'),
 (194, 3, '0003', '0', 'Negative Rate', '0300', '0301', '0300'),
 (194, 4, '0004', '0', 'Edge One', '0400', '0401', '0400'),
 (200, 90, '0090', '0', 'Big DVB-T', '0500', '0501', '0500'),
 (200, 91, '0091', '0', 'Edge DVB-T', '0600', '0601', '0600');

INSERT INTO ChannelBouquet (sat_id, stp_id, sid, bou_id, sort_id) VALUES
 (194, 1, '0001', 1, 1), (194, 2, '0002', 1, 2), (194, 3, '0003', 1, 3), (194, 4, '0004', 1, 4),
 (200, 90, '0090', 50, 90), (200, 91, '0091', 50, 91);
