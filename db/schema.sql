-- The list database that the download jobs and the application configuration update read.
-- Texts are stored in latin1, which in MariaDB is Windows-1252. Ids that receivers use in hex
-- (sid, PIDs, nid, tid, apid) are held as four upper-case hex digits of text, as delivered.
-- Columns are a little wider than the program's fields, so over-long values can exist and are
-- cut by the reader.

SET NAMES utf8mb4;

CREATE TABLE TeamMsg (
  id             INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  application    VARCHAR(40) NOT NULL,          -- application key: name followed by version
  msg            VARCHAR(400) NULL,             -- message of the day; \n marks a line break
  show_forum     CHAR(1) NULL,                  -- 'Y': open the web page at exit
  plugin_version VARCHAR(30) NULL,
  in_use         CHAR(1) NOT NULL DEFAULT 'Y',
  KEY application_in_use (application, in_use)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Satellites (sat_id below 200) and DVB-T zones (sat_id 200 and above, position 0).
CREATE TABLE Sats (
  sat_id   INT NOT NULL PRIMARY KEY,
  sat_name VARCHAR(40) NULL,
  location VARCHAR(16) NULL,                    -- e.g. 19.2E, 30.0W
  position INT NOT NULL DEFAULT 0,              -- tenths of a degree east; west W as 3600 - W
  enable   CHAR(1) NOT NULL DEFAULT '1'
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

CREATE TABLE Transponders (
  sat_id     INT NOT NULL,
  stp_id     INT NOT NULL,                      -- transponder id within its satellite
  tp_name    VARCHAR(30) NULL,
  frequency  INT NOT NULL,                      -- MHz; DVB-T in units of 100 kHz
  polarity   VARCHAR(4) NULL,                   -- 0 V, 1 H, 2 R, 3 L
  sr         VARCHAR(8) NULL,                   -- ksymbol/s
  fec        VARCHAR(4) NULL,                   -- 0 auto .. 9 9/10
  modulation CHAR(1) NOT NULL DEFAULT '0', -- 0 DVB-S QPSK, 1 DVB-S2 QPSK, 2 DVB-S2 8PSK
  nid        VARCHAR(8) NULL,
  tid        VARCHAR(8) NULL,
  pilot      VARCHAR(4) NULL DEFAULT '0',
  bandwidth  VARCHAR(4) NULL DEFAULT '0', -- DVB-T: 0 8 MHz .. 3 5 MHz
  ch_num     VARCHAR(4) NULL DEFAULT '0', -- DVB-T channel number
  flag_feed  CHAR(1) NOT NULL DEFAULT '0', -- '0' regular, otherwise occasional feed
  PRIMARY KEY (sat_id, stp_id),
  KEY sat_frequency (sat_id, frequency)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

CREATE TABLE Channels (
  sat_id    INT NOT NULL,
  stp_id    INT NOT NULL,
  sid       VARCHAR(8) NOT NULL,
  ch_type   CHAR(1) NOT NULL DEFAULT '0', -- '0' TV, '1' radio
  ch_name   VARCHAR(60) NULL,
  vpid      VARCHAR(8) NULL,
  pmt_pid   VARCHAR(8) NULL,
  pcr_pid   VARCHAR(8) NULL,
  txt_pid   VARCHAR(8) NULL DEFAULT '0000', -- 0000: no teletext
  subtitle  VARCHAR(4) NULL DEFAULT '0',
  scrambled VARCHAR(4) NULL DEFAULT '0', -- 0 free, otherwise coded
  locked    VARCHAR(4) NULL DEFAULT '0', -- parental lock
  skip      VARCHAR(4) NULL DEFAULT '0',
  dupdpid   VARCHAR(4) NULL DEFAULT '0',
  dupdname  VARCHAR(4) NULL DEFAULT '0',
  dupdsid   VARCHAR(4) NULL DEFAULT '0',
  cat_id    INT NOT NULL DEFAULT 0,             -- 0: no category
  hd        CHAR(1) NOT NULL DEFAULT '0',
  d3        CHAR(1) NOT NULL DEFAULT '0',
  upd_date  DATETIME NULL,
  PRIMARY KEY (sat_id, stp_id, sid)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

CREATE TABLE Bouquets (
  bou_id   INT NOT NULL PRIMARY KEY,
  bou_name VARCHAR(60) NULL,
  sort_id  INT NOT NULL DEFAULT 0,
  nat_id   INT NOT NULL DEFAULT 0,
  KEY sort (sort_id, bou_id)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

CREATE TABLE ChannelBouquet (
  sat_id  INT NOT NULL,
  stp_id  INT NOT NULL,
  sid     VARCHAR(8) NOT NULL,
  bou_id  INT NOT NULL,
  sort_id INT NOT NULL DEFAULT 0,               -- place of the service in the bouquet
  PRIMARY KEY (sat_id, stp_id, sid, bou_id),
  KEY sat_bouquet (sat_id, bou_id, sort_id)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

CREATE TABLE Languages (
  lang_id   INT NOT NULL PRIMARY KEY,
  lang_name VARCHAR(20) NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

CREATE TABLE ChannelAudio (
  sat_id  INT NOT NULL,
  stp_id  INT NOT NULL,
  sid     VARCHAR(8) NOT NULL,
  sort_id INT NOT NULL,                         -- order of the tracks of one service
  apid    VARCHAR(8) NULL,
  lang_id INT NOT NULL,
  dts     VARCHAR(4) NULL DEFAULT '0',
  ac3     VARCHAR(4) NULL DEFAULT '0',
  PRIMARY KEY (sat_id, stp_id, sid, sort_id)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

CREATE TABLE ChannelCas (
  sat_id INT NOT NULL,
  stp_id INT NOT NULL,
  sid    VARCHAR(8) NOT NULL,
  cas_id INT NOT NULL,                          -- CA system id, e.g. 256 (0x0100)
  PRIMARY KEY (sat_id, stp_id, sid, cas_id)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

CREATE TABLE Favorites (
  fav_id   INT NOT NULL PRIMARY KEY,
  fav_name VARCHAR(40) NULL,
  enable   CHAR(1) NOT NULL DEFAULT '1',
  sort_id  INT NOT NULL DEFAULT 0,
  KEY sort (sort_id)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- A service is a member of a group through one of its bouquets.
CREATE TABLE ChannelFavorite (
  sat_id  INT NOT NULL,
  stp_id  INT NOT NULL,
  sid     VARCHAR(8) NOT NULL,
  bou_id  INT NOT NULL,
  fav_id  INT NOT NULL,
  sort_id INT NOT NULL DEFAULT 0,               -- place of the service in the group
  PRIMARY KEY (sat_id, stp_id, sid, bou_id, fav_id),
  KEY sat_fav (sat_id, fav_id, sort_id)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

CREATE TABLE Categories (
  cat_id   INT NOT NULL PRIMARY KEY,
  cat_name VARCHAR(40) NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

CREATE TABLE Nations (
  nat_id   INT NOT NULL PRIMARY KEY,
  nat_name VARCHAR(60) NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Downloads per application key.
CREATE TABLE DravikToolsCounter (
  application VARCHAR(40) NOT NULL PRIMARY KEY,
  counter     INT NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=latin1;
