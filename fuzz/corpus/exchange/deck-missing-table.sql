-- tblCards missing.
CREATE TABLE "tblDeckNames" ("deckname" TEXT,"maxcard" INTEGER,"designedby" TEXT,"password" TEXT,"Status" TEXT);
CREATE TABLE "tblCards" ("cardName" TEXT,"deckname" TEXT,"card" TEXT,"keyword" TEXT,"normaldesc" TEXT,"reversedesc" TEXT,"ismajorarcana" INTEGER,"issaved" TEXT,"Picture" BLOB);
CREATE TABLE "tblType" ("isdefault" INTEGER,"Type" TEXT,"software" TEXT);
CREATE TABLE "tblBack" ("Picture" BLOB);
INSERT INTO tblType VALUES(0,'Deck','Tarot');
INSERT INTO tblDeckNames VALUES('Small Deck',3,'Someone','','Create');
DROP TABLE tblCards;
