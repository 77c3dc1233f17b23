-- Positions numbered out of order, twice and below one.
CREATE TABLE "tblSpreadMaster" ("Name" TEXT,"creator" TEXT,"password" TEXT,"PictureCount" INTEGER,"Description" TEXT,"Status" TEXT);
CREATE TABLE "tblSpreadCards" ("cardid" INTEGER,"Left" INTEGER,"Top" INTEGER,"positionmeaning" TEXT,"isrotate" INTEGER,"IsPositionSelect" TEXT);
CREATE TABLE "tblType" ("isdefault" INTEGER,"Type" TEXT,"software" TEXT);
INSERT INTO tblType VALUES(0,'Spread','Tarot');
INSERT INTO tblSpreadMaster VALUES('Odd Spread','','',3,'','Create');
INSERT INTO tblSpreadCards VALUES(3,0,0,'Third',0,'True');
INSERT INTO tblSpreadCards VALUES(3,600,0,'Third again',0,'True');
INSERT INTO tblSpreadCards VALUES(-1,1200,0,'Before the first',2,'Maybe');
INSERT INTO tblSpreadCards VALUES(NULL,NULL,NULL,NULL,NULL,NULL);
