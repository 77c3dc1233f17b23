<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vesperine is an advanced personalized tarot design share and reading software. This includes option to design custom-made tarot decks / spreads and share it with other people who have interest in divination tools. This is a great learning tool for both amateurs as well as experts. Also, the software generates tarot readings for users interested in receiving one.</source>
        <translation>Vesperine ist ein vielseitiges, persönliches Tarot-Programm zum Entwerfen, Teilen und Deuten. Sie können eigene Tarot-Decks und Legesysteme gestalten und mit anderen teilen, die sich für Werkzeuge der Wahrsagung interessieren. Für Einsteiger wie für Kundige ist es ein hervorragendes Lernwerkzeug. Außerdem legt das Programm Tarot-Deutungen für alle, die eine erhalten möchten.</translation>
    </message>
    <message>
        <source>Click here to visit </source>
        <translation>Hier geht es zu </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;Click here to visit %2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;Klicken Sie hier, um %2 zu besuchen&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>Balance</name>
    <message>
        <source>Wands</source>
        <translation>Stäbe</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Kelche</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Schwerter</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>Balance of the Reading</source>
        <translation>Balance der Deutung</translation>
    </message>
    <message>
        <source>Major Arcana: %1 (%2), Minor Arcana: %3 (%4)</source>
        <translation>Große Arkana: %1 (%2), Kleine Arkana: %3 (%4)</translation>
    </message>
    <message>
        <source>Suits: %1</source>
        <translation>Farben: %1</translation>
    </message>
    <message>
        <source>Reversed: %1 of %2 (%3)</source>
        <translation>Umgekehrt: %1 von %2 (%3)</translation>
    </message>
</context>
<context>
    <name>BuiltinSpreads</name>
    <message>
        <source>This is one of the most common spreads. This is also known as the Grand Cross spread. This spread provides a very detailed reading of the past and present situation and the external influences. There are four cards in a row along the side with a cross in the centre. This is a somewhat complex spread and needs expertise.</source>
        <translation>Dies ist eines der bekanntesten Legesysteme; man nennt es auch das Große Kreuz. Es liefert eine sehr ausführliche Deutung der vergangenen und gegenwärtigen Lage und der äußeren Einflüsse. Vier Karten liegen in einer Reihe an der Seite, in der Mitte ein Kreuz. Es ist ein recht vielschichtiges Legesystem und verlangt Erfahrung.</translation>
    </message>
    <message>
        <source>This is one of the mot common spreads. This is also known as the Grand Cross spread. This spread provides a very detailed reading of the past and present situation and the external influences. There are four cards in a row along the side with a cross in the centre. This is a somewhat complex spread and needs expertise.</source>
        <translation>Dies ist eines der bekanntesten Legesysteme; man nennt es auch das Große Kreuz. Es liefert eine sehr ausführliche Deutung der vergangenen und gegenwärtigen Lage und der äußeren Einflüsse. Vier Karten liegen in einer Reihe an der Seite, in der Mitte ein Kreuz. Es ist ein recht vielschichtiges Legesystem und verlangt Erfahrung.</translation>
    </message>
    <message>
        <source>This is the simplest spread of all. This is generally used for daily and quick readings. This spread is concise and good for a single issue. This can be highly exact depending on the situation.</source>
        <translation>Dies ist das einfachste Legesystem von allen. Es wird meist für Tageskarten und schnelle Deutungen verwendet. Es ist knapp und eignet sich gut für eine einzelne Frage. Je nach Lage kann es sehr treffend sein.</translation>
    </message>
    <message>
        <source>This spread needs certain knowledge before a reading is done. This may be used at times for a yes/no reading or to know which of the two solutions is better. In a yes/no reading the &apos;yes&apos; card and the &apos;no&apos; card are chosen in advance.</source>
        <translation>Dieses Legesystem verlangt, dass vor der Deutung etwas festgelegt wird. Man kann es für eine Ja-Nein-Frage verwenden oder um zu erfahren, welche von zwei Lösungen die bessere ist. Bei einer Ja-Nein-Frage werden die Ja-Karte und die Nein-Karte vorab bestimmt.</translation>
    </message>
    <message>
        <source>This spread is good for someone who wants know how his/her life will be in general. If a specific question has been asked, then the cards will be interpreted with respect to the question.</source>
        <translation>Dieses Legesystem eignet sich für alle, die wissen möchten, wie ihr Leben im Allgemeinen verlaufen wird. Wurde eine bestimmte Frage gestellt, werden die Karten im Hinblick auf diese Frage gedeutet.</translation>
    </message>
    <message>
        <source>This layout is based on the Eliphas Levy Wheel. He did not invent this spread but this is based on his tarot wheel.</source>
        <translation>Diese Legung beruht auf dem Rad von Eliphas Levi. Er hat dieses Legesystem nicht selbst erfunden, doch es geht auf sein Tarot-Rad zurück.</translation>
    </message>
    <message>
        <source>All cards in this layout are in a straight horizontal line in a descending order. This spread represents the past, present and future and used for quick readings. This is a very simple and accurate spread which gives a very clear idea about the situation.</source>
        <translation>Alle Karten dieser Legung liegen in absteigender Reihenfolge in einer geraden waagerechten Linie. Dieses Legesystem steht für Vergangenheit, Gegenwart und Zukunft und wird für schnelle Deutungen verwendet. Es ist sehr einfach und treffend und gibt ein sehr klares Bild der Lage.</translation>
    </message>
    <message>
        <source>This is a more meditative spread. This gives a clear idea of what is flowing smoothly in the querent&apos;s body and which chakras are blocked or which need more attention. The layout is vertical representing the seven chakras in our body. It is read from bottom to top.  This spread is very useful for readings in which one wants to know more about oneself. Each card is associated with a chakra colour.</source>
        <translation>Dies ist ein eher meditatives Legesystem. Es zeigt deutlich, was im Körper der fragenden Person ungehindert fließt und welche Chakras blockiert sind oder mehr Aufmerksamkeit brauchen. Die Legung ist senkrecht und steht für die sieben Chakras unseres Körpers. Sie wird von unten nach oben gelesen. Dieses Legesystem ist sehr hilfreich für Deutungen, in denen man mehr über sich selbst erfahren möchte. Jede Karte ist einer Chakrafarbe zugeordnet.</translation>
    </message>
    <message>
        <source>This spread can be used to look into the near future or coming year season by season. It gives a detailed description about what can be expected to happen in the four seasons of the year. A person gets an in depth knowledge of his plans from the conception to the execution stage. This is a spiritual spread.</source>
        <translation>Mit diesem Legesystem lässt sich die nahe Zukunft oder das kommende Jahr Jahreszeit für Jahreszeit betrachten. Es beschreibt ausführlich, was in den vier Jahreszeiten des Jahres zu erwarten ist. Man gewinnt einen tiefen Einblick in die eigenen Pläne, vom ersten Gedanken bis zur Umsetzung. Dies ist ein spirituelles Legesystem.</translation>
    </message>
</context>
<context>
    <name>CardEditor</name>
    <message>
        <source>Deck Name:</source>
        <translation>Deckname:</translation>
    </message>
    <message>
        <source>Number of Cards:</source>
        <translation>Kartenanzahl:</translation>
    </message>
    <message>
        <source>Cards of the deck</source>
        <translation>Karten des Decks</translation>
    </message>
    <message>
        <source>No. of Cards</source>
        <translation>Kartenzahl</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Card Name</source>
        <translation>Kartenname</translation>
    </message>
    <message>
        <source>Enter the name of the card</source>
        <translation>Geben Sie den Namen der Karte ein</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Stichwort</translation>
    </message>
    <message>
        <source>Enter the keywords related to the above card</source>
        <translation>Geben Sie die Stichwörter zur obigen Karte ein</translation>
    </message>
    <message>
        <source>Normal Meaning</source>
        <translation>Aufrechte Bedeutung</translation>
    </message>
    <message>
        <source>Enter the normal meaning related to the above card</source>
        <translation>Geben Sie die aufrechte Bedeutung der obigen Karte ein</translation>
    </message>
    <message>
        <source>Reverse Meaning</source>
        <translation>Umgekehrte Bedeutung</translation>
    </message>
    <message>
        <source>Enter the reversed meaning related to the above card</source>
        <translation>Geben Sie die umgekehrte Bedeutung der obigen Karte ein</translation>
    </message>
    <message>
        <source>Major Arcana</source>
        <translation>Große Arkana</translation>
    </message>
    <message>
        <source>Minor Arcana</source>
        <translation>Kleine Arkana</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>Automatisch speichern</translation>
    </message>
    <message>
        <source>Preview / Display of inserted pictures</source>
        <translation>Vorschau / Anzeige der eingefügten Bilder</translation>
    </message>
    <message>
        <source>Click Insert Pictures to add new Tarot Card Pictures</source>
        <translation>Klicken Sie auf „Bilder einfügen“, um neue Tarot-Kartenbilder hinzuzufügen</translation>
    </message>
    <message>
        <source>&amp;Insert Pictures</source>
        <translation>&amp;Bilder einfügen</translation>
    </message>
    <message>
        <source>Deck B&amp;ack...</source>
        <translation>&amp;Rückseite...</translation>
    </message>
    <message>
        <source>Deck Back</source>
        <translation>Rückseite des Decks</translation>
    </message>
    <message>
        <source>Choose the picture on the back of every card of this deck</source>
        <translation>Wählen Sie das Bild für die Rückseite aller Karten dieses Decks</translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation>&amp;Projekt speichern</translation>
    </message>
    <message>
        <source>Save this Project.</source>
        <translation>Dieses Projekt speichern.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete Inserted picture.</source>
        <translation>Eingefügtes Bild löschen.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;sharing&quot;&gt;Click here for more details.&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;sharing&quot;&gt;Klicken Sie hier für weitere Einzelheiten.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>How to share deck and spread designs with other people</source>
        <translation>So teilen Sie Deck- und Legesystem-Entwürfe mit anderen</translation>
    </message>
    <message>
        <source>More details on sharing deck and spread designs</source>
        <translation>Mehr zum Teilen von Deck- und Legesystem-Entwürfen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Bee&amp;nden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Karte %1</translation>
    </message>
    <message>
        <source>The picture of this card could not be shown.</source>
        <translation>Das Bild dieser Karte konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>You have already selected this card</source>
        <translation>Sie haben diese Karte bereits gewählt</translation>
    </message>
    <message>
        <source>Card Saved Successfully</source>
        <translation>Karte erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete this Card?</source>
        <translation>Möchten Sie diese Karte wirklich löschen?</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>Das Bild konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The deck&apos;s back has been set.</source>
        <translation>Die Rückseite des Decks wurde festgelegt.</translation>
    </message>
    <message>
        <source>The deck&apos;s back could not be stored.</source>
        <translation>Die Rückseite des Decks konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>CardOfDay</name>
    <message>
        <source>Card of the Day</source>
        <translation>Tageskarte</translation>
    </message>
    <message>
        <source>One card drawn for the day.</source>
        <translation>Eine Karte, gezogen für den Tag.</translation>
    </message>
    <message>
        <source>What the day holds.</source>
        <translation>Was der Tag bereithält.</translation>
    </message>
    <message>
        <source>One card for the day, kept in the reading journal. Draw it here, or record the card you drew from a deck of real cards.</source>
        <translation>Eine Karte für den Tag, festgehalten im Deutungstagebuch. Ziehen Sie sie hier, oder erfassen Sie die Karte, die Sie aus einem echten Kartendeck gezogen haben.</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Deck</translation>
    </message>
    <message>
        <source>&amp;Deck:</source>
        <translation>&amp;Deck:</translation>
    </message>
    <message>
        <source>Allow r&amp;eversed cards</source>
        <translation>Umg&amp;ekehrte Karten zulassen</translation>
    </message>
    <message>
        <source>Allow reversed cards</source>
        <translation>Umgekehrte Karten zulassen</translation>
    </message>
    <message>
        <source>Dra&amp;w a Card</source>
        <translation>Karte &amp;ziehen</translation>
    </message>
    <message>
        <source>Draw a Card</source>
        <translation>Karte ziehen</translation>
    </message>
    <message>
        <source>Or record the card you drew</source>
        <translation>Oder erfassen Sie die gezogene Karte</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>&amp;Card:</source>
        <translation>&amp;Karte:</translation>
    </message>
    <message>
        <source>It lay re&amp;versed</source>
        <translation>Sie lag &amp;umgekehrt</translation>
    </message>
    <message>
        <source>It lay reversed</source>
        <translation>Sie lag umgekehrt</translation>
    </message>
    <message>
        <source>&amp;Record This Card</source>
        <translation>Diese Karte er&amp;fassen</translation>
    </message>
    <message>
        <source>Record This Card</source>
        <translation>Diese Karte erfassen</translation>
    </message>
    <message>
        <source>No card can be drawn from this deck.</source>
        <translation>Aus diesem Deck kann keine Karte gezogen werden.</translation>
    </message>
    <message>
        <source>The card of the day could not be kept in the reading journal.</source>
        <translation>Die Tageskarte konnte nicht im Deutungstagebuch festgehalten werden.</translation>
    </message>
</context>
<context>
    <name>CardPictures</name>
    <message>
        <source>Card %1</source>
        <translation>Karte %1</translation>
    </message>
</context>
<context>
    <name>CardRecorder</name>
    <message>
        <source>Record the cards of a reading done with a real deck</source>
        <translation>Die Karten einer Deutung mit einem echten Deck erfassen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>&amp;Card lying here (type to find it):</source>
        <translation>&amp;Karte, die hier liegt (zum Suchen tippen):</translation>
    </message>
    <message>
        <source>Find a card</source>
        <translation>Karte suchen</translation>
    </message>
    <message>
        <source>Cards of the deck</source>
        <translation>Karten des Decks</translation>
    </message>
    <message>
        <source>It lies &amp;reversed</source>
        <translation>Sie liegt &amp;umgekehrt</translation>
    </message>
    <message>
        <source>It lies reversed</source>
        <translation>Sie liegt umgekehrt</translation>
    </message>
    <message>
        <source>Cards recorded:</source>
        <translation>Erfasste Karten:</translation>
    </message>
    <message>
        <source>Cards recorded</source>
        <translation>Erfasste Karten</translation>
    </message>
    <message>
        <source>&amp;Next Position</source>
        <translation>&amp;Nächste Position</translation>
    </message>
    <message>
        <source>Next Position</source>
        <translation>Nächste Position</translation>
    </message>
    <message>
        <source>&amp;Undo Last</source>
        <translation>&amp;Letzte rückgängig</translation>
    </message>
    <message>
        <source>Undo Last</source>
        <translation>Letzte rückgängig</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Position %1 of %2</source>
        <translation>Position %1 von %2</translation>
    </message>
    <message>
        <source>&amp;Show Reading</source>
        <translation>Deutung &amp;anzeigen</translation>
    </message>
    <message>
        <source>Please pick the card that lies in this position.</source>
        <translation>Bitte wählen Sie die Karte, die an dieser Position liegt.</translation>
    </message>
</context>
<context>
    <name>CardView</name>
    <message>
        <source>Card picture</source>
        <translation>Kartenbild</translation>
    </message>
    <message>
        <source>Position number</source>
        <translation>Positionsnummer</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Meaning of the position</source>
        <translation>Bedeutung der Position</translation>
    </message>
    <message>
        <source>Card name</source>
        <translation>Kartenname</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Stichwort</translation>
    </message>
    <message>
        <source>Upright or reversed</source>
        <translation>Aufrecht oder umgekehrt</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorherige</translation>
    </message>
    <message>
        <source>Previous card</source>
        <translation>Vorherige Karte</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <source>Next card</source>
        <translation>Nächste Karte</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Card %1 of %2</source>
        <translation>Karte %1 von %2</translation>
    </message>
    <message>
        <source>Keyword: </source>
        <translation>Stichwort: </translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Umgekehrt</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Aufrecht</translation>
    </message>
    <message>
        <source>Card %1: %2%3</source>
        <translation>Karte %1: %2%3</translation>
    </message>
    <message>
        <source>, reversed</source>
        <translation>, umgekehrt</translation>
    </message>
</context>
<context>
    <name>CardWindow</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>&amp;Srtart Again</source>
        <translation>&amp;Neu beginnen</translation>
    </message>
    <message>
        <source>&amp;Cast Again</source>
        <translation>&amp;Erneut legen</translation>
    </message>
    <message>
        <source>Save Report...</source>
        <translation>Bericht speichern...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Export as PDF...</source>
        <translation>Als PDF exportieren...</translation>
    </message>
    <message>
        <source>Reading &amp;Journal...</source>
        <translation>Deutungs&amp;tagebuch...</translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>Cards that keep coming up</source>
        <translation>Immer wieder gezogene Karten</translation>
    </message>
    <message>
        <source>S&amp;hare as Picture...</source>
        <translation>Als &amp;Bild teilen...</translation>
    </message>
    <message>
        <source>Keeps coming up:</source>
        <translation>Immer wieder gezogen:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>warning: </source>
        <translation>Warnung: </translation>
    </message>
    <message>
        <source>vesperine: the deck could not be made: </source>
        <translation>vesperine: Das Deck konnte nicht erstellt werden: </translation>
    </message>
    <message>
        <source>left out: %1 (%2)</source>
        <translation>ausgelassen: %1 (%2)</translation>
    </message>
    <message>
        <source>Deck: </source>
        <translation>Deck: </translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Datei: </translation>
    </message>
    <message>
        <source>Cards with a picture: %1 of %2</source>
        <translation>Karten mit Bild: %1 von %2</translation>
    </message>
    <message>
        <source>Back: </source>
        <translation>Rückseite: </translation>
    </message>
    <message>
        <source>vesperine: there is no deck named %1.</source>
        <translation>vesperine: Es gibt kein Deck namens %1.</translation>
    </message>
    <message>
        <source>Folder: </source>
        <translation>Ordner: </translation>
    </message>
    <message>
        <source>Pictures: %1</source>
        <translation>Bilder: %1</translation>
    </message>
    <message>
        <source>Use DIR as the data folder.</source>
        <translation>DIR als Datenordner verwenden.</translation>
    </message>
    <message>
        <source>Make a deck from the pictures in FOLDER.</source>
        <translation>Ein Deck aus den Bildern in FOLDER erstellen.</translation>
    </message>
    <message>
        <source>Name of the imported deck.</source>
        <translation>Name des importierten Decks.</translation>
    </message>
    <message>
        <source>Write the deck NAME as a deck folder (FOLDER follows).</source>
        <translation>Das Deck NAME als Deck-Ordner schreiben (FOLDER folgt).</translation>
    </message>
    <message>
        <source>Speak LANG.</source>
        <translation>In der Sprache LANG sprechen.</translation>
    </message>
    <message>
        <source>Where --export-deck-folder writes.</source>
        <translation>Wohin --export-deck-folder schreibt.</translation>
    </message>
    <message>
        <source>vesperine: use either --import-deck-folder FOLDER [--name NAME] or --export-deck-folder NAME FOLDER.</source>
        <translation>vesperine: Verwenden Sie entweder --import-deck-folder FOLDER [--name NAME] oder --export-deck-folder NAME FOLDER.</translation>
    </message>
    <message>
        <source>vesperine: nothing has been imported.</source>
        <translation>vesperine: Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Spread: %1 (%2)</source>
        <translation>Legesystem: %1 (%2)</translation>
    </message>
    <message>
        <source>Add the spreads of a JSON FILE shared by another program.</source>
        <translation>Die Legesysteme einer JSON-Datei FILE hinzufügen, die ein anderes Programm teilt.</translation>
    </message>
    <message>
        <source>vesperine: use --import-spread FILE on its own.</source>
        <translation>vesperine: Verwenden Sie --import-spread FILE allein.</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Vesperine is already running with the data folder %1.</source>
        <translation>Vesperine läuft bereits mit dem Datenordner %1.</translation>
    </message>
    <message>
        <source>Only one copy can use a data folder at a time: please switch to the Vesperine window that is open.</source>
        <translation>Nur eine Instanz kann einen Datenordner zur selben Zeit verwenden: Bitte wechseln Sie zum geöffneten Vesperine-Fenster.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written to.</source>
        <translation>In den Datenordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Please check that it exists and that you may change it.</source>
        <translation>Bitte prüfen Sie, ob er existiert und ob Sie ihn ändern dürfen.</translation>
    </message>
    <message>
        <source>Vesperine cannot open the lock file %1 (its owner is %2), so it cannot tell whether another copy is using the data folder %3.</source>
        <translation>Vesperine kann die Sperrdatei %1 nicht öffnen (sie gehört %2) und daher nicht feststellen, ob eine andere Instanz den Datenordner %3 verwendet.</translation>
    </message>
    <message>
        <source>If no other Vesperine is running, remove that file, for example with this command in a terminal:</source>
        <translation>Wenn kein anderes Vesperine läuft, entfernen Sie diese Datei, zum Beispiel mit diesem Befehl in einem Terminal:</translation>
    </message>
    <message>
        <source>The data folder %1 belongs to the account %2, so Vesperine cannot write to it.</source>
        <translation>Der Datenordner %1 gehört dem Konto %2, daher kann Vesperine nicht hineinschreiben.</translation>
    </message>
    <message>
        <source>Give it back to your account, for example with this command in a terminal:</source>
        <translation>Geben Sie ihn Ihrem Konto zurück, zum Beispiel mit diesem Befehl in einem Terminal:</translation>
    </message>
</context>
<context>
    <name>DeckFolder</name>
    <message>
        <source>The reading of the folder was stopped.</source>
        <translation>Das Einlesen des Ordners wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The folder holds more than %L1 files and folders; only %L1 of them were read, so pictures of some cards may have been missed.</source>
        <translation>Der Ordner enthält mehr als %L1 Dateien und Ordner; nur %L1 davon wurden gelesen, daher wurden Bilder einiger Karten möglicherweise übersehen.</translation>
    </message>
    <message>
        <source>Only %L1 pictures were looked at; %L2 more were not, and cannot be given to a card.</source>
        <translation>Nur %L1 Bilder wurden geprüft; %L2 weitere nicht, und diese können keiner Karte zugeordnet werden.</translation>
    </message>
    <message>
        <source>%L1 texts longer than %L2 characters or holding a NUL character were left out.</source>
        <translation>%L1 Texte, die länger als %L2 Zeichen sind oder ein NUL-Zeichen enthalten, wurden ausgelassen.</translation>
    </message>
    <message>
        <source>was not looked at: the folder holds too many pictures</source>
        <translation>wurde nicht geprüft: Der Ordner enthält zu viele Bilder</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <comment>a file name, then why it is not read</comment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 nests its tables or keys more than %2 levels deep.</source>
        <translation>%1 verschachtelt seine Tabellen oder Schlüssel tiefer als %2 Ebenen.</translation>
    </message>
    <message>
        <source>Reading %1
%L2 files looked at</source>
        <translation>%1 wird gelesen
%L2 Dateien geprüft</translation>
    </message>
    <message>
        <source>Stopping ...</source>
        <translation>Wird angehalten ...</translation>
    </message>
    <message>
        <source>The new deck does not have %1 cards.</source>
        <translation>Das neue Deck hat nicht %1 Karten.</translation>
    </message>
    <message>
        <source>The deck&apos;s other artworks could not be stored.</source>
        <translation>Die weiteren Kartenmotive des Decks konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>Der Import wurde abgebrochen.</translation>
    </message>
    <message>
        <source>None of the pictures could be read.</source>
        <translation>Keines der Bilder konnte gelesen werden.</translation>
    </message>
    <message>
        <source>The deck cannot be read.</source>
        <translation>Das Deck kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Default Deck Cannot Be Exported</source>
        <translation>Das Standarddeck kann nicht exportiert werden</translation>
    </message>
    <message>
        <source>%1 exists already and is not an empty folder.</source>
        <translation>%1 existiert bereits und ist kein leerer Ordner.</translation>
    </message>
    <message>
        <source>%1 cannot be made.</source>
        <translation>%1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Nothing can be written in %1.</source>
        <translation>In %1 kann nichts geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>cannot be read as a picture</source>
        <translation>kann nicht als Bild gelesen werden</translation>
    </message>
    <message>
        <source>is too large (%1 x %2 pixels)</source>
        <translation>ist zu groß (%1 x %2 Pixel)</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>is not a picture</source>
        <translation>ist kein Bild</translation>
    </message>
    <message>
        <source>No pictures of tarot cards were found in %1.</source>
        <translation>In %1 wurden keine Bilder von Tarotkarten gefunden.</translation>
    </message>
    <message>
        <source>leads outside the folder</source>
        <translation>führt aus dem Ordner hinaus</translation>
    </message>
    <message>
        <source>%1 has a picture already</source>
        <translation>%1 hat bereits ein Bild</translation>
    </message>
    <message>
        <source>%1 has a picture named exactly</source>
        <translation>%1 hat ein Bild mit genau passendem Namen</translation>
    </message>
    <message>
        <source>%1 has a larger picture</source>
        <translation>%1 hat ein größeres Bild</translation>
    </message>
    <message>
        <source>deck.toml names %1 outside the folder or missing: %2</source>
        <translation>deck.toml nennt für %1 eine fehlende Datei oder eine außerhalb des Ordners: %2</translation>
    </message>
    <message>
        <source>another back was taken</source>
        <translation>eine andere Rückseite wurde gewählt</translation>
    </message>
    <message>
        <source>deck.toml leads outside the folder.</source>
        <translation>deck.toml führt aus dem Ordner hinaus.</translation>
    </message>
    <message>
        <source>the back</source>
        <translation>die Rückseite</translation>
    </message>
    <message>
        <source>no card has this place</source>
        <translation>keine Karte hat diesen Platz</translation>
    </message>
    <message>
        <source>%1 shows its artwork &quot;%2&quot;</source>
        <translation>%1 zeigt das Motiv „%2“</translation>
    </message>
    <message>
        <source>%1 is left out of this deck</source>
        <translation>%1 ist in diesem Deck ausgelassen</translation>
    </message>
    <message>
        <source>names/%1 leads outside the folder.</source>
        <translation>names/%1 führt aus dem Ordner hinaus.</translation>
    </message>
    <message>
        <source>fits more than one card: %1</source>
        <translation>passt zu mehr als einer Karte: %1</translation>
    </message>
    <message>
        <source>no card of this name</source>
        <translation>keine Karte dieses Namens</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 ist zu groß.</translation>
    </message>
    <message>
        <source>%1 is not a TOML file (line %2: %3).</source>
        <translation>%1 ist keine TOML-Datei (Zeile %2: %3).</translation>
    </message>
    <message>
        <source>Import Deck Folder</source>
        <translation>Deck-Ordner importieren</translation>
    </message>
    <message>
        <source>Export Deck Folder</source>
        <translation>Deck-Ordner exportieren</translation>
    </message>
    <message>
        <source>The deck has been exported as a folder.</source>
        <translation>Das Deck wurde als Ordner exportiert.</translation>
    </message>
    <message>
        <source>It is located at </source>
        <translation>Es befindet sich in </translation>
    </message>
    <message>
        <source>(no picture)</source>
        <translation>(kein Bild)</translation>
    </message>
    <message>
        <source>%1 (taken off its card)</source>
        <translation>%1 (von seiner Karte genommen)</translation>
    </message>
    <message>
        <source>%1 of %2 cards have a picture</source>
        <translation>%1 von %2 Karten haben ein Bild</translation>
    </message>
    <message>
        <source>no back</source>
        <translation>keine Rückseite</translation>
    </message>
    <message>
        <source>a back: </source>
        <translation>eine Rückseite: </translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>The Deck could not be created.</source>
        <translation>Das Deck konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>DeckFolderPreview</name>
    <message>
        <source>Import Deck Folder</source>
        <translation>Deck-Ordner importieren</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Deck &amp;Name:</source>
        <translation>Deck&amp;name:</translation>
    </message>
    <message>
        <source>Deck Name</source>
        <translation>Deckname</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Gefunden:</translation>
    </message>
    <message>
        <source>What was found</source>
        <translation>Was gefunden wurde</translation>
    </message>
    <message>
        <source>&amp;Cards and their pictures:</source>
        <translation>&amp;Karten und ihre Bilder:</translation>
    </message>
    <message>
        <source>Cards and their pictures</source>
        <translation>Karten und ihre Bilder</translation>
    </message>
    <message>
        <source>&amp;Picture for the selected card:</source>
        <translation>&amp;Bild für die gewählte Karte:</translation>
    </message>
    <message>
        <source>Picture for the selected card</source>
        <translation>Bild für die gewählte Karte</translation>
    </message>
    <message>
        <source>Back:</source>
        <translation>Rückseite:</translation>
    </message>
    <message>
        <source>Back picture</source>
        <translation>Bild der Rückseite</translation>
    </message>
    <message>
        <source>Cards &amp;without a picture:</source>
        <translation>Karten &amp;ohne Bild:</translation>
    </message>
    <message>
        <source>Cards without a picture</source>
        <translation>Karten ohne Bild</translation>
    </message>
    <message>
        <source>&amp;Files left out:</source>
        <translation>&amp;Ausgelassene Dateien:</translation>
    </message>
    <message>
        <source>Files left out</source>
        <translation>Ausgelassene Dateien</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Fortschritt des Imports</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DeckLibrary</name>
    <message>
        <source>Decks</source>
        <translation>Decks</translation>
    </message>
    <message>
        <source>Delete a selected deck from list of decks</source>
        <translation>Ein gewähltes Deck aus der Liste der Decks löschen</translation>
    </message>
    <message>
        <source>&amp;Delete Deck From List</source>
        <translation>Deck aus Liste &amp;löschen</translation>
    </message>
    <message>
        <source>Click Create New Deck in order to start creating your own deck</source>
        <translation>Klicken Sie auf „Neues Deck erstellen“, um Ihr eigenes Deck zu gestalten</translation>
    </message>
    <message>
        <source>Create A New Deck</source>
        <translation>Ein neues Deck erstellen</translation>
    </message>
    <message>
        <source>* Deck Name</source>
        <translation>* Deckname</translation>
    </message>
    <message>
        <source>Enter The Name of the Deck in order to start creating your own Deck</source>
        <translation>Geben Sie den Namen des Decks ein, um Ihr eigenes Deck zu gestalten</translation>
    </message>
    <message>
        <source>* Number Of Cards In Deck</source>
        <translation>* Anzahl der Karten im Deck</translation>
    </message>
    <message>
        <source>Enter the total number of cards in your personal deck.</source>
        <translation>Geben Sie die Gesamtzahl der Karten Ihres persönlichen Decks ein.</translation>
    </message>
    <message>
        <source>Designed By</source>
        <translation>Gestaltet von</translation>
    </message>
    <message>
        <source>Enter the name of your Deck designer.</source>
        <translation>Geben Sie den Namen des Gestalters Ihres Decks ein.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Enter password to protect your personal deck from being modified by others you may give or share the deck with.</source>
        <translation>Geben Sie ein Passwort ein, damit andere, denen Sie das Deck geben oder mit denen Sie es teilen, Ihr persönliches Deck nicht ändern können.</translation>
    </message>
    <message>
        <source>&amp;Create New Deck</source>
        <translation>Neues Deck &amp;erstellen</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>Click NEXT to start the detailed deck design page.</source>
        <translation>Klicken Sie auf „Weiter“, um die ausführliche Entwurfsseite des Decks zu öffnen.</translation>
    </message>
    <message>
        <source>E&amp;xport Deck</source>
        <translation>Deck e&amp;xportieren</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Import Deck &amp;Folder</source>
        <translation>Deck-&amp;Ordner importieren</translation>
    </message>
    <message>
        <source>Import Deck Folder</source>
        <translation>Deck-Ordner importieren</translation>
    </message>
    <message>
        <source>Export Deck F&amp;older</source>
        <translation>Deck-Ordner ex&amp;portieren</translation>
    </message>
    <message>
        <source>Export Deck Folder</source>
        <translation>Deck-Ordner exportieren</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation>Bee&amp;nden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <source>Back to &amp;Main</source>
        <translation>Zurück zum &amp;Start</translation>
    </message>
    <message>
        <source>This Deck does not exsist any more.</source>
        <translation>Dieses Deck existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Do you want to delete it from deck list?</source>
        <translation>Möchten Sie es aus der Deckliste löschen?</translation>
    </message>
    <message>
        <source>Please Enter The Password</source>
        <translation>Bitte geben Sie das Passwort ein</translation>
    </message>
    <message>
        <source>Please Specify The Deck Name</source>
        <translation>Bitte geben Sie den Namen des Decks an</translation>
    </message>
    <message>
        <source>Please Mention The Number of Cards In Your Deck</source>
        <translation>Bitte geben Sie die Anzahl der Karten Ihres Decks an</translation>
    </message>
    <message>
        <source>A Deck must contain at least 1 Card</source>
        <translation>Ein Deck muss mindestens 1 Karte enthalten</translation>
    </message>
    <message>
        <source>A Deck can contain at most %1 Cards</source>
        <translation>Ein Deck kann höchstens %1 Karten enthalten</translation>
    </message>
    <message>
        <source>The Deck could not be created.</source>
        <translation>Das Deck konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Deck Created Successfully</source>
        <translation>Deck erfolgreich erstellt</translation>
    </message>
    <message>
        <source>Please Select a Deck</source>
        <translation>Bitte wählen Sie ein Deck</translation>
    </message>
    <message>
        <source>Modifying the Deck to %1 Cards removes its last %2 Cards with their texts and %3 stored Pictures.</source>
        <translation>Wenn Sie das Deck auf %1 Karten ändern, werden seine letzten %2 Karten mit ihren Texten und %3 gespeicherten Bildern entfernt.</translation>
    </message>
    <message>
        <source>Do you want to modify the Deck?</source>
        <translation>Möchten Sie das Deck ändern?</translation>
    </message>
    <message>
        <source>A Deck can be modified to hold 1 to %1 Cards</source>
        <translation>Ein Deck kann auf 1 bis %1 Karten geändert werden</translation>
    </message>
    <message>
        <source>The Deck has not been modified</source>
        <translation>Das Deck wurde nicht geändert</translation>
    </message>
    <message>
        <source>The Deck could not be modified</source>
        <translation>Das Deck konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>Deck Information Modified Successfully</source>
        <translation>Deck-Informationen erfolgreich geändert</translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Deck &quot;%1&quot; with its %n Card?</source>
        <translation>
            <numerusform>Möchten Sie das Deck „%1“ mit %n Karte löschen?</numerusform>
            <numerusform>Möchten Sie das Deck „%1“ mit seinen %n Karten löschen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Deck &quot;%1&quot; with its %n Cards?</source>
        <translation>
            <numerusform>Möchten Sie das Deck „%1“ mit %n Karte löschen?</numerusform>
            <numerusform>Möchten Sie das Deck „%1“ mit seinen %n Karten löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Deck Deleted Successfully</source>
        <translation>Deck erfolgreich gelöscht</translation>
    </message>
    <message>
        <source>There is no existing deck available</source>
        <translation>Es ist kein Deck vorhanden</translation>
    </message>
    <message>
        <source>Please Create a New Deck</source>
        <translation>Bitte erstellen Sie ein neues Deck</translation>
    </message>
    <message>
        <source>Please select a Deck</source>
        <translation>Bitte wählen Sie ein Deck</translation>
    </message>
    <message>
        <source>%1: %2 of %3 cards have a picture.</source>
        <translation>%1: %2 von %3 Karten haben ein Bild.</translation>
    </message>
    <message>
        <source>Please select the deck to export.</source>
        <translation>Bitte wählen Sie das zu exportierende Deck.</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>A Deck must contain 1 to %1 Cards.</source>
        <translation>Ein Deck muss 1 bis %1 Karten enthalten.</translation>
    </message>
    <message>
        <source>The password could not be stored.</source>
        <translation>Das Passwort konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The deck template could not be copied.</source>
        <translation>Die Deckvorlage konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>The deck template is damaged.</source>
        <translation>Die Deckvorlage ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The deck list could not be updated.</source>
        <translation>Die Deckliste konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>%1 could not be opened for writing: %2</source>
        <translation>%1 konnte nicht zum Schreiben geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>A Deck can contain at most %1 Cards</source>
        <translation>Ein Deck kann höchstens %1 Karten enthalten</translation>
    </message>
    <message>
        <source>A Spread can contain at most %1 Cards</source>
        <translation>Ein Legesystem kann höchstens %1 Karten enthalten</translation>
    </message>
    <message>
        <source>A Deck or Spread can have at most %1 header rows</source>
        <translation>Ein Deck oder Legesystem kann höchstens %1 Kopfzeilen haben</translation>
    </message>
    <message>
        <source>A card picture can be at most %1 MB</source>
        <translation>Ein Kartenbild darf höchstens %1 MB groß sein</translation>
    </message>
    <message>
        <source>A text can be at most %1 characters long</source>
        <translation>Ein Text darf höchstens %1 Zeichen lang sein</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Deck</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Legesystem</translation>
    </message>
    <message>
        <source>You cannot export 1 deck in the same location twice.</source>
        <translation>Sie können ein Deck nicht zweimal an denselben Ort exportieren.</translation>
    </message>
    <message>
        <source>You cannot export 1 spread in the same location twice.</source>
        <translation>Sie können ein Legesystem nicht zweimal an denselben Ort exportieren.</translation>
    </message>
    <message>
        <source>Default Deck Cannot Be Exported</source>
        <translation>Das Standarddeck kann nicht exportiert werden</translation>
    </message>
    <message>
        <source>File is not selected properly. Please select the right file.</source>
        <translation>Die Datei wurde nicht richtig gewählt. Bitte wählen Sie die richtige Datei.</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>Deck</translation>
    </message>
    <message>
        <source>spread</source>
        <translation>Legesystem</translation>
    </message>
    <message>
        <source>Your %1 has been exported.</source>
        <translation>Ihr %1 wurde exportiert.</translation>
    </message>
    <message>
        <source>The name of the %1 is %2</source>
        <translation>Das %1 heißt %2</translation>
    </message>
    <message>
        <source>It is located at %1</source>
        <translation>Es befindet sich in %1</translation>
    </message>
    <message>
        <source>You can go to %1 and start sending your %2 to your friends, family or others.</source>
        <translation>Sie können nun zu %1 gehen und Ihr %2 an Freunde, Familie oder andere schicken.</translation>
    </message>
    <message>
        <source>Click here for more help. %1</source>
        <translation>Klicken Sie hier für weitere Hilfe. %1</translation>
    </message>
    <message>
        <source>%1 Imported Successfully</source>
        <translation>%1 erfolgreich importiert</translation>
    </message>
    <message>
        <source>Please Restart Vesperine Now</source>
        <translation>Bitte starten Sie Vesperine jetzt neu</translation>
    </message>
    <message>
        <source>Default Deck Cannot Be Imported</source>
        <translation>Das Standarddeck kann nicht importiert werden</translation>
    </message>
    <message>
        <source>Unknown File Structure.</source>
        <translation>Unbekannte Dateistruktur.</translation>
    </message>
    <message>
        <source>It seems you have choosen a file which is</source>
        <translation>Sie haben offenbar eine Datei gewählt, die</translation>
    </message>
    <message>
        <source>not supported by Vesperine</source>
        <translation>von Vesperine nicht unterstützt wird</translation>
    </message>
    <message>
        <source>This file holds more than Vesperine can take:</source>
        <translation>Diese Datei enthält mehr, als Vesperine aufnehmen kann:</translation>
    </message>
    <message>
        <source>Nothing has been imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The file could not be added to your collection.</source>
        <translation>Die Datei konnte Ihrer Sammlung nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>a file of that name exists already</source>
        <translation>eine Datei dieses Namens existiert bereits</translation>
    </message>
</context>
<context>
    <name>ExchangeDialog</name>
    <message>
        <source>Export Deck</source>
        <translation>Deck exportieren</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>Laufwerk:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Folder to export to</source>
        <translation>Zielordner für den Export</translation>
    </message>
    <message>
        <source>Files in this folder:</source>
        <translation>Dateien in diesem Ordner:</translation>
    </message>
    <message>
        <source>Files in this folder</source>
        <translation>Dateien in diesem Ordner</translation>
    </message>
    <message>
        <source>Choose the file to export:</source>
        <translation>Zu exportierende Datei wählen:</translation>
    </message>
    <message>
        <source>Files to export</source>
        <translation>Zu exportierende Dateien</translation>
    </message>
    <message>
        <source>E&amp;xport Deck</source>
        <translation>Deck e&amp;xportieren</translation>
    </message>
    <message>
        <source>Import Deck</source>
        <translation>Deck importieren</translation>
    </message>
    <message>
        <source>Folder to import from</source>
        <translation>Quellordner für den Import</translation>
    </message>
    <message>
        <source>Choose the file to import:</source>
        <translation>Zu importierende Datei wählen:</translation>
    </message>
    <message>
        <source>Files to import</source>
        <translation>Zu importierende Dateien</translation>
    </message>
    <message>
        <source>&amp;Import Deck</source>
        <translation>Deck &amp;importieren</translation>
    </message>
    <message>
        <source>Export Spread</source>
        <translation>Legesystem exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import Spread</source>
        <translation>Legesystem importieren</translation>
    </message>
</context>
<context>
    <name>ExportConfirmation</name>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>is not an ordinary file (a pipe, socket, device or folder)</source>
        <translation>ist keine gewöhnliche Datei (eine Pipe, ein Socket, ein Gerät oder ein Ordner)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>FollowUpEditor</name>
    <message>
        <source>Add Follow-up Note</source>
        <translation>Nachtrag hinzufügen</translation>
    </message>
    <message>
        <source>Edit Follow-up Note</source>
        <translation>Nachtrag bearbeiten</translation>
    </message>
    <message>
        <source>Date of the note</source>
        <translation>Datum des Nachtrags</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;What came of the reading:</source>
        <translation>&amp;Was aus der Deutung wurde:</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Nachtrag</translation>
    </message>
    <message>
        <source>Three weeks later: it happened.</source>
        <translation>Drei Wochen später: Es ist eingetreten.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>Select Card to Enter Description</source>
        <translation>Karte für die Beschreibung wählen</translation>
    </message>
    <message>
        <source>Position to describe</source>
        <translation>Zu beschreibende Position</translation>
    </message>
    <message>
        <source>Select card number to enter the meaning of the card in a particular position. This is used when manual reading are being done.</source>
        <translation>Wählen Sie die Kartennummer, um die Bedeutung der Karte an einer bestimmten Position einzugeben. Dies wird verwendet, wenn Karten von Hand gezogen werden.</translation>
    </message>
    <message>
        <source>Enter Description of</source>
        <translation>Beschreibung eingeben für</translation>
    </message>
    <message>
        <source>Position meaning</source>
        <translation>Bedeutung der Position</translation>
    </message>
    <message>
        <source>Enter the description / meaning of the position of the card.</source>
        <translation>Geben Sie die Beschreibung / Bedeutung der Kartenposition ein.</translation>
    </message>
    <message>
        <source>Save &amp;Description</source>
        <translation>&amp;Beschreibung speichern</translation>
    </message>
    <message>
        <source>Save description / meaning of Position of card in your spread.</source>
        <translation>Beschreibung / Bedeutung der Kartenposition in Ihrem Legesystem speichern.</translation>
    </message>
    <message>
        <source>&amp;Save Design</source>
        <translation>&amp;Entwurf speichern</translation>
    </message>
    <message>
        <source>Save the spread layout as designed by you below.</source>
        <translation>Die Anordnung des Legesystems so speichern, wie Sie sie unten entworfen haben.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Bee&amp;nden</translation>
    </message>
    <message>
        <source>Spread Left To Right</source>
        <translation>Legesystem von links nach rechts</translation>
    </message>
    <message>
        <source>Reading report</source>
        <translation>Deutungsbericht</translation>
    </message>
    <message>
        <source>Exit (below the reading)</source>
        <translation>Beenden (unter der Deutung)</translation>
    </message>
    <message>
        <source>Start &amp;Again</source>
        <translation>&amp;Neu beginnen</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Besuchen Sie uns online</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Über das Programm</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The reading journal &quot;%1&quot; was written by a newer version of Vesperine. It is left as it is, and this version neither shows nor keeps readings in it.</source>
        <translation>Das Deutungstagebuch „%1“ wurde von einer neueren Version von Vesperine geschrieben. Es bleibt unverändert; diese Version zeigt keine Deutungen daraus an und hält auch keine darin fest.</translation>
    </message>
    <message>
        <source>AutoCast</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>cast at random by the program</source>
        <translation>vom Programm zufällig gelegt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Von Hand</translation>
    </message>
    <message>
        <source>taken by hand from the backs shown</source>
        <translation>von Hand aus den gezeigten Rückseiten gezogen</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Erfasst</translation>
    </message>
    <message>
        <source>recorded from a reading done with a real deck</source>
        <translation>aus einer Deutung mit einem echten Deck erfasst</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Eingetreten</translation>
    </message>
    <message>
        <source>Did not come true</source>
        <translation>Nicht eingetreten</translation>
    </message>
    <message>
        <source>Open (not yet)</source>
        <translation>Offen (noch nicht)</translation>
    </message>
    <message>
        <source>The reading journal could not be read. It was set aside as &quot;%1&quot; and a new journal was started.</source>
        <translation>Das Deutungstagebuch konnte nicht gelesen werden. Es wurde als „%1“ beiseitegelegt, und ein neues Tagebuch wurde begonnen.</translation>
    </message>
    <message>
        <source>The reading journal &quot;%1&quot; could not be opened, so this reading is not kept.</source>
        <translation>Das Deutungstagebuch „%1“ konnte nicht geöffnet werden, daher wird diese Deutung nicht festgehalten.</translation>
    </message>
</context>
<context>
    <name>JournalBackup</name>
    <message>
        <source>position %1 %2</source>
        <translation>Position %1 %2</translation>
    </message>
    <message>
        <source>it is longer than %1 characters</source>
        <translation>länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>it is not &quot;open&quot;, &quot;cameTrue&quot; or &quot;didNotComeTrue&quot;</source>
        <translation>nicht „open“, „cameTrue“ oder „didNotComeTrue“</translation>
    </message>
    <message>
        <source>it is not a text</source>
        <translation>kein Text</translation>
    </message>
    <message>
        <source>they are not a list of texts</source>
        <translation>keine Liste von Texten</translation>
    </message>
    <message>
        <source>tag %1</source>
        <translation>Schlagwort %1</translation>
    </message>
    <message>
        <source>they are not a list of notes</source>
        <translation>keine Liste von Nachträgen</translation>
    </message>
    <message>
        <source>follow-up %1</source>
        <translation>Nachtrag %1</translation>
    </message>
    <message>
        <source>it is not a note</source>
        <translation>kein Nachtrag</translation>
    </message>
    <message>
        <source>follow-up %1 date</source>
        <translation>Nachtrag %1, Datum</translation>
    </message>
    <message>
        <source>it is not a date (yyyy-mm-dd)</source>
        <translation>kein Datum (JJJJ-MM-TT)</translation>
    </message>
    <message>
        <source>follow-up %1 text</source>
        <translation>Nachtrag %1, Text</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>it is neither true nor false</source>
        <translation>weder wahr noch falsch</translation>
    </message>
    <message>
        <source>it is not a whole number</source>
        <translation>keine ganze Zahl</translation>
    </message>
    <message>
        <source>it is not a number from %1 on</source>
        <translation>keine Zahl ab %1</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>größer als %1</translation>
    </message>
    <message>
        <source>it is not four numbers</source>
        <translation>keine vier Zahlen</translation>
    </message>
    <message>
        <source>it is not a reading</source>
        <translation>keine Deutung</translation>
    </message>
    <message>
        <source>it is not a date and time</source>
        <translation>kein Datum mit Uhrzeit</translation>
    </message>
    <message>
        <source>they are not a list of positions</source>
        <translation>keine Liste von Positionen</translation>
    </message>
    <message>
        <source>they are missing</source>
        <translation>fehlen</translation>
    </message>
    <message>
        <source>position %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>it is not a position</source>
        <translation>keine Position</translation>
    </message>
    <message>
        <source>it is longer than the %1 characters the question box takes</source>
        <translation>länger als die %1 Zeichen, die das Fragefeld aufnimmt</translation>
    </message>
    <message>
        <source>there are %1 of them, and a spread has at most %2</source>
        <translation>es sind %1, ein Legesystem hat aber höchstens %2</translation>
    </message>
    <message>
        <source>it is larger than the %1 positions a spread has at most</source>
        <translation>größer als die höchstens %1 Positionen eines Legesystems</translation>
    </message>
    <message>
        <source>another position has number %1 too</source>
        <translation>eine andere Position hat ebenfalls die Nummer %1</translation>
    </message>
    <message>
        <source>the card lies outside the %1 x %2 pixels the largest spread covers</source>
        <translation>die Karte liegt außerhalb der %1 x %2 Pixel, die das größte Legesystem einnimmt</translation>
    </message>
    <message>
        <source>The reading journal could not be written, so nothing was imported.</source>
        <translation>Das Deutungstagebuch konnte nicht geschrieben werden, daher wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Deutung %1</translation>
    </message>
    <message>
        <source>Reading %1 (%2)</source>
        <translation>Deutung %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>This reading journal export holds a text longer than any reading has, so nothing was imported.</source>
        <translation>Dieser Export des Deutungstagebuchs enthält einen Text, der länger ist als jede Deutung, daher wurde nichts importiert.</translation>
    </message>
    <message>
        <source>This reading journal export is damaged, so nothing was imported.</source>
        <translation>Dieser Export des Deutungstagebuchs ist beschädigt, daher wurde nichts importiert.</translation>
    </message>
    <message>
        <source>This file is not a reading journal export, so nothing was imported.</source>
        <translation>Diese Datei ist kein Export eines Deutungstagebuchs, daher wurde nichts importiert.</translation>
    </message>
    <message>
        <source>This file is larger than a reading journal export can be (%1 MB), so nothing was imported.</source>
        <translation>Diese Datei ist größer, als ein Export des Deutungstagebuchs sein kann (%1 MB), daher wurde nichts importiert.</translation>
    </message>
    <message>
        <source>This journal export was made by a newer version of Vesperine, so nothing was imported.</source>
        <translation>Dieser Tagebuch-Export wurde von einer neueren Version von Vesperine erstellt, daher wurde nichts importiert.</translation>
    </message>
    <message>
        <source>This reading journal export holds more than %1 readings, so nothing was imported.</source>
        <translation>Dieser Export des Deutungstagebuchs enthält mehr als %1 Deutungen, daher wurde nichts importiert.</translation>
    </message>
    <message>
        <source>it is larger than any reading can be</source>
        <translation>größer, als eine Deutung sein kann</translation>
    </message>
    <message>
        <source>The file could not be read, so nothing was imported.</source>
        <translation>Die Datei konnte nicht gelesen werden, daher wurde nichts importiert.</translation>
    </message>
    <message>
        <source>This file is not a reading journal export with pictures, so nothing was imported.</source>
        <translation>Diese Datei ist kein Export eines Deutungstagebuchs mit Bildern, daher wurde nichts importiert.</translation>
    </message>
    <message>
        <source>This export holds more than %1 pictures, so nothing was imported.</source>
        <translation>Dieser Export enthält mehr als %1 Bilder, daher wurde nichts importiert.</translation>
    </message>
    <message>
        <source>This export holds &quot;%1&quot;, which no reading journal export has, so nothing was imported.</source>
        <translation>Dieser Export enthält „%1“, was in keinem Export eines Deutungstagebuchs vorkommt, daher wurde nichts importiert.</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is not in the export</source>
        <translation>das Bild „%1“ ist nicht im Export enthalten</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is not a PNG picture</source>
        <translation>das Bild „%1“ ist kein PNG-Bild</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>JournalCards</name>
    <message>
        <source>(reversed)</source>
        <translation>(umgekehrt)</translation>
    </message>
</context>
<context>
    <name>JournalEntryWindow</name>
    <message>
        <source>Cards as they lay</source>
        <translation>Karten, wie sie lagen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Reading details</source>
        <translation>Einzelheiten der Deutung</translation>
    </message>
    <message>
        <source>Querent</source>
        <translation>Fragende Person</translation>
    </message>
    <message>
        <source>Whom the reading was for</source>
        <translation>Für wen die Deutung war</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Tags, with commas between them</source>
        <translation>Schlagwörter, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>&amp;Querent:</source>
        <translation>&amp;Fragende Person:</translation>
    </message>
    <message>
        <source>Ta&amp;gs:</source>
        <translation>Schlag&amp;wörter:</translation>
    </message>
    <message>
        <source>&amp;Outcome:</source>
        <translation>&amp;Ausgang:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notizen:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>What came of this reading?</source>
        <translation>Was ist aus dieser Deutung geworden?</translation>
    </message>
    <message>
        <source>Sa&amp;ve Notes</source>
        <translation>Notizen spei&amp;chern</translation>
    </message>
    <message>
        <source>Save Notes</source>
        <translation>Notizen speichern</translation>
    </message>
    <message>
        <source>&amp;Follow-up notes:</source>
        <translation>Nachträ&amp;ge:</translation>
    </message>
    <message>
        <source>Follow-up notes</source>
        <translation>Nachträge</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Save Report...</source>
        <translation>Bericht s&amp;peichern...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Als PDF e&amp;xportieren...</translation>
    </message>
    <message>
        <source>S&amp;hare as Picture...</source>
        <translation>Als Bild &amp;teilen...</translation>
    </message>
    <message>
        <source>&amp;Delete Reading</source>
        <translation>Deutung &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Legesystem</translation>
    </message>
    <message>
        <source> (custom)</source>
        <translation> (eigenes)</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Deck</translation>
    </message>
    <message>
        <source>reversed cards allowed</source>
        <translation>umgekehrte Karten zugelassen</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Gelegt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Card of the Day&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tageskarte&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Keeps coming up:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Immer wieder gezogen:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The notes could not be saved.</source>
        <translation>Die Notizen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>What came of the reading could not be saved.</source>
        <translation>Der Ausgang der Deutung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The follow-up notes could not be saved.</source>
        <translation>Die Nachträge konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Delete the follow-up note of %1?</source>
        <translation>Den Nachtrag vom %1 löschen?</translation>
    </message>
    <message>
        <source>Delete this reading from the journal? It cannot be brought back.</source>
        <translation>Diese Deutung aus dem Tagebuch löschen? Sie kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>The reading could not be deleted.</source>
        <translation>Die Deutung konnte nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>JournalModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Gelegt</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Legesystem</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Deck</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>First Cards</source>
        <translation>Erste Karten</translation>
    </message>
</context>
<context>
    <name>JournalStatistics</name>
    <message>
        <source> - Journal Statistics</source>
        <translation> - Tagebuch-Statistik</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Cards that keep coming up</source>
        <translation>Immer wieder gezogene Karten</translation>
    </message>
    <message>
        <source>Cards Drawn Most Often</source>
        <translation>Am häufigsten gezogene Karten</translation>
    </message>
    <message>
        <source>Cards by Suit</source>
        <translation>Karten nach Farbe</translation>
    </message>
    <message>
        <source>Cards by Arcana and Orientation</source>
        <translation>Karten nach Arkana und Lage</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Legesystem</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Cards at a position - &amp;Spread:</source>
        <translation>Karten an einer Position - &amp;Legesystem:</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>&amp;Position:</translation>
    </message>
    <message>
        <source>Cards at This Position</source>
        <translation>Karten an dieser Position</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%Ln&lt;/b&gt; reading(s),</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; Deutung,</numerusform>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; Deutungen,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%Ln&lt;/b&gt; card(s) drawn;</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; Karte gezogen;</numerusform>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; Karten gezogen;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; reversed (%2%), &lt;b&gt;%3&lt;/b&gt; upright.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; umgekehrt (%2 %), &lt;b&gt;%3&lt;/b&gt; aufrecht.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cards that keep coming up:&lt;/b&gt; none more often than chance explains, in the last %1 readings or the last %2 days.</source>
        <translation>&lt;b&gt;Immer wieder gezogene Karten:&lt;/b&gt; keine häufiger, als der Zufall erklärt, in den letzten %1 Deutungen oder den letzten %2 Tagen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cards that keep coming up&lt;/b&gt; (flagged when chance alone brings a card up that often less than once in a hundred):&lt;br&gt;%1</source>
        <translation>&lt;b&gt;Immer wieder gezogene Karten&lt;/b&gt; (markiert, wenn der Zufall allein eine Karte seltener als einmal in hundert Fällen so oft bringt):&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Aufrecht</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Umgekehrt</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Journal unavailable</source>
        <translation>Tagebuch nicht verfügbar</translation>
    </message>
    <message>
        <source>The disk is full, so the reading journal cannot be read just now. The readings show again as soon as there is room.</source>
        <translation>Der Datenträger ist voll, daher kann das Deutungstagebuch gerade nicht gelesen werden. Die Deutungen erscheinen wieder, sobald Platz frei ist.</translation>
    </message>
    <message>
        <source>The reading journal is busy: another program is using it. The readings show again as soon as it is free.</source>
        <translation>Das Deutungstagebuch ist belegt: Ein anderes Programm verwendet es. Die Deutungen erscheinen wieder, sobald es frei ist.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Exporting readings...</source>
        <translation>Deutungen werden exportiert...</translation>
    </message>
    <message>
        <source>Importing readings...</source>
        <translation>Deutungen werden importiert...</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>(any)</source>
        <translation>(alle)</translation>
    </message>
    <message>
        <source> - Reading Journal</source>
        <translation> - Deutungstagebuch</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Words in questions, notes and card names</source>
        <translation>Wörter in Fragen, Notizen und Kartennamen</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Deck</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Legesystem</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Ab Datum</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Bis Datum</translation>
    </message>
    <message>
        <source>Querent</source>
        <translation>Fragende Person</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Schlagwort</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suche:</translation>
    </message>
    <message>
        <source>D&amp;eck:</source>
        <translation>D&amp;eck:</translation>
    </message>
    <message>
        <source>S&amp;pread:</source>
        <translation>Le&amp;gesystem:</translation>
    </message>
    <message>
        <source>C&amp;ard:</source>
        <translation>&amp;Karte:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>&amp;Querent:</source>
        <translation>&amp;Fragende Person:</translation>
    </message>
    <message>
        <source>Ta&amp;g:</source>
        <translation>Schlag&amp;wort:</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Deutungen</translation>
    </message>
    <message>
        <source>Calendar of readings</source>
        <translation>Kalender der Deutungen</translation>
    </message>
    <message>
        <source>A&amp;ll Dates</source>
        <translation>Alle &amp;Tage</translation>
    </message>
    <message>
        <source>All Dates</source>
        <translation>Alle Tage</translation>
    </message>
    <message>
        <source>Lists the readings of every day again</source>
        <translation>Listet wieder die Deutungen aller Tage auf</translation>
    </message>
    <message>
        <source>Calenda&amp;r:</source>
        <translation>Kalende&amp;r:</translation>
    </message>
    <message>
        <source>Readings found</source>
        <translation>Gefundene Deutungen</translation>
    </message>
    <message>
        <source>&amp;Open Reading</source>
        <translation>Deutung &amp;öffnen</translation>
    </message>
    <message>
        <source>&amp;Delete Reading</source>
        <translation>Deutung &amp;löschen</translation>
    </message>
    <message>
        <source>Stat&amp;istics</source>
        <translation>Stat&amp;istik</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>I&amp;mport...</source>
        <translation>I&amp;mportieren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln reading(s)</source>
        <translation>
            <numerusform>%Ln Deutung</numerusform>
            <numerusform>%Ln Deutungen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 reading</source>
        <translation>1 Deutung</translation>
    </message>
    <message>
        <source>%1 readings</source>
        <translation>%1 Deutungen</translation>
    </message>
    <message>
        <source>No readings this month</source>
        <translation>Keine Deutungen in diesem Monat</translation>
    </message>
    <message>
        <source>Readings on %1</source>
        <translation>Deutungen am %1</translation>
    </message>
    <message>
        <source>Delete this reading from the journal? It cannot be brought back.</source>
        <translation>Diese Deutung aus dem Tagebuch löschen? Sie kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>The reading could not be deleted.</source>
        <translation>Die Deutung konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Export Journal</source>
        <translation>Tagebuch exportieren</translation>
    </message>
    <message>
        <source>Reading journal.zip</source>
        <translation>Reading journal.zip</translation>
    </message>
    <message>
        <source>Journal export with pictures (*.zip);;Journal export (*.json)</source>
        <translation>Tagebuch-Export mit Bildern (*.zip);;Tagebuch-Export (*.json)</translation>
    </message>
    <message>
        <source>The journal export could not be written.</source>
        <translation>Der Tagebuch-Export konnte nicht geschrieben werden.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln reading(s) were exported.</source>
        <translation>
            <numerusform>%Ln Deutung wurde exportiert.</numerusform>
            <numerusform>%Ln Deutungen wurden exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Journal</source>
        <translation>Tagebuch importieren</translation>
    </message>
    <message>
        <source>Journal export (*.zip *.json);;All files (*)</source>
        <translation>Tagebuch-Export (*.zip *.json);;Alle Dateien (*)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln reading(s) were added;</source>
        <translation>
            <numerusform>%Ln Deutung wurde hinzugefügt;</numerusform>
            <numerusform>%Ln Deutungen wurden hinzugefügt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln were already in the journal.</source>
        <translation>
            <numerusform>%Ln war bereits im Tagebuch.</numerusform>
            <numerusform>%Ln waren bereits im Tagebuch.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln reading(s) of &quot;%1&quot; were refused:</source>
        <translation>
            <numerusform>%Ln Deutung aus „%1“ wurde abgelehnt:</numerusform>
            <numerusform>%Ln Deutungen aus „%1“ wurden abgelehnt:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message>
        <source>The disk is full, so this reading is not kept in the reading journal yet. It will be kept as soon as there is room again, while Vesperine stays open.</source>
        <translation>Der Datenträger ist voll, daher ist diese Deutung noch nicht im Deutungstagebuch festgehalten. Sie wird festgehalten, sobald wieder Platz frei ist, solange Vesperine geöffnet bleibt.</translation>
    </message>
    <message>
        <source>The reading journal is busy, so this reading is not kept in it yet. It will be kept as soon as the journal is free again, while Vesperine stays open.</source>
        <translation>Das Deutungstagebuch ist belegt, daher ist diese Deutung noch nicht darin festgehalten. Sie wird festgehalten, sobald das Tagebuch wieder frei ist, solange Vesperine geöffnet bleibt.</translation>
    </message>
    <message>
        <source>This reading could not be kept in the reading journal.</source>
        <translation>Diese Deutung konnte nicht im Deutungstagebuch festgehalten werden.</translation>
    </message>
</context>
<context>
    <name>LanguageChooser</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>&amp;Sprache des Programms:</translation>
    </message>
    <message>
        <source>Language of the program</source>
        <translation>Sprache des Programms</translation>
    </message>
    <message>
        <source>The program speaks the chosen language from its next start.</source>
        <translation>Das Programm verwendet die gewählte Sprache ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Vesperine speaks %1 from its next start.</source>
        <translation>Vesperine spricht ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <source>The language could not be saved in %1.</source>
        <translation>Die Sprache konnte nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>LayoutDesigner</name>
    <message>
        <source>Card %1</source>
        <translation>Karte %1</translation>
    </message>
    <message>
        <source>Enter Description of </source>
        <translation>Beschreibung eingeben für </translation>
    </message>
    <message>
        <source>Would You Like To Enter Card Description ?</source>
        <translation>Möchten Sie eine Beschreibung für diese Karte eingeben?</translation>
    </message>
    <message>
        <source>Please Select A Card</source>
        <translation>Bitte wählen Sie eine Karte</translation>
    </message>
    <message>
        <source>Card Description(s) Saved Successfully</source>
        <translation>Kartenbeschreibung(en) erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>Spread Successfully Saved</source>
        <translation>Legesystem erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>Save Changes ?</source>
        <translation>Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>the Vesperine help pages</source>
        <translation>die Hilfeseiten von Vesperine</translation>
    </message>
</context>
<context>
    <name>ManualCast</name>
    <message>
        <source>Take one card for each position</source>
        <translation>Ziehen Sie für jede Position eine Karte</translation>
    </message>
    <message>
        <source>Custom spread do not have snapshot</source>
        <translation>Für eigene Legesysteme gibt es keine Vorschau</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Every position has its card. One more click on a card (or Return) shows the reading.</source>
        <translation>Jede Position hat ihre Karte. Ein weiterer Klick auf eine Karte (oder die Eingabetaste) zeigt die Deutung.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>back %1 of %2</source>
        <translation>Rückseite %1 von %2</translation>
    </message>
    <message>
        <source>Card backs</source>
        <translation>Kartenrückseiten</translation>
    </message>
    <message>
        <source>Card %1
</source>
        <translation>Karte %1
</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>The Deck file could not be saved.</source>
        <translation>Die Deck-Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The Deck file could not be opened.</source>
        <translation>Die Deck-Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The Spread file could not be saved.</source>
        <translation>Die Legesystem-Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The Spread file could not be opened.</source>
        <translation>Die Legesystem-Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Please check that it still exists and can be written to.</source>
        <translation>Bitte prüfen Sie, ob sie noch existiert und beschreibbar ist.</translation>
    </message>
    <message>
        <source>Its file is removed and cannot be brought back.</source>
        <translation>Ihre Datei wird entfernt und kann nicht wiederhergestellt werden.</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>the installed data folder %1 is missing</source>
        <translation>der installierte Datenordner %1 fehlt</translation>
    </message>
    <message>
        <source>could not create the data folder %1</source>
        <translation>der Datenordner %1 konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Add the pictures for the cards that have none yet. They are given to those cards in card order, in the order they are listed here.</source>
        <translation>Fügen Sie die Bilder für die Karten hinzu, die noch keines haben. Sie werden diesen Karten in Kartenreihenfolge zugeteilt, in der Reihenfolge, in der sie hier aufgeführt sind.</translation>
    </message>
    <message>
        <source>Pictures to add</source>
        <translation>Hinzuzufügende Bilder</translation>
    </message>
    <message>
        <source>Card No</source>
        <translation>Karte Nr.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>&amp;Add Pictures...</source>
        <translation>&amp;Bilder hinzufügen...</translation>
    </message>
    <message>
        <source>Choose one or more JPEG or PNG pictures</source>
        <translation>Wählen Sie ein oder mehrere JPEG- oder PNG-Bilder</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Goes To</source>
        <translation>Geht an</translation>
    </message>
    <message>
        <source>Cards without a picture: %1    Pictures that can still be added: %2</source>
        <translation>Karten ohne Bild: %1    Bilder, die noch hinzugefügt werden können: %2</translation>
    </message>
    <message>
        <source>Insert Pictures</source>
        <translation>Bilder einfügen</translation>
    </message>
    <message>
        <source> Pictures already added</source>
        <translation> Bilder bereits hinzugefügt</translation>
    </message>
    <message>
        <source>You cannot add any more pictures</source>
        <translation>Sie können keine weiteren Bilder hinzufügen</translation>
    </message>
    <message>
        <source>This Picture has already added.</source>
        <translation>Dieses Bild wurde bereits hinzugefügt.</translation>
    </message>
    <message>
        <source>Please select another picture</source>
        <translation>Bitte wählen Sie ein anderes Bild</translation>
    </message>
    <message>
        <source>Picture has been deleted. Please add another picture</source>
        <translation>Das Bild wurde gelöscht. Bitte fügen Sie ein anderes Bild hinzu</translation>
    </message>
    <message>
        <source>The Pictures could not be saved.</source>
        <translation>Die Bilder konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>These Pictures could not be used and were not saved:</source>
        <translation>Diese Bilder konnten nicht verwendet werden und wurden nicht gespeichert:</translation>
    </message>
    <message>
        <source>Please Select Picture(s)</source>
        <translation>Bitte wählen Sie ein oder mehrere Bilder</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Pictures (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>;;WebP pictures (*.webp)</source>
        <translation>;;WebP-Bilder (*.webp)</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Major Arcana</source>
        <translation>Große Arkana</translation>
    </message>
    <message>
        <source>Minor Arcana</source>
        <translation>Kleine Arkana</translation>
    </message>
    <message>
        <source>Whole deck</source>
        <translation>Ganzes Deck</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Karte %1</translation>
    </message>
</context>
<context>
    <name>ReadingActions</name>
    <message>
        <source>Reading</source>
        <translation>Deutung</translation>
    </message>
    <message>
        <source> could not be written.</source>
        <translation> konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Please check that the folder exists and can be written to.</source>
        <translation>Bitte prüfen Sie, ob der Ordner existiert und beschreibbar ist.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Der Bericht</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>Die Deutung konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file</source>
        <translation>Die PDF-Datei</translation>
    </message>
    <message>
        <source>Share as Picture</source>
        <translation>Als Bild teilen</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>Das Bild</translation>
    </message>
</context>
<context>
    <name>ReadingExport</name>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation>Webseite (*.html *.htm)</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Reiner Text (*.txt)</translation>
    </message>
</context>
<context>
    <name>ReadingSetup</name>
    <message>
        <source>Reading choices</source>
        <translation>Auswahl für die Deutung</translation>
    </message>
    <message>
        <source>Select Deck</source>
        <translation>Deck wählen</translation>
    </message>
    <message>
        <source>Select A Deck</source>
        <translation>Deck wählen</translation>
    </message>
    <message>
        <source>Select A deck from the list of below available decks for your reading.</source>
        <translation>Wählen Sie für Ihre Deutung ein Deck aus der Liste der verfügbaren Decks unten.</translation>
    </message>
    <message>
        <source>Select a Spread</source>
        <translation>Legesystem wählen</translation>
    </message>
    <message>
        <source>Select A Pre-designed Spread</source>
        <translation>Vorgefertigtes Legesystem wählen</translation>
    </message>
    <message>
        <source>Select a pre-designed spread. These are tradinational spreads.</source>
        <translation>Wählen Sie ein vorgefertigtes Legesystem. Dies sind überlieferte Legesysteme.</translation>
    </message>
    <message>
        <source>Pre-designed spreads</source>
        <translation>Vorgefertigte Legesysteme</translation>
    </message>
    <message>
        <source>Spreads</source>
        <translation>Legesysteme</translation>
    </message>
    <message>
        <source>Or Select A Custom Spread</source>
        <translation>Oder eigenes Legesystem wählen</translation>
    </message>
    <message>
        <source>Select a custom spread. This could be a non-tradinational spread done by your friend or family or a 3rd person which you have imported.</source>
        <translation>Wählen Sie ein eigenes Legesystem. Das kann ein nicht überliefertes Legesystem sein, das Freunde, Familie oder eine dritte Person entworfen haben und das Sie importiert haben.</translation>
    </message>
    <message>
        <source>Select One Option</source>
        <translation>Eine Option wählen</translation>
    </message>
    <message>
        <source>Major Arcana</source>
        <translation>Große Arkana</translation>
    </message>
    <message>
        <source>Minor Arcana</source>
        <translation>Kleine Arkana</translation>
    </message>
    <message>
        <source>By seleting none the reading will be done using cards from both major and minor arcana</source>
        <translation>Ist keine ausgewählt, wird mit Karten der Großen und der Kleinen Arkana gedeutet</translation>
    </message>
    <message>
        <source>Allow Reverse Cards</source>
        <translation>Umgekehrte Karten zulassen</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation>&amp;Frage</translation>
    </message>
    <message>
        <source>Optional: what the reading is about</source>
        <translation>Optional: worum es in der Deutung geht</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Spread Description</source>
        <translation>Beschreibung des Legesystems</translation>
    </message>
    <message>
        <source>Spread description</source>
        <translation>Beschreibung des Legesystems</translation>
    </message>
    <message>
        <source>Custom Spread do not have snapshot</source>
        <translation>Für eigene Legesysteme gibt es keine Vorschau</translation>
    </message>
    <message>
        <source>Spread Selected:</source>
        <translation>Gewähltes Legesystem:</translation>
    </message>
    <message>
        <source>Cards in Spread:</source>
        <translation>Karten im Legesystem:</translation>
    </message>
    <message>
        <source>Cards in spread</source>
        <translation>Karten im Legesystem</translation>
    </message>
    <message>
        <source>Deck Selected:</source>
        <translation>Gewähltes Deck:</translation>
    </message>
    <message>
        <source>Cards in Deck:</source>
        <translation>Karten im Deck:</translation>
    </message>
    <message>
        <source>Cards in deck</source>
        <translation>Karten im Deck</translation>
    </message>
    <message>
        <source>&amp;AutoCast Cards</source>
        <translation>Karten &amp;automatisch legen</translation>
    </message>
    <message>
        <source>&amp;Manually Cast Cards</source>
        <translation>Karten von &amp;Hand ziehen</translation>
    </message>
    <message>
        <source>&amp;Record Real Cards</source>
        <translation>Echte Karten &amp;erfassen</translation>
    </message>
    <message>
        <source>Record a reading done with a real deck: pick each card and say whether it lies reversed.</source>
        <translation>Eine Deutung mit einem echten Deck erfassen: Wählen Sie jede Karte und geben Sie an, ob sie umgekehrt liegt.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Back to &amp;Main</source>
        <translation>Zurück zum &amp;Start</translation>
    </message>
    <message>
        <source>Spread is not avialble for reading</source>
        <translation>Das Legesystem ist für die Deutung nicht verfügbar</translation>
    </message>
    <message>
        <source>Deck is not available for reading</source>
        <translation>Das Deck ist für die Deutung nicht verfügbar</translation>
    </message>
    <message>
        <source>Please select Spread and/or Deck properly</source>
        <translation>Bitte wählen Sie Legesystem und/oder Deck richtig aus</translation>
    </message>
    <message>
        <source>Number of Cards In Spread Must At Least Equal To </source>
        <translation>Die Anzahl der Karten im Legesystem darf höchstens so groß sein wie die </translation>
    </message>
    <message>
        <source>Number of Cards In Spread Must At Least Be Equal To </source>
        <translation>Die Anzahl der Karten im Legesystem darf höchstens so groß sein wie die </translation>
    </message>
    <message>
        <source>Number of Cards In The Selected Deck</source>
        <translation>Anzahl der Karten im gewählten Deck</translation>
    </message>
    <message>
        <source>Cards with Major Arcana not available</source>
        <translation>Nicht genügend Karten der Großen Arkana vorhanden</translation>
    </message>
    <message>
        <source>Cards with Minor Arcana not available</source>
        <translation>Nicht genügend Karten der Kleinen Arkana vorhanden</translation>
    </message>
    <message>
        <source>The picture of this card could not be shown.</source>
        <translation>Das Bild dieser Karte konnte nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>Recurring</name>
    <message>
        <source>by chance 1 in %1</source>
        <translation>zufällig: 1 zu %1</translation>
    </message>
    <message>
        <source>by chance less than 1 in a billion</source>
        <translation>zufällig: weniger als 1 zu einer Milliarde</translation>
    </message>
    <message>
        <source>%1: in %2 of the %3 readings of the last %4 days (%5)</source>
        <translation>%1: in %2 der %3 Deutungen der letzten %4 Tage (%5)</translation>
    </message>
    <message>
        <source>%1: in %2 of the last %3 readings (%4)</source>
        <translation>%1: in %2 der letzten %3 Deutungen (%4)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Share your readings, decks and spreads with fellow readers through </source>
        <translation>Teilen Sie Ihre Deutungen, Decks und Legesysteme mit anderen Kartenlegern über </translation>
    </message>
    <message>
        <source>, where every question about the cards finds company.</source>
        <translation>, wo jede Frage zu den Karten Gesellschaft findet.</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Besuchen Sie</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>noch heute</translation>
    </message>
    <message>
        <source>Spread Type - </source>
        <translation>Legesystem - </translation>
    </message>
    <message>
        <source>Cast on: </source>
        <translation>Gelegt am: </translation>
    </message>
    <message>
        <source>Deck: </source>
        <translation>Deck: </translation>
    </message>
    <message>
        <source>Question: </source>
        <translation>Frage: </translation>
    </message>
    <message>
        <source>Card </source>
        <translation>Karte </translation>
    </message>
    <message>
        <source> - Reversed</source>
        <translation> - umgekehrt</translation>
    </message>
    <message>
        <source>Card Name</source>
        <translation>Kartenname</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Stichwort</translation>
    </message>
    <message>
        <source>Reverse Description</source>
        <translation>Umgekehrte Bedeutung</translation>
    </message>
    <message>
        <source>Normal Description</source>
        <translation>Aufrechte Bedeutung</translation>
    </message>
    <message>
        <source>Thank You for using Vesperine. Come spend some time with us online at </source>
        <translation>Danke, dass Sie Vesperine verwenden. Verbringen Sie etwas Zeit mit uns online unter </translation>
    </message>
    <message>
        <source>The best online discussion forum for every esoteric.</source>
        <translation>Das beste Online-Diskussionsforum für alles Esoterische.</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Karte %1</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>umgekehrt</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>aufrecht</translation>
    </message>
    <message>
        <source>Cards: </source>
        <translation>Karten: </translation>
    </message>
    <message>
        <source>Read for: </source>
        <translation>Gedeutet für: </translation>
    </message>
    <message>
        <source>Tags: </source>
        <translation>Schlagwörter: </translation>
    </message>
    <message>
        <source>Outcome: </source>
        <translation>Ausgang: </translation>
    </message>
    <message>
        <source>Follow-up Notes</source>
        <translation>Nachträge</translation>
    </message>
</context>
<context>
    <name>SharePicture</name>
    <message>
        <source>(no card)</source>
        <translation>(keine Karte)</translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <translation>%1, umgekehrt</translation>
    </message>
</context>
<context>
    <name>SharedDeckChooser</name>
    <message>
        <source>Import Deck Folder</source>
        <translation>Deck-Ordner importieren</translation>
    </message>
    <message>
        <source>Decks other programs share on this computer. Choose one, or another folder.</source>
        <translation>Decks, die andere Programme auf diesem Computer teilen. Wählen Sie eines oder einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Shared decks</source>
        <translation>Geteilte Decks</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open the chosen deck</source>
        <translation>Das gewählte Deck öffnen</translation>
    </message>
    <message>
        <source>Other &amp;Folder...</source>
        <translation>&amp;Anderer Ordner...</translation>
    </message>
    <message>
        <source>Choose another folder</source>
        <translation>Einen anderen Ordner wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SpreadCanvas</name>
    <message>
        <source>Vesperine v1.80</source>
        <translation>Vesperine v1.80</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Karte %1</translation>
    </message>
</context>
<context>
    <name>SpreadJson</name>
    <message>
        <source>Spread %1</source>
        <translation>Legesystem %1</translation>
    </message>
    <message>
        <source>Spread %1 (“%2”)</source>
        <translation>Legesystem %1 („%2“)</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>%1, position %2</source>
        <translation>%1, Position %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>must be a text</source>
        <translation>muss ein Text sein</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>holds a NUL character</source>
        <translation>enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>must be a number</source>
        <translation>muss eine Zahl sein</translation>
    </message>
    <message>
        <source>%1: must be an object with the position’s members</source>
        <translation>%1: muss ein Objekt mit den Feldern der Position sein</translation>
    </message>
    <message>
        <source>%1: the title and the meaning together are longer than %2 characters</source>
        <translation>%1: Titel und Bedeutung zusammen sind länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>must be a whole number from 1</source>
        <translation>muss eine ganze Zahl ab 1 sein</translation>
    </message>
    <message>
        <source>%1: must be an object with the spread’s members</source>
        <translation>%1: muss ein Objekt mit den Feldern des Legesystems sein</translation>
    </message>
    <message>
        <source>is missing or empty; every spread needs a name</source>
        <translation>fehlt oder ist leer; jedes Legesystem braucht einen Namen</translation>
    </message>
    <message>
        <source>is the name of a built-in spread; please rename it in the file</source>
        <translation>ist der Name eines eingebauten Legesystems; bitte benennen Sie es in der Datei um</translation>
    </message>
    <message>
        <source>must be a list of positions</source>
        <translation>muss eine Liste von Positionen sein</translation>
    </message>
    <message>
        <source>is empty; a spread needs at least one position</source>
        <translation>ist leer; ein Legesystem braucht mindestens eine Position</translation>
    </message>
    <message>
        <source>holds %1 positions; a Spread can contain at most %2 Cards</source>
        <translation>enthält %1 Positionen; ein Legesystem kann höchstens %2 Karten enthalten</translation>
    </message>
    <message>
        <source>%1 is also the number of position %2</source>
        <translation>%1 ist auch die Nummer von Position %2</translation>
    </message>
    <message>
        <source>The file holds no spreads.</source>
        <translation>Die Datei enthält keine Legesysteme.</translation>
    </message>
    <message>
        <source>The file holds %1 spreads; at most %2 can be imported at once.</source>
        <translation>Die Datei enthält %1 Legesysteme; höchstens %2 können auf einmal importiert werden.</translation>
    </message>
    <message>
        <source>must be the text “%1”</source>
        <translation>muss der Text „%1“ sein</translation>
    </message>
    <message>
        <source>is “%1”; %2</source>
        <translation>ist „%1“; %2</translation>
    </message>
    <message>
        <source>only shared spreads can be imported here</source>
        <translation>hier können nur geteilte Legesysteme importiert werden</translation>
    </message>
    <message>
        <source>Vesperine reads version 1.0 of shared spreads</source>
        <translation>Vesperine liest Version 1.0 geteilter Legesysteme</translation>
    </message>
    <message>
        <source>must be a list of spreads</source>
        <translation>muss eine Liste von Legesystemen sein</translation>
    </message>
    <message>
        <source>This JSON file holds no spreads Vesperine knows: a list of spreads, a share file of kind “spreads”, or one spread with its “positions”.</source>
        <translation>Diese JSON-Datei enthält keine Legesysteme, die Vesperine kennt: eine Liste von Legesystemen, eine Teilen-Datei der Art „spreads“ oder ein Legesystem mit seinen „positions“.</translation>
    </message>
    <message>
        <source>This file is larger than a spread file can be (%1 MB).</source>
        <translation>Diese Datei ist größer, als eine Legesystem-Datei sein kann (%1 MB).</translation>
    </message>
    <message>
        <source>This file nests its values more than %1 levels deep, which no spread needs.</source>
        <translation>Diese Datei verschachtelt ihre Werte tiefer als %1 Ebenen, was kein Legesystem braucht.</translation>
    </message>
    <message>
        <source>This file is not valid JSON (the fault lies at byte %1).</source>
        <translation>Diese Datei ist kein gültiges JSON (der Fehler liegt bei Byte %1).</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The spread “%1” could not be added: please check that the spreads folder and the catalogue can be written to.</source>
        <translation>Das Legesystem „%1“ konnte nicht hinzugefügt werden: Bitte prüfen Sie, ob in den Ordner der Legesysteme und in den Katalog geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Nothing has been imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1 Spreads Imported Successfully: %2</source>
        <translation>%1 Legesysteme erfolgreich importiert: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>SpreadLibrary</name>
    <message>
        <source>Spreads</source>
        <translation>Legesysteme</translation>
    </message>
    <message>
        <source>Create A New Spread</source>
        <translation>Neues Legesystem erstellen</translation>
    </message>
    <message>
        <source>* Spread Name:</source>
        <translation>* Name des Legesystems:</translation>
    </message>
    <message>
        <source>Enter The Name of the Spread in order to start creating your own Spread</source>
        <translation>Geben Sie den Namen des Legesystems ein, um Ihr eigenes Legesystem zu gestalten</translation>
    </message>
    <message>
        <source>* Your Name:</source>
        <translation>* Ihr Name:</translation>
    </message>
    <message>
        <source>Enter the name of your Spread designer.</source>
        <translation>Geben Sie den Namen des Gestalters Ihres Legesystems ein.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Enter password to protect your personal Spread from being modified by others you may give or share the spread with.</source>
        <translation>Geben Sie ein Passwort ein, damit andere, denen Sie das Legesystem geben oder mit denen Sie es teilen, Ihr persönliches Legesystem nicht ändern können.</translation>
    </message>
    <message>
        <source>* Number of Cards In Spreads:</source>
        <translation>* Anzahl der Karten im Legesystem:</translation>
    </message>
    <message>
        <source>Enter the total number of cards in your personal spread.</source>
        <translation>Geben Sie die Gesamtzahl der Karten Ihres persönlichen Legesystems ein.</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Enter a brief descripttion about your spread design</source>
        <translation>Geben Sie eine kurze Beschreibung Ihres Legesystem-Entwurfs ein</translation>
    </message>
    <message>
        <source>&amp;Create New Spread</source>
        <translation>Neues Legesystem &amp;erstellen</translation>
    </message>
    <message>
        <source>Click Create New Spread in order to start creating your own Spread design</source>
        <translation>Klicken Sie auf „Neues Legesystem erstellen“, um Ihren eigenen Legesystem-Entwurf zu beginnen</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>Modify the Spread name, Designer name, Password &amp; number of cards and click modify and save the the information.</source>
        <translation>Ändern Sie Name des Legesystems, Name des Gestalters, Passwort &amp; Kartenanzahl und klicken Sie auf „Ändern“, um die Angaben zu speichern.</translation>
    </message>
    <message>
        <source>&amp;Delete Spread From List</source>
        <translation>Legesystem aus Liste &amp;löschen</translation>
    </message>
    <message>
        <source>Delete a selected spread from list of spreads</source>
        <translation>Ein gewähltes Legesystem aus der Liste der Legesysteme löschen</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Click NEXT to start the detailed spread design page.</source>
        <translation>Klicken Sie auf „Weiter“, um die ausführliche Entwurfsseite des Legesystems zu öffnen.</translation>
    </message>
    <message>
        <source>E&amp;xport Spread</source>
        <translation>Legesystem e&amp;xportieren</translation>
    </message>
    <message>
        <source>Export, save and share your own created spread design by sending others the spread file.</source>
        <translation>Exportieren, speichern und teilen Sie Ihren eigenen Legesystem-Entwurf, indem Sie anderen die Datei des Legesystems schicken.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation>Bee&amp;nden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <source>&amp;Back to Main</source>
        <translation>Zurück zum &amp;Start</translation>
    </message>
    <message>
        <source>A Pre-designed Spread already has this name.</source>
        <translation>Ein vorgefertigtes Legesystem trägt bereits diesen Namen.</translation>
    </message>
    <message>
        <source>Please Enter another name for your Spread</source>
        <translation>Bitte geben Sie einen anderen Namen für Ihr Legesystem ein</translation>
    </message>
    <message>
        <source>This Spread does not exist.</source>
        <translation>Dieses Legesystem existiert nicht.</translation>
    </message>
    <message>
        <source>Do you want to Delete this spread?</source>
        <translation>Möchten Sie dieses Legesystem löschen?</translation>
    </message>
    <message>
        <source>Please Enter The Password</source>
        <translation>Bitte geben Sie das Passwort ein</translation>
    </message>
    <message>
        <source>Please Enter the Spread Name</source>
        <translation>Bitte geben Sie den Namen des Legesystems ein</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein</translation>
    </message>
    <message>
        <source>Please Enter the Number of Card(s) in the Spread</source>
        <translation>Bitte geben Sie die Anzahl der Karten im Legesystem ein</translation>
    </message>
    <message>
        <source>You have to enter at least 1 Spread</source>
        <translation>Sie müssen mindestens 1 Karte angeben</translation>
    </message>
    <message>
        <source>You can enter at most %1 Cards in a Spread</source>
        <translation>Sie können höchstens %1 Karten für ein Legesystem angeben</translation>
    </message>
    <message>
        <source>The Spread could not be created.</source>
        <translation>Das Legesystem konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Please check that the spreads folder can be written to.</source>
        <translation>Bitte prüfen Sie, ob in den Ordner der Legesysteme geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Spread Create Successfully</source>
        <translation>Legesystem erfolgreich erstellt</translation>
    </message>
    <message>
        <source>Please Select a Spread</source>
        <translation>Bitte wählen Sie ein Legesystem</translation>
    </message>
    <message>
        <source>Spread Information Modified Successfully</source>
        <translation>Legesystem-Informationen erfolgreich geändert</translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Spread &quot;%1&quot; with its %n card position?</source>
        <translation>
            <numerusform>Möchten Sie das Legesystem „%1“ mit %n Kartenposition löschen?</numerusform>
            <numerusform>Möchten Sie das Legesystem „%1“ mit seinen %n Kartenpositionen löschen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Spread &quot;%1&quot; with its %n card positions?</source>
        <translation>
            <numerusform>Möchten Sie das Legesystem „%1“ mit %n Kartenposition löschen?</numerusform>
            <numerusform>Möchten Sie das Legesystem „%1“ mit seinen %n Kartenpositionen löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Spread Deleted Successfully</source>
        <translation>Legesystem erfolgreich gelöscht</translation>
    </message>
    <message>
        <source>Please Create a New Spread</source>
        <translation>Bitte erstellen Sie ein neues Legesystem</translation>
    </message>
    <message>
        <source>Or Select an Existing Spread</source>
        <translation>Oder wählen Sie ein vorhandenes Legesystem</translation>
    </message>
    <message>
        <source>This Spread does not suits Spread Structure</source>
        <translation>Dieses Legesystem entspricht nicht der Struktur eines Legesystems</translation>
    </message>
    <message>
        <source>and cannot be open</source>
        <translation>und kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>Vesperine</source>
        <translation>Vesperine</translation>
    </message>
    <message>
        <source>Tarot readings, and decks and spreads of your own design.</source>
        <translation>Tarot-Deutungen sowie Decks und Legesysteme nach eigenem Entwurf.</translation>
    </message>
    <message>
        <source>Tarot Reading</source>
        <translation>Tarot-Deutung</translation>
    </message>
    <message>
        <source>Get a Tarot Reading</source>
        <translation>Eine Tarot-Deutung erhalten</translation>
    </message>
    <message>
        <source>Choose a deck and a spread, then let the cards be cast or take them face down by hand.</source>
        <translation>Wählen Sie ein Deck und ein Legesystem, lassen Sie dann die Karten legen oder ziehen Sie sie verdeckt von Hand.</translation>
    </message>
    <message>
        <source>Design A New Deck</source>
        <translation>Neues Deck entwerfen</translation>
    </message>
    <message>
        <source>You can create, design &amp;&amp; share your own Deck with others using this option.</source>
        <translation>Mit dieser Option können Sie Ihr eigenes Deck erstellen, gestalten &amp;&amp; mit anderen teilen.</translation>
    </message>
    <message>
        <source>Name every card of a deck of your own, write its meanings and give it a picture.</source>
        <translation>Benennen Sie jede Karte eines eigenen Decks, schreiben Sie ihre Bedeutungen und geben Sie ihr ein Bild.</translation>
    </message>
    <message>
        <source>Design A New Spread</source>
        <translation>Neues Legesystem entwerfen</translation>
    </message>
    <message>
        <source>Lay out the positions of a spread on a table and say what each position means.</source>
        <translation>Legen Sie die Positionen eines Legesystems auf einem Tisch an und beschreiben Sie, was jede Position bedeutet.</translation>
    </message>
    <message>
        <source>&amp;Import New Deck / Spread</source>
        <translation>Neues Deck / Legesystem &amp;importieren</translation>
    </message>
    <message>
        <source>Click here to import new spread or deck from your harddisk.</source>
        <translation>Klicken Sie hier, um ein neues Legesystem oder Deck von Ihrer Festplatte zu importieren.</translation>
    </message>
    <message>
        <source>Bring in a deck or spread file that someone has shared with you.</source>
        <translation>Holen Sie eine Deck- oder Legesystem-Datei herein, die jemand mit Ihnen geteilt hat.</translation>
    </message>
    <message>
        <source>Reading &amp;Journal</source>
        <translation>Deutungs&amp;tagebuch</translation>
    </message>
    <message>
        <source>Look back at past readings, write what came of them and see which cards keep coming up.</source>
        <translation>Blicken Sie auf frühere Deutungen zurück, schreiben Sie auf, was daraus wurde, und sehen Sie, welche Karten immer wieder erscheinen.</translation>
    </message>
    <message>
        <source>Reading Journal</source>
        <translation>Deutungstagebuch</translation>
    </message>
    <message>
        <source>Every reading is kept: find it again, add notes, and count the cards that come up.</source>
        <translation>Jede Deutung wird festgehalten: Finden Sie sie wieder, fügen Sie Notizen hinzu und zählen Sie die gezogenen Karten.</translation>
    </message>
    <message>
        <source>Decks / Spreads</source>
        <translation>Decks / Legesysteme</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;more-decks&quot;&gt;Click here to download other Tarot Decks / Spread Design&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;more-decks&quot;&gt;Klicken Sie hier, um weitere Tarot-Decks / Legesystem-Entwürfe herunterzuladen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Gemeinschaft</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;home&quot;&gt;Share readings, spreads and questions with other Vesperine users&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;home&quot;&gt;Teilen Sie Deutungen, Legesysteme und Fragen mit anderen Vesperine-Nutzern&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Sprache...</translation>
    </message>
    <message>
        <source>Choose the language the program speaks.</source>
        <translation>Wählen Sie die Sprache des Programms.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Required files are missing</source>
        <translation>Benötigte Dateien fehlen</translation>
    </message>
    <message>
        <source>Please Reinstall Software</source>
        <translation>Bitte installieren Sie die Software neu</translation>
    </message>
    <message>
        <source>Card of the day</source>
        <translation>Tageskarte</translation>
    </message>
    <message>
        <source>Card of the &amp;Day</source>
        <translation>Tages&amp;karte</translation>
    </message>
    <message>
        <source>Card of the Day</source>
        <translation>Tageskarte</translation>
    </message>
    <message>
        <source>Draw one card for today, or record the one you drew, and keep it in the journal.</source>
        <translation>Ziehen Sie eine Karte für heute oder erfassen Sie die gezogene, und halten Sie sie im Tagebuch fest.</translation>
    </message>
    <message>
        <source>One card a day, drawn here or recorded from your own deck, kept in the journal.</source>
        <translation>Eine Karte am Tag, hier gezogen oder aus Ihrem eigenen Deck erfasst, im Tagebuch festgehalten.</translation>
    </message>
    <message>
        <source>Today&apos;s card: %1</source>
        <translation>Heutige Karte: %1</translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <translation>%1, umgekehrt</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>the database file refused it</source>
        <translation>die Datenbankdatei hat es abgelehnt</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>die Datei ist nicht geöffnet</translation>
    </message>
    <message>
        <source>the transaction was lost</source>
        <translation>die Transaktion ging verloren</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 ist keine Datei</translation>
    </message>
    <message>
        <source>the action was abandoned</source>
        <translation>der Vorgang wurde abgebrochen</translation>
    </message>
    <message>
        <source>%1 exists already</source>
        <translation>%1 existiert bereits</translation>
    </message>
</context>
<context>
    <name>WaitPanel</name>
    <message>
        <source>Please Wait ...</source>
        <translation>Bitte warten ...</translation>
    </message>
    <message>
        <source>Vesperine is generating the Tarot result....</source>
        <translation>Vesperine erstellt das Tarot-Ergebnis....</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>vesperine: there is no language &quot;%1&quot;; the program speaks English. Languages: %2.</source>
        <translation>vesperine: Es gibt keine Sprache „%1“; das Programm spricht Englisch. Sprachen: %2.</translation>
    </message>
    <message>
        <source>Use DIR as the data folder (created from the installed data when missing).</source>
        <translation>DIR als Datenordner verwenden (wird aus den installierten Daten angelegt, falls er fehlt).</translation>
    </message>
    <message>
        <source>Speak LANG (%1) instead of the language chosen in the program or the desktop&apos;s.</source>
        <translation>In der Sprache LANG (%1) sprechen statt in der im Programm oder auf dem Desktop gewählten Sprache.</translation>
    </message>
    <message>
        <source>Quit as soon as the start screen has been shown (start-up timing).</source>
        <translation>Beenden, sobald der Startbildschirm angezeigt wurde (Messung der Startzeit).</translation>
    </message>
    <message>
        <source>Tarot readings, deck and spread design.</source>
        <translation>Tarot-Deutungen, Entwurf von Decks und Legesystemen.</translation>
    </message>
</context>
</TS>
