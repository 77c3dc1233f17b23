-- Numbers, blobs and texts where others belong.
CREATE TABLE "tblDeckNames" ("deckname" TEXT,"maxcard" INTEGER,"designedby" TEXT,"password" TEXT,"Status" TEXT);
CREATE TABLE "tblCards" ("cardName" TEXT,"deckname" TEXT,"card" TEXT,"keyword" TEXT,"normaldesc" TEXT,"reversedesc" TEXT,"ismajorarcana" INTEGER,"issaved" TEXT,"Picture" BLOB);
CREATE TABLE "tblType" ("isdefault" INTEGER,"Type" TEXT,"software" TEXT);
CREATE TABLE "tblBack" ("Picture" BLOB);
INSERT INTO tblType VALUES(0,'Deck','Tarot');
INSERT INTO tblDeckNames VALUES('Small Deck',3,'Someone','','Create');
INSERT INTO tblCards VALUES(X'00ff', 7, 1.5, X'', NULL, -1, 'yes', 42, 'not a picture');
INSERT INTO tblCards VALUES('Card 2', 'Small Deck', 'The Sun', '', '', '', 9223372036854775807, 'True', X'89504e47');
UPDATE tblDeckNames SET maxcard = 'many';
