-- More header rows than a file may have.
CREATE TABLE "tblDeckNames" ("deckname" TEXT,"maxcard" INTEGER,"designedby" TEXT,"password" TEXT,"Status" TEXT);
CREATE TABLE "tblCards" ("cardName" TEXT,"deckname" TEXT,"card" TEXT,"keyword" TEXT,"normaldesc" TEXT,"reversedesc" TEXT,"ismajorarcana" INTEGER,"issaved" TEXT,"Picture" BLOB);
CREATE TABLE "tblType" ("isdefault" INTEGER,"Type" TEXT,"software" TEXT);
CREATE TABLE "tblBack" ("Picture" BLOB);
INSERT INTO tblType VALUES(0,'Deck','Tarot');
INSERT INTO tblDeckNames VALUES('Small Deck',3,'Someone','','Create');
INSERT INTO tblCards VALUES('Card 1','Small Deck','The Fool','beginnings','A fresh road.','A careless step.',1,'True',X'89504e470d0a1a0a0000000d4948445200000004000000060103000000def7ad3600000003504c54450000804ac2befa0000000b4944415408d76360400000000c0001e434ea660000000049454e44ae426082');
INSERT INTO tblCards VALUES('Card 2','Small Deck','Two of Cups','partnership','A bond.','A rift.',0,'True',X'89504e470d0a1a0a0000000d4948445200000004000000060103000000def7ad3600000003504c54450000804ac2befa0000000b4944415408d76360400000000c0001e434ea660000000049454e44ae426082');
INSERT INTO tblCards VALUES('Card 3','Small Deck','The Star','hope','Calm after a storm.','Doubt.',1,'False',NULL);
INSERT INTO tblBack VALUES(X'89504e470d0a1a0a0000000d4948445200000004000000060103000000def7ad3600000003504c54450000804ac2befa0000000b4944415408d76360400000000c0001e434ea660000000049454e44ae426082');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 101)
INSERT INTO tblDeckNames SELECT 'Deck ' || i, 3, '', '', 'Create' FROM n;
