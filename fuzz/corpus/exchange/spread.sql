-- A small valid spread: imported.
CREATE TABLE "tblSpreadMaster" ("Name" TEXT,"creator" TEXT,"password" TEXT,"PictureCount" INTEGER,"Description" TEXT,"Status" TEXT);
CREATE TABLE "tblSpreadCards" ("cardid" INTEGER,"Left" INTEGER,"Top" INTEGER,"positionmeaning" TEXT,"isrotate" INTEGER,"IsPositionSelect" TEXT);
CREATE TABLE "tblType" ("isdefault" INTEGER,"Type" TEXT,"software" TEXT);
INSERT INTO tblType VALUES(0,'Spread','Tarot');
INSERT INTO tblSpreadMaster VALUES('Small Spread','Someone','',3,'Past, present, future.','Create');
INSERT INTO tblSpreadCards VALUES(1,600,0,'The past',0,'True');
INSERT INTO tblSpreadCards VALUES(2,1200,0,'The present',1,'True');
INSERT INTO tblSpreadCards VALUES(3,1800,0,'The future',0,'True');
