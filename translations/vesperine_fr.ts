<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vesperine is an advanced personalized tarot design share and reading software. This includes option to design custom-made tarot decks / spreads and share it with other people who have interest in divination tools. This is a great learning tool for both amateurs as well as experts. Also, the software generates tarot readings for users interested in receiving one.</source>
        <translation>Vesperine est un logiciel de tarot avancé et personnalisé, pour concevoir, partager et tirer les cartes. Il permet de concevoir vos propres jeux et tirages de tarot et de les partager avec d&apos;autres personnes qui s&apos;intéressent aux arts divinatoires. C&apos;est un excellent outil d&apos;apprentissage, pour les débutants comme pour les experts. Le logiciel propose aussi des tirages de tarot à qui souhaite en recevoir un.</translation>
    </message>
    <message>
        <source>Click here to visit </source>
        <translation>Cliquez ici pour visiter </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;Click here to visit %2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;Cliquez ici pour visiter&#xa0;%2&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>Balance</name>
    <message>
        <source>Wands</source>
        <translation>Bâtons</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Coupes</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Épées</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Deniers</translation>
    </message>
    <message>
        <source>Balance of the Reading</source>
        <translation>Équilibre de la lecture</translation>
    </message>
    <message>
        <source>Major Arcana: %1 (%2), Minor Arcana: %3 (%4)</source>
        <translation>Arcanes majeurs&#xa0;:&#xa0;%1 (%2), arcanes mineurs&#xa0;:&#xa0;%3 (%4)</translation>
    </message>
    <message>
        <source>Suits: %1</source>
        <translation>Couleurs&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Reversed: %1 of %2 (%3)</source>
        <translation>Renversées&#xa0;:&#xa0;%1 sur&#xa0;%2 (%3)</translation>
    </message>
</context>
<context>
    <name>BuiltinSpreads</name>
    <message>
        <source>This is one of the most common spreads. This is also known as the Grand Cross spread. This spread provides a very detailed reading of the past and present situation and the external influences. There are four cards in a row along the side with a cross in the centre. This is a somewhat complex spread and needs expertise.</source>
        <translation>C&apos;est l&apos;un des tirages les plus courants. On l&apos;appelle aussi la Grande Croix. Ce tirage offre une lecture très détaillée de la situation passée et présente ainsi que des influences extérieures. Quatre cartes sont alignées sur le côté, avec une croix au centre. C&apos;est un tirage assez complexe qui demande de l&apos;expérience.</translation>
    </message>
    <message>
        <source>This is one of the mot common spreads. This is also known as the Grand Cross spread. This spread provides a very detailed reading of the past and present situation and the external influences. There are four cards in a row along the side with a cross in the centre. This is a somewhat complex spread and needs expertise.</source>
        <translation>C&apos;est l&apos;un des tirages les plus courants. On l&apos;appelle aussi la Grande Croix. Ce tirage offre une lecture très détaillée de la situation passée et présente ainsi que des influences extérieures. Quatre cartes sont alignées sur le côté, avec une croix au centre. C&apos;est un tirage assez complexe qui demande de l&apos;expérience.</translation>
    </message>
    <message>
        <source>This is the simplest spread of all. This is generally used for daily and quick readings. This spread is concise and good for a single issue. This can be highly exact depending on the situation.</source>
        <translation>C&apos;est le plus simple de tous les tirages. On l&apos;utilise en général pour les tirages quotidiens et rapides. Ce tirage est concis et convient bien à une question unique. Il peut se révéler très précis selon la situation.</translation>
    </message>
    <message>
        <source>This spread needs certain knowledge before a reading is done. This may be used at times for a yes/no reading or to know which of the two solutions is better. In a yes/no reading the &apos;yes&apos; card and the &apos;no&apos; card are chosen in advance.</source>
        <translation>Ce tirage demande de fixer certaines choses avant la lecture. On peut l&apos;utiliser pour une réponse par oui ou par non, ou pour savoir laquelle de deux solutions est la meilleure. Pour une réponse par oui ou par non, la carte du «&#xa0;oui&#xa0;» et la carte du «&#xa0;non&#xa0;» sont choisies à l&apos;avance.</translation>
    </message>
    <message>
        <source>This spread is good for someone who wants know how his/her life will be in general. If a specific question has been asked, then the cards will be interpreted with respect to the question.</source>
        <translation>Ce tirage convient à qui veut savoir comment sa vie va se dérouler de manière générale. Si une question précise a été posée, les cartes sont interprétées en fonction de cette question.</translation>
    </message>
    <message>
        <source>This layout is based on the Eliphas Levy Wheel. He did not invent this spread but this is based on his tarot wheel.</source>
        <translation>Ce tirage s&apos;inspire de la roue d&apos;Éliphas Lévi. Il n&apos;a pas inventé ce tirage, mais celui-ci repose sur sa roue du tarot.</translation>
    </message>
    <message>
        <source>All cards in this layout are in a straight horizontal line in a descending order. This spread represents the past, present and future and used for quick readings. This is a very simple and accurate spread which gives a very clear idea about the situation.</source>
        <translation>Toutes les cartes de ce tirage sont posées sur une seule ligne horizontale, dans l&apos;ordre décroissant. Ce tirage représente le passé, le présent et l&apos;avenir et sert aux lectures rapides. C&apos;est un tirage très simple et précis qui donne une idée très claire de la situation.</translation>
    </message>
    <message>
        <source>This is a more meditative spread. This gives a clear idea of what is flowing smoothly in the querent&apos;s body and which chakras are blocked or which need more attention. The layout is vertical representing the seven chakras in our body. It is read from bottom to top.  This spread is very useful for readings in which one wants to know more about oneself. Each card is associated with a chakra colour.</source>
        <translation>C&apos;est un tirage plus méditatif. Il montre clairement ce qui circule librement dans le corps du consultant et quels chakras sont bloqués ou demandent plus d&apos;attention. Le tirage est vertical et représente les sept chakras de notre corps. Il se lit de bas en haut. Ce tirage est très utile pour les lectures où l&apos;on veut mieux se connaître. Chaque carte est associée à la couleur d&apos;un chakra.</translation>
    </message>
    <message>
        <source>This spread can be used to look into the near future or coming year season by season. It gives a detailed description about what can be expected to happen in the four seasons of the year. A person gets an in depth knowledge of his plans from the conception to the execution stage. This is a spiritual spread.</source>
        <translation>Ce tirage permet d&apos;explorer l&apos;avenir proche ou l&apos;année qui vient, saison par saison. Il donne une description détaillée de ce que l&apos;on peut attendre au cours des quatre saisons de l&apos;année. On y acquiert une connaissance approfondie de ses projets, de leur conception à leur réalisation. C&apos;est un tirage spirituel.</translation>
    </message>
</context>
<context>
    <name>CardEditor</name>
    <message>
        <source>Deck Name:</source>
        <translation>Nom du jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Cards:</source>
        <translation>Nombre de cartes&#xa0;:</translation>
    </message>
    <message>
        <source>Cards of the deck</source>
        <translation>Cartes du jeu</translation>
    </message>
    <message>
        <source>No. of Cards</source>
        <translation>Nb de cartes</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Card Name</source>
        <translation>Nom de la carte</translation>
    </message>
    <message>
        <source>Enter the name of the card</source>
        <translation>Saisissez le nom de la carte</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>Enter the keywords related to the above card</source>
        <translation>Saisissez les mots-clés de la carte ci-dessus</translation>
    </message>
    <message>
        <source>Normal Meaning</source>
        <translation>Sens à l&apos;endroit</translation>
    </message>
    <message>
        <source>Enter the normal meaning related to the above card</source>
        <translation>Saisissez le sens à l&apos;endroit de la carte ci-dessus</translation>
    </message>
    <message>
        <source>Reverse Meaning</source>
        <translation>Sens renversé</translation>
    </message>
    <message>
        <source>Enter the reversed meaning related to the above card</source>
        <translation>Saisissez le sens renversé de la carte ci-dessus</translation>
    </message>
    <message>
        <source>Major Arcana</source>
        <translation>Arcanes majeurs</translation>
    </message>
    <message>
        <source>Minor Arcana</source>
        <translation>Arcanes mineurs</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>Enregistrement automatique</translation>
    </message>
    <message>
        <source>Preview / Display of inserted pictures</source>
        <translation>Aperçu des images insérées</translation>
    </message>
    <message>
        <source>Click Insert Pictures to add new Tarot Card Pictures</source>
        <translation>Cliquez sur Insérer des images pour ajouter de nouvelles images de cartes</translation>
    </message>
    <message>
        <source>&amp;Insert Pictures</source>
        <translation>&amp;Insérer des images</translation>
    </message>
    <message>
        <source>Deck B&amp;ack...</source>
        <translation>&amp;Dos du jeu...</translation>
    </message>
    <message>
        <source>Deck Back</source>
        <translation>Dos du jeu</translation>
    </message>
    <message>
        <source>Choose the picture on the back of every card of this deck</source>
        <translation>Choisissez l&apos;image au dos de toutes les cartes de ce jeu</translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation>Enregistrer le &amp;projet</translation>
    </message>
    <message>
        <source>Save this Project.</source>
        <translation>Enregistrer ce projet.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete Inserted picture.</source>
        <translation>Supprimer l&apos;image insérée.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;sharing&quot;&gt;Click here for more details.&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;sharing&quot;&gt;Cliquez ici pour en savoir plus.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>How to share deck and spread designs with other people</source>
        <translation>Comment partager vos jeux et tirages avec d&apos;autres personnes</translation>
    </message>
    <message>
        <source>More details on sharing deck and spread designs</source>
        <translation>En savoir plus sur le partage des jeux et des tirages</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Carte&#xa0;%1</translation>
    </message>
    <message>
        <source>The picture of this card could not be shown.</source>
        <translation>L&apos;image de cette carte n&apos;a pas pu être affichée.</translation>
    </message>
    <message>
        <source>You have already selected this card</source>
        <translation>Vous avez déjà sélectionné cette carte</translation>
    </message>
    <message>
        <source>Card Saved Successfully</source>
        <translation>Carte enregistrée</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete this Card?</source>
        <translation>Voulez-vous vraiment supprimer cette carte&#xa0;?</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>L&apos;image n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>The deck&apos;s back has been set.</source>
        <translation>Le dos du jeu a été défini.</translation>
    </message>
    <message>
        <source>The deck&apos;s back could not be stored.</source>
        <translation>Le dos du jeu n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>CardOfDay</name>
    <message>
        <source>Card of the Day</source>
        <translation>Carte du jour</translation>
    </message>
    <message>
        <source>One card drawn for the day.</source>
        <translation>Une carte tirée pour la journée.</translation>
    </message>
    <message>
        <source>What the day holds.</source>
        <translation>Ce que réserve la journée.</translation>
    </message>
    <message>
        <source>One card for the day, kept in the reading journal. Draw it here, or record the card you drew from a deck of real cards.</source>
        <translation>Une carte pour la journée, conservée dans le journal des lectures. Tirez-la ici, ou notez la carte que vous avez tirée d&apos;un vrai jeu de cartes.</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>&amp;Deck:</source>
        <translation>&amp;Jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Allow r&amp;eversed cards</source>
        <translation>Autoriser les cartes &amp;renversées</translation>
    </message>
    <message>
        <source>Allow reversed cards</source>
        <translation>Autoriser les cartes renversées</translation>
    </message>
    <message>
        <source>Dra&amp;w a Card</source>
        <translation>&amp;Tirer une carte</translation>
    </message>
    <message>
        <source>Draw a Card</source>
        <translation>Tirer une carte</translation>
    </message>
    <message>
        <source>Or record the card you drew</source>
        <translation>Ou notez la carte que vous avez tirée</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>&amp;Card:</source>
        <translation>&amp;Carte&#xa0;:</translation>
    </message>
    <message>
        <source>It lay re&amp;versed</source>
        <translation>Sortie ren&amp;versée</translation>
    </message>
    <message>
        <source>It lay reversed</source>
        <translation>Sortie renversée</translation>
    </message>
    <message>
        <source>&amp;Record This Card</source>
        <translation>&amp;Noter cette carte</translation>
    </message>
    <message>
        <source>Record This Card</source>
        <translation>Noter cette carte</translation>
    </message>
    <message>
        <source>No card can be drawn from this deck.</source>
        <translation>Aucune carte ne peut être tirée de ce jeu.</translation>
    </message>
    <message>
        <source>The card of the day could not be kept in the reading journal.</source>
        <translation>La carte du jour n&apos;a pas pu être conservée dans le journal des lectures.</translation>
    </message>
</context>
<context>
    <name>CardPictures</name>
    <message>
        <source>Card %1</source>
        <translation>Carte&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>CardRecorder</name>
    <message>
        <source>Record the cards of a reading done with a real deck</source>
        <translation>Noter les cartes d&apos;une lecture faite avec un vrai jeu</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>&amp;Card lying here (type to find it):</source>
        <translation>&amp;Carte posée ici (tapez pour la trouver)&#xa0;:</translation>
    </message>
    <message>
        <source>Find a card</source>
        <translation>Trouver une carte</translation>
    </message>
    <message>
        <source>Cards of the deck</source>
        <translation>Cartes du jeu</translation>
    </message>
    <message>
        <source>It lies &amp;reversed</source>
        <translation>Elle est &amp;renversée</translation>
    </message>
    <message>
        <source>It lies reversed</source>
        <translation>Elle est renversée</translation>
    </message>
    <message>
        <source>Cards recorded:</source>
        <translation>Cartes notées&#xa0;:</translation>
    </message>
    <message>
        <source>Cards recorded</source>
        <translation>Cartes notées</translation>
    </message>
    <message>
        <source>&amp;Next Position</source>
        <translation>Position &amp;suivante</translation>
    </message>
    <message>
        <source>Next Position</source>
        <translation>Position suivante</translation>
    </message>
    <message>
        <source>&amp;Undo Last</source>
        <translation>&amp;Annuler la dernière</translation>
    </message>
    <message>
        <source>Undo Last</source>
        <translation>Annuler la dernière</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Position %1 of %2</source>
        <translation>Position&#xa0;%1 sur&#xa0;%2</translation>
    </message>
    <message>
        <source>&amp;Show Reading</source>
        <translation>&amp;Afficher la lecture</translation>
    </message>
    <message>
        <source>Please pick the card that lies in this position.</source>
        <translation>Veuillez choisir la carte posée à cette position.</translation>
    </message>
</context>
<context>
    <name>CardView</name>
    <message>
        <source>Card picture</source>
        <translation>Image de la carte</translation>
    </message>
    <message>
        <source>Position number</source>
        <translation>Numéro de la position</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Meaning of the position</source>
        <translation>Signification de la position</translation>
    </message>
    <message>
        <source>Card name</source>
        <translation>Nom de la carte</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>Upright or reversed</source>
        <translation>À l&apos;endroit ou renversée</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédente</translation>
    </message>
    <message>
        <source>Previous card</source>
        <translation>Carte précédente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>Next card</source>
        <translation>Carte suivante</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Card %1 of %2</source>
        <translation>Carte&#xa0;%1 sur&#xa0;%2</translation>
    </message>
    <message>
        <source>Keyword: </source>
        <translation>Mot-clé&#xa0;: </translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Renversée</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>À l&apos;endroit</translation>
    </message>
    <message>
        <source>Card %1: %2%3</source>
        <translation>Carte&#xa0;%1&#xa0;:&#xa0;%2%3</translation>
    </message>
    <message>
        <source>, reversed</source>
        <translation>, renversée</translation>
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
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>&amp;Cast Again</source>
        <translation>&amp;Tirer à nouveau</translation>
    </message>
    <message>
        <source>Save Report...</source>
        <translation>Enregistrer le compte rendu...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Export as PDF...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message>
        <source>Reading &amp;Journal...</source>
        <translation>&amp;Journal des lectures...</translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>A&amp;juster</translation>
    </message>
    <message>
        <source>Cards that keep coming up</source>
        <translation>Cartes qui reviennent souvent</translation>
    </message>
    <message>
        <source>S&amp;hare as Picture...</source>
        <translation>&amp;Partager en image...</translation>
    </message>
    <message>
        <source>Keeps coming up:</source>
        <translation>Reviennent souvent&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>warning: </source>
        <translation>avertissement&#xa0;: </translation>
    </message>
    <message>
        <source>vesperine: the deck could not be made: </source>
        <translation>vesperine&#xa0;: le jeu n&apos;a pas pu être créé&#xa0;: </translation>
    </message>
    <message>
        <source>left out: %1 (%2)</source>
        <translation>écarté&#xa0;:&#xa0;%1 (%2)</translation>
    </message>
    <message>
        <source>Deck: </source>
        <translation>Jeu&#xa0;: </translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Fichier&#xa0;: </translation>
    </message>
    <message>
        <source>Cards with a picture: %1 of %2</source>
        <translation>Cartes avec une image&#xa0;:&#xa0;%1 sur&#xa0;%2</translation>
    </message>
    <message>
        <source>Back: </source>
        <translation>Dos&#xa0;: </translation>
    </message>
    <message>
        <source>vesperine: there is no deck named %1.</source>
        <translation>vesperine&#xa0;: il n&apos;y a aucun jeu nommé&#xa0;%1.</translation>
    </message>
    <message>
        <source>Folder: </source>
        <translation>Dossier&#xa0;: </translation>
    </message>
    <message>
        <source>Pictures: %1</source>
        <translation>Images&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Use DIR as the data folder.</source>
        <translation>Utiliser DIR comme dossier de données.</translation>
    </message>
    <message>
        <source>Make a deck from the pictures in FOLDER.</source>
        <translation>Créer un jeu à partir des images de FOLDER.</translation>
    </message>
    <message>
        <source>Name of the imported deck.</source>
        <translation>Nom du jeu importé.</translation>
    </message>
    <message>
        <source>Write the deck NAME as a deck folder (FOLDER follows).</source>
        <translation>Écrire le jeu NAME sous forme de dossier de jeu (FOLDER suit).</translation>
    </message>
    <message>
        <source>Speak LANG.</source>
        <translation>Parler la langue LANG.</translation>
    </message>
    <message>
        <source>Where --export-deck-folder writes.</source>
        <translation>Où --export-deck-folder écrit.</translation>
    </message>
    <message>
        <source>vesperine: use either --import-deck-folder FOLDER [--name NAME] or --export-deck-folder NAME FOLDER.</source>
        <translation>vesperine&#xa0;: utilisez soit --import-deck-folder FOLDER [--name NAME], soit --export-deck-folder NAME FOLDER.</translation>
    </message>
    <message>
        <source>vesperine: nothing has been imported.</source>
        <translation>vesperine&#xa0;: rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Spread: %1 (%2)</source>
        <translation>Tirage&#xa0;:&#xa0;%1 (%2)</translation>
    </message>
    <message>
        <source>Add the spreads of a JSON FILE shared by another program.</source>
        <translation>Ajouter les tirages du fichier JSON FILE partagé par un autre programme.</translation>
    </message>
    <message>
        <source>vesperine: use --import-spread FILE on its own.</source>
        <translation>vesperine&#xa0;: utilisez --import-spread FILE seul.</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Vesperine is already running with the data folder %1.</source>
        <translation>Vesperine est déjà en cours d&apos;exécution avec le dossier de données&#xa0;%1.</translation>
    </message>
    <message>
        <source>Only one copy can use a data folder at a time: please switch to the Vesperine window that is open.</source>
        <translation>Une seule instance à la fois peut utiliser un dossier de données&#xa0;: veuillez passer à la fenêtre de Vesperine déjà ouverte.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written to.</source>
        <translation>Impossible d&apos;écrire dans le dossier de données&#xa0;%1.</translation>
    </message>
    <message>
        <source>Please check that it exists and that you may change it.</source>
        <translation>Veuillez vérifier qu&apos;il existe et que vous avez le droit de le modifier.</translation>
    </message>
    <message>
        <source>Vesperine cannot open the lock file %1 (its owner is %2), so it cannot tell whether another copy is using the data folder %3.</source>
        <translation>Vesperine ne peut pas ouvrir le fichier de verrou&#xa0;%1 (son propriétaire est&#xa0;%2) et ne peut donc pas savoir si une autre instance utilise le dossier de données&#xa0;%3.</translation>
    </message>
    <message>
        <source>If no other Vesperine is running, remove that file, for example with this command in a terminal:</source>
        <translation>Si aucune autre instance de Vesperine n&apos;est en cours d&apos;exécution, supprimez ce fichier, par exemple avec cette commande dans un terminal&#xa0;:</translation>
    </message>
    <message>
        <source>The data folder %1 belongs to the account %2, so Vesperine cannot write to it.</source>
        <translation>Le dossier de données&#xa0;%1 appartient au compte&#xa0;%2&#xa0;: Vesperine ne peut donc pas y écrire.</translation>
    </message>
    <message>
        <source>Give it back to your account, for example with this command in a terminal:</source>
        <translation>Rendez-le à votre compte, par exemple avec cette commande dans un terminal&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DeckFolder</name>
    <message>
        <source>The reading of the folder was stopped.</source>
        <translation>La lecture du dossier a été interrompue.</translation>
    </message>
    <message>
        <source>The folder holds more than %L1 files and folders; only %L1 of them were read, so pictures of some cards may have been missed.</source>
        <translation>Le dossier contient plus de&#xa0;%L1 fichiers et dossiers&#xa0;; seuls&#xa0;%L1 d&apos;entre eux ont été lus, si bien que les images de certaines cartes ont pu être manquées.</translation>
    </message>
    <message>
        <source>Only %L1 pictures were looked at; %L2 more were not, and cannot be given to a card.</source>
        <translation>Seules&#xa0;%L1 images ont été examinées&#xa0;;&#xa0;%L2 autres ne l&apos;ont pas été et ne peuvent être attribuées à aucune carte.</translation>
    </message>
    <message>
        <source>%L1 texts longer than %L2 characters or holding a NUL character were left out.</source>
        <translation>%L1 textes de plus de&#xa0;%L2 caractères ou contenant un caractère NUL ont été écartés.</translation>
    </message>
    <message>
        <source>was not looked at: the folder holds too many pictures</source>
        <translation>n&apos;a pas été examiné&#xa0;: le dossier contient trop d&apos;images</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <comment>a file name, then why it is not read</comment>
        <translation>%1&#xa0;%2.</translation>
    </message>
    <message>
        <source>%1 nests its tables or keys more than %2 levels deep.</source>
        <translation>%1 imbrique ses tables ou ses clés sur plus de&#xa0;%2 niveaux.</translation>
    </message>
    <message>
        <source>Reading %1
%L2 files looked at</source>
        <translation>Lecture de&#xa0;%1
%L2 fichiers examinés</translation>
    </message>
    <message>
        <source>Stopping ...</source>
        <translation>Arrêt en cours ...</translation>
    </message>
    <message>
        <source>The new deck does not have %1 cards.</source>
        <translation>Le nouveau jeu n&apos;a pas&#xa0;%1 cartes.</translation>
    </message>
    <message>
        <source>The deck&apos;s other artworks could not be stored.</source>
        <translation>Les autres illustrations du jeu n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>L&apos;importation a été annulée.</translation>
    </message>
    <message>
        <source>None of the pictures could be read.</source>
        <translation>Aucune des images n&apos;a pu être lue.</translation>
    </message>
    <message>
        <source>The deck cannot be read.</source>
        <translation>Le jeu ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Default Deck Cannot Be Exported</source>
        <translation>Le jeu par défaut ne peut pas être exporté</translation>
    </message>
    <message>
        <source>%1 exists already and is not an empty folder.</source>
        <translation>%1 existe déjà et n&apos;est pas un dossier vide.</translation>
    </message>
    <message>
        <source>%1 cannot be made.</source>
        <translation>%1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Nothing can be written in %1.</source>
        <translation>Impossible d&apos;écrire dans&#xa0;%1.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>cannot be read as a picture</source>
        <translation>ne peut pas être lu comme une image</translation>
    </message>
    <message>
        <source>is too large (%1 x %2 pixels)</source>
        <translation>est trop grand (%1 x&#xa0;%2 pixels)</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>is not a picture</source>
        <translation>n&apos;est pas une image</translation>
    </message>
    <message>
        <source>No pictures of tarot cards were found in %1.</source>
        <translation>Aucune image de carte de tarot n&apos;a été trouvée dans&#xa0;%1.</translation>
    </message>
    <message>
        <source>leads outside the folder</source>
        <translation>mène hors du dossier</translation>
    </message>
    <message>
        <source>%1 has a picture already</source>
        <translation>%1 a déjà une image</translation>
    </message>
    <message>
        <source>%1 has a picture named exactly</source>
        <translation>%1 a une image qui porte exactement son nom</translation>
    </message>
    <message>
        <source>%1 has a larger picture</source>
        <translation>%1 a une image plus grande</translation>
    </message>
    <message>
        <source>deck.toml names %1 outside the folder or missing: %2</source>
        <translation>deck.toml désigne&#xa0;%1 hors du dossier ou absent&#xa0;:&#xa0;%2</translation>
    </message>
    <message>
        <source>another back was taken</source>
        <translation>un autre dos a été retenu</translation>
    </message>
    <message>
        <source>deck.toml leads outside the folder.</source>
        <translation>deck.toml mène hors du dossier.</translation>
    </message>
    <message>
        <source>the back</source>
        <translation>le dos</translation>
    </message>
    <message>
        <source>no card has this place</source>
        <translation>aucune carte n&apos;a cette place</translation>
    </message>
    <message>
        <source>%1 shows its artwork &quot;%2&quot;</source>
        <translation>%1 montre son illustration «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1 is left out of this deck</source>
        <translation>%1 n&apos;appartient pas à ce jeu</translation>
    </message>
    <message>
        <source>names/%1 leads outside the folder.</source>
        <translation>names/%1 mène hors du dossier.</translation>
    </message>
    <message>
        <source>fits more than one card: %1</source>
        <translation>correspond à plusieurs cartes&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>no card of this name</source>
        <translation>aucune carte de ce nom</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 est trop volumineux.</translation>
    </message>
    <message>
        <source>%1 is not a TOML file (line %2: %3).</source>
        <translation>%1 n&apos;est pas un fichier TOML (ligne&#xa0;%2&#xa0;:&#xa0;%3).</translation>
    </message>
    <message>
        <source>Import Deck Folder</source>
        <translation>Importer un dossier de jeu</translation>
    </message>
    <message>
        <source>Export Deck Folder</source>
        <translation>Exporter en dossier de jeu</translation>
    </message>
    <message>
        <source>The deck has been exported as a folder.</source>
        <translation>Le jeu a été exporté sous forme de dossier.</translation>
    </message>
    <message>
        <source>It is located at </source>
        <translation>Il se trouve dans </translation>
    </message>
    <message>
        <source>(no picture)</source>
        <translation>(pas d&apos;image)</translation>
    </message>
    <message>
        <source>%1 (taken off its card)</source>
        <translation>%1 (retirée de sa carte)</translation>
    </message>
    <message>
        <source>%1 of %2 cards have a picture</source>
        <translation>%1 cartes sur&#xa0;%2 ont une image</translation>
    </message>
    <message>
        <source>no back</source>
        <translation>pas de dos</translation>
    </message>
    <message>
        <source>a back: </source>
        <translation>un dos&#xa0;: </translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>The Deck could not be created.</source>
        <translation>Le jeu n&apos;a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>DeckFolderPreview</name>
    <message>
        <source>Import Deck Folder</source>
        <translation>Importer un dossier de jeu</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Deck &amp;Name:</source>
        <translation>&amp;Nom du jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Deck Name</source>
        <translation>Nom du jeu</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Trouvé&#xa0;:</translation>
    </message>
    <message>
        <source>What was found</source>
        <translation>Ce qui a été trouvé</translation>
    </message>
    <message>
        <source>&amp;Cards and their pictures:</source>
        <translation>&amp;Cartes et leurs images&#xa0;:</translation>
    </message>
    <message>
        <source>Cards and their pictures</source>
        <translation>Cartes et leurs images</translation>
    </message>
    <message>
        <source>&amp;Picture for the selected card:</source>
        <translation>Ima&amp;ge de la carte choisie&#xa0;:</translation>
    </message>
    <message>
        <source>Picture for the selected card</source>
        <translation>Image de la carte choisie</translation>
    </message>
    <message>
        <source>Back:</source>
        <translation>Dos&#xa0;:</translation>
    </message>
    <message>
        <source>Back picture</source>
        <translation>Image du dos</translation>
    </message>
    <message>
        <source>Cards &amp;without a picture:</source>
        <translation>Cartes &amp;sans image&#xa0;:</translation>
    </message>
    <message>
        <source>Cards without a picture</source>
        <translation>Cartes sans image</translation>
    </message>
    <message>
        <source>&amp;Files left out:</source>
        <translation>&amp;Fichiers écartés&#xa0;:</translation>
    </message>
    <message>
        <source>Files left out</source>
        <translation>Fichiers écartés</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Progression de l&apos;importation</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DeckLibrary</name>
    <message>
        <source>Decks</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Delete a selected deck from list of decks</source>
        <translation>Supprimer de la liste le jeu sélectionné</translation>
    </message>
    <message>
        <source>&amp;Delete Deck From List</source>
        <translation>&amp;Supprimer le jeu de la liste</translation>
    </message>
    <message>
        <source>Click Create New Deck in order to start creating your own deck</source>
        <translation>Cliquez sur Créer un nouveau jeu pour commencer à créer votre propre jeu</translation>
    </message>
    <message>
        <source>Create A New Deck</source>
        <translation>Créer un nouveau jeu</translation>
    </message>
    <message>
        <source>* Deck Name</source>
        <translation>* Nom du jeu</translation>
    </message>
    <message>
        <source>Enter The Name of the Deck in order to start creating your own Deck</source>
        <translation>Saisissez le nom du jeu pour commencer à créer votre propre jeu</translation>
    </message>
    <message>
        <source>* Number Of Cards In Deck</source>
        <translation>* Nombre de cartes du jeu</translation>
    </message>
    <message>
        <source>Enter the total number of cards in your personal deck.</source>
        <translation>Saisissez le nombre total de cartes de votre jeu personnel.</translation>
    </message>
    <message>
        <source>Designed By</source>
        <translation>Conçu par</translation>
    </message>
    <message>
        <source>Enter the name of your Deck designer.</source>
        <translation>Saisissez le nom du créateur du jeu.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Enter password to protect your personal deck from being modified by others you may give or share the deck with.</source>
        <translation>Saisissez un mot de passe pour empêcher les personnes à qui vous donnez ou partagez le jeu de le modifier.</translation>
    </message>
    <message>
        <source>&amp;Create New Deck</source>
        <translation>&amp;Créer un nouveau jeu</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Click NEXT to start the detailed deck design page.</source>
        <translation>Cliquez sur SUIVANT pour ouvrir la page de conception détaillée du jeu.</translation>
    </message>
    <message>
        <source>E&amp;xport Deck</source>
        <translation>E&amp;xporter le jeu</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Import Deck &amp;Folder</source>
        <translation>Importer un &amp;dossier de jeu</translation>
    </message>
    <message>
        <source>Import Deck Folder</source>
        <translation>Importer un dossier de jeu</translation>
    </message>
    <message>
        <source>Export Deck F&amp;older</source>
        <translation>Exporter en d&amp;ossier de jeu</translation>
    </message>
    <message>
        <source>Export Deck Folder</source>
        <translation>Exporter en dossier de jeu</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>Back to &amp;Main</source>
        <translation>Retour à l&apos;&amp;accueil</translation>
    </message>
    <message>
        <source>This Deck does not exsist any more.</source>
        <translation>Ce jeu n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Do you want to delete it from deck list?</source>
        <translation>Voulez-vous le supprimer de la liste des jeux&#xa0;?</translation>
    </message>
    <message>
        <source>Please Enter The Password</source>
        <translation>Veuillez saisir le mot de passe</translation>
    </message>
    <message>
        <source>Please Specify The Deck Name</source>
        <translation>Veuillez indiquer le nom du jeu</translation>
    </message>
    <message>
        <source>Please Mention The Number of Cards In Your Deck</source>
        <translation>Veuillez indiquer le nombre de cartes de votre jeu</translation>
    </message>
    <message>
        <source>A Deck must contain at least 1 Card</source>
        <translation>Un jeu doit contenir au moins 1 carte</translation>
    </message>
    <message>
        <source>A Deck can contain at most %1 Cards</source>
        <translation>Un jeu peut contenir au plus&#xa0;%1 cartes</translation>
    </message>
    <message>
        <source>The Deck could not be created.</source>
        <translation>Le jeu n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Deck Created Successfully</source>
        <translation>Jeu créé</translation>
    </message>
    <message>
        <source>Please Select a Deck</source>
        <translation>Veuillez sélectionner un jeu</translation>
    </message>
    <message>
        <source>Modifying the Deck to %1 Cards removes its last %2 Cards with their texts and %3 stored Pictures.</source>
        <translation>Passer le jeu à&#xa0;%1 cartes supprime ses&#xa0;%2 dernières cartes avec leurs textes et&#xa0;%3 images enregistrées.</translation>
    </message>
    <message>
        <source>Do you want to modify the Deck?</source>
        <translation>Voulez-vous modifier le jeu&#xa0;?</translation>
    </message>
    <message>
        <source>A Deck can be modified to hold 1 to %1 Cards</source>
        <translation>Un jeu peut être modifié pour contenir de 1 à&#xa0;%1 cartes</translation>
    </message>
    <message>
        <source>The Deck has not been modified</source>
        <translation>Le jeu n&apos;a pas été modifié</translation>
    </message>
    <message>
        <source>The Deck could not be modified</source>
        <translation>Le jeu n&apos;a pas pu être modifié</translation>
    </message>
    <message>
        <source>Deck Information Modified Successfully</source>
        <translation>Informations du jeu modifiées</translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Deck &quot;%1&quot; with its %n Card?</source>
        <translation>
            <numerusform>Voulez-vous supprimer le jeu «&#xa0;%1&#xa0;» avec&#xa0;%n carte&#xa0;?</numerusform>
            <numerusform>Voulez-vous supprimer le jeu «&#xa0;%1&#xa0;» avec ses&#xa0;%n cartes&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Deck &quot;%1&quot; with its %n Cards?</source>
        <translation>
            <numerusform>Voulez-vous supprimer le jeu «&#xa0;%1&#xa0;» avec&#xa0;%n carte&#xa0;?</numerusform>
            <numerusform>Voulez-vous supprimer le jeu «&#xa0;%1&#xa0;» avec ses&#xa0;%n cartes&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Deck Deleted Successfully</source>
        <translation>Jeu supprimé</translation>
    </message>
    <message>
        <source>There is no existing deck available</source>
        <translation>Aucun jeu n&apos;est disponible</translation>
    </message>
    <message>
        <source>Please Create a New Deck</source>
        <translation>Veuillez créer un nouveau jeu</translation>
    </message>
    <message>
        <source>Please select a Deck</source>
        <translation>Veuillez sélectionner un jeu</translation>
    </message>
    <message>
        <source>%1: %2 of %3 cards have a picture.</source>
        <translation>%1&#xa0;:&#xa0;%2 cartes sur&#xa0;%3 ont une image.</translation>
    </message>
    <message>
        <source>Please select the deck to export.</source>
        <translation>Veuillez sélectionner le jeu à exporter.</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>A Deck must contain 1 to %1 Cards.</source>
        <translation>Un jeu doit contenir de 1 à&#xa0;%1 cartes.</translation>
    </message>
    <message>
        <source>The password could not be stored.</source>
        <translation>Le mot de passe n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The deck template could not be copied.</source>
        <translation>Le modèle de jeu n&apos;a pas pu être copié.</translation>
    </message>
    <message>
        <source>The deck template is damaged.</source>
        <translation>Le modèle de jeu est endommagé.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The deck list could not be updated.</source>
        <translation>La liste des jeux n&apos;a pas pu être mise à jour.</translation>
    </message>
    <message>
        <source>%1 could not be opened for writing: %2</source>
        <translation>%1 n&apos;a pas pu être ouvert en écriture&#xa0;:&#xa0;%2</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>A Deck can contain at most %1 Cards</source>
        <translation>Un jeu peut contenir au plus&#xa0;%1 cartes</translation>
    </message>
    <message>
        <source>A Spread can contain at most %1 Cards</source>
        <translation>Un tirage peut contenir au plus&#xa0;%1 cartes</translation>
    </message>
    <message>
        <source>A Deck or Spread can have at most %1 header rows</source>
        <translation>Un jeu ou un tirage peut avoir au plus&#xa0;%1 lignes d&apos;en-tête</translation>
    </message>
    <message>
        <source>A card picture can be at most %1 MB</source>
        <translation>Une image de carte peut faire au plus&#xa0;%1 Mo</translation>
    </message>
    <message>
        <source>A text can be at most %1 characters long</source>
        <translation>Un texte peut compter au plus&#xa0;%1 caractères</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tirage</translation>
    </message>
    <message>
        <source>You cannot export 1 deck in the same location twice.</source>
        <translation>Vous ne pouvez pas exporter deux fois le même jeu au même endroit.</translation>
    </message>
    <message>
        <source>You cannot export 1 spread in the same location twice.</source>
        <translation>Vous ne pouvez pas exporter deux fois le même tirage au même endroit.</translation>
    </message>
    <message>
        <source>Default Deck Cannot Be Exported</source>
        <translation>Le jeu par défaut ne peut pas être exporté</translation>
    </message>
    <message>
        <source>File is not selected properly. Please select the right file.</source>
        <translation>Le fichier n&apos;a pas été correctement sélectionné. Veuillez sélectionner le bon fichier.</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>jeu</translation>
    </message>
    <message>
        <source>spread</source>
        <translation>tirage</translation>
    </message>
    <message>
        <source>Your %1 has been exported.</source>
        <translation>Votre&#xa0;%1 a été exporté.</translation>
    </message>
    <message>
        <source>The name of the %1 is %2</source>
        <translation>Le nom du&#xa0;%1 est&#xa0;%2</translation>
    </message>
    <message>
        <source>It is located at %1</source>
        <translation>Il se trouve dans&#xa0;%1</translation>
    </message>
    <message>
        <source>You can go to %1 and start sending your %2 to your friends, family or others.</source>
        <translation>Vous pouvez aller dans&#xa0;%1 et commencer à envoyer votre&#xa0;%2 à vos amis, à votre famille ou à d&apos;autres personnes.</translation>
    </message>
    <message>
        <source>Click here for more help. %1</source>
        <translation>Cliquez ici pour plus d&apos;aide.&#xa0;%1</translation>
    </message>
    <message>
        <source>%1 Imported Successfully</source>
        <translation>%1 importé</translation>
    </message>
    <message>
        <source>Please Restart Vesperine Now</source>
        <translation>Veuillez redémarrer Vesperine maintenant</translation>
    </message>
    <message>
        <source>Default Deck Cannot Be Imported</source>
        <translation>Le jeu par défaut ne peut pas être importé</translation>
    </message>
    <message>
        <source>Unknown File Structure.</source>
        <translation>Structure de fichier inconnue.</translation>
    </message>
    <message>
        <source>It seems you have choosen a file which is</source>
        <translation>Il semble que vous ayez choisi un fichier</translation>
    </message>
    <message>
        <source>not supported by Vesperine</source>
        <translation>que Vesperine ne prend pas en charge</translation>
    </message>
    <message>
        <source>This file holds more than Vesperine can take:</source>
        <translation>Ce fichier contient plus que ce que Vesperine peut accepter&#xa0;:</translation>
    </message>
    <message>
        <source>Nothing has been imported.</source>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The file could not be added to your collection.</source>
        <translation>Le fichier n&apos;a pas pu être ajouté à votre collection.</translation>
    </message>
    <message>
        <source>a file of that name exists already</source>
        <translation>un fichier de ce nom existe déjà</translation>
    </message>
</context>
<context>
    <name>ExchangeDialog</name>
    <message>
        <source>Export Deck</source>
        <translation>Exporter le jeu</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>Lecteur&#xa0;:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Folder to export to</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Files in this folder:</source>
        <translation>Fichiers de ce dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Files in this folder</source>
        <translation>Fichiers de ce dossier</translation>
    </message>
    <message>
        <source>Choose the file to export:</source>
        <translation>Choisissez le fichier à exporter&#xa0;:</translation>
    </message>
    <message>
        <source>Files to export</source>
        <translation>Fichiers à exporter</translation>
    </message>
    <message>
        <source>E&amp;xport Deck</source>
        <translation>E&amp;xporter le jeu</translation>
    </message>
    <message>
        <source>Import Deck</source>
        <translation>Importer un jeu</translation>
    </message>
    <message>
        <source>Folder to import from</source>
        <translation>Dossier source</translation>
    </message>
    <message>
        <source>Choose the file to import:</source>
        <translation>Choisissez le fichier à importer&#xa0;:</translation>
    </message>
    <message>
        <source>Files to import</source>
        <translation>Fichiers à importer</translation>
    </message>
    <message>
        <source>&amp;Import Deck</source>
        <translation>&amp;Importer le jeu</translation>
    </message>
    <message>
        <source>Export Spread</source>
        <translation>Exporter le tirage</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Import Spread</source>
        <translation>Importer un tirage</translation>
    </message>
</context>
<context>
    <name>ExportConfirmation</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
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
        <translation>n&apos;est pas un fichier ordinaire (tube, socket, périphérique ou dossier)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit&#xa0;:&#xa0;%2</translation>
    </message>
</context>
<context>
    <name>FollowUpEditor</name>
    <message>
        <source>Add Follow-up Note</source>
        <translation>Ajouter une note de suivi</translation>
    </message>
    <message>
        <source>Edit Follow-up Note</source>
        <translation>Modifier la note de suivi</translation>
    </message>
    <message>
        <source>Date of the note</source>
        <translation>Date de la note</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;What came of the reading:</source>
        <translation>&amp;Ce qu&apos;il est advenu de la lecture&#xa0;:</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Note de suivi</translation>
    </message>
    <message>
        <source>Three weeks later: it happened.</source>
        <translation>Trois semaines plus tard&#xa0;: c&apos;est arrivé.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>Select Card to Enter Description</source>
        <translation>Choisir la carte à décrire</translation>
    </message>
    <message>
        <source>Position to describe</source>
        <translation>Position à décrire</translation>
    </message>
    <message>
        <source>Select card number to enter the meaning of the card in a particular position. This is used when manual reading are being done.</source>
        <translation>Choisissez le numéro de la carte pour saisir la signification de la carte à une position donnée. Elle s&apos;affiche lors des lectures faites à la main.</translation>
    </message>
    <message>
        <source>Enter Description of</source>
        <translation>Saisir la description de</translation>
    </message>
    <message>
        <source>Position meaning</source>
        <translation>Signification de la position</translation>
    </message>
    <message>
        <source>Enter the description / meaning of the position of the card.</source>
        <translation>Saisissez la description / signification de la position de la carte.</translation>
    </message>
    <message>
        <source>Save &amp;Description</source>
        <translation>Enregistrer la &amp;description</translation>
    </message>
    <message>
        <source>Save description / meaning of Position of card in your spread.</source>
        <translation>Enregistrer la description / signification de la position de la carte dans votre tirage.</translation>
    </message>
    <message>
        <source>&amp;Save Design</source>
        <translation>&amp;Enregistrer la disposition</translation>
    </message>
    <message>
        <source>Save the spread layout as designed by you below.</source>
        <translation>Enregistrer la disposition du tirage telle que vous l&apos;avez conçue ci-dessous.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Spread Left To Right</source>
        <translation>Étaler de gauche à droite</translation>
    </message>
    <message>
        <source>Reading report</source>
        <translation>Compte rendu de la lecture</translation>
    </message>
    <message>
        <source>Exit (below the reading)</source>
        <translation>Quitter (sous la lecture)</translation>
    </message>
    <message>
        <source>Start &amp;Again</source>
        <translation>&amp;Recommencer</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitez-nous en ligne</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>À &amp;propos du logiciel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The reading journal &quot;%1&quot; was written by a newer version of Vesperine. It is left as it is, and this version neither shows nor keeps readings in it.</source>
        <translation>Le journal des lectures «&#xa0;%1&#xa0;» a été écrit par une version plus récente de Vesperine. Il est laissé tel quel, et cette version n&apos;y affiche ni n&apos;y conserve aucune lecture.</translation>
    </message>
    <message>
        <source>AutoCast</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>cast at random by the program</source>
        <translation>tirées au hasard par le programme</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>À la main</translation>
    </message>
    <message>
        <source>taken by hand from the backs shown</source>
        <translation>prises à la main parmi les dos affichés</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Notée</translation>
    </message>
    <message>
        <source>recorded from a reading done with a real deck</source>
        <translation>notées d&apos;après une lecture faite avec un vrai jeu</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Réalisée</translation>
    </message>
    <message>
        <source>Did not come true</source>
        <translation>Non réalisée</translation>
    </message>
    <message>
        <source>Open (not yet)</source>
        <translation>En attente (pas encore)</translation>
    </message>
    <message>
        <source>The reading journal could not be read. It was set aside as &quot;%1&quot; and a new journal was started.</source>
        <translation>Le journal des lectures n&apos;a pas pu être lu. Il a été mis de côté sous le nom «&#xa0;%1&#xa0;» et un nouveau journal a été commencé.</translation>
    </message>
    <message>
        <source>The reading journal &quot;%1&quot; could not be opened, so this reading is not kept.</source>
        <translation>Le journal des lectures «&#xa0;%1&#xa0;» n&apos;a pas pu être ouvert&#xa0;: cette lecture n&apos;est donc pas conservée.</translation>
    </message>
</context>
<context>
    <name>JournalBackup</name>
    <message>
        <source>position %1 %2</source>
        <translation>position&#xa0;%1&#xa0;%2</translation>
    </message>
    <message>
        <source>it is longer than %1 characters</source>
        <translation>il dépasse&#xa0;%1 caractères</translation>
    </message>
    <message>
        <source>it is not &quot;open&quot;, &quot;cameTrue&quot; or &quot;didNotComeTrue&quot;</source>
        <translation>ce n&apos;est ni «&#xa0;open&#xa0;», ni «&#xa0;cameTrue&#xa0;», ni «&#xa0;didNotComeTrue&#xa0;»</translation>
    </message>
    <message>
        <source>it is not a text</source>
        <translation>ce n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>they are not a list of texts</source>
        <translation>ce n&apos;est pas une liste de textes</translation>
    </message>
    <message>
        <source>tag %1</source>
        <translation>étiquette&#xa0;%1</translation>
    </message>
    <message>
        <source>they are not a list of notes</source>
        <translation>ce n&apos;est pas une liste de notes</translation>
    </message>
    <message>
        <source>follow-up %1</source>
        <translation>suivi&#xa0;%1</translation>
    </message>
    <message>
        <source>it is not a note</source>
        <translation>ce n&apos;est pas une note</translation>
    </message>
    <message>
        <source>follow-up %1 date</source>
        <translation>date du suivi&#xa0;%1</translation>
    </message>
    <message>
        <source>it is not a date (yyyy-mm-dd)</source>
        <translation>ce n&apos;est pas une date (aaaa-mm-jj)</translation>
    </message>
    <message>
        <source>follow-up %1 text</source>
        <translation>texte du suivi&#xa0;%1</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>il est absent</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it is neither true nor false</source>
        <translation>ce n&apos;est ni true ni false</translation>
    </message>
    <message>
        <source>it is not a whole number</source>
        <translation>ce n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>it is not a number from %1 on</source>
        <translation>ce n&apos;est pas un nombre à partir de&#xa0;%1</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>il dépasse&#xa0;%1</translation>
    </message>
    <message>
        <source>it is not four numbers</source>
        <translation>ce ne sont pas quatre nombres</translation>
    </message>
    <message>
        <source>it is not a reading</source>
        <translation>ce n&apos;est pas une lecture</translation>
    </message>
    <message>
        <source>it is not a date and time</source>
        <translation>ce n&apos;est pas une date et une heure</translation>
    </message>
    <message>
        <source>they are not a list of positions</source>
        <translation>ce n&apos;est pas une liste de positions</translation>
    </message>
    <message>
        <source>they are missing</source>
        <translation>elles sont absentes</translation>
    </message>
    <message>
        <source>position %1</source>
        <translation>position&#xa0;%1</translation>
    </message>
    <message>
        <source>it is not a position</source>
        <translation>ce n&apos;est pas une position</translation>
    </message>
    <message>
        <source>it is longer than the %1 characters the question box takes</source>
        <translation>il dépasse les&#xa0;%1 caractères que peut contenir la zone de question</translation>
    </message>
    <message>
        <source>there are %1 of them, and a spread has at most %2</source>
        <translation>il y en a&#xa0;%1, et un tirage en compte au plus&#xa0;%2</translation>
    </message>
    <message>
        <source>it is larger than the %1 positions a spread has at most</source>
        <translation>il dépasse les&#xa0;%1 positions qu&apos;un tirage compte au plus</translation>
    </message>
    <message>
        <source>another position has number %1 too</source>
        <translation>une autre position porte aussi le numéro&#xa0;%1</translation>
    </message>
    <message>
        <source>the card lies outside the %1 x %2 pixels the largest spread covers</source>
        <translation>la carte se trouve hors des&#xa0;%1 x&#xa0;%2 pixels que couvre le plus grand tirage</translation>
    </message>
    <message>
        <source>The reading journal could not be written, so nothing was imported.</source>
        <translation>Le journal des lectures n&apos;a pas pu être écrit&#xa0;: rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lecture&#xa0;%1</translation>
    </message>
    <message>
        <source>Reading %1 (%2)</source>
        <translation>Lecture&#xa0;%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;:&#xa0;%2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1,&#xa0;%2&#xa0;:&#xa0;%3</translation>
    </message>
    <message>
        <source>This reading journal export holds a text longer than any reading has, so nothing was imported.</source>
        <translation>Cette exportation du journal des lectures contient un texte plus long qu&apos;aucune lecture n&apos;en a&#xa0;: rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>This reading journal export is damaged, so nothing was imported.</source>
        <translation>Cette exportation du journal des lectures est endommagée&#xa0;: rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>This file is not a reading journal export, so nothing was imported.</source>
        <translation>Ce fichier n&apos;est pas une exportation du journal des lectures&#xa0;: rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>This file is larger than a reading journal export can be (%1 MB), so nothing was imported.</source>
        <translation>Ce fichier dépasse la taille maximale d&apos;une exportation du journal des lectures (%1 Mo)&#xa0;: rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>This journal export was made by a newer version of Vesperine, so nothing was imported.</source>
        <translation>Cette exportation du journal a été faite par une version plus récente de Vesperine&#xa0;: rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>This reading journal export holds more than %1 readings, so nothing was imported.</source>
        <translation>Cette exportation du journal des lectures contient plus de&#xa0;%1 lectures&#xa0;: rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>it is larger than any reading can be</source>
        <translation>il dépasse la taille de toute lecture</translation>
    </message>
    <message>
        <source>The file could not be read, so nothing was imported.</source>
        <translation>Le fichier n&apos;a pas pu être lu&#xa0;: rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>This file is not a reading journal export with pictures, so nothing was imported.</source>
        <translation>Ce fichier n&apos;est pas une exportation du journal des lectures avec images&#xa0;: rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>This export holds more than %1 pictures, so nothing was imported.</source>
        <translation>Cette exportation contient plus de&#xa0;%1 images&#xa0;: rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>This export holds &quot;%1&quot;, which no reading journal export has, so nothing was imported.</source>
        <translation>Cette exportation contient «&#xa0;%1&#xa0;», qu&apos;aucune exportation du journal des lectures ne contient&#xa0;: rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is not in the export</source>
        <translation>l&apos;image «&#xa0;%1&#xa0;» ne figure pas dans l&apos;exportation</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is not a PNG picture</source>
        <translation>l&apos;image «&#xa0;%1&#xa0;» n&apos;est pas une image PNG</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>JournalCards</name>
    <message>
        <source>(reversed)</source>
        <translation>(renversée)</translation>
    </message>
</context>
<context>
    <name>JournalEntryWindow</name>
    <message>
        <source>Cards as they lay</source>
        <translation>Les cartes telles qu&apos;elles sont sorties</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Compte rendu</translation>
    </message>
    <message>
        <source>Reading details</source>
        <translation>Détails de la lecture</translation>
    </message>
    <message>
        <source>Querent</source>
        <translation>Consultant</translation>
    </message>
    <message>
        <source>Whom the reading was for</source>
        <translation>Pour qui la lecture a été faite</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Tags, with commas between them</source>
        <translation>Étiquettes, séparées par des virgules</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>&amp;Querent:</source>
        <translation>&amp;Consultant&#xa0;:</translation>
    </message>
    <message>
        <source>Ta&amp;gs:</source>
        <translation>É&amp;tiquettes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Outcome:</source>
        <translation>&amp;Issue&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notes&#xa0;:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>What came of this reading?</source>
        <translation>Qu&apos;est-il advenu de cette lecture&#xa0;?</translation>
    </message>
    <message>
        <source>Sa&amp;ve Notes</source>
        <translation>&amp;Enregistrer les notes</translation>
    </message>
    <message>
        <source>Save Notes</source>
        <translation>Enregistrer les notes</translation>
    </message>
    <message>
        <source>&amp;Follow-up notes:</source>
        <translation>Notes de &amp;suivi&#xa0;:</translation>
    </message>
    <message>
        <source>Follow-up notes</source>
        <translation>Notes de suivi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Save Report...</source>
        <translation>Enregistrer le c&amp;ompte rendu...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Exporter en P&amp;DF...</translation>
    </message>
    <message>
        <source>S&amp;hare as Picture...</source>
        <translation>Partager en ima&amp;ge...</translation>
    </message>
    <message>
        <source>&amp;Delete Reading</source>
        <translation>Supprimer &amp;la lecture</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tirage</translation>
    </message>
    <message>
        <source> (custom)</source>
        <translation> (personnalisé)</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>reversed cards allowed</source>
        <translation>cartes renversées autorisées</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Mode de tirage</translation>
    </message>
    <message>
        <source>&lt;b&gt;Card of the Day&lt;/b&gt;</source>
        <translation>&lt;b&gt;Carte du jour&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Keeps coming up:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Reviennent souvent&#xa0;:&lt;/b&gt;&#xa0;%1</translation>
    </message>
    <message>
        <source>The notes could not be saved.</source>
        <translation>Les notes n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>What came of the reading could not be saved.</source>
        <translation>L&apos;issue de la lecture n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The follow-up notes could not be saved.</source>
        <translation>Les notes de suivi n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>Delete the follow-up note of %1?</source>
        <translation>Supprimer la note de suivi du&#xa0;%1&#xa0;?</translation>
    </message>
    <message>
        <source>Delete this reading from the journal? It cannot be brought back.</source>
        <translation>Supprimer cette lecture du journal&#xa0;? Elle ne pourra pas être récupérée.</translation>
    </message>
    <message>
        <source>The reading could not be deleted.</source>
        <translation>La lecture n&apos;a pas pu être supprimée.</translation>
    </message>
</context>
<context>
    <name>JournalModel</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Mode de tirage</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tirage</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>First Cards</source>
        <translation>Premières cartes</translation>
    </message>
</context>
<context>
    <name>JournalStatistics</name>
    <message>
        <source> - Journal Statistics</source>
        <translation> - Statistiques du journal</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Cards that keep coming up</source>
        <translation>Cartes qui reviennent souvent</translation>
    </message>
    <message>
        <source>Cards Drawn Most Often</source>
        <translation>Cartes les plus tirées</translation>
    </message>
    <message>
        <source>Cards by Suit</source>
        <translation>Cartes par couleur</translation>
    </message>
    <message>
        <source>Cards by Arcana and Orientation</source>
        <translation>Cartes par arcanes et par sens</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tirage</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Cards at a position - &amp;Spread:</source>
        <translation>Cartes à une position - &amp;Tirage&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>&amp;Position&#xa0;:</translation>
    </message>
    <message>
        <source>Cards at This Position</source>
        <translation>Cartes à cette position</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%Ln&lt;/b&gt; reading(s),</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; lecture,</numerusform>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; lectures,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%Ln&lt;/b&gt; card(s) drawn;</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; carte tirée&#xa0;;</numerusform>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; cartes tirées&#xa0;;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; reversed (%2%), &lt;b&gt;%3&lt;/b&gt; upright.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; renversées (%2&#xa0;%), &lt;b&gt;%3&lt;/b&gt; à l&apos;endroit.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cards that keep coming up:&lt;/b&gt; none more often than chance explains, in the last %1 readings or the last %2 days.</source>
        <translation>&lt;b&gt;Cartes qui reviennent souvent&#xa0;:&lt;/b&gt; aucune plus souvent que le hasard ne l&apos;explique, sur les&#xa0;%1 dernières lectures ou les&#xa0;%2 derniers jours.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cards that keep coming up&lt;/b&gt; (flagged when chance alone brings a card up that often less than once in a hundred):&lt;br&gt;%1</source>
        <translation>&lt;b&gt;Cartes qui reviennent souvent&lt;/b&gt; (signalées quand le hasard seul ferait sortir une carte aussi souvent moins d&apos;une fois sur cent)&#xa0;:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>À l&apos;endroit</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Renversées</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Journal unavailable</source>
        <translation>Journal indisponible</translation>
    </message>
    <message>
        <source>The disk is full, so the reading journal cannot be read just now. The readings show again as soon as there is room.</source>
        <translation>Le disque est plein&#xa0;: le journal des lectures ne peut pas être lu pour l&apos;instant. Les lectures s&apos;afficheront de nouveau dès qu&apos;il y aura de la place.</translation>
    </message>
    <message>
        <source>The reading journal is busy: another program is using it. The readings show again as soon as it is free.</source>
        <translation>Le journal des lectures est occupé&#xa0;: un autre programme l&apos;utilise. Les lectures s&apos;afficheront de nouveau dès qu&apos;il sera libre.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Exporting readings...</source>
        <translation>Exportation des lectures...</translation>
    </message>
    <message>
        <source>Importing readings...</source>
        <translation>Importation des lectures...</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... et&#xa0;%1 de plus.</translation>
    </message>
    <message>
        <source>(any)</source>
        <translation>(tous)</translation>
    </message>
    <message>
        <source> - Reading Journal</source>
        <translation> - Journal des lectures</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Words in questions, notes and card names</source>
        <translation>Mots des questions, des notes et des noms de cartes</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tirage</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Querent</source>
        <translation>Consultant</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>D&amp;eck:</source>
        <translation>&amp;Jeu&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;pread:</source>
        <translation>&amp;Tirage&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;ard:</source>
        <translation>&amp;Carte&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>D&amp;u&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Au&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Querent:</source>
        <translation>Co&amp;nsultant&#xa0;:</translation>
    </message>
    <message>
        <source>Ta&amp;g:</source>
        <translation>Éti&amp;quette&#xa0;:</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Lectures</translation>
    </message>
    <message>
        <source>Calendar of readings</source>
        <translation>Calendrier des lectures</translation>
    </message>
    <message>
        <source>A&amp;ll Dates</source>
        <translation>Toutes les &amp;dates</translation>
    </message>
    <message>
        <source>All Dates</source>
        <translation>Toutes les dates</translation>
    </message>
    <message>
        <source>Lists the readings of every day again</source>
        <translation>Affiche à nouveau les lectures de tous les jours</translation>
    </message>
    <message>
        <source>Calenda&amp;r:</source>
        <translation>Ca&amp;lendrier&#xa0;:</translation>
    </message>
    <message>
        <source>Readings found</source>
        <translation>Lectures trouvées</translation>
    </message>
    <message>
        <source>&amp;Open Reading</source>
        <translation>&amp;Ouvrir la lecture</translation>
    </message>
    <message>
        <source>&amp;Delete Reading</source>
        <translation>&amp;Supprimer la lecture</translation>
    </message>
    <message>
        <source>Stat&amp;istics</source>
        <translation>Stat&amp;istiques</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>I&amp;mport...</source>
        <translation>I&amp;mporter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message numerus="yes">
        <source>%Ln reading(s)</source>
        <translation>
            <numerusform>%Ln lecture</numerusform>
            <numerusform>%Ln lectures</numerusform>
        </translation>
    </message>
    <message>
        <source>1 reading</source>
        <translation>1 lecture</translation>
    </message>
    <message>
        <source>%1 readings</source>
        <translation>%1 lectures</translation>
    </message>
    <message>
        <source>No readings this month</source>
        <translation>Aucune lecture ce mois-ci</translation>
    </message>
    <message>
        <source>Readings on %1</source>
        <translation>Lectures du&#xa0;%1</translation>
    </message>
    <message>
        <source>Delete this reading from the journal? It cannot be brought back.</source>
        <translation>Supprimer cette lecture du journal&#xa0;? Elle ne pourra pas être récupérée.</translation>
    </message>
    <message>
        <source>The reading could not be deleted.</source>
        <translation>La lecture n&apos;a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>Export Journal</source>
        <translation>Exporter le journal</translation>
    </message>
    <message>
        <source>Reading journal.zip</source>
        <translation>Journal des lectures.zip</translation>
    </message>
    <message>
        <source>Journal export with pictures (*.zip);;Journal export (*.json)</source>
        <translation>Exportation du journal avec images (*.zip);;Exportation du journal (*.json)</translation>
    </message>
    <message>
        <source>The journal export could not be written.</source>
        <translation>L&apos;exportation du journal n&apos;a pas pu être écrite.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln reading(s) were exported.</source>
        <translation>
            <numerusform>%Ln lecture a été exportée.</numerusform>
            <numerusform>%Ln lectures ont été exportées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Journal</source>
        <translation>Importer un journal</translation>
    </message>
    <message>
        <source>Journal export (*.zip *.json);;All files (*)</source>
        <translation>Exportation du journal (*.zip *.json);;Tous les fichiers (*)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln reading(s) were added;</source>
        <translation>
            <numerusform>%Ln lecture a été ajoutée&#xa0;;</numerusform>
            <numerusform>%Ln lectures ont été ajoutées&#xa0;;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln were already in the journal.</source>
        <translation>
            <numerusform>%Ln était déjà dans le journal.</numerusform>
            <numerusform>%Ln étaient déjà dans le journal.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln reading(s) of &quot;%1&quot; were refused:</source>
        <translation>
            <numerusform>%Ln lecture de «&#xa0;%1&#xa0;» a été refusée&#xa0;:</numerusform>
            <numerusform>%Ln lectures de «&#xa0;%1&#xa0;» ont été refusées&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message>
        <source>The disk is full, so this reading is not kept in the reading journal yet. It will be kept as soon as there is room again, while Vesperine stays open.</source>
        <translation>Le disque est plein&#xa0;: cette lecture n&apos;est pas encore conservée dans le journal des lectures. Elle le sera dès qu&apos;il y aura de nouveau de la place, tant que Vesperine reste ouvert.</translation>
    </message>
    <message>
        <source>The reading journal is busy, so this reading is not kept in it yet. It will be kept as soon as the journal is free again, while Vesperine stays open.</source>
        <translation>Le journal des lectures est occupé&#xa0;: cette lecture n&apos;y est pas encore conservée. Elle le sera dès que le journal sera de nouveau libre, tant que Vesperine reste ouvert.</translation>
    </message>
    <message>
        <source>This reading could not be kept in the reading journal.</source>
        <translation>Cette lecture n&apos;a pas pu être conservée dans le journal des lectures.</translation>
    </message>
</context>
<context>
    <name>LanguageChooser</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>&amp;Langue du programme&#xa0;:</translation>
    </message>
    <message>
        <source>Language of the program</source>
        <translation>Langue du programme</translation>
    </message>
    <message>
        <source>The program speaks the chosen language from its next start.</source>
        <translation>Le programme utilisera la langue choisie dès son prochain démarrage.</translation>
    </message>
    <message>
        <source>Vesperine speaks %1 from its next start.</source>
        <translation>Vesperine sera en&#xa0;%1 dès son prochain démarrage.</translation>
    </message>
    <message>
        <source>The language could not be saved in %1.</source>
        <translation>La langue n&apos;a pas pu être enregistrée dans&#xa0;%1.</translation>
    </message>
</context>
<context>
    <name>LayoutDesigner</name>
    <message>
        <source>Card %1</source>
        <translation>Carte&#xa0;%1</translation>
    </message>
    <message>
        <source>Enter Description of </source>
        <translation>Saisir la description de </translation>
    </message>
    <message>
        <source>Would You Like To Enter Card Description ?</source>
        <translation>Voulez-vous saisir la description de la carte&#xa0;?</translation>
    </message>
    <message>
        <source>Please Select A Card</source>
        <translation>Veuillez sélectionner une carte</translation>
    </message>
    <message>
        <source>Card Description(s) Saved Successfully</source>
        <translation>Description(s) de carte enregistrée(s)</translation>
    </message>
    <message>
        <source>Spread Successfully Saved</source>
        <translation>Tirage enregistré</translation>
    </message>
    <message>
        <source>Save Changes ?</source>
        <translation>Enregistrer les modifications&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>the Vesperine help pages</source>
        <translation>les pages d&apos;aide de Vesperine</translation>
    </message>
</context>
<context>
    <name>ManualCast</name>
    <message>
        <source>Take one card for each position</source>
        <translation>Prenez une carte pour chaque position</translation>
    </message>
    <message>
        <source>Custom spread do not have snapshot</source>
        <translation>Les tirages personnalisés n&apos;ont pas d&apos;aperçu</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Every position has its card. One more click on a card (or Return) shows the reading.</source>
        <translation>Chaque position a sa carte. Un clic de plus sur une carte (ou Entrée) affiche la lecture.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>back %1 of %2</source>
        <translation>dos&#xa0;%1 sur&#xa0;%2</translation>
    </message>
    <message>
        <source>Card backs</source>
        <translation>Dos des cartes</translation>
    </message>
    <message>
        <source>Card %1
</source>
        <translation>Carte&#xa0;%1
</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>The Deck file could not be saved.</source>
        <translation>Le fichier du jeu n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The Deck file could not be opened.</source>
        <translation>Le fichier du jeu n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The Spread file could not be saved.</source>
        <translation>Le fichier du tirage n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The Spread file could not be opened.</source>
        <translation>Le fichier du tirage n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>Please check that it still exists and can be written to.</source>
        <translation>Veuillez vérifier qu&apos;il existe toujours et qu&apos;il est accessible en écriture.</translation>
    </message>
    <message>
        <source>Its file is removed and cannot be brought back.</source>
        <translation>Son fichier est supprimé et ne pourra pas être récupéré.</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>the installed data folder %1 is missing</source>
        <translation>le dossier de données installé&#xa0;%1 est introuvable</translation>
    </message>
    <message>
        <source>could not create the data folder %1</source>
        <translation>impossible de créer le dossier de données&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Add the pictures for the cards that have none yet. They are given to those cards in card order, in the order they are listed here.</source>
        <translation>Ajoutez les images des cartes qui n&apos;en ont pas encore. Elles sont attribuées à ces cartes dans l&apos;ordre des cartes, dans l&apos;ordre où elles sont listées ici.</translation>
    </message>
    <message>
        <source>Pictures to add</source>
        <translation>Images à ajouter</translation>
    </message>
    <message>
        <source>Card No</source>
        <translation>N° de carte</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>&amp;Add Pictures...</source>
        <translation>&amp;Ajouter des images...</translation>
    </message>
    <message>
        <source>Choose one or more JPEG or PNG pictures</source>
        <translation>Choisissez une ou plusieurs images JPEG ou PNG</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Goes To</source>
        <translation>Attribuée à</translation>
    </message>
    <message>
        <source>Cards without a picture: %1    Pictures that can still be added: %2</source>
        <translation>Cartes sans image&#xa0;:&#xa0;%1    Images pouvant encore être ajoutées&#xa0;:&#xa0;%2</translation>
    </message>
    <message>
        <source>Insert Pictures</source>
        <translation>Insérer des images</translation>
    </message>
    <message>
        <source> Pictures already added</source>
        <translation> Images déjà ajoutées</translation>
    </message>
    <message>
        <source>You cannot add any more pictures</source>
        <translation>Vous ne pouvez plus ajouter d&apos;images</translation>
    </message>
    <message>
        <source>This Picture has already added.</source>
        <translation>Cette image a déjà été ajoutée.</translation>
    </message>
    <message>
        <source>Please select another picture</source>
        <translation>Veuillez choisir une autre image</translation>
    </message>
    <message>
        <source>Picture has been deleted. Please add another picture</source>
        <translation>L&apos;image a été supprimée. Veuillez ajouter une autre image</translation>
    </message>
    <message>
        <source>The Pictures could not be saved.</source>
        <translation>Les images n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>These Pictures could not be used and were not saved:</source>
        <translation>Ces images n&apos;ont pas pu être utilisées et n&apos;ont pas été enregistrées&#xa0;:</translation>
    </message>
    <message>
        <source>Please Select Picture(s)</source>
        <translation>Veuillez sélectionner une ou plusieurs images</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Pictures (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>;;WebP pictures (*.webp)</source>
        <translation>;;Images WebP (*.webp)</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Major Arcana</source>
        <translation>Arcanes majeurs</translation>
    </message>
    <message>
        <source>Minor Arcana</source>
        <translation>Arcanes mineurs</translation>
    </message>
    <message>
        <source>Whole deck</source>
        <translation>Jeu complet</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Carte&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>ReadingActions</name>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source> could not be written.</source>
        <translation> n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Please check that the folder exists and can be written to.</source>
        <translation>Veuillez vérifier que le dossier existe et qu&apos;il est accessible en écriture.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Enregistrer le compte rendu</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Le compte rendu</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>La lecture n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file</source>
        <translation>Le fichier PDF</translation>
    </message>
    <message>
        <source>Share as Picture</source>
        <translation>Partager en image</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>Le fichier image</translation>
    </message>
</context>
<context>
    <name>ReadingExport</name>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation>Page web (*.html *.htm)</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Texte brut (*.txt)</translation>
    </message>
</context>
<context>
    <name>ReadingSetup</name>
    <message>
        <source>Reading choices</source>
        <translation>Choix de la lecture</translation>
    </message>
    <message>
        <source>Select Deck</source>
        <translation>Choisir un jeu</translation>
    </message>
    <message>
        <source>Select A Deck</source>
        <translation>Choisir un jeu</translation>
    </message>
    <message>
        <source>Select A deck from the list of below available decks for your reading.</source>
        <translation>Choisissez un jeu dans la liste ci-dessous pour votre lecture.</translation>
    </message>
    <message>
        <source>Select a Spread</source>
        <translation>Choisir un tirage</translation>
    </message>
    <message>
        <source>Select A Pre-designed Spread</source>
        <translation>Choisir un tirage prédéfini</translation>
    </message>
    <message>
        <source>Select a pre-designed spread. These are tradinational spreads.</source>
        <translation>Choisissez un tirage prédéfini. Ce sont des tirages traditionnels.</translation>
    </message>
    <message>
        <source>Pre-designed spreads</source>
        <translation>Tirages prédéfinis</translation>
    </message>
    <message>
        <source>Spreads</source>
        <translation>Tirages</translation>
    </message>
    <message>
        <source>Or Select A Custom Spread</source>
        <translation>Ou choisir un tirage personnalisé</translation>
    </message>
    <message>
        <source>Select a custom spread. This could be a non-tradinational spread done by your friend or family or a 3rd person which you have imported.</source>
        <translation>Choisissez un tirage personnalisé. Il peut s&apos;agir d&apos;un tirage non traditionnel créé par un ami, un proche ou une autre personne, que vous avez importé.</translation>
    </message>
    <message>
        <source>Select One Option</source>
        <translation>Choisissez une option</translation>
    </message>
    <message>
        <source>Major Arcana</source>
        <translation>Arcanes majeurs</translation>
    </message>
    <message>
        <source>Minor Arcana</source>
        <translation>Arcanes mineurs</translation>
    </message>
    <message>
        <source>By seleting none the reading will be done using cards from both major and minor arcana</source>
        <translation>Si vous n&apos;en cochez aucun, la lecture utilise les cartes des arcanes majeurs et mineurs</translation>
    </message>
    <message>
        <source>Allow Reverse Cards</source>
        <translation>Autoriser les cartes renversées</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation>&amp;Question</translation>
    </message>
    <message>
        <source>Optional: what the reading is about</source>
        <translation>Facultatif&#xa0;: le sujet de la lecture</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Spread Description</source>
        <translation>Description du tirage</translation>
    </message>
    <message>
        <source>Spread description</source>
        <translation>Description du tirage</translation>
    </message>
    <message>
        <source>Custom Spread do not have snapshot</source>
        <translation>Les tirages personnalisés n&apos;ont pas d&apos;aperçu</translation>
    </message>
    <message>
        <source>Spread Selected:</source>
        <translation>Tirage choisi&#xa0;:</translation>
    </message>
    <message>
        <source>Cards in Spread:</source>
        <translation>Cartes du tirage&#xa0;:</translation>
    </message>
    <message>
        <source>Cards in spread</source>
        <translation>Cartes du tirage</translation>
    </message>
    <message>
        <source>Deck Selected:</source>
        <translation>Jeu choisi&#xa0;:</translation>
    </message>
    <message>
        <source>Cards in Deck:</source>
        <translation>Cartes du jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Cards in deck</source>
        <translation>Cartes du jeu</translation>
    </message>
    <message>
        <source>&amp;AutoCast Cards</source>
        <translation>&amp;Tirage automatique</translation>
    </message>
    <message>
        <source>&amp;Manually Cast Cards</source>
        <translation>Tirer les cartes à la &amp;main</translation>
    </message>
    <message>
        <source>&amp;Record Real Cards</source>
        <translation>&amp;Noter de vraies cartes</translation>
    </message>
    <message>
        <source>Record a reading done with a real deck: pick each card and say whether it lies reversed.</source>
        <translation>Noter une lecture faite avec un vrai jeu&#xa0;: choisissez chaque carte et indiquez si elle est renversée.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Back to &amp;Main</source>
        <translation>Retour à l&apos;&amp;accueil</translation>
    </message>
    <message>
        <source>Spread is not avialble for reading</source>
        <translation>Ce tirage n&apos;est pas disponible pour la lecture</translation>
    </message>
    <message>
        <source>Deck is not available for reading</source>
        <translation>Ce jeu n&apos;est pas disponible pour la lecture</translation>
    </message>
    <message>
        <source>Please select Spread and/or Deck properly</source>
        <translation>Veuillez choisir correctement le tirage et/ou le jeu</translation>
    </message>
    <message>
        <source>Number of Cards In Spread Must At Least Equal To </source>
        <translation>Le nombre de cartes du tirage doit au moins être égal au </translation>
    </message>
    <message>
        <source>Number of Cards In Spread Must At Least Be Equal To </source>
        <translation>Le nombre de cartes du tirage doit au moins être égal au </translation>
    </message>
    <message>
        <source>Number of Cards In The Selected Deck</source>
        <translation>nombre de cartes du jeu choisi</translation>
    </message>
    <message>
        <source>Cards with Major Arcana not available</source>
        <translation>Aucune carte des arcanes majeurs n&apos;est disponible</translation>
    </message>
    <message>
        <source>Cards with Minor Arcana not available</source>
        <translation>Aucune carte des arcanes mineurs n&apos;est disponible</translation>
    </message>
    <message>
        <source>The picture of this card could not be shown.</source>
        <translation>L&apos;image de cette carte n&apos;a pas pu être affichée.</translation>
    </message>
</context>
<context>
    <name>Recurring</name>
    <message>
        <source>by chance 1 in %1</source>
        <translation>par hasard&#xa0;: 1 fois sur&#xa0;%1</translation>
    </message>
    <message>
        <source>by chance less than 1 in a billion</source>
        <translation>par hasard&#xa0;: moins d&apos;une fois sur un milliard</translation>
    </message>
    <message>
        <source>%1: in %2 of the %3 readings of the last %4 days (%5)</source>
        <translation>%1&#xa0;: dans&#xa0;%2 des&#xa0;%3 lectures des&#xa0;%4 derniers jours (%5)</translation>
    </message>
    <message>
        <source>%1: in %2 of the last %3 readings (%4)</source>
        <translation>%1&#xa0;: dans&#xa0;%2 des&#xa0;%3 dernières lectures (%4)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Share your readings, decks and spreads with fellow readers through </source>
        <translation>Partagez vos lectures, vos jeux et vos tirages avec d&apos;autres tarologues sur </translation>
    </message>
    <message>
        <source>, where every question about the cards finds company.</source>
        <translation>, où chaque question sur les cartes trouve de la compagnie.</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Rendez-vous sur</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>dès maintenant</translation>
    </message>
    <message>
        <source>Spread Type - </source>
        <translation>Type de tirage - </translation>
    </message>
    <message>
        <source>Cast on: </source>
        <translation>Tiré le&#xa0;: </translation>
    </message>
    <message>
        <source>Deck: </source>
        <translation>Jeu&#xa0;: </translation>
    </message>
    <message>
        <source>Question: </source>
        <translation>Question&#xa0;: </translation>
    </message>
    <message>
        <source>Card </source>
        <translation>Carte </translation>
    </message>
    <message>
        <source> - Reversed</source>
        <translation> - Renversée</translation>
    </message>
    <message>
        <source>Card Name</source>
        <translation>Nom de la carte</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>Reverse Description</source>
        <translation>Signification renversée</translation>
    </message>
    <message>
        <source>Normal Description</source>
        <translation>Signification à l&apos;endroit</translation>
    </message>
    <message>
        <source>Thank You for using Vesperine. Come spend some time with us online at </source>
        <translation>Merci d&apos;utiliser Vesperine. Venez passer un moment avec nous en ligne sur </translation>
    </message>
    <message>
        <source>The best online discussion forum for every esoteric.</source>
        <translation>Le meilleur forum de discussion en ligne pour tout ce qui touche à l&apos;ésotérisme.</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Carte&#xa0;%1</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1&#xa0;:&#xa0;%2,&#xa0;%3</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>renversée</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>à l&apos;endroit</translation>
    </message>
    <message>
        <source>Cards: </source>
        <translation>Cartes&#xa0;: </translation>
    </message>
    <message>
        <source>Read for: </source>
        <translation>Lecture pour&#xa0;: </translation>
    </message>
    <message>
        <source>Tags: </source>
        <translation>Étiquettes&#xa0;: </translation>
    </message>
    <message>
        <source>Outcome: </source>
        <translation>Issue&#xa0;: </translation>
    </message>
    <message>
        <source>Follow-up Notes</source>
        <translation>Notes de suivi</translation>
    </message>
</context>
<context>
    <name>SharePicture</name>
    <message>
        <source>(no card)</source>
        <translation>(aucune carte)</translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <translation>%1, renversée</translation>
    </message>
</context>
<context>
    <name>SharedDeckChooser</name>
    <message>
        <source>Import Deck Folder</source>
        <translation>Importer un dossier de jeu</translation>
    </message>
    <message>
        <source>Decks other programs share on this computer. Choose one, or another folder.</source>
        <translation>Jeux que d&apos;autres programmes partagent sur cet ordinateur. Choisissez-en un, ou un autre dossier.</translation>
    </message>
    <message>
        <source>Shared decks</source>
        <translation>Jeux partagés</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open the chosen deck</source>
        <translation>Ouvrir le jeu choisi</translation>
    </message>
    <message>
        <source>Other &amp;Folder...</source>
        <translation>Autre &amp;dossier...</translation>
    </message>
    <message>
        <source>Choose another folder</source>
        <translation>Choisir un autre dossier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Carte&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>SpreadJson</name>
    <message>
        <source>Spread %1</source>
        <translation>Tirage&#xa0;%1</translation>
    </message>
    <message>
        <source>Spread %1 (“%2”)</source>
        <translation>Tirage&#xa0;%1 («&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Position&#xa0;%1</translation>
    </message>
    <message>
        <source>%1, position %2</source>
        <translation>%1, position&#xa0;%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;:&#xa0;%2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1,&#xa0;%2&#xa0;:&#xa0;%3</translation>
    </message>
    <message>
        <source>must be a text</source>
        <translation>doit être un texte</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>dépasse&#xa0;%1 caractères</translation>
    </message>
    <message>
        <source>holds a NUL character</source>
        <translation>contient un caractère NUL</translation>
    </message>
    <message>
        <source>must be a number</source>
        <translation>doit être un nombre</translation>
    </message>
    <message>
        <source>%1: must be an object with the position’s members</source>
        <translation>%1&#xa0;: doit être un objet avec les membres d&apos;une position</translation>
    </message>
    <message>
        <source>%1: the title and the meaning together are longer than %2 characters</source>
        <translation>%1&#xa0;: le titre et la signification dépassent ensemble&#xa0;%2 caractères</translation>
    </message>
    <message>
        <source>must be a whole number from 1</source>
        <translation>doit être un nombre entier à partir de 1</translation>
    </message>
    <message>
        <source>%1: must be an object with the spread’s members</source>
        <translation>%1&#xa0;: doit être un objet avec les membres d&apos;un tirage</translation>
    </message>
    <message>
        <source>is missing or empty; every spread needs a name</source>
        <translation>est absent ou vide&#xa0;; chaque tirage doit avoir un nom</translation>
    </message>
    <message>
        <source>is the name of a built-in spread; please rename it in the file</source>
        <translation>est le nom d&apos;un tirage intégré&#xa0;; veuillez le renommer dans le fichier</translation>
    </message>
    <message>
        <source>must be a list of positions</source>
        <translation>doit être une liste de positions</translation>
    </message>
    <message>
        <source>is empty; a spread needs at least one position</source>
        <translation>est vide&#xa0;; un tirage doit avoir au moins une position</translation>
    </message>
    <message>
        <source>holds %1 positions; a Spread can contain at most %2 Cards</source>
        <translation>contient&#xa0;%1 positions&#xa0;; un tirage peut contenir au plus&#xa0;%2 cartes</translation>
    </message>
    <message>
        <source>%1 is also the number of position %2</source>
        <translation>%1 est aussi le numéro de la position&#xa0;%2</translation>
    </message>
    <message>
        <source>The file holds no spreads.</source>
        <translation>Le fichier ne contient aucun tirage.</translation>
    </message>
    <message>
        <source>The file holds %1 spreads; at most %2 can be imported at once.</source>
        <translation>Le fichier contient&#xa0;%1 tirages&#xa0;;&#xa0;%2 au plus peuvent être importés à la fois.</translation>
    </message>
    <message>
        <source>must be the text “%1”</source>
        <translation>doit être le texte «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>is “%1”; %2</source>
        <translation>vaut «&#xa0;%1&#xa0;»&#xa0;;&#xa0;%2</translation>
    </message>
    <message>
        <source>only shared spreads can be imported here</source>
        <translation>seuls des tirages partagés peuvent être importés ici</translation>
    </message>
    <message>
        <source>Vesperine reads version 1.0 of shared spreads</source>
        <translation>Vesperine lit la version 1.0 des tirages partagés</translation>
    </message>
    <message>
        <source>must be a list of spreads</source>
        <translation>doit être une liste de tirages</translation>
    </message>
    <message>
        <source>This JSON file holds no spreads Vesperine knows: a list of spreads, a share file of kind “spreads”, or one spread with its “positions”.</source>
        <translation>Ce fichier JSON ne contient aucun tirage que Vesperine connaisse&#xa0;: une liste de tirages, un fichier de partage de type «&#xa0;spreads&#xa0;», ou un seul tirage avec ses «&#xa0;positions&#xa0;».</translation>
    </message>
    <message>
        <source>This file is larger than a spread file can be (%1 MB).</source>
        <translation>Ce fichier dépasse la taille maximale d&apos;un fichier de tirages (%1 Mo).</translation>
    </message>
    <message>
        <source>This file nests its values more than %1 levels deep, which no spread needs.</source>
        <translation>Ce fichier imbrique ses valeurs sur plus de&#xa0;%1 niveaux, ce dont aucun tirage n&apos;a besoin.</translation>
    </message>
    <message>
        <source>This file is not valid JSON (the fault lies at byte %1).</source>
        <translation>Ce fichier n&apos;est pas du JSON valide (l&apos;erreur se trouve à l&apos;octet&#xa0;%1).</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;:&#xa0;%2</translation>
    </message>
    <message>
        <source>The spread “%1” could not be added: please check that the spreads folder and the catalogue can be written to.</source>
        <translation>Le tirage «&#xa0;%1&#xa0;» n&apos;a pas pu être ajouté&#xa0;: veuillez vérifier que le dossier des tirages et le catalogue sont accessibles en écriture.</translation>
    </message>
    <message>
        <source>Nothing has been imported.</source>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>%1 Spreads Imported Successfully: %2</source>
        <translation>%1 tirages importés&#xa0;:&#xa0;%2</translation>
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
        <translation>Tirages</translation>
    </message>
    <message>
        <source>Create A New Spread</source>
        <translation>Créer un nouveau tirage</translation>
    </message>
    <message>
        <source>* Spread Name:</source>
        <translation>* Nom du tirage&#xa0;:</translation>
    </message>
    <message>
        <source>Enter The Name of the Spread in order to start creating your own Spread</source>
        <translation>Saisissez le nom du tirage pour commencer à créer votre propre tirage</translation>
    </message>
    <message>
        <source>* Your Name:</source>
        <translation>* Votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Enter the name of your Spread designer.</source>
        <translation>Saisissez le nom du créateur du tirage.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Enter password to protect your personal Spread from being modified by others you may give or share the spread with.</source>
        <translation>Saisissez un mot de passe pour empêcher les personnes à qui vous donnez ou partagez le tirage de le modifier.</translation>
    </message>
    <message>
        <source>* Number of Cards In Spreads:</source>
        <translation>* Nombre de cartes du tirage&#xa0;:</translation>
    </message>
    <message>
        <source>Enter the total number of cards in your personal spread.</source>
        <translation>Saisissez le nombre total de cartes de votre tirage personnel.</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>Enter a brief descripttion about your spread design</source>
        <translation>Saisissez une brève description de votre tirage</translation>
    </message>
    <message>
        <source>&amp;Create New Spread</source>
        <translation>&amp;Créer un nouveau tirage</translation>
    </message>
    <message>
        <source>Click Create New Spread in order to start creating your own Spread design</source>
        <translation>Cliquez sur Créer un nouveau tirage pour commencer à concevoir votre propre tirage</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Modify the Spread name, Designer name, Password &amp; number of cards and click modify and save the the information.</source>
        <translation>Modifiez le nom du tirage, le nom du créateur, le mot de passe et le nombre de cartes, puis cliquez sur Modifier pour enregistrer les informations.</translation>
    </message>
    <message>
        <source>&amp;Delete Spread From List</source>
        <translation>&amp;Supprimer le tirage de la liste</translation>
    </message>
    <message>
        <source>Delete a selected spread from list of spreads</source>
        <translation>Supprimer de la liste le tirage sélectionné</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Click NEXT to start the detailed spread design page.</source>
        <translation>Cliquez sur SUIVANT pour ouvrir la page de conception détaillée du tirage.</translation>
    </message>
    <message>
        <source>E&amp;xport Spread</source>
        <translation>E&amp;xporter le tirage</translation>
    </message>
    <message>
        <source>Export, save and share your own created spread design by sending others the spread file.</source>
        <translation>Exportez, enregistrez et partagez le tirage que vous avez créé en envoyant à d&apos;autres le fichier du tirage.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>&amp;Back to Main</source>
        <translation>Retour à l&apos;&amp;accueil</translation>
    </message>
    <message>
        <source>A Pre-designed Spread already has this name.</source>
        <translation>Un tirage prédéfini porte déjà ce nom.</translation>
    </message>
    <message>
        <source>Please Enter another name for your Spread</source>
        <translation>Veuillez saisir un autre nom pour votre tirage</translation>
    </message>
    <message>
        <source>This Spread does not exist.</source>
        <translation>Ce tirage n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Do you want to Delete this spread?</source>
        <translation>Voulez-vous supprimer ce tirage&#xa0;?</translation>
    </message>
    <message>
        <source>Please Enter The Password</source>
        <translation>Veuillez saisir le mot de passe</translation>
    </message>
    <message>
        <source>Please Enter the Spread Name</source>
        <translation>Veuillez saisir le nom du tirage</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Veuillez saisir votre nom</translation>
    </message>
    <message>
        <source>Please Enter the Number of Card(s) in the Spread</source>
        <translation>Veuillez saisir le nombre de cartes du tirage</translation>
    </message>
    <message>
        <source>You have to enter at least 1 Spread</source>
        <translation>Vous devez saisir au moins 1 carte</translation>
    </message>
    <message>
        <source>You can enter at most %1 Cards in a Spread</source>
        <translation>Vous pouvez saisir au plus&#xa0;%1 cartes dans un tirage</translation>
    </message>
    <message>
        <source>The Spread could not be created.</source>
        <translation>Le tirage n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Please check that the spreads folder can be written to.</source>
        <translation>Veuillez vérifier que le dossier des tirages est accessible en écriture.</translation>
    </message>
    <message>
        <source>Spread Create Successfully</source>
        <translation>Tirage créé</translation>
    </message>
    <message>
        <source>Please Select a Spread</source>
        <translation>Veuillez sélectionner un tirage</translation>
    </message>
    <message>
        <source>Spread Information Modified Successfully</source>
        <translation>Informations du tirage modifiées</translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Spread &quot;%1&quot; with its %n card position?</source>
        <translation>
            <numerusform>Voulez-vous supprimer le tirage «&#xa0;%1&#xa0;» avec&#xa0;%n position de carte&#xa0;?</numerusform>
            <numerusform>Voulez-vous supprimer le tirage «&#xa0;%1&#xa0;» avec ses&#xa0;%n positions de carte&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Spread &quot;%1&quot; with its %n card positions?</source>
        <translation>
            <numerusform>Voulez-vous supprimer le tirage «&#xa0;%1&#xa0;» avec&#xa0;%n position de carte&#xa0;?</numerusform>
            <numerusform>Voulez-vous supprimer le tirage «&#xa0;%1&#xa0;» avec ses&#xa0;%n positions de carte&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Spread Deleted Successfully</source>
        <translation>Tirage supprimé</translation>
    </message>
    <message>
        <source>Please Create a New Spread</source>
        <translation>Veuillez créer un nouveau tirage</translation>
    </message>
    <message>
        <source>Or Select an Existing Spread</source>
        <translation>Ou choisissez un tirage existant</translation>
    </message>
    <message>
        <source>This Spread does not suits Spread Structure</source>
        <translation>Ce tirage ne respecte pas la structure d&apos;un tirage</translation>
    </message>
    <message>
        <source>and cannot be open</source>
        <translation>et ne peut pas être ouvert</translation>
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
        <translation>Lectures de tarot, et jeux et tirages de votre création.</translation>
    </message>
    <message>
        <source>Tarot Reading</source>
        <translation>Tirage de tarot</translation>
    </message>
    <message>
        <source>Get a Tarot Reading</source>
        <translation>Obtenir un tirage de tarot</translation>
    </message>
    <message>
        <source>Choose a deck and a spread, then let the cards be cast or take them face down by hand.</source>
        <translation>Choisissez un jeu et un tirage, puis laissez les cartes tomber d&apos;elles-mêmes ou prenez-les face cachée à la main.</translation>
    </message>
    <message>
        <source>Design A New Deck</source>
        <translation>Concevoir un nouveau jeu</translation>
    </message>
    <message>
        <source>You can create, design &amp;&amp; share your own Deck with others using this option.</source>
        <translation>Cette option vous permet de créer, concevoir &amp;&amp; partager votre propre jeu avec d&apos;autres.</translation>
    </message>
    <message>
        <source>Name every card of a deck of your own, write its meanings and give it a picture.</source>
        <translation>Nommez chaque carte de votre propre jeu, écrivez ses significations et donnez-lui une image.</translation>
    </message>
    <message>
        <source>Design A New Spread</source>
        <translation>Concevoir un nouveau tirage</translation>
    </message>
    <message>
        <source>Lay out the positions of a spread on a table and say what each position means.</source>
        <translation>Disposez les positions d&apos;un tirage sur une table et indiquez ce que signifie chacune d&apos;elles.</translation>
    </message>
    <message>
        <source>&amp;Import New Deck / Spread</source>
        <translation>&amp;Importer un jeu / un tirage</translation>
    </message>
    <message>
        <source>Click here to import new spread or deck from your harddisk.</source>
        <translation>Cliquez ici pour importer un nouveau tirage ou un nouveau jeu depuis votre disque dur.</translation>
    </message>
    <message>
        <source>Bring in a deck or spread file that someone has shared with you.</source>
        <translation>Importez un fichier de jeu ou de tirage que quelqu&apos;un a partagé avec vous.</translation>
    </message>
    <message>
        <source>Reading &amp;Journal</source>
        <translation>&amp;Journal des lectures</translation>
    </message>
    <message>
        <source>Look back at past readings, write what came of them and see which cards keep coming up.</source>
        <translation>Revoyez vos lectures passées, notez ce qu&apos;il en est advenu et voyez quelles cartes reviennent souvent.</translation>
    </message>
    <message>
        <source>Reading Journal</source>
        <translation>Journal des lectures</translation>
    </message>
    <message>
        <source>Every reading is kept: find it again, add notes, and count the cards that come up.</source>
        <translation>Chaque lecture est conservée&#xa0;: retrouvez-la, ajoutez des notes et comptez les cartes qui sortent.</translation>
    </message>
    <message>
        <source>Decks / Spreads</source>
        <translation>Jeux / tirages</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;more-decks&quot;&gt;Click here to download other Tarot Decks / Spread Design&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;more-decks&quot;&gt;Cliquez ici pour télécharger d&apos;autres jeux de tarot / modèles de tirage&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Communauté</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;home&quot;&gt;Share readings, spreads and questions with other Vesperine users&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;home&quot;&gt;Partagez lectures, tirages et questions avec d&apos;autres utilisateurs de Vesperine&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Langue...</translation>
    </message>
    <message>
        <source>Choose the language the program speaks.</source>
        <translation>Choisissez la langue du programme.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Required files are missing</source>
        <translation>Des fichiers nécessaires sont manquants</translation>
    </message>
    <message>
        <source>Please Reinstall Software</source>
        <translation>Veuillez réinstaller le logiciel</translation>
    </message>
    <message>
        <source>Card of the day</source>
        <translation>Carte du jour</translation>
    </message>
    <message>
        <source>Card of the &amp;Day</source>
        <translation>&amp;Carte du jour</translation>
    </message>
    <message>
        <source>Card of the Day</source>
        <translation>Carte du jour</translation>
    </message>
    <message>
        <source>Draw one card for today, or record the one you drew, and keep it in the journal.</source>
        <translation>Tirez une carte pour aujourd&apos;hui, ou notez celle que vous avez tirée, et conservez-la dans le journal.</translation>
    </message>
    <message>
        <source>One card a day, drawn here or recorded from your own deck, kept in the journal.</source>
        <translation>Une carte par jour, tirée ici ou notée d&apos;après votre propre jeu, conservée dans le journal.</translation>
    </message>
    <message>
        <source>Today&apos;s card: %1</source>
        <translation>Carte du jour&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <translation>%1, renversée</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>the database file refused it</source>
        <translation>le fichier de base de données l&apos;a refusé</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>le fichier n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>the transaction was lost</source>
        <translation>la transaction a été perdue</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>the action was abandoned</source>
        <translation>l&apos;action a été abandonnée</translation>
    </message>
    <message>
        <source>%1 exists already</source>
        <translation>%1 existe déjà</translation>
    </message>
</context>
<context>
    <name>WaitPanel</name>
    <message>
        <source>Please Wait ...</source>
        <translation>Veuillez patienter ...</translation>
    </message>
    <message>
        <source>Vesperine is generating the Tarot result....</source>
        <translation>Vesperine prépare le résultat du tirage....</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>vesperine: there is no language &quot;%1&quot;; the program speaks English. Languages: %2.</source>
        <translation>vesperine&#xa0;: il n&apos;y a pas de langue «&#xa0;%1&#xa0;»&#xa0;; le programme parle anglais. Langues&#xa0;:&#xa0;%2.</translation>
    </message>
    <message>
        <source>Use DIR as the data folder (created from the installed data when missing).</source>
        <translation>Utiliser DIR comme dossier de données (créé à partir des données installées s&apos;il manque).</translation>
    </message>
    <message>
        <source>Speak LANG (%1) instead of the language chosen in the program or the desktop&apos;s.</source>
        <translation>Parler LANG (%1) au lieu de la langue choisie dans le programme ou de celle du bureau.</translation>
    </message>
    <message>
        <source>Quit as soon as the start screen has been shown (start-up timing).</source>
        <translation>Quitter dès que l&apos;écran d&apos;accueil a été affiché (mesure du temps de démarrage).</translation>
    </message>
    <message>
        <source>Tarot readings, deck and spread design.</source>
        <translation>Lectures de tarot, conception de jeux et de tirages.</translation>
    </message>
</context>
</TS>
