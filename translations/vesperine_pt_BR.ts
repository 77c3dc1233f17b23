<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vesperine is an advanced personalized tarot design share and reading software. This includes option to design custom-made tarot decks / spreads and share it with other people who have interest in divination tools. This is a great learning tool for both amateurs as well as experts. Also, the software generates tarot readings for users interested in receiving one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to visit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;Click here to visit %2&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Balance</name>
    <message>
        <source>Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuiltinSpreads</name>
    <message>
        <source>This is one of the most common spreads. This is also known as the Grand Cross spread. This spread provides a very detailed reading of the past and present situation and the external influences. There are four cards in a row along the side with a cross in the centre. This is a somewhat complex spread and needs expertise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is one of the mot common spreads. This is also known as the Grand Cross spread. This spread provides a very detailed reading of the past and present situation and the external influences. There are four cards in a row along the side with a cross in the centre. This is a somewhat complex spread and needs expertise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the simplest spread of all. This is generally used for daily and quick readings. This spread is concise and good for a single issue. This can be highly exact depending on the situation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This spread needs certain knowledge before a reading is done. This may be used at times for a yes/no reading or to know which of the two solutions is better. In a yes/no reading the &apos;yes&apos; card and the &apos;no&apos; card are chosen in advance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This spread is good for someone who wants know how his/her life will be in general. If a specific question has been asked, then the cards will be interpreted with respect to the question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This layout is based on the Eliphas Levy Wheel. He did not invent this spread but this is based on his tarot wheel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All cards in this layout are in a straight horizontal line in a descending order. This spread represents the past, present and future and used for quick readings. This is a very simple and accurate spread which gives a very clear idea about the situation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a more meditative spread. This gives a clear idea of what is flowing smoothly in the querent&apos;s body and which chakras are blocked or which need more attention. The layout is vertical representing the seven chakras in our body. It is read from bottom to top.  This spread is very useful for readings in which one wants to know more about oneself. Each card is associated with a chakra colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This spread can be used to look into the near future or coming year season by season. It gives a detailed description about what can be expected to happen in the four seasons of the year. A person gets an in depth knowledge of his plans from the conception to the execution stage. This is a spiritual spread.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardEditor</name>
    <message>
        <source>Deck Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Cards:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards of the deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of the card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the keywords related to the above card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Meaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the normal meaning related to the above card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Meaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the reversed meaning related to the above card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major Arcana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Arcana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview / Display of inserted pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Insert Pictures to add new Tarot Card Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck B&amp;ack...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the picture on the back of every card of this deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this Project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Inserted picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;sharing&quot;&gt;Click here for more details.&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to share deck and spread designs with other people</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More details on sharing deck and spread designs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture of this card could not be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have already selected this card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Saved Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to Delete this Card?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deck&apos;s back has been set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deck&apos;s back could not be stored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardOfDay</name>
    <message>
        <source>Card of the Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One card drawn for the day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the day holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One card for the day, kept in the reading journal. Draw it here, or record the card you drew from a deck of real cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deck:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow r&amp;eversed cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow reversed cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dra&amp;w a Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or record the card you drew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Card:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It lay re&amp;versed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It lay reversed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Record This Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record This Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No card can be drawn from this deck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card of the day could not be kept in the reading journal.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardPictures</name>
    <message>
        <source>Card %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardRecorder</name>
    <message>
        <source>Record the cards of a reading done with a real deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Card lying here (type to find it):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards of the deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It lies &amp;reversed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It lies reversed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards recorded:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please pick the card that lies in this position.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardView</name>
    <message>
        <source>Card picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meaning of the position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upright or reversed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card %1: %2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, reversed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardWindow</name>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Srtart Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cast Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading &amp;Journal...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards that keep coming up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;hare as Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps coming up:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>warning: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vesperine: the deck could not be made: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left out: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards with a picture: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vesperine: there is no deck named %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use DIR as the data folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a deck from the pictures in FOLDER.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the imported deck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the deck NAME as a deck folder (FOLDER follows).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak LANG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where --export-deck-folder writes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vesperine: use either --import-deck-folder FOLDER [--name NAME] or --export-deck-folder NAME FOLDER.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vesperine: nothing has been imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the spreads of a JSON FILE shared by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vesperine: use --import-spread FILE on its own.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Vesperine is already running with the data folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one copy can use a data folder at a time: please switch to the Vesperine window that is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check that it exists and that you may change it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vesperine cannot open the lock file %1 (its owner is %2), so it cannot tell whether another copy is using the data folder %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If no other Vesperine is running, remove that file, for example with this command in a terminal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder %1 belongs to the account %2, so Vesperine cannot write to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give it back to your account, for example with this command in a terminal:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeckFolder</name>
    <message>
        <source>The reading of the folder was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder holds more than %L1 files and folders; only %L1 of them were read, so pictures of some cards may have been missed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only %L1 pictures were looked at; %L2 more were not, and cannot be given to a card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 texts longer than %L2 characters or holding a NUL character were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was not looked at: the folder holds too many pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <comment>a file name, then why it is not read</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nests its tables or keys more than %2 levels deep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1
%L2 files looked at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new deck does not have %1 cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deck&apos;s other artworks could not be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of the pictures could be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deck cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Deck Cannot Be Exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists already and is not an empty folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing can be written in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read as a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too large (%1 x %2 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pictures of tarot cards were found in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leads outside the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a picture already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a picture named exactly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a larger picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deck.toml names %1 outside the folder or missing: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another back was taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deck.toml leads outside the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no card has this place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 shows its artwork &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is left out of this deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>names/%1 leads outside the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fits more than one card: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no card of this name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a TOML file (line %2: %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Deck Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Deck Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deck has been exported as a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is located at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no picture)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (taken off its card)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 cards have a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a back: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Deck could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeckFolderPreview</name>
    <message>
        <source>Import Deck Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck &amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cards and their pictures:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards and their pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Picture for the selected card:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture for the selected card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards &amp;without a picture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards without a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Files left out:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeckLibrary</name>
    <message>
        <source>Decks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete a selected deck from list of decks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Deck From List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Create New Deck in order to start creating your own deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create A New Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Deck Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter The Name of the Deck in order to start creating your own Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Number Of Cards In Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the total number of cards in your personal deck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designed By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of your Deck designer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password to protect your personal deck from being modified by others you may give or share the deck with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create New Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click NEXT to start the detailed deck design page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Deck &amp;Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Deck Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Deck F&amp;older</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Deck Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to &amp;Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Deck does not exsist any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete it from deck list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter The Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Specify The Deck Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Mention The Number of Cards In Your Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Deck must contain at least 1 Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Deck can contain at most %1 Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Deck could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck Created Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select a Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifying the Deck to %1 Cards removes its last %2 Cards with their texts and %3 stored Pictures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to modify the Deck?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Deck can be modified to hold 1 to %1 Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Deck has not been modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Deck could not be modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck Information Modified Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Deck &quot;%1&quot; with its %n Card?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Deck &quot;%1&quot; with its %n Cards?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Deck Deleted Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no existing deck available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Create a New Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of %3 cards have a picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the deck to export.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>A Deck must contain 1 to %1 Cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password could not be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deck template could not be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deck template is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deck list could not be updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be opened for writing: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>A Deck can contain at most %1 Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Spread can contain at most %1 Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Deck or Spread can have at most %1 header rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A card picture can be at most %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A text can be at most %1 characters long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot export 1 deck in the same location twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot export 1 spread in the same location twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Deck Cannot Be Exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is not selected properly. Please select the right file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 has been exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the %1 is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is located at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can go to %1 and start sending your %2 to your friends, family or others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here for more help. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Imported Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Restart Vesperine Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Deck Cannot Be Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown File Structure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It seems you have choosen a file which is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not supported by Vesperine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file holds more than Vesperine can take:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be added to your collection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file of that name exists already</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExchangeDialog</name>
    <message>
        <source>Export Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder to export to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files in this folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files in this folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the file to export:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder to import from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the file to import:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Spread</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportConfirmation</name>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>is not an ordinary file (a pipe, socket, device or folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FollowUpEditor</name>
    <message>
        <source>Add Follow-up Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Follow-up Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of the note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;What came of the reading:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three weeks later: it happened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>Select Card to Enter Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position to describe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select card number to enter the meaning of the card in a particular position. This is used when manual reading are being done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Description of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position meaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the description / meaning of the position of the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save description / meaning of Position of card in your spread.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the spread layout as designed by you below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread Left To Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit (below the reading)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start &amp;Again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The reading journal &quot;%1&quot; was written by a newer version of Vesperine. It is left as it is, and this version neither shows nor keeps readings in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoCast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cast at random by the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taken by hand from the backs shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recorded from a reading done with a real deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Came true</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did not come true</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open (not yet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reading journal could not be read. It was set aside as &quot;%1&quot; and a new journal was started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reading journal &quot;%1&quot; could not be opened, so this reading is not kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalBackup</name>
    <message>
        <source>position %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not &quot;open&quot;, &quot;cameTrue&quot; or &quot;didNotComeTrue&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>they are not a list of texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tag %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>they are not a list of notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>follow-up %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>follow-up %1 date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a date (yyyy-mm-dd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>follow-up %1 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is neither true nor false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a number from %1 on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not four numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>they are not a list of positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>they are missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is longer than the %1 characters the question box takes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there are %1 of them, and a spread has at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than the %1 positions a spread has at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another position has number %1 too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the card lies outside the %1 x %2 pixels the largest spread covers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reading journal could not be written, so nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This reading journal export holds a text longer than any reading has, so nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This reading journal export is damaged, so nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a reading journal export, so nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is larger than a reading journal export can be (%1 MB), so nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This journal export was made by a newer version of Vesperine, so nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This reading journal export holds more than %1 readings, so nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than any reading can be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read, so nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a reading journal export with pictures, so nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This export holds more than %1 pictures, so nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This export holds &quot;%1&quot;, which no reading journal export has, so nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is not in the export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is not a PNG picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalCards</name>
    <message>
        <source>(reversed)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalEntryWindow</name>
    <message>
        <source>Cards as they lay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Querent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whom the reading was for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags, with commas between them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Querent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ta&amp;gs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Outcome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What came of this reading?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Follow-up notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow-up notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;hare as Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (custom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reversed cards allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Card of the Day&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Keeps coming up:&lt;/b&gt; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What came of the reading could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The follow-up notes could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the follow-up note of %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this reading from the journal? It cannot be brought back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reading could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalModel</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Cards</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalStatistics</name>
    <message>
        <source> - Journal Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards that keep coming up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards Drawn Most Often</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards by Suit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards by Arcana and Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards at a position - &amp;Spread:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards at This Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%n&lt;/b&gt; reading(s),</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%n&lt;/b&gt; card(s) drawn;</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; reversed (%2%), &lt;b&gt;%3&lt;/b&gt; upright.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Cards that keep coming up:&lt;/b&gt; none more often than chance explains, in the last %1 readings or the last %2 days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Cards that keep coming up&lt;/b&gt; (flagged when chance alone brings a card up that often less than once in a hundred):&lt;br&gt;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Journal unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full, so the reading journal cannot be read just now. The readings show again as soon as there is room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reading journal is busy: another program is using it. The readings show again as soon as it is free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting readings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing readings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(any)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Reading Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words in questions, notes and card names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Querent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;eck:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;pread:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ard:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Querent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ta&amp;g:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar of readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;ll Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the readings of every day again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calenda&amp;r:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stat&amp;istics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;mport...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n reading(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No readings this month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this reading from the journal? It cannot be brought back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reading could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading journal.zip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal export with pictures (*.zip);;Journal export (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal export could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n reading(s) were exported.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Import Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal export (*.zip *.json);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n reading(s) were added;</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were already in the journal.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reading(s) of &quot;%1&quot; were refused:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message>
        <source>The disk is full, so this reading is not kept in the reading journal yet. It will be kept as soon as there is room again, while Vesperine stays open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reading journal is busy, so this reading is not kept in it yet. It will be kept as soon as the journal is free again, while Vesperine stays open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This reading could not be kept in the reading journal.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageChooser</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language of the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program speaks the chosen language from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vesperine speaks %1 from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language could not be saved in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayoutDesigner</name>
    <message>
        <source>Card %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Description of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would You Like To Enter Card Description ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select A Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Description(s) Saved Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread Successfully Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>the Vesperine help pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManualCast</name>
    <message>
        <source>Take one card for each position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom spread do not have snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every position has its card. One more click on a card (or Return) shows the reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card backs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>The Deck file could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Deck file could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Spread file could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Spread file could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check that it still exists and can be written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its file is removed and cannot be brought back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>the installed data folder %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not create the data folder %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Add the pictures for the cards that have none yet. They are given to those cards in card order, in the order they are listed here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Pictures...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose one or more JPEG or PNG pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards without a picture: %1    Pictures that can still be added: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Pictures already added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot add any more pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Picture has already added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select another picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture has been deleted. Please add another picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Pictures could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These Pictures could not be used and were not saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Picture(s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Pictures (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>;;WebP pictures (*.webp)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Major Arcana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Arcana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadingActions</name>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check that the folder exists and can be written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share as Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadingExport</name>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadingSetup</name>
    <message>
        <source>Reading choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select A Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select A deck from the list of below available decks for your reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select A Pre-designed Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a pre-designed spread. These are tradinational spreads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-designed spreads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or Select A Custom Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a custom spread. This could be a non-tradinational spread done by your friend or family or a 3rd person which you have imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select One Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major Arcana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Arcana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By seleting none the reading will be done using cards from both major and minor arcana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Reverse Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional: what the reading is about</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Spread do not have snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread Selected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards in Spread:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards in spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck Selected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards in Deck:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards in deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;AutoCast Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manually Cast Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Record Real Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record a reading done with a real deck: pick each card and say whether it lies reversed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to &amp;Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread is not avialble for reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck is not available for reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select Spread and/or Deck properly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Cards In Spread Must At Least Equal To </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Cards In Spread Must At Least Be Equal To </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Cards In The Selected Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards with Major Arcana not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards with Minor Arcana not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture of this card could not be shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recurring</name>
    <message>
        <source>by chance 1 in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by chance less than 1 in a billion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: in %2 of the %3 readings of the last %4 days (%5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: in %2 of the last %3 readings (%4)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Share your readings, decks and spreads with fellow readers through </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, where every question about the cards finds company.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread Type - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cast on: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Reversed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank You for using Vesperine. Come spend some time with us online at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best online discussion forum for every esoteric.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reversed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read for: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outcome: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow-up Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharePicture</name>
    <message>
        <source>(no card)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharedDeckChooser</name>
    <message>
        <source>Import Deck Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decks other programs share on this computer. Choose one, or another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared decks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the chosen deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other &amp;Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpreadCanvas</name>
    <message>
        <source>Vesperine v1.80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpreadJson</name>
    <message>
        <source>Spread %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread %1 (“%2”)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, position %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds a NUL character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: must be an object with the position’s members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the title and the meaning together are longer than %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be a whole number from 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: must be an object with the spread’s members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is missing or empty; every spread needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is the name of a built-in spread; please rename it in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be a list of positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is empty; a spread needs at least one position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds %1 positions; a Spread can contain at most %2 Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is also the number of position %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no spreads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds %1 spreads; at most %2 can be imported at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be the text “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is “%1”; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only shared spreads can be imported here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vesperine reads version 1.0 of shared spreads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be a list of spreads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This JSON file holds no spreads Vesperine knows: a list of spreads, a share file of kind “spreads”, or one spread with its “positions”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is larger than a spread file can be (%1 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file nests its values more than %1 levels deep, which no spread needs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not valid JSON (the fault lies at byte %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spread “%1” could not be added: please check that the spreads folder and the catalogue can be written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Spreads Imported Successfully: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpreadLibrary</name>
    <message>
        <source>Spreads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create A New Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Spread Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter The Name of the Spread in order to start creating your own Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Your Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of your Spread designer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password to protect your personal Spread from being modified by others you may give or share the spread with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Number of Cards In Spreads:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the total number of cards in your personal spread.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a brief descripttion about your spread design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create New Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Create New Spread in order to start creating your own Spread design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify the Spread name, Designer name, Password &amp; number of cards and click modify and save the the information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Spread From List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete a selected spread from list of spreads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click NEXT to start the detailed spread design page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export, save and share your own created spread design by sending others the spread file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back to Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Pre-designed Spread already has this name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter another name for your Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Spread does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to Delete this spread?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter The Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter the Spread Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter the Number of Card(s) in the Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have to enter at least 1 Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can enter at most %1 Cards in a Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Spread could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check that the spreads folder can be written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread Create Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select a Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread Information Modified Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Spread &quot;%1&quot; with its %n card position?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Spread &quot;%1&quot; with its %n card positions?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Spread Deleted Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Create a New Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or Select an Existing Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Spread does not suits Spread Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and cannot be open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>Vesperine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarot readings, and decks and spreads of your own design.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarot Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get a Tarot Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a deck and a spread, then let the cards be cast or take them face down by hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design A New Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can create, design &amp;&amp; share your own Deck with others using this option.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name every card of a deck of your own, write its meanings and give it a picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design A New Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lay out the positions of a spread on a table and say what each position means.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import New Deck / Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to import new spread or deck from your harddisk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring in a deck or spread file that someone has shared with you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading &amp;Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look back at past readings, write what came of them and see which cards keep coming up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every reading is kept: find it again, add notes, and count the cards that come up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decks / Spreads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;more-decks&quot;&gt;Click here to download other Tarot Decks / Spread Design&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;home&quot;&gt;Share readings, spreads and questions with other Vesperine users&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the language the program speaks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required files are missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Reinstall Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card of the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card of the &amp;Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card of the Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw one card for today, or record the one you drew, and keep it in the journal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One card a day, drawn here or recorded from your own deck, kept in the journal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s card: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>the database file refused it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the transaction was lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the action was abandoned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists already</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaitPanel</name>
    <message>
        <source>Please Wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vesperine is generating the Tarot result....</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>vesperine: there is no language &quot;%1&quot;; the program speaks English. Languages: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use DIR as the data folder (created from the installed data when missing).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak LANG (%1) instead of the language chosen in the program or the desktop&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit as soon as the start screen has been shown (start-up timing).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarot readings, deck and spread design.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reading</name>
    <message>
        <source>Balance of the Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major Arcana: %1 (%2), Minor Arcana: %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suits: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reversed: %1 of %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
