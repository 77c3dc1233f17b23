-- PictureCount says more than there are.
CREATE TABLE "tblSpreadMaster" ("Name" TEXT,"creator" TEXT,"password" TEXT,"PictureCount" INTEGER,"Description" TEXT,"Status" TEXT);
CREATE TABLE "tblSpreadCards" ("cardid" INTEGER,"Left" INTEGER,"Top" INTEGER,"positionmeaning" TEXT,"isrotate" INTEGER,"IsPositionSelect" TEXT);
CREATE TABLE "tblType" ("isdefault" INTEGER,"Type" TEXT,"software" TEXT);
INSERT INTO tblType VALUES(0,'Spread','Tarot');
INSERT INTO tblSpreadMaster VALUES('Liar','','',78,'','Create');
INSERT INTO tblSpreadCards VALUES(1,0,0,'Only one',0,'True');
