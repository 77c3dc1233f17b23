-- Positions far outside the canvas, and at negative places.
CREATE TABLE "tblSpreadMaster" ("Name" TEXT,"creator" TEXT,"password" TEXT,"PictureCount" INTEGER,"Description" TEXT,"Status" TEXT);
CREATE TABLE "tblSpreadCards" ("cardid" INTEGER,"Left" INTEGER,"Top" INTEGER,"positionmeaning" TEXT,"isrotate" INTEGER,"IsPositionSelect" TEXT);
CREATE TABLE "tblType" ("isdefault" INTEGER,"Type" TEXT,"software" TEXT);
INSERT INTO tblType VALUES(0,'Spread','Tarot');
INSERT INTO tblSpreadMaster VALUES('Far Spread','','',3,'','Create');
INSERT INTO tblSpreadCards VALUES(1,450000,450000,'Far away',0,'True');
INSERT INTO tblSpreadCards VALUES(2,-450000,-2147483648,'Before the edge',1,'True');
INSERT INTO tblSpreadCards VALUES(3,2147483647,0,'At the end',0,'True');
