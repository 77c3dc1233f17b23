-- One card more than a deck may have.
CREATE TABLE "tblDeckNames" ("deckname" TEXT,"maxcard" INTEGER,"designedby" TEXT,"password" TEXT,"Status" TEXT);
CREATE TABLE "tblCards" ("cardName" TEXT,"deckname" TEXT,"card" TEXT,"keyword" TEXT,"normaldesc" TEXT,"reversedesc" TEXT,"ismajorarcana" INTEGER,"issaved" TEXT,"Picture" BLOB);
CREATE TABLE "tblType" ("isdefault" INTEGER,"Type" TEXT,"software" TEXT);
CREATE TABLE "tblBack" ("Picture" BLOB);
INSERT INTO tblType VALUES(0,'Deck','Tarot');
INSERT INTO tblDeckNames VALUES('Small Deck',3,'Someone','','Create');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)
INSERT INTO tblCards SELECT 'Card ' || i, 'Small Deck', 'Card ' || i, '', '', '', 0, 'True', NULL FROM n;
