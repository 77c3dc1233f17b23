-- One position more than a spread may have.
CREATE TABLE "tblSpreadMaster" ("Name" TEXT,"creator" TEXT,"password" TEXT,"PictureCount" INTEGER,"Description" TEXT,"Status" TEXT);
CREATE TABLE "tblSpreadCards" ("cardid" INTEGER,"Left" INTEGER,"Top" INTEGER,"positionmeaning" TEXT,"isrotate" INTEGER,"IsPositionSelect" TEXT);
CREATE TABLE "tblType" ("isdefault" INTEGER,"Type" TEXT,"software" TEXT);
INSERT INTO tblType VALUES(0,'Spread','Tarot');
INSERT INTO tblSpreadMaster VALUES('Wide Spread','','',79,'','Create');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 79)
INSERT INTO tblSpreadCards SELECT i, i * 600, 0, 'Position ' || i, 0, 'True' FROM n;
