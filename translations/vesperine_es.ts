<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vesperine is an advanced personalized tarot design share and reading software. This includes option to design custom-made tarot decks / spreads and share it with other people who have interest in divination tools. This is a great learning tool for both amateurs as well as experts. Also, the software generates tarot readings for users interested in receiving one.</source>
        <translation>Vesperine es un avanzado programa de tarot personalizado para diseñar, compartir y hacer lecturas. Permite diseñar barajas y tiradas de tarot a medida y compartirlas con otras personas interesadas en las herramientas de adivinación. Es una gran herramienta de aprendizaje, tanto para principiantes como para expertos. Además, el programa genera lecturas de tarot para quienes deseen recibir una.</translation>
    </message>
    <message>
        <source>Click here to visit </source>
        <translation>Haga clic aquí para visitar </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;Click here to visit %2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;Haga clic aquí para visitar %2&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>Balance</name>
    <message>
        <source>Wands</source>
        <translation>Bastos</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Copas</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Espadas</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Oros</translation>
    </message>
    <message>
        <source>Balance of the Reading</source>
        <translation>Equilibrio de la lectura</translation>
    </message>
    <message>
        <source>Major Arcana: %1 (%2), Minor Arcana: %3 (%4)</source>
        <translation>Arcanos mayores: %1 (%2), arcanos menores: %3 (%4)</translation>
    </message>
    <message>
        <source>Suits: %1</source>
        <translation>Palos: %1</translation>
    </message>
    <message>
        <source>Reversed: %1 of %2 (%3)</source>
        <translation>Invertidas: %1 de %2 (%3)</translation>
    </message>
</context>
<context>
    <name>BuiltinSpreads</name>
    <message>
        <source>This is one of the most common spreads. This is also known as the Grand Cross spread. This spread provides a very detailed reading of the past and present situation and the external influences. There are four cards in a row along the side with a cross in the centre. This is a somewhat complex spread and needs expertise.</source>
        <translation>Es una de las tiradas más habituales, también conocida como la tirada de la Gran Cruz. Ofrece una lectura muy detallada de la situación pasada y presente y de las influencias externas. Tiene cuatro cartas en fila a un lado y una cruz en el centro. Es una tirada algo compleja y requiere experiencia.</translation>
    </message>
    <message>
        <source>This is one of the mot common spreads. This is also known as the Grand Cross spread. This spread provides a very detailed reading of the past and present situation and the external influences. There are four cards in a row along the side with a cross in the centre. This is a somewhat complex spread and needs expertise.</source>
        <translation>Es una de las tiradas más habituales, también conocida como la tirada de la Gran Cruz. Ofrece una lectura muy detallada de la situación pasada y presente y de las influencias externas. Tiene cuatro cartas en fila a un lado y una cruz en el centro. Es una tirada algo compleja y requiere experiencia.</translation>
    </message>
    <message>
        <source>This is the simplest spread of all. This is generally used for daily and quick readings. This spread is concise and good for a single issue. This can be highly exact depending on the situation.</source>
        <translation>Es la tirada más sencilla de todas. Suele usarse para lecturas diarias y rápidas. Es concisa y buena para una sola cuestión. Según la situación, puede ser muy precisa.</translation>
    </message>
    <message>
        <source>This spread needs certain knowledge before a reading is done. This may be used at times for a yes/no reading or to know which of the two solutions is better. In a yes/no reading the &apos;yes&apos; card and the &apos;no&apos; card are chosen in advance.</source>
        <translation>Esta tirada requiere decidir ciertas cosas antes de hacer la lectura. Puede usarse para una lectura de sí o no, o para saber cuál de dos soluciones es mejor. En una lectura de sí o no, la carta del «sí» y la carta del «no» se eligen de antemano.</translation>
    </message>
    <message>
        <source>This spread is good for someone who wants know how his/her life will be in general. If a specific question has been asked, then the cards will be interpreted with respect to the question.</source>
        <translation>Esta tirada es buena para quien quiere saber cómo le irá la vida en general. Si se ha hecho una pregunta concreta, las cartas se interpretan en relación con esa pregunta.</translation>
    </message>
    <message>
        <source>This layout is based on the Eliphas Levy Wheel. He did not invent this spread but this is based on his tarot wheel.</source>
        <translation>Esta disposición se basa en la Rueda de Eliphas Levi. Él no inventó esta tirada, pero se basa en su rueda del tarot.</translation>
    </message>
    <message>
        <source>All cards in this layout are in a straight horizontal line in a descending order. This spread represents the past, present and future and used for quick readings. This is a very simple and accurate spread which gives a very clear idea about the situation.</source>
        <translation>Todas las cartas de esta disposición están en una línea recta horizontal, en orden descendente. Esta tirada representa el pasado, el presente y el futuro y se usa para lecturas rápidas. Es una tirada muy sencilla y precisa que da una idea muy clara de la situación.</translation>
    </message>
    <message>
        <source>This is a more meditative spread. This gives a clear idea of what is flowing smoothly in the querent&apos;s body and which chakras are blocked or which need more attention. The layout is vertical representing the seven chakras in our body. It is read from bottom to top.  This spread is very useful for readings in which one wants to know more about oneself. Each card is associated with a chakra colour.</source>
        <translation>Es una tirada más meditativa. Da una idea clara de lo que fluye con facilidad en el cuerpo de la persona que consulta y de qué chakras están bloqueados o necesitan más atención. La disposición es vertical y representa los siete chakras de nuestro cuerpo. Se lee de abajo arriba. Esta tirada es muy útil para lecturas en las que uno quiere conocerse mejor. Cada carta se asocia con el color de un chakra.</translation>
    </message>
    <message>
        <source>This spread can be used to look into the near future or coming year season by season. It gives a detailed description about what can be expected to happen in the four seasons of the year. A person gets an in depth knowledge of his plans from the conception to the execution stage. This is a spiritual spread.</source>
        <translation>Esta tirada sirve para asomarse al futuro próximo o al año que viene, estación por estación. Describe con detalle lo que cabe esperar en las cuatro estaciones del año. La persona obtiene un conocimiento profundo de sus planes, desde la idea hasta su realización. Es una tirada espiritual.</translation>
    </message>
</context>
<context>
    <name>CardEditor</name>
    <message>
        <source>Deck Name:</source>
        <translation>Nombre de la baraja:</translation>
    </message>
    <message>
        <source>Number of Cards:</source>
        <translation>Número de cartas:</translation>
    </message>
    <message>
        <source>Cards of the deck</source>
        <translation>Cartas de la baraja</translation>
    </message>
    <message>
        <source>No. of Cards</source>
        <translation>N.º de cartas</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Card Name</source>
        <translation>Nombre de la carta</translation>
    </message>
    <message>
        <source>Enter the name of the card</source>
        <translation>Escriba el nombre de la carta</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Palabra clave</translation>
    </message>
    <message>
        <source>Enter the keywords related to the above card</source>
        <translation>Escriba las palabras clave de la carta de arriba</translation>
    </message>
    <message>
        <source>Normal Meaning</source>
        <translation>Significado normal</translation>
    </message>
    <message>
        <source>Enter the normal meaning related to the above card</source>
        <translation>Escriba el significado normal de la carta de arriba</translation>
    </message>
    <message>
        <source>Reverse Meaning</source>
        <translation>Significado invertido</translation>
    </message>
    <message>
        <source>Enter the reversed meaning related to the above card</source>
        <translation>Escriba el significado invertido de la carta de arriba</translation>
    </message>
    <message>
        <source>Major Arcana</source>
        <translation>Arcanos mayores</translation>
    </message>
    <message>
        <source>Minor Arcana</source>
        <translation>Arcanos menores</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>Guardado automático</translation>
    </message>
    <message>
        <source>Preview / Display of inserted pictures</source>
        <translation>Vista previa de las imágenes insertadas</translation>
    </message>
    <message>
        <source>Click Insert Pictures to add new Tarot Card Pictures</source>
        <translation>Pulse Insertar imágenes para añadir nuevas imágenes de cartas del tarot</translation>
    </message>
    <message>
        <source>&amp;Insert Pictures</source>
        <translation>&amp;Insertar imágenes</translation>
    </message>
    <message>
        <source>Deck B&amp;ack...</source>
        <translation>&amp;Reverso de la baraja...</translation>
    </message>
    <message>
        <source>Deck Back</source>
        <translation>Reverso de la baraja</translation>
    </message>
    <message>
        <source>Choose the picture on the back of every card of this deck</source>
        <translation>Elija la imagen del reverso de todas las cartas de esta baraja</translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation>&amp;Guardar proyecto</translation>
    </message>
    <message>
        <source>Save this Project.</source>
        <translation>Guardar este proyecto.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete Inserted picture.</source>
        <translation>Eliminar la imagen insertada.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;sharing&quot;&gt;Click here for more details.&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;sharing&quot;&gt;Haga clic aquí para ver más detalles.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>How to share deck and spread designs with other people</source>
        <translation>Cómo compartir diseños de barajas y tiradas con otras personas</translation>
    </message>
    <message>
        <source>More details on sharing deck and spread designs</source>
        <translation>Más detalles sobre cómo compartir diseños de barajas y tiradas</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Carta %1</translation>
    </message>
    <message>
        <source>The picture of this card could not be shown.</source>
        <translation>No se pudo mostrar la imagen de esta carta.</translation>
    </message>
    <message>
        <source>You have already selected this card</source>
        <translation>Ya ha seleccionado esta carta</translation>
    </message>
    <message>
        <source>Card Saved Successfully</source>
        <translation>Carta guardada correctamente</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete this Card?</source>
        <translation>¿Seguro que desea eliminar esta carta?</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>No se pudo leer la imagen.</translation>
    </message>
    <message>
        <source>The deck&apos;s back has been set.</source>
        <translation>Se ha establecido el reverso de la baraja.</translation>
    </message>
    <message>
        <source>The deck&apos;s back could not be stored.</source>
        <translation>No se pudo guardar el reverso de la baraja.</translation>
    </message>
</context>
<context>
    <name>CardOfDay</name>
    <message>
        <source>Card of the Day</source>
        <translation>Carta del día</translation>
    </message>
    <message>
        <source>One card drawn for the day.</source>
        <translation>Una carta sacada para el día.</translation>
    </message>
    <message>
        <source>What the day holds.</source>
        <translation>Lo que trae el día.</translation>
    </message>
    <message>
        <source>One card for the day, kept in the reading journal. Draw it here, or record the card you drew from a deck of real cards.</source>
        <translation>Una carta para el día, guardada en el diario de lecturas. Sáquela aquí o registre la carta que sacó de una baraja de cartas reales.</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Baraja</translation>
    </message>
    <message>
        <source>&amp;Deck:</source>
        <translation>&amp;Baraja:</translation>
    </message>
    <message>
        <source>Allow r&amp;eversed cards</source>
        <translation>Permitir cartas &amp;invertidas</translation>
    </message>
    <message>
        <source>Allow reversed cards</source>
        <translation>Permitir cartas invertidas</translation>
    </message>
    <message>
        <source>Dra&amp;w a Card</source>
        <translation>&amp;Sacar una carta</translation>
    </message>
    <message>
        <source>Draw a Card</source>
        <translation>Sacar una carta</translation>
    </message>
    <message>
        <source>Or record the card you drew</source>
        <translation>O registre la carta que sacó</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>&amp;Card:</source>
        <translation>&amp;Carta:</translation>
    </message>
    <message>
        <source>It lay re&amp;versed</source>
        <translation>Salió in&amp;vertida</translation>
    </message>
    <message>
        <source>It lay reversed</source>
        <translation>Salió invertida</translation>
    </message>
    <message>
        <source>&amp;Record This Card</source>
        <translation>&amp;Registrar esta carta</translation>
    </message>
    <message>
        <source>Record This Card</source>
        <translation>Registrar esta carta</translation>
    </message>
    <message>
        <source>No card can be drawn from this deck.</source>
        <translation>No se puede sacar ninguna carta de esta baraja.</translation>
    </message>
    <message>
        <source>The card of the day could not be kept in the reading journal.</source>
        <translation>No se pudo guardar la carta del día en el diario de lecturas.</translation>
    </message>
</context>
<context>
    <name>CardPictures</name>
    <message>
        <source>Card %1</source>
        <translation>Carta %1</translation>
    </message>
</context>
<context>
    <name>CardRecorder</name>
    <message>
        <source>Record the cards of a reading done with a real deck</source>
        <translation>Registre las cartas de una lectura hecha con una baraja real</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>&amp;Card lying here (type to find it):</source>
        <translation>&amp;Carta en esta posición (escriba para buscarla):</translation>
    </message>
    <message>
        <source>Find a card</source>
        <translation>Buscar una carta</translation>
    </message>
    <message>
        <source>Cards of the deck</source>
        <translation>Cartas de la baraja</translation>
    </message>
    <message>
        <source>It lies &amp;reversed</source>
        <translation>Está &amp;invertida</translation>
    </message>
    <message>
        <source>It lies reversed</source>
        <translation>Está invertida</translation>
    </message>
    <message>
        <source>Cards recorded:</source>
        <translation>Cartas registradas:</translation>
    </message>
    <message>
        <source>Cards recorded</source>
        <translation>Cartas registradas</translation>
    </message>
    <message>
        <source>&amp;Next Position</source>
        <translation>&amp;Siguiente posición</translation>
    </message>
    <message>
        <source>Next Position</source>
        <translation>Siguiente posición</translation>
    </message>
    <message>
        <source>&amp;Undo Last</source>
        <translation>&amp;Deshacer la última</translation>
    </message>
    <message>
        <source>Undo Last</source>
        <translation>Deshacer la última</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Position %1 of %2</source>
        <translation>Posición %1 de %2</translation>
    </message>
    <message>
        <source>&amp;Show Reading</source>
        <translation>&amp;Mostrar lectura</translation>
    </message>
    <message>
        <source>Please pick the card that lies in this position.</source>
        <translation>Elija la carta que está en esta posición.</translation>
    </message>
</context>
<context>
    <name>CardView</name>
    <message>
        <source>Card picture</source>
        <translation>Imagen de la carta</translation>
    </message>
    <message>
        <source>Position number</source>
        <translation>Número de posición</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Meaning of the position</source>
        <translation>Significado de la posición</translation>
    </message>
    <message>
        <source>Card name</source>
        <translation>Nombre de la carta</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Palabra clave</translation>
    </message>
    <message>
        <source>Upright or reversed</source>
        <translation>Al derecho o invertida</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>Previous card</source>
        <translation>Carta anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Next card</source>
        <translation>Carta siguiente</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Card %1 of %2</source>
        <translation>Carta %1 de %2</translation>
    </message>
    <message>
        <source>Keyword: </source>
        <translation>Palabra clave: </translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Invertida</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Al derecho</translation>
    </message>
    <message>
        <source>Card %1: %2%3</source>
        <translation>Carta %1: %2%3</translation>
    </message>
    <message>
        <source>, reversed</source>
        <translation>, invertida</translation>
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
        <translation>&amp;Volver a empezar</translation>
    </message>
    <message>
        <source>&amp;Cast Again</source>
        <translation>&amp;Echar de nuevo</translation>
    </message>
    <message>
        <source>Save Report...</source>
        <translation>Guardar informe...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Export as PDF...</source>
        <translation>Exportar como PDF...</translation>
    </message>
    <message>
        <source>Reading &amp;Journal...</source>
        <translation>&amp;Diario de lecturas...</translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>A&amp;justar</translation>
    </message>
    <message>
        <source>Cards that keep coming up</source>
        <translation>Cartas que se repiten</translation>
    </message>
    <message>
        <source>S&amp;hare as Picture...</source>
        <translation>&amp;Compartir como imagen...</translation>
    </message>
    <message>
        <source>Keeps coming up:</source>
        <translation>Se repiten:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>warning: </source>
        <translation>aviso: </translation>
    </message>
    <message>
        <source>vesperine: the deck could not be made: </source>
        <translation>vesperine: no se pudo crear la baraja: </translation>
    </message>
    <message>
        <source>left out: %1 (%2)</source>
        <translation>descartado: %1 (%2)</translation>
    </message>
    <message>
        <source>Deck: </source>
        <translation>Baraja: </translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Archivo: </translation>
    </message>
    <message>
        <source>Cards with a picture: %1 of %2</source>
        <translation>Cartas con imagen: %1 de %2</translation>
    </message>
    <message>
        <source>Back: </source>
        <translation>Reverso: </translation>
    </message>
    <message>
        <source>vesperine: there is no deck named %1.</source>
        <translation>vesperine: no hay ninguna baraja llamada %1.</translation>
    </message>
    <message>
        <source>Folder: </source>
        <translation>Carpeta: </translation>
    </message>
    <message>
        <source>Pictures: %1</source>
        <translation>Imágenes: %1</translation>
    </message>
    <message>
        <source>Use DIR as the data folder.</source>
        <translation>Usar DIR como carpeta de datos.</translation>
    </message>
    <message>
        <source>Make a deck from the pictures in FOLDER.</source>
        <translation>Crear una baraja con las imágenes de FOLDER.</translation>
    </message>
    <message>
        <source>Name of the imported deck.</source>
        <translation>Nombre de la baraja importada.</translation>
    </message>
    <message>
        <source>Write the deck NAME as a deck folder (FOLDER follows).</source>
        <translation>Escribir la baraja NAME como carpeta de baraja (a continuación, FOLDER).</translation>
    </message>
    <message>
        <source>Speak LANG.</source>
        <translation>Usar el idioma LANG.</translation>
    </message>
    <message>
        <source>Where --export-deck-folder writes.</source>
        <translation>Dónde escribe --export-deck-folder.</translation>
    </message>
    <message>
        <source>vesperine: use either --import-deck-folder FOLDER [--name NAME] or --export-deck-folder NAME FOLDER.</source>
        <translation>vesperine: use --import-deck-folder FOLDER [--name NAME] o --export-deck-folder NAME FOLDER.</translation>
    </message>
    <message>
        <source>vesperine: nothing has been imported.</source>
        <translation>vesperine: no se ha importado nada.</translation>
    </message>
    <message>
        <source>Spread: %1 (%2)</source>
        <translation>Tirada: %1 (%2)</translation>
    </message>
    <message>
        <source>Add the spreads of a JSON FILE shared by another program.</source>
        <translation>Añadir las tiradas de un archivo JSON FILE compartido por otro programa.</translation>
    </message>
    <message>
        <source>vesperine: use --import-spread FILE on its own.</source>
        <translation>vesperine: use --import-spread FILE sin otras opciones.</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Vesperine is already running with the data folder %1.</source>
        <translation>Vesperine ya se está ejecutando con la carpeta de datos %1.</translation>
    </message>
    <message>
        <source>Only one copy can use a data folder at a time: please switch to the Vesperine window that is open.</source>
        <translation>Solo una copia puede usar una carpeta de datos a la vez: cambie a la ventana de Vesperine que está abierta.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written to.</source>
        <translation>No se puede escribir en la carpeta de datos %1.</translation>
    </message>
    <message>
        <source>Please check that it exists and that you may change it.</source>
        <translation>Compruebe que existe y que tiene permiso para modificarla.</translation>
    </message>
    <message>
        <source>Vesperine cannot open the lock file %1 (its owner is %2), so it cannot tell whether another copy is using the data folder %3.</source>
        <translation>Vesperine no puede abrir el archivo de bloqueo %1 (su propietario es %2), así que no puede saber si otra copia está usando la carpeta de datos %3.</translation>
    </message>
    <message>
        <source>If no other Vesperine is running, remove that file, for example with this command in a terminal:</source>
        <translation>Si no hay ningún otro Vesperine en ejecución, elimine ese archivo, por ejemplo con esta orden en una terminal:</translation>
    </message>
    <message>
        <source>The data folder %1 belongs to the account %2, so Vesperine cannot write to it.</source>
        <translation>La carpeta de datos %1 pertenece a la cuenta %2, así que Vesperine no puede escribir en ella.</translation>
    </message>
    <message>
        <source>Give it back to your account, for example with this command in a terminal:</source>
        <translation>Devuélvala a su cuenta, por ejemplo con esta orden en una terminal:</translation>
    </message>
</context>
<context>
    <name>DeckFolder</name>
    <message>
        <source>The reading of the folder was stopped.</source>
        <translation>Se detuvo la lectura de la carpeta.</translation>
    </message>
    <message>
        <source>The folder holds more than %L1 files and folders; only %L1 of them were read, so pictures of some cards may have been missed.</source>
        <translation>La carpeta contiene más de %L1 archivos y carpetas; solo se leyeron %L1, así que pueden haberse pasado por alto imágenes de algunas cartas.</translation>
    </message>
    <message>
        <source>Only %L1 pictures were looked at; %L2 more were not, and cannot be given to a card.</source>
        <translation>Solo se examinaron %L1 imágenes; otras %L2 no, y no se pueden asignar a ninguna carta.</translation>
    </message>
    <message>
        <source>%L1 texts longer than %L2 characters or holding a NUL character were left out.</source>
        <translation>Se descartaron %L1 textos de más de %L2 caracteres o que contenían un carácter NUL.</translation>
    </message>
    <message>
        <source>was not looked at: the folder holds too many pictures</source>
        <translation>no se examinó: la carpeta contiene demasiadas imágenes</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <comment>a file name, then why it is not read</comment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 nests its tables or keys more than %2 levels deep.</source>
        <translation>%1 anida sus tablas o claves a más de %2 niveles de profundidad.</translation>
    </message>
    <message>
        <source>Reading %1
%L2 files looked at</source>
        <translation>Leyendo %1
%L2 archivos examinados</translation>
    </message>
    <message>
        <source>Stopping ...</source>
        <translation>Deteniendo ...</translation>
    </message>
    <message>
        <source>The new deck does not have %1 cards.</source>
        <translation>La baraja nueva no tiene %1 cartas.</translation>
    </message>
    <message>
        <source>The deck&apos;s other artworks could not be stored.</source>
        <translation>No se pudieron guardar las otras ilustraciones de la baraja.</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>Se canceló la importación.</translation>
    </message>
    <message>
        <source>None of the pictures could be read.</source>
        <translation>No se pudo leer ninguna de las imágenes.</translation>
    </message>
    <message>
        <source>The deck cannot be read.</source>
        <translation>No se puede leer la baraja.</translation>
    </message>
    <message>
        <source>Default Deck Cannot Be Exported</source>
        <translation>La baraja predeterminada no se puede exportar</translation>
    </message>
    <message>
        <source>%1 exists already and is not an empty folder.</source>
        <translation>%1 ya existe y no es una carpeta vacía.</translation>
    </message>
    <message>
        <source>%1 cannot be made.</source>
        <translation>No se puede crear %1.</translation>
    </message>
    <message>
        <source>Nothing can be written in %1.</source>
        <translation>No se puede escribir nada en %1.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <source>cannot be read as a picture</source>
        <translation>no se puede leer como imagen</translation>
    </message>
    <message>
        <source>is too large (%1 x %2 pixels)</source>
        <translation>es demasiado grande (%1 x %2 píxeles)</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>is not a picture</source>
        <translation>no es una imagen</translation>
    </message>
    <message>
        <source>No pictures of tarot cards were found in %1.</source>
        <translation>No se encontraron imágenes de cartas de tarot en %1.</translation>
    </message>
    <message>
        <source>leads outside the folder</source>
        <translation>apunta fuera de la carpeta</translation>
    </message>
    <message>
        <source>%1 has a picture already</source>
        <translation>%1 ya tiene una imagen</translation>
    </message>
    <message>
        <source>%1 has a picture named exactly</source>
        <translation>%1 tiene una imagen con su nombre exacto</translation>
    </message>
    <message>
        <source>%1 has a larger picture</source>
        <translation>%1 tiene una imagen más grande</translation>
    </message>
    <message>
        <source>deck.toml names %1 outside the folder or missing: %2</source>
        <translation>deck.toml indica %1 fuera de la carpeta o inexistente: %2</translation>
    </message>
    <message>
        <source>another back was taken</source>
        <translation>se eligió otro reverso</translation>
    </message>
    <message>
        <source>deck.toml leads outside the folder.</source>
        <translation>deck.toml apunta fuera de la carpeta.</translation>
    </message>
    <message>
        <source>the back</source>
        <translation>el reverso</translation>
    </message>
    <message>
        <source>no card has this place</source>
        <translation>ninguna carta tiene este lugar</translation>
    </message>
    <message>
        <source>%1 shows its artwork &quot;%2&quot;</source>
        <translation>%1 muestra su ilustración «%2»</translation>
    </message>
    <message>
        <source>%1 is left out of this deck</source>
        <translation>%1 queda fuera de esta baraja</translation>
    </message>
    <message>
        <source>names/%1 leads outside the folder.</source>
        <translation>names/%1 apunta fuera de la carpeta.</translation>
    </message>
    <message>
        <source>fits more than one card: %1</source>
        <translation>corresponde a más de una carta: %1</translation>
    </message>
    <message>
        <source>no card of this name</source>
        <translation>ninguna carta tiene este nombre</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 es demasiado grande.</translation>
    </message>
    <message>
        <source>%1 is not a TOML file (line %2: %3).</source>
        <translation>%1 no es un archivo TOML (línea %2: %3).</translation>
    </message>
    <message>
        <source>Import Deck Folder</source>
        <translation>Importar carpeta de baraja</translation>
    </message>
    <message>
        <source>Export Deck Folder</source>
        <translation>Exportar carpeta de baraja</translation>
    </message>
    <message>
        <source>The deck has been exported as a folder.</source>
        <translation>La baraja se ha exportado como carpeta.</translation>
    </message>
    <message>
        <source>It is located at </source>
        <translation>Se encuentra en </translation>
    </message>
    <message>
        <source>(no picture)</source>
        <translation>(sin imagen)</translation>
    </message>
    <message>
        <source>%1 (taken off its card)</source>
        <translation>%1 (retirada de su carta)</translation>
    </message>
    <message>
        <source>%1 of %2 cards have a picture</source>
        <translation>%1 de %2 cartas tienen imagen</translation>
    </message>
    <message>
        <source>no back</source>
        <translation>sin reverso</translation>
    </message>
    <message>
        <source>a back: </source>
        <translation>un reverso: </translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>The Deck could not be created.</source>
        <translation>No se pudo crear la baraja.</translation>
    </message>
</context>
<context>
    <name>DeckFolderPreview</name>
    <message>
        <source>Import Deck Folder</source>
        <translation>Importar carpeta de baraja</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Deck &amp;Name:</source>
        <translation>&amp;Nombre de la baraja:</translation>
    </message>
    <message>
        <source>Deck Name</source>
        <translation>Nombre de la baraja</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Encontrado:</translation>
    </message>
    <message>
        <source>What was found</source>
        <translation>Lo que se encontró</translation>
    </message>
    <message>
        <source>&amp;Cards and their pictures:</source>
        <translation>&amp;Cartas y sus imágenes:</translation>
    </message>
    <message>
        <source>Cards and their pictures</source>
        <translation>Cartas y sus imágenes</translation>
    </message>
    <message>
        <source>&amp;Picture for the selected card:</source>
        <translation>&amp;Imagen de la carta seleccionada:</translation>
    </message>
    <message>
        <source>Picture for the selected card</source>
        <translation>Imagen de la carta seleccionada</translation>
    </message>
    <message>
        <source>Back:</source>
        <translation>Reverso:</translation>
    </message>
    <message>
        <source>Back picture</source>
        <translation>Imagen del reverso</translation>
    </message>
    <message>
        <source>Cards &amp;without a picture:</source>
        <translation>Cartas &amp;sin imagen:</translation>
    </message>
    <message>
        <source>Cards without a picture</source>
        <translation>Cartas sin imagen</translation>
    </message>
    <message>
        <source>&amp;Files left out:</source>
        <translation>&amp;Archivos descartados:</translation>
    </message>
    <message>
        <source>Files left out</source>
        <translation>Archivos descartados</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Progreso de la importación</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>Im&amp;portar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DeckLibrary</name>
    <message>
        <source>Decks</source>
        <translation>Barajas</translation>
    </message>
    <message>
        <source>Delete a selected deck from list of decks</source>
        <translation>Quitar de la lista de barajas la baraja seleccionada</translation>
    </message>
    <message>
        <source>&amp;Delete Deck From List</source>
        <translation>&amp;Quitar baraja de la lista</translation>
    </message>
    <message>
        <source>Click Create New Deck in order to start creating your own deck</source>
        <translation>Pulse Crear baraja nueva para empezar a crear su propia baraja</translation>
    </message>
    <message>
        <source>Create A New Deck</source>
        <translation>Crear una baraja nueva</translation>
    </message>
    <message>
        <source>* Deck Name</source>
        <translation>* Nombre de la baraja</translation>
    </message>
    <message>
        <source>Enter The Name of the Deck in order to start creating your own Deck</source>
        <translation>Escriba el nombre de la baraja para empezar a crear su propia baraja</translation>
    </message>
    <message>
        <source>* Number Of Cards In Deck</source>
        <translation>* Número de cartas de la baraja</translation>
    </message>
    <message>
        <source>Enter the total number of cards in your personal deck.</source>
        <translation>Escriba el número total de cartas de su baraja personal.</translation>
    </message>
    <message>
        <source>Designed By</source>
        <translation>Diseñada por</translation>
    </message>
    <message>
        <source>Enter the name of your Deck designer.</source>
        <translation>Escriba el nombre de quien diseñó la baraja.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Enter password to protect your personal deck from being modified by others you may give or share the deck with.</source>
        <translation>Escriba una contraseña para que las personas a las que dé o con las que comparta la baraja no puedan modificarla.</translation>
    </message>
    <message>
        <source>&amp;Create New Deck</source>
        <translation>&amp;Crear baraja nueva</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>Click NEXT to start the detailed deck design page.</source>
        <translation>Pulse SIGUIENTE para abrir la página de diseño detallado de la baraja.</translation>
    </message>
    <message>
        <source>E&amp;xport Deck</source>
        <translation>E&amp;xportar baraja</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Import Deck &amp;Folder</source>
        <translation>Importar ca&amp;rpeta de baraja</translation>
    </message>
    <message>
        <source>Import Deck Folder</source>
        <translation>Importar carpeta de baraja</translation>
    </message>
    <message>
        <source>Export Deck F&amp;older</source>
        <translation>Exportar carpe&amp;ta de baraja</translation>
    </message>
    <message>
        <source>Export Deck Folder</source>
        <translation>Exportar carpeta de baraja</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Back to &amp;Main</source>
        <translation>Volver al &amp;inicio</translation>
    </message>
    <message>
        <source>This Deck does not exsist any more.</source>
        <translation>Esta baraja ya no existe.</translation>
    </message>
    <message>
        <source>Do you want to delete it from deck list?</source>
        <translation>¿Desea quitarla de la lista de barajas?</translation>
    </message>
    <message>
        <source>Please Enter The Password</source>
        <translation>Escriba la contraseña</translation>
    </message>
    <message>
        <source>Please Specify The Deck Name</source>
        <translation>Indique el nombre de la baraja</translation>
    </message>
    <message>
        <source>Please Mention The Number of Cards In Your Deck</source>
        <translation>Indique el número de cartas de su baraja</translation>
    </message>
    <message>
        <source>A Deck must contain at least 1 Card</source>
        <translation>Una baraja debe tener al menos 1 carta</translation>
    </message>
    <message>
        <source>A Deck can contain at most %1 Cards</source>
        <translation>Una baraja puede tener como máximo %1 cartas</translation>
    </message>
    <message>
        <source>The Deck could not be created.</source>
        <translation>No se pudo crear la baraja.</translation>
    </message>
    <message>
        <source>Deck Created Successfully</source>
        <translation>Baraja creada correctamente</translation>
    </message>
    <message>
        <source>Please Select a Deck</source>
        <translation>Seleccione una baraja</translation>
    </message>
    <message>
        <source>Modifying the Deck to %1 Cards removes its last %2 Cards with their texts and %3 stored Pictures.</source>
        <translation>Si cambia la baraja a %1 cartas, se eliminarán sus últimas %2 cartas con sus textos y %3 imágenes guardadas.</translation>
    </message>
    <message>
        <source>Do you want to modify the Deck?</source>
        <translation>¿Desea modificar la baraja?</translation>
    </message>
    <message>
        <source>A Deck can be modified to hold 1 to %1 Cards</source>
        <translation>Una baraja se puede modificar para que tenga de 1 a %1 cartas</translation>
    </message>
    <message>
        <source>The Deck has not been modified</source>
        <translation>La baraja no se ha modificado</translation>
    </message>
    <message>
        <source>The Deck could not be modified</source>
        <translation>No se pudo modificar la baraja</translation>
    </message>
    <message>
        <source>Deck Information Modified Successfully</source>
        <translation>Datos de la baraja modificados correctamente</translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Deck &quot;%1&quot; with its %n Card?</source>
        <translation>
            <numerusform>¿Desea eliminar la baraja «%1» con su %n carta?</numerusform>
            <numerusform>¿Desea eliminar la baraja «%1» con sus %n cartas?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Deck &quot;%1&quot; with its %n Cards?</source>
        <translation>
            <numerusform>¿Desea eliminar la baraja «%1» con su %n carta?</numerusform>
            <numerusform>¿Desea eliminar la baraja «%1» con sus %n cartas?</numerusform>
        </translation>
    </message>
    <message>
        <source>Deck Deleted Successfully</source>
        <translation>Baraja eliminada correctamente</translation>
    </message>
    <message>
        <source>There is no existing deck available</source>
        <translation>No hay ninguna baraja disponible</translation>
    </message>
    <message>
        <source>Please Create a New Deck</source>
        <translation>Cree una baraja nueva</translation>
    </message>
    <message>
        <source>Please select a Deck</source>
        <translation>Seleccione una baraja</translation>
    </message>
    <message>
        <source>%1: %2 of %3 cards have a picture.</source>
        <translation>%1: %2 de %3 cartas tienen imagen.</translation>
    </message>
    <message>
        <source>Please select the deck to export.</source>
        <translation>Seleccione la baraja que desea exportar.</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>A Deck must contain 1 to %1 Cards.</source>
        <translation>Una baraja debe tener de 1 a %1 cartas.</translation>
    </message>
    <message>
        <source>The password could not be stored.</source>
        <translation>No se pudo guardar la contraseña.</translation>
    </message>
    <message>
        <source>The deck template could not be copied.</source>
        <translation>No se pudo copiar la plantilla de baraja.</translation>
    </message>
    <message>
        <source>The deck template is damaged.</source>
        <translation>La plantilla de baraja está dañada.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <source>The deck list could not be updated.</source>
        <translation>No se pudo actualizar la lista de barajas.</translation>
    </message>
    <message>
        <source>%1 could not be opened for writing: %2</source>
        <translation>No se pudo abrir %1 para escribir: %2</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>A Deck can contain at most %1 Cards</source>
        <translation>Una baraja puede tener como máximo %1 cartas</translation>
    </message>
    <message>
        <source>A Spread can contain at most %1 Cards</source>
        <translation>Una tirada puede tener como máximo %1 cartas</translation>
    </message>
    <message>
        <source>A Deck or Spread can have at most %1 header rows</source>
        <translation>Una baraja o una tirada puede tener como máximo %1 filas de encabezado</translation>
    </message>
    <message>
        <source>A card picture can be at most %1 MB</source>
        <translation>Una imagen de carta puede ocupar como máximo %1 MB</translation>
    </message>
    <message>
        <source>A text can be at most %1 characters long</source>
        <translation>Un texto puede tener como máximo %1 caracteres</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Baraja</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>You cannot export 1 deck in the same location twice.</source>
        <translation>No puede exportar 1 baraja dos veces en la misma ubicación.</translation>
    </message>
    <message>
        <source>You cannot export 1 spread in the same location twice.</source>
        <translation>No puede exportar 1 tirada dos veces en la misma ubicación.</translation>
    </message>
    <message>
        <source>Default Deck Cannot Be Exported</source>
        <translation>La baraja predeterminada no se puede exportar</translation>
    </message>
    <message>
        <source>File is not selected properly. Please select the right file.</source>
        <translation>El archivo no se ha seleccionado correctamente. Seleccione el archivo correcto.</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>baraja</translation>
    </message>
    <message>
        <source>spread</source>
        <translation>tirada</translation>
    </message>
    <message>
        <source>Your %1 has been exported.</source>
        <translation>Se ha exportado su %1.</translation>
    </message>
    <message>
        <source>The name of the %1 is %2</source>
        <translation>El nombre de la %1 es %2</translation>
    </message>
    <message>
        <source>It is located at %1</source>
        <translation>Se encuentra en %1</translation>
    </message>
    <message>
        <source>You can go to %1 and start sending your %2 to your friends, family or others.</source>
        <translation>Puede ir a %1 y empezar a enviar su %2 a sus amigos, a su familia o a otras personas.</translation>
    </message>
    <message>
        <source>Click here for more help. %1</source>
        <translation>Haga clic aquí para obtener más ayuda. %1</translation>
    </message>
    <message>
        <source>%1 Imported Successfully</source>
        <translation>%1 importada correctamente</translation>
    </message>
    <message>
        <source>Please Restart Vesperine Now</source>
        <translation>Reinicie Vesperine ahora</translation>
    </message>
    <message>
        <source>Default Deck Cannot Be Imported</source>
        <translation>La baraja predeterminada no se puede importar</translation>
    </message>
    <message>
        <source>Unknown File Structure.</source>
        <translation>Estructura de archivo desconocida.</translation>
    </message>
    <message>
        <source>It seems you have choosen a file which is</source>
        <translation>Parece que ha elegido un archivo que</translation>
    </message>
    <message>
        <source>not supported by Vesperine</source>
        <translation>Vesperine no admite</translation>
    </message>
    <message>
        <source>This file holds more than Vesperine can take:</source>
        <translation>Este archivo contiene más de lo que Vesperine puede aceptar:</translation>
    </message>
    <message>
        <source>Nothing has been imported.</source>
        <translation>No se ha importado nada.</translation>
    </message>
    <message>
        <source>The file could not be added to your collection.</source>
        <translation>No se pudo añadir el archivo a su colección.</translation>
    </message>
    <message>
        <source>a file of that name exists already</source>
        <translation>ya existe un archivo con ese nombre</translation>
    </message>
</context>
<context>
    <name>ExchangeDialog</name>
    <message>
        <source>Export Deck</source>
        <translation>Exportar baraja</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Folder to export to</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Files in this folder:</source>
        <translation>Archivos de esta carpeta:</translation>
    </message>
    <message>
        <source>Files in this folder</source>
        <translation>Archivos de esta carpeta</translation>
    </message>
    <message>
        <source>Choose the file to export:</source>
        <translation>Elija el archivo que desea exportar:</translation>
    </message>
    <message>
        <source>Files to export</source>
        <translation>Archivos para exportar</translation>
    </message>
    <message>
        <source>E&amp;xport Deck</source>
        <translation>E&amp;xportar baraja</translation>
    </message>
    <message>
        <source>Import Deck</source>
        <translation>Importar baraja</translation>
    </message>
    <message>
        <source>Folder to import from</source>
        <translation>Carpeta de origen</translation>
    </message>
    <message>
        <source>Choose the file to import:</source>
        <translation>Elija el archivo que desea importar:</translation>
    </message>
    <message>
        <source>Files to import</source>
        <translation>Archivos para importar</translation>
    </message>
    <message>
        <source>&amp;Import Deck</source>
        <translation>&amp;Importar baraja</translation>
    </message>
    <message>
        <source>Export Spread</source>
        <translation>Exportar tirada</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import Spread</source>
        <translation>Importar tirada</translation>
    </message>
</context>
<context>
    <name>ExportConfirmation</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>is not an ordinary file (a pipe, socket, device or folder)</source>
        <translation>no es un archivo normal (es una tubería, un socket, un dispositivo o una carpeta)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>FollowUpEditor</name>
    <message>
        <source>Add Follow-up Note</source>
        <translation>Añadir nota de seguimiento</translation>
    </message>
    <message>
        <source>Edit Follow-up Note</source>
        <translation>Editar nota de seguimiento</translation>
    </message>
    <message>
        <source>Date of the note</source>
        <translation>Fecha de la nota</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Fecha:</translation>
    </message>
    <message>
        <source>&amp;What came of the reading:</source>
        <translation>&amp;Qué resultó de la lectura:</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Nota de seguimiento</translation>
    </message>
    <message>
        <source>Three weeks later: it happened.</source>
        <translation>Tres semanas después: sucedió.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>Select Card to Enter Description</source>
        <translation>Seleccionar carta para escribir la descripción</translation>
    </message>
    <message>
        <source>Position to describe</source>
        <translation>Posición que se describe</translation>
    </message>
    <message>
        <source>Select card number to enter the meaning of the card in a particular position. This is used when manual reading are being done.</source>
        <translation>Seleccione el número de carta para escribir el significado de la carta en una posición concreta. Se usa cuando se hacen lecturas manuales.</translation>
    </message>
    <message>
        <source>Enter Description of</source>
        <translation>Escriba la descripción de</translation>
    </message>
    <message>
        <source>Position meaning</source>
        <translation>Significado de la posición</translation>
    </message>
    <message>
        <source>Enter the description / meaning of the position of the card.</source>
        <translation>Escriba la descripción o el significado de la posición de la carta.</translation>
    </message>
    <message>
        <source>Save &amp;Description</source>
        <translation>Guardar &amp;descripción</translation>
    </message>
    <message>
        <source>Save description / meaning of Position of card in your spread.</source>
        <translation>Guardar la descripción o el significado de la posición de la carta en su tirada.</translation>
    </message>
    <message>
        <source>&amp;Save Design</source>
        <translation>&amp;Guardar diseño</translation>
    </message>
    <message>
        <source>Save the spread layout as designed by you below.</source>
        <translation>Guardar la disposición de la tirada tal como la ha diseñado abajo.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Spread Left To Right</source>
        <translation>Tirada de izquierda a derecha</translation>
    </message>
    <message>
        <source>Reading report</source>
        <translation>Informe de la lectura</translation>
    </message>
    <message>
        <source>Exit (below the reading)</source>
        <translation>Salir (debajo de la lectura)</translation>
    </message>
    <message>
        <source>Start &amp;Again</source>
        <translation>&amp;Volver a empezar</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Online Help</source>
        <translation>A&amp;yuda en línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visítenos en línea</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Buscar act&amp;ualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Acerca del programa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The reading journal &quot;%1&quot; was written by a newer version of Vesperine. It is left as it is, and this version neither shows nor keeps readings in it.</source>
        <translation>El diario de lecturas «%1» se escribió con una versión más reciente de Vesperine. Se deja como está, y esta versión no muestra ni guarda lecturas en él.</translation>
    </message>
    <message>
        <source>AutoCast</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>cast at random by the program</source>
        <translation>echada al azar por el programa</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>taken by hand from the backs shown</source>
        <translation>sacada a mano de los reversos mostrados</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Registrada</translation>
    </message>
    <message>
        <source>recorded from a reading done with a real deck</source>
        <translation>registrada a partir de una lectura hecha con una baraja real</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Se cumplió</translation>
    </message>
    <message>
        <source>Did not come true</source>
        <translation>No se cumplió</translation>
    </message>
    <message>
        <source>Open (not yet)</source>
        <translation>Abierta (aún no)</translation>
    </message>
    <message>
        <source>The reading journal could not be read. It was set aside as &quot;%1&quot; and a new journal was started.</source>
        <translation>No se pudo leer el diario de lecturas. Se ha apartado como «%1» y se ha empezado un diario nuevo.</translation>
    </message>
    <message>
        <source>The reading journal &quot;%1&quot; could not be opened, so this reading is not kept.</source>
        <translation>No se pudo abrir el diario de lecturas «%1», así que esta lectura no se guarda.</translation>
    </message>
</context>
<context>
    <name>JournalBackup</name>
    <message>
        <source>position %1 %2</source>
        <translation>posición %1 %2</translation>
    </message>
    <message>
        <source>it is longer than %1 characters</source>
        <translation>tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>it is not &quot;open&quot;, &quot;cameTrue&quot; or &quot;didNotComeTrue&quot;</source>
        <translation>no es &quot;open&quot;, &quot;cameTrue&quot; ni &quot;didNotComeTrue&quot;</translation>
    </message>
    <message>
        <source>it is not a text</source>
        <translation>no es un texto</translation>
    </message>
    <message>
        <source>they are not a list of texts</source>
        <translation>no son una lista de textos</translation>
    </message>
    <message>
        <source>tag %1</source>
        <translation>etiqueta %1</translation>
    </message>
    <message>
        <source>they are not a list of notes</source>
        <translation>no son una lista de notas</translation>
    </message>
    <message>
        <source>follow-up %1</source>
        <translation>seguimiento %1</translation>
    </message>
    <message>
        <source>it is not a note</source>
        <translation>no es una nota</translation>
    </message>
    <message>
        <source>follow-up %1 date</source>
        <translation>fecha del seguimiento %1</translation>
    </message>
    <message>
        <source>it is not a date (yyyy-mm-dd)</source>
        <translation>no es una fecha (aaaa-mm-dd)</translation>
    </message>
    <message>
        <source>follow-up %1 text</source>
        <translation>texto del seguimiento %1</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>it is neither true nor false</source>
        <translation>no es ni verdadero ni falso</translation>
    </message>
    <message>
        <source>it is not a whole number</source>
        <translation>no es un número entero</translation>
    </message>
    <message>
        <source>it is not a number from %1 on</source>
        <translation>no es un número a partir de %1</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>es mayor que %1</translation>
    </message>
    <message>
        <source>it is not four numbers</source>
        <translation>no son cuatro números</translation>
    </message>
    <message>
        <source>it is not a reading</source>
        <translation>no es una lectura</translation>
    </message>
    <message>
        <source>it is not a date and time</source>
        <translation>no es una fecha y hora</translation>
    </message>
    <message>
        <source>they are not a list of positions</source>
        <translation>no son una lista de posiciones</translation>
    </message>
    <message>
        <source>they are missing</source>
        <translation>faltan</translation>
    </message>
    <message>
        <source>position %1</source>
        <translation>posición %1</translation>
    </message>
    <message>
        <source>it is not a position</source>
        <translation>no es una posición</translation>
    </message>
    <message>
        <source>it is longer than the %1 characters the question box takes</source>
        <translation>tiene más de los %1 caracteres que admite el cuadro de la pregunta</translation>
    </message>
    <message>
        <source>there are %1 of them, and a spread has at most %2</source>
        <translation>hay %1, y una tirada tiene como máximo %2</translation>
    </message>
    <message>
        <source>it is larger than the %1 positions a spread has at most</source>
        <translation>es mayor que las %1 posiciones que tiene como máximo una tirada</translation>
    </message>
    <message>
        <source>another position has number %1 too</source>
        <translation>otra posición también tiene el número %1</translation>
    </message>
    <message>
        <source>the card lies outside the %1 x %2 pixels the largest spread covers</source>
        <translation>la carta queda fuera de los %1 x %2 píxeles que ocupa la tirada más grande</translation>
    </message>
    <message>
        <source>The reading journal could not be written, so nothing was imported.</source>
        <translation>No se pudo escribir el diario de lecturas, así que no se importó nada.</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lectura %1</translation>
    </message>
    <message>
        <source>Reading %1 (%2)</source>
        <translation>Lectura %1 (%2)</translation>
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
        <translation>Esta exportación del diario de lecturas contiene un texto más largo que el de cualquier lectura, así que no se importó nada.</translation>
    </message>
    <message>
        <source>This reading journal export is damaged, so nothing was imported.</source>
        <translation>Esta exportación del diario de lecturas está dañada, así que no se importó nada.</translation>
    </message>
    <message>
        <source>This file is not a reading journal export, so nothing was imported.</source>
        <translation>Este archivo no es una exportación del diario de lecturas, así que no se importó nada.</translation>
    </message>
    <message>
        <source>This file is larger than a reading journal export can be (%1 MB), so nothing was imported.</source>
        <translation>Este archivo es más grande de lo que puede ser una exportación del diario de lecturas (%1 MB), así que no se importó nada.</translation>
    </message>
    <message>
        <source>This journal export was made by a newer version of Vesperine, so nothing was imported.</source>
        <translation>Esta exportación del diario se hizo con una versión más reciente de Vesperine, así que no se importó nada.</translation>
    </message>
    <message>
        <source>This reading journal export holds more than %1 readings, so nothing was imported.</source>
        <translation>Esta exportación del diario de lecturas contiene más de %1 lecturas, así que no se importó nada.</translation>
    </message>
    <message>
        <source>it is larger than any reading can be</source>
        <translation>es más grande que cualquier lectura posible</translation>
    </message>
    <message>
        <source>The file could not be read, so nothing was imported.</source>
        <translation>No se pudo leer el archivo, así que no se importó nada.</translation>
    </message>
    <message>
        <source>This file is not a reading journal export with pictures, so nothing was imported.</source>
        <translation>Este archivo no es una exportación del diario de lecturas con imágenes, así que no se importó nada.</translation>
    </message>
    <message>
        <source>This export holds more than %1 pictures, so nothing was imported.</source>
        <translation>Esta exportación contiene más de %1 imágenes, así que no se importó nada.</translation>
    </message>
    <message>
        <source>This export holds &quot;%1&quot;, which no reading journal export has, so nothing was imported.</source>
        <translation>Esta exportación contiene «%1», que no tiene ninguna exportación del diario de lecturas, así que no se importó nada.</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is not in the export</source>
        <translation>la imagen «%1» no está en la exportación</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is not a PNG picture</source>
        <translation>la imagen «%1» no es una imagen PNG</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
</context>
<context>
    <name>JournalCards</name>
    <message>
        <source>(reversed)</source>
        <translation>(invertida)</translation>
    </message>
</context>
<context>
    <name>JournalEntryWindow</name>
    <message>
        <source>Cards as they lay</source>
        <translation>Las cartas tal como salieron</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Reading details</source>
        <translation>Detalles de la lectura</translation>
    </message>
    <message>
        <source>Querent</source>
        <translation>Consultante</translation>
    </message>
    <message>
        <source>Whom the reading was for</source>
        <translation>Para quién fue la lectura</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Tags, with commas between them</source>
        <translation>Etiquetas, separadas por comas</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>&amp;Querent:</source>
        <translation>C&amp;onsultante:</translation>
    </message>
    <message>
        <source>Ta&amp;gs:</source>
        <translation>&amp;Etiquetas:</translation>
    </message>
    <message>
        <source>&amp;Outcome:</source>
        <translation>&amp;Resultado:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notas:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>What came of this reading?</source>
        <translation>¿Qué resultó de esta lectura?</translation>
    </message>
    <message>
        <source>Sa&amp;ve Notes</source>
        <translation>&amp;Guardar notas</translation>
    </message>
    <message>
        <source>Save Notes</source>
        <translation>Guardar notas</translation>
    </message>
    <message>
        <source>&amp;Follow-up notes:</source>
        <translation>Notas de &amp;seguimiento:</translation>
    </message>
    <message>
        <source>Follow-up notes</source>
        <translation>Notas de seguimiento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>Edi&amp;tar...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Save Report...</source>
        <translation>Guardar &amp;informe...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Exportar como P&amp;DF...</translation>
    </message>
    <message>
        <source>S&amp;hare as Picture...</source>
        <translation>Compartir como i&amp;magen...</translation>
    </message>
    <message>
        <source>&amp;Delete Reading</source>
        <translation>E&amp;liminar lectura</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tirada</translation>
    </message>
    <message>
        <source> (custom)</source>
        <translation> (personalizada)</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Baraja</translation>
    </message>
    <message>
        <source>reversed cards allowed</source>
        <translation>cartas invertidas permitidas</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>&lt;b&gt;Card of the Day&lt;/b&gt;</source>
        <translation>&lt;b&gt;Carta del día&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Keeps coming up:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Se repiten:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The notes could not be saved.</source>
        <translation>No se pudieron guardar las notas.</translation>
    </message>
    <message>
        <source>What came of the reading could not be saved.</source>
        <translation>No se pudo guardar qué resultó de la lectura.</translation>
    </message>
    <message>
        <source>The follow-up notes could not be saved.</source>
        <translation>No se pudieron guardar las notas de seguimiento.</translation>
    </message>
    <message>
        <source>Delete the follow-up note of %1?</source>
        <translation>¿Eliminar la nota de seguimiento del %1?</translation>
    </message>
    <message>
        <source>Delete this reading from the journal? It cannot be brought back.</source>
        <translation>¿Eliminar esta lectura del diario? No se podrá recuperar.</translation>
    </message>
    <message>
        <source>The reading could not be deleted.</source>
        <translation>No se pudo eliminar la lectura.</translation>
    </message>
</context>
<context>
    <name>JournalModel</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Baraja</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>First Cards</source>
        <translation>Primeras cartas</translation>
    </message>
</context>
<context>
    <name>JournalStatistics</name>
    <message>
        <source> - Journal Statistics</source>
        <translation> - Estadísticas del diario</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Cards that keep coming up</source>
        <translation>Cartas que se repiten</translation>
    </message>
    <message>
        <source>Cards Drawn Most Often</source>
        <translation>Cartas que más salen</translation>
    </message>
    <message>
        <source>Cards by Suit</source>
        <translation>Cartas por palo</translation>
    </message>
    <message>
        <source>Cards by Arcana and Orientation</source>
        <translation>Cartas por arcano y orientación</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Cards at a position - &amp;Spread:</source>
        <translation>Cartas en una posición - &amp;Tirada:</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>&amp;Posición:</translation>
    </message>
    <message>
        <source>Cards at This Position</source>
        <translation>Cartas en esta posición</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%Ln&lt;/b&gt; reading(s),</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; lectura,</numerusform>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; lecturas,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%Ln&lt;/b&gt; card(s) drawn;</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; carta sacada;</numerusform>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; cartas sacadas;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; reversed (%2%), &lt;b&gt;%3&lt;/b&gt; upright.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; invertidas (%2 %), &lt;b&gt;%3&lt;/b&gt; al derecho.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cards that keep coming up:&lt;/b&gt; none more often than chance explains, in the last %1 readings or the last %2 days.</source>
        <translation>&lt;b&gt;Cartas que se repiten:&lt;/b&gt; ninguna más a menudo de lo que explica el azar, en las últimas %1 lecturas o los últimos %2 días.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cards that keep coming up&lt;/b&gt; (flagged when chance alone brings a card up that often less than once in a hundred):&lt;br&gt;%1</source>
        <translation>&lt;b&gt;Cartas que se repiten&lt;/b&gt; (se señalan cuando la probabilidad de que el azar por sí solo haga salir una carta tan a menudo es inferior a una entre cien):&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Al derecho</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Invertidas</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Journal unavailable</source>
        <translation>Diario no disponible</translation>
    </message>
    <message>
        <source>The disk is full, so the reading journal cannot be read just now. The readings show again as soon as there is room.</source>
        <translation>El disco está lleno, así que ahora no se puede leer el diario de lecturas. Las lecturas volverán a mostrarse en cuanto haya espacio.</translation>
    </message>
    <message>
        <source>The reading journal is busy: another program is using it. The readings show again as soon as it is free.</source>
        <translation>El diario de lecturas está ocupado: otro programa lo está usando. Las lecturas volverán a mostrarse en cuanto quede libre.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exporting readings...</source>
        <translation>Exportando lecturas...</translation>
    </message>
    <message>
        <source>Importing readings...</source>
        <translation>Importando lecturas...</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source>(any)</source>
        <translation>(cualquiera)</translation>
    </message>
    <message>
        <source> - Reading Journal</source>
        <translation> - Diario de lecturas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Words in questions, notes and card names</source>
        <translation>Palabras de las preguntas, las notas y los nombres de las cartas</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Baraja</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Desde la fecha</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Hasta la fecha</translation>
    </message>
    <message>
        <source>Querent</source>
        <translation>Consultante</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>D&amp;eck:</source>
        <translation>Bara&amp;ja:</translation>
    </message>
    <message>
        <source>S&amp;pread:</source>
        <translation>&amp;Tirada:</translation>
    </message>
    <message>
        <source>C&amp;ard:</source>
        <translation>C&amp;arta:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>&amp;Querent:</source>
        <translation>C&amp;onsultante:</translation>
    </message>
    <message>
        <source>Ta&amp;g:</source>
        <translation>&amp;Etiqueta:</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Lecturas</translation>
    </message>
    <message>
        <source>Calendar of readings</source>
        <translation>Calendario de lecturas</translation>
    </message>
    <message>
        <source>A&amp;ll Dates</source>
        <translation>Todas las &amp;fechas</translation>
    </message>
    <message>
        <source>All Dates</source>
        <translation>Todas las fechas</translation>
    </message>
    <message>
        <source>Lists the readings of every day again</source>
        <translation>Vuelve a mostrar las lecturas de todos los días</translation>
    </message>
    <message>
        <source>Calenda&amp;r:</source>
        <translation>Calenda&amp;rio:</translation>
    </message>
    <message>
        <source>Readings found</source>
        <translation>Lecturas encontradas</translation>
    </message>
    <message>
        <source>&amp;Open Reading</source>
        <translation>Abrir lect&amp;ura</translation>
    </message>
    <message>
        <source>&amp;Delete Reading</source>
        <translation>E&amp;liminar lectura</translation>
    </message>
    <message>
        <source>Stat&amp;istics</source>
        <translation>E&amp;stadísticas</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>I&amp;mport...</source>
        <translation>I&amp;mportar...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln reading(s)</source>
        <translation>
            <numerusform>%Ln lectura</numerusform>
            <numerusform>%Ln lecturas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 reading</source>
        <translation>1 lectura</translation>
    </message>
    <message>
        <source>%1 readings</source>
        <translation>%1 lecturas</translation>
    </message>
    <message>
        <source>No readings this month</source>
        <translation>No hay lecturas este mes</translation>
    </message>
    <message>
        <source>Readings on %1</source>
        <translation>Lecturas del %1</translation>
    </message>
    <message>
        <source>Delete this reading from the journal? It cannot be brought back.</source>
        <translation>¿Eliminar esta lectura del diario? No se podrá recuperar.</translation>
    </message>
    <message>
        <source>The reading could not be deleted.</source>
        <translation>No se pudo eliminar la lectura.</translation>
    </message>
    <message>
        <source>Export Journal</source>
        <translation>Exportar diario</translation>
    </message>
    <message>
        <source>Reading journal.zip</source>
        <translation>Diario de lecturas.zip</translation>
    </message>
    <message>
        <source>Journal export with pictures (*.zip);;Journal export (*.json)</source>
        <translation>Exportación del diario con imágenes (*.zip);;Exportación del diario (*.json)</translation>
    </message>
    <message>
        <source>The journal export could not be written.</source>
        <translation>No se pudo escribir la exportación del diario.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln reading(s) were exported.</source>
        <translation>
            <numerusform>Se exportó %Ln lectura.</numerusform>
            <numerusform>Se exportaron %Ln lecturas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Journal</source>
        <translation>Importar diario</translation>
    </message>
    <message>
        <source>Journal export (*.zip *.json);;All files (*)</source>
        <translation>Exportación del diario (*.zip *.json);;Todos los archivos (*)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln reading(s) were added;</source>
        <translation>
            <numerusform>Se añadió %Ln lectura;</numerusform>
            <numerusform>Se añadieron %Ln lecturas;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln were already in the journal.</source>
        <translation>
            <numerusform>%Ln ya estaba en el diario.</numerusform>
            <numerusform>%Ln ya estaban en el diario.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln reading(s) of &quot;%1&quot; were refused:</source>
        <translation>
            <numerusform>Se rechazó %Ln lectura de «%1»:</numerusform>
            <numerusform>Se rechazaron %Ln lecturas de «%1»:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message>
        <source>The disk is full, so this reading is not kept in the reading journal yet. It will be kept as soon as there is room again, while Vesperine stays open.</source>
        <translation>El disco está lleno, así que esta lectura todavía no se ha guardado en el diario de lecturas. Se guardará en cuanto vuelva a haber espacio, mientras Vesperine siga abierto.</translation>
    </message>
    <message>
        <source>The reading journal is busy, so this reading is not kept in it yet. It will be kept as soon as the journal is free again, while Vesperine stays open.</source>
        <translation>El diario de lecturas está ocupado, así que esta lectura todavía no se ha guardado en él. Se guardará en cuanto el diario vuelva a quedar libre, mientras Vesperine siga abierto.</translation>
    </message>
    <message>
        <source>This reading could not be kept in the reading journal.</source>
        <translation>No se pudo guardar esta lectura en el diario de lecturas.</translation>
    </message>
</context>
<context>
    <name>LanguageChooser</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>&amp;Idioma del programa:</translation>
    </message>
    <message>
        <source>Language of the program</source>
        <translation>Idioma del programa</translation>
    </message>
    <message>
        <source>The program speaks the chosen language from its next start.</source>
        <translation>El programa usará el idioma elegido a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>Vesperine speaks %1 from its next start.</source>
        <translation>Vesperine usará este idioma a partir del próximo inicio: %1.</translation>
    </message>
    <message>
        <source>The language could not be saved in %1.</source>
        <translation>No se pudo guardar el idioma en %1.</translation>
    </message>
</context>
<context>
    <name>LayoutDesigner</name>
    <message>
        <source>Card %1</source>
        <translation>Carta %1</translation>
    </message>
    <message>
        <source>Enter Description of </source>
        <translation>Escriba la descripción de </translation>
    </message>
    <message>
        <source>Would You Like To Enter Card Description ?</source>
        <translation>¿Desea escribir la descripción de la carta?</translation>
    </message>
    <message>
        <source>Please Select A Card</source>
        <translation>Seleccione una carta</translation>
    </message>
    <message>
        <source>Card Description(s) Saved Successfully</source>
        <translation>Descripciones de cartas guardadas correctamente</translation>
    </message>
    <message>
        <source>Spread Successfully Saved</source>
        <translation>Tirada guardada correctamente</translation>
    </message>
    <message>
        <source>Save Changes ?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>the Vesperine help pages</source>
        <translation>las páginas de ayuda de Vesperine</translation>
    </message>
</context>
<context>
    <name>ManualCast</name>
    <message>
        <source>Take one card for each position</source>
        <translation>Saque una carta para cada posición</translation>
    </message>
    <message>
        <source>Custom spread do not have snapshot</source>
        <translation>Las tiradas personalizadas no tienen imagen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Every position has its card. One more click on a card (or Return) shows the reading.</source>
        <translation>Cada posición tiene su carta. Un clic más en una carta (o Intro) muestra la lectura.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>back %1 of %2</source>
        <translation>reverso %1 de %2</translation>
    </message>
    <message>
        <source>Card backs</source>
        <translation>Reversos de las cartas</translation>
    </message>
    <message>
        <source>Card %1
</source>
        <translation>Carta %1
</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>The Deck file could not be saved.</source>
        <translation>No se pudo guardar el archivo de la baraja.</translation>
    </message>
    <message>
        <source>The Deck file could not be opened.</source>
        <translation>No se pudo abrir el archivo de la baraja.</translation>
    </message>
    <message>
        <source>The Spread file could not be saved.</source>
        <translation>No se pudo guardar el archivo de la tirada.</translation>
    </message>
    <message>
        <source>The Spread file could not be opened.</source>
        <translation>No se pudo abrir el archivo de la tirada.</translation>
    </message>
    <message>
        <source>Please check that it still exists and can be written to.</source>
        <translation>Compruebe que todavía existe y que se puede escribir en él.</translation>
    </message>
    <message>
        <source>Its file is removed and cannot be brought back.</source>
        <translation>Su archivo se elimina y no se podrá recuperar.</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>the installed data folder %1 is missing</source>
        <translation>falta la carpeta de datos instalada %1</translation>
    </message>
    <message>
        <source>could not create the data folder %1</source>
        <translation>no se pudo crear la carpeta de datos %1</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Add the pictures for the cards that have none yet. They are given to those cards in card order, in the order they are listed here.</source>
        <translation>Añada las imágenes de las cartas que aún no tienen ninguna. Se asignan a esas cartas por orden de carta, en el orden en que aparecen aquí.</translation>
    </message>
    <message>
        <source>Pictures to add</source>
        <translation>Imágenes que se añadirán</translation>
    </message>
    <message>
        <source>Card No</source>
        <translation>N.º de carta</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>&amp;Add Pictures...</source>
        <translation>&amp;Añadir imágenes...</translation>
    </message>
    <message>
        <source>Choose one or more JPEG or PNG pictures</source>
        <translation>Elija una o varias imágenes JPEG o PNG</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Goes To</source>
        <translation>Va a</translation>
    </message>
    <message>
        <source>Cards without a picture: %1    Pictures that can still be added: %2</source>
        <translation>Cartas sin imagen: %1    Imágenes que aún se pueden añadir: %2</translation>
    </message>
    <message>
        <source>Insert Pictures</source>
        <translation>Insertar imágenes</translation>
    </message>
    <message>
        <source> Pictures already added</source>
        <translation> imágenes ya añadidas</translation>
    </message>
    <message>
        <source>You cannot add any more pictures</source>
        <translation>No puede añadir más imágenes</translation>
    </message>
    <message>
        <source>This Picture has already added.</source>
        <translation>Esta imagen ya se ha añadido.</translation>
    </message>
    <message>
        <source>Please select another picture</source>
        <translation>Seleccione otra imagen</translation>
    </message>
    <message>
        <source>Picture has been deleted. Please add another picture</source>
        <translation>Se ha eliminado la imagen. Añada otra imagen</translation>
    </message>
    <message>
        <source>The Pictures could not be saved.</source>
        <translation>No se pudieron guardar las imágenes.</translation>
    </message>
    <message>
        <source>These Pictures could not be used and were not saved:</source>
        <translation>Estas imágenes no se pudieron usar y no se guardaron:</translation>
    </message>
    <message>
        <source>Please Select Picture(s)</source>
        <translation>Seleccione una o varias imágenes</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>;;WebP pictures (*.webp)</source>
        <translation>;;Imágenes WebP (*.webp)</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Major Arcana</source>
        <translation>Arcanos mayores</translation>
    </message>
    <message>
        <source>Minor Arcana</source>
        <translation>Arcanos menores</translation>
    </message>
    <message>
        <source>Whole deck</source>
        <translation>Toda la baraja</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Carta %1</translation>
    </message>
</context>
<context>
    <name>ReadingActions</name>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source> could not be written.</source>
        <translation> no se pudo escribir.</translation>
    </message>
    <message>
        <source>Please check that the folder exists and can be written to.</source>
        <translation>Compruebe que la carpeta existe y que se puede escribir en ella.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>El informe</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>No se pudo imprimir la lectura.</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportar como PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file</source>
        <translation>El archivo PDF</translation>
    </message>
    <message>
        <source>Share as Picture</source>
        <translation>Compartir como imagen</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>La imagen</translation>
    </message>
</context>
<context>
    <name>ReadingExport</name>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation>Página web (*.html *.htm)</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Texto sin formato (*.txt)</translation>
    </message>
</context>
<context>
    <name>ReadingSetup</name>
    <message>
        <source>Reading choices</source>
        <translation>Opciones de la lectura</translation>
    </message>
    <message>
        <source>Select Deck</source>
        <translation>Seleccionar baraja</translation>
    </message>
    <message>
        <source>Select A Deck</source>
        <translation>Seleccione una baraja</translation>
    </message>
    <message>
        <source>Select A deck from the list of below available decks for your reading.</source>
        <translation>Seleccione una baraja de la lista de barajas disponibles para su lectura.</translation>
    </message>
    <message>
        <source>Select a Spread</source>
        <translation>Seleccione una tirada</translation>
    </message>
    <message>
        <source>Select A Pre-designed Spread</source>
        <translation>Seleccione una tirada prediseñada</translation>
    </message>
    <message>
        <source>Select a pre-designed spread. These are tradinational spreads.</source>
        <translation>Seleccione una tirada prediseñada. Son tiradas tradicionales.</translation>
    </message>
    <message>
        <source>Pre-designed spreads</source>
        <translation>Tiradas prediseñadas</translation>
    </message>
    <message>
        <source>Spreads</source>
        <translation>Tiradas</translation>
    </message>
    <message>
        <source>Or Select A Custom Spread</source>
        <translation>O seleccione una tirada personalizada</translation>
    </message>
    <message>
        <source>Select a custom spread. This could be a non-tradinational spread done by your friend or family or a 3rd person which you have imported.</source>
        <translation>Seleccione una tirada personalizada. Puede ser una tirada no tradicional creada por un amigo, un familiar u otra persona, que usted haya importado.</translation>
    </message>
    <message>
        <source>Select One Option</source>
        <translation>Elija una opción</translation>
    </message>
    <message>
        <source>Major Arcana</source>
        <translation>Arcanos mayores</translation>
    </message>
    <message>
        <source>Minor Arcana</source>
        <translation>Arcanos menores</translation>
    </message>
    <message>
        <source>By seleting none the reading will be done using cards from both major and minor arcana</source>
        <translation>Si no marca ninguna, la lectura se hará con cartas de los arcanos mayores y menores</translation>
    </message>
    <message>
        <source>Allow Reverse Cards</source>
        <translation>Permitir cartas invertidas</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation>&amp;Pregunta</translation>
    </message>
    <message>
        <source>Optional: what the reading is about</source>
        <translation>Opcional: sobre qué trata la lectura</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Spread Description</source>
        <translation>Descripción de la tirada</translation>
    </message>
    <message>
        <source>Spread description</source>
        <translation>Descripción de la tirada</translation>
    </message>
    <message>
        <source>Custom Spread do not have snapshot</source>
        <translation>Las tiradas personalizadas no tienen imagen</translation>
    </message>
    <message>
        <source>Spread Selected:</source>
        <translation>Tirada elegida:</translation>
    </message>
    <message>
        <source>Cards in Spread:</source>
        <translation>Cartas de la tirada:</translation>
    </message>
    <message>
        <source>Cards in spread</source>
        <translation>Cartas de la tirada</translation>
    </message>
    <message>
        <source>Deck Selected:</source>
        <translation>Baraja elegida:</translation>
    </message>
    <message>
        <source>Cards in Deck:</source>
        <translation>Cartas de la baraja:</translation>
    </message>
    <message>
        <source>Cards in deck</source>
        <translation>Cartas de la baraja</translation>
    </message>
    <message>
        <source>&amp;AutoCast Cards</source>
        <translation>&amp;Echar las cartas automáticamente</translation>
    </message>
    <message>
        <source>&amp;Manually Cast Cards</source>
        <translation>Echar las cartas a &amp;mano</translation>
    </message>
    <message>
        <source>&amp;Record Real Cards</source>
        <translation>&amp;Registrar cartas reales</translation>
    </message>
    <message>
        <source>Record a reading done with a real deck: pick each card and say whether it lies reversed.</source>
        <translation>Registre una lectura hecha con una baraja real: elija cada carta e indique si está invertida.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Back to &amp;Main</source>
        <translation>Volver al &amp;inicio</translation>
    </message>
    <message>
        <source>Spread is not avialble for reading</source>
        <translation>La tirada no está disponible para la lectura</translation>
    </message>
    <message>
        <source>Deck is not available for reading</source>
        <translation>La baraja no está disponible para la lectura</translation>
    </message>
    <message>
        <source>Please select Spread and/or Deck properly</source>
        <translation>Seleccione correctamente la tirada o la baraja</translation>
    </message>
    <message>
        <source>Number of Cards In Spread Must At Least Equal To </source>
        <translation>El número de cartas de la tirada debe ser como máximo igual al </translation>
    </message>
    <message>
        <source>Number of Cards In Spread Must At Least Be Equal To </source>
        <translation>El número de cartas de la tirada debe ser como máximo igual al </translation>
    </message>
    <message>
        <source>Number of Cards In The Selected Deck</source>
        <translation>número de cartas de la baraja seleccionada</translation>
    </message>
    <message>
        <source>Cards with Major Arcana not available</source>
        <translation>No hay suficientes cartas de los arcanos mayores</translation>
    </message>
    <message>
        <source>Cards with Minor Arcana not available</source>
        <translation>No hay suficientes cartas de los arcanos menores</translation>
    </message>
    <message>
        <source>The picture of this card could not be shown.</source>
        <translation>No se pudo mostrar la imagen de esta carta.</translation>
    </message>
</context>
<context>
    <name>Recurring</name>
    <message>
        <source>by chance 1 in %1</source>
        <translation>por azar, 1 entre %1</translation>
    </message>
    <message>
        <source>by chance less than 1 in a billion</source>
        <translation>por azar, menos de 1 entre mil millones</translation>
    </message>
    <message>
        <source>%1: in %2 of the %3 readings of the last %4 days (%5)</source>
        <translation>%1: en %2 de las %3 lecturas de los últimos %4 días (%5)</translation>
    </message>
    <message>
        <source>%1: in %2 of the last %3 readings (%4)</source>
        <translation>%1: en %2 de las últimas %3 lecturas (%4)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Share your readings, decks and spreads with fellow readers through </source>
        <translation>Comparta sus lecturas, barajas y tiradas con otros lectores a través de </translation>
    </message>
    <message>
        <source>, where every question about the cards finds company.</source>
        <translation>, donde toda pregunta sobre las cartas encuentra compañía.</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Visite</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Spread Type - </source>
        <translation>Tipo de tirada - </translation>
    </message>
    <message>
        <source>Cast on: </source>
        <translation>Realizada el: </translation>
    </message>
    <message>
        <source>Deck: </source>
        <translation>Baraja: </translation>
    </message>
    <message>
        <source>Question: </source>
        <translation>Pregunta: </translation>
    </message>
    <message>
        <source>Card </source>
        <translation>Carta </translation>
    </message>
    <message>
        <source> - Reversed</source>
        <translation> - Invertida</translation>
    </message>
    <message>
        <source>Card Name</source>
        <translation>Nombre de la carta</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Palabra clave</translation>
    </message>
    <message>
        <source>Reverse Description</source>
        <translation>Descripción invertida</translation>
    </message>
    <message>
        <source>Normal Description</source>
        <translation>Descripción normal</translation>
    </message>
    <message>
        <source>Thank You for using Vesperine. Come spend some time with us online at </source>
        <translation>Gracias por usar Vesperine. Venga a pasar un rato con nosotros en línea en </translation>
    </message>
    <message>
        <source>The best online discussion forum for every esoteric.</source>
        <translation>El mejor foro de debate en línea para todo lo esotérico.</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Carta %1</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>invertida</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>al derecho</translation>
    </message>
    <message>
        <source>Cards: </source>
        <translation>Cartas: </translation>
    </message>
    <message>
        <source>Read for: </source>
        <translation>Lectura para: </translation>
    </message>
    <message>
        <source>Tags: </source>
        <translation>Etiquetas: </translation>
    </message>
    <message>
        <source>Outcome: </source>
        <translation>Resultado: </translation>
    </message>
    <message>
        <source>Follow-up Notes</source>
        <translation>Notas de seguimiento</translation>
    </message>
</context>
<context>
    <name>SharePicture</name>
    <message>
        <source>(no card)</source>
        <translation>(sin carta)</translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <translation>%1, invertida</translation>
    </message>
</context>
<context>
    <name>SharedDeckChooser</name>
    <message>
        <source>Import Deck Folder</source>
        <translation>Importar carpeta de baraja</translation>
    </message>
    <message>
        <source>Decks other programs share on this computer. Choose one, or another folder.</source>
        <translation>Barajas que otros programas comparten en este equipo. Elija una u otra carpeta.</translation>
    </message>
    <message>
        <source>Shared decks</source>
        <translation>Barajas compartidas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open the chosen deck</source>
        <translation>Abrir la baraja elegida</translation>
    </message>
    <message>
        <source>Other &amp;Folder...</source>
        <translation>Otra &amp;carpeta...</translation>
    </message>
    <message>
        <source>Choose another folder</source>
        <translation>Elegir otra carpeta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Carta %1</translation>
    </message>
</context>
<context>
    <name>SpreadJson</name>
    <message>
        <source>Spread %1</source>
        <translation>Tirada %1</translation>
    </message>
    <message>
        <source>Spread %1 (“%2”)</source>
        <translation>Tirada %1 («%2»)</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Posición %1</translation>
    </message>
    <message>
        <source>%1, position %2</source>
        <translation>%1, posición %2</translation>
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
        <translation>debe ser un texto</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>holds a NUL character</source>
        <translation>contiene un carácter NUL</translation>
    </message>
    <message>
        <source>must be a number</source>
        <translation>debe ser un número</translation>
    </message>
    <message>
        <source>%1: must be an object with the position’s members</source>
        <translation>%1: debe ser un objeto con los miembros de la posición</translation>
    </message>
    <message>
        <source>%1: the title and the meaning together are longer than %2 characters</source>
        <translation>%1: el título y el significado juntos tienen más de %2 caracteres</translation>
    </message>
    <message>
        <source>must be a whole number from 1</source>
        <translation>debe ser un número entero a partir de 1</translation>
    </message>
    <message>
        <source>%1: must be an object with the spread’s members</source>
        <translation>%1: debe ser un objeto con los miembros de la tirada</translation>
    </message>
    <message>
        <source>is missing or empty; every spread needs a name</source>
        <translation>falta o está vacío; toda tirada necesita un nombre</translation>
    </message>
    <message>
        <source>is the name of a built-in spread; please rename it in the file</source>
        <translation>es el nombre de una tirada incorporada; cámbiele el nombre en el archivo</translation>
    </message>
    <message>
        <source>must be a list of positions</source>
        <translation>debe ser una lista de posiciones</translation>
    </message>
    <message>
        <source>is empty; a spread needs at least one position</source>
        <translation>está vacío; una tirada necesita al menos una posición</translation>
    </message>
    <message>
        <source>holds %1 positions; a Spread can contain at most %2 Cards</source>
        <translation>contiene %1 posiciones; una tirada puede tener como máximo %2 cartas</translation>
    </message>
    <message>
        <source>%1 is also the number of position %2</source>
        <translation>%1 es también el número de la posición %2</translation>
    </message>
    <message>
        <source>The file holds no spreads.</source>
        <translation>El archivo no contiene ninguna tirada.</translation>
    </message>
    <message>
        <source>The file holds %1 spreads; at most %2 can be imported at once.</source>
        <translation>El archivo contiene %1 tiradas; como máximo se pueden importar %2 a la vez.</translation>
    </message>
    <message>
        <source>must be the text “%1”</source>
        <translation>debe ser el texto «%1»</translation>
    </message>
    <message>
        <source>is “%1”; %2</source>
        <translation>es «%1»; %2</translation>
    </message>
    <message>
        <source>only shared spreads can be imported here</source>
        <translation>aquí solo se pueden importar tiradas compartidas</translation>
    </message>
    <message>
        <source>Vesperine reads version 1.0 of shared spreads</source>
        <translation>Vesperine lee la versión 1.0 de las tiradas compartidas</translation>
    </message>
    <message>
        <source>must be a list of spreads</source>
        <translation>debe ser una lista de tiradas</translation>
    </message>
    <message>
        <source>This JSON file holds no spreads Vesperine knows: a list of spreads, a share file of kind “spreads”, or one spread with its “positions”.</source>
        <translation>Este archivo JSON no contiene tiradas que Vesperine conozca: una lista de tiradas, un archivo compartido de tipo «spreads» o una tirada con sus «positions».</translation>
    </message>
    <message>
        <source>This file is larger than a spread file can be (%1 MB).</source>
        <translation>Este archivo es más grande de lo que puede ser un archivo de tiradas (%1 MB).</translation>
    </message>
    <message>
        <source>This file nests its values more than %1 levels deep, which no spread needs.</source>
        <translation>Este archivo anida sus valores a más de %1 niveles de profundidad, algo que ninguna tirada necesita.</translation>
    </message>
    <message>
        <source>This file is not valid JSON (the fault lies at byte %1).</source>
        <translation>Este archivo no es un JSON válido (el error está en el byte %1).</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>The spread “%1” could not be added: please check that the spreads folder and the catalogue can be written to.</source>
        <translation>No se pudo añadir la tirada «%1»: compruebe que se puede escribir en la carpeta de tiradas y en el catálogo.</translation>
    </message>
    <message>
        <source>Nothing has been imported.</source>
        <translation>No se ha importado nada.</translation>
    </message>
    <message>
        <source>%1 Spreads Imported Successfully: %2</source>
        <translation>%1 tiradas importadas correctamente: %2</translation>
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
        <translation>Tiradas</translation>
    </message>
    <message>
        <source>Create A New Spread</source>
        <translation>Crear una tirada nueva</translation>
    </message>
    <message>
        <source>* Spread Name:</source>
        <translation>* Nombre de la tirada:</translation>
    </message>
    <message>
        <source>Enter The Name of the Spread in order to start creating your own Spread</source>
        <translation>Escriba el nombre de la tirada para empezar a crear su propia tirada</translation>
    </message>
    <message>
        <source>* Your Name:</source>
        <translation>* Su nombre:</translation>
    </message>
    <message>
        <source>Enter the name of your Spread designer.</source>
        <translation>Escriba el nombre de quien diseñó la tirada.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Enter password to protect your personal Spread from being modified by others you may give or share the spread with.</source>
        <translation>Escriba una contraseña para que las personas a las que dé o con las que comparta la tirada no puedan modificarla.</translation>
    </message>
    <message>
        <source>* Number of Cards In Spreads:</source>
        <translation>* Número de cartas de la tirada:</translation>
    </message>
    <message>
        <source>Enter the total number of cards in your personal spread.</source>
        <translation>Escriba el número total de cartas de su tirada personal.</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Enter a brief descripttion about your spread design</source>
        <translation>Escriba una breve descripción del diseño de su tirada</translation>
    </message>
    <message>
        <source>&amp;Create New Spread</source>
        <translation>&amp;Crear tirada nueva</translation>
    </message>
    <message>
        <source>Click Create New Spread in order to start creating your own Spread design</source>
        <translation>Pulse Crear tirada nueva para empezar a crear el diseño de su propia tirada</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>Modify the Spread name, Designer name, Password &amp; number of cards and click modify and save the the information.</source>
        <translation>Modifique el nombre de la tirada, el nombre del diseñador, la contraseña y el número de cartas, y pulse Modificar para guardar los datos.</translation>
    </message>
    <message>
        <source>&amp;Delete Spread From List</source>
        <translation>&amp;Quitar tirada de la lista</translation>
    </message>
    <message>
        <source>Delete a selected spread from list of spreads</source>
        <translation>Quitar de la lista de tiradas la tirada seleccionada</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Click NEXT to start the detailed spread design page.</source>
        <translation>Pulse SIGUIENTE para abrir la página de diseño detallado de la tirada.</translation>
    </message>
    <message>
        <source>E&amp;xport Spread</source>
        <translation>E&amp;xportar tirada</translation>
    </message>
    <message>
        <source>Export, save and share your own created spread design by sending others the spread file.</source>
        <translation>Exporte, guarde y comparta el diseño de la tirada que ha creado enviando a otras personas el archivo de la tirada.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>&amp;Back to Main</source>
        <translation>Volver al &amp;inicio</translation>
    </message>
    <message>
        <source>A Pre-designed Spread already has this name.</source>
        <translation>Ya existe una tirada prediseñada con este nombre.</translation>
    </message>
    <message>
        <source>Please Enter another name for your Spread</source>
        <translation>Escriba otro nombre para su tirada</translation>
    </message>
    <message>
        <source>This Spread does not exist.</source>
        <translation>Esta tirada no existe.</translation>
    </message>
    <message>
        <source>Do you want to Delete this spread?</source>
        <translation>¿Desea eliminar esta tirada?</translation>
    </message>
    <message>
        <source>Please Enter The Password</source>
        <translation>Escriba la contraseña</translation>
    </message>
    <message>
        <source>Please Enter the Spread Name</source>
        <translation>Escriba el nombre de la tirada</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Escriba su nombre</translation>
    </message>
    <message>
        <source>Please Enter the Number of Card(s) in the Spread</source>
        <translation>Escriba el número de cartas de la tirada</translation>
    </message>
    <message>
        <source>You have to enter at least 1 Spread</source>
        <translation>Debe indicar al menos 1 carta en la tirada</translation>
    </message>
    <message>
        <source>You can enter at most %1 Cards in a Spread</source>
        <translation>Una tirada puede tener como máximo %1 cartas</translation>
    </message>
    <message>
        <source>The Spread could not be created.</source>
        <translation>No se pudo crear la tirada.</translation>
    </message>
    <message>
        <source>Please check that the spreads folder can be written to.</source>
        <translation>Compruebe que se puede escribir en la carpeta de tiradas.</translation>
    </message>
    <message>
        <source>Spread Create Successfully</source>
        <translation>Tirada creada correctamente</translation>
    </message>
    <message>
        <source>Please Select a Spread</source>
        <translation>Seleccione una tirada</translation>
    </message>
    <message>
        <source>Spread Information Modified Successfully</source>
        <translation>Datos de la tirada modificados correctamente</translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Spread &quot;%1&quot; with its %n card position?</source>
        <translation>
            <numerusform>¿Desea eliminar la tirada «%1» con su %n posición?</numerusform>
            <numerusform>¿Desea eliminar la tirada «%1» con sus %n posiciones?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Spread &quot;%1&quot; with its %n card positions?</source>
        <translation>
            <numerusform>¿Desea eliminar la tirada «%1» con su %n posición?</numerusform>
            <numerusform>¿Desea eliminar la tirada «%1» con sus %n posiciones?</numerusform>
        </translation>
    </message>
    <message>
        <source>Spread Deleted Successfully</source>
        <translation>Tirada eliminada correctamente</translation>
    </message>
    <message>
        <source>Please Create a New Spread</source>
        <translation>Cree una tirada nueva</translation>
    </message>
    <message>
        <source>Or Select an Existing Spread</source>
        <translation>O seleccione una tirada existente</translation>
    </message>
    <message>
        <source>This Spread does not suits Spread Structure</source>
        <translation>Esta tirada no se ajusta a la estructura de tirada</translation>
    </message>
    <message>
        <source>and cannot be open</source>
        <translation>y no se puede abrir</translation>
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
        <translation>Lecturas de tarot, y barajas y tiradas diseñadas por usted.</translation>
    </message>
    <message>
        <source>Tarot Reading</source>
        <translation>Lectura de tarot</translation>
    </message>
    <message>
        <source>Get a Tarot Reading</source>
        <translation>Obtenga una lectura de tarot</translation>
    </message>
    <message>
        <source>Choose a deck and a spread, then let the cards be cast or take them face down by hand.</source>
        <translation>Elija una baraja y una tirada, y deje que las cartas se echen solas o sáquelas a mano boca abajo.</translation>
    </message>
    <message>
        <source>Design A New Deck</source>
        <translation>Diseñar una baraja nueva</translation>
    </message>
    <message>
        <source>You can create, design &amp;&amp; share your own Deck with others using this option.</source>
        <translation>Con esta opción puede crear, diseñar &amp;&amp; compartir su propia baraja con otras personas.</translation>
    </message>
    <message>
        <source>Name every card of a deck of your own, write its meanings and give it a picture.</source>
        <translation>Ponga nombre a cada carta de una baraja propia, escriba sus significados y dele una imagen.</translation>
    </message>
    <message>
        <source>Design A New Spread</source>
        <translation>Diseñar una tirada nueva</translation>
    </message>
    <message>
        <source>Lay out the positions of a spread on a table and say what each position means.</source>
        <translation>Disponga las posiciones de una tirada sobre una mesa e indique qué significa cada posición.</translation>
    </message>
    <message>
        <source>&amp;Import New Deck / Spread</source>
        <translation>&amp;Importar baraja / tirada nueva</translation>
    </message>
    <message>
        <source>Click here to import new spread or deck from your harddisk.</source>
        <translation>Haga clic aquí para importar una tirada o baraja nueva desde su disco duro.</translation>
    </message>
    <message>
        <source>Bring in a deck or spread file that someone has shared with you.</source>
        <translation>Incorpore un archivo de baraja o de tirada que alguien haya compartido con usted.</translation>
    </message>
    <message>
        <source>Reading &amp;Journal</source>
        <translation>&amp;Diario de lecturas</translation>
    </message>
    <message>
        <source>Look back at past readings, write what came of them and see which cards keep coming up.</source>
        <translation>Repase lecturas pasadas, anote qué resultó de ellas y vea qué cartas se repiten.</translation>
    </message>
    <message>
        <source>Reading Journal</source>
        <translation>Diario de lecturas</translation>
    </message>
    <message>
        <source>Every reading is kept: find it again, add notes, and count the cards that come up.</source>
        <translation>Todas las lecturas se guardan: vuelva a encontrarlas, añada notas y cuente las cartas que salen.</translation>
    </message>
    <message>
        <source>Decks / Spreads</source>
        <translation>Barajas / tiradas</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;more-decks&quot;&gt;Click here to download other Tarot Decks / Spread Design&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;more-decks&quot;&gt;Haga clic aquí para descargar otras barajas de tarot / diseños de tiradas&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;home&quot;&gt;Share readings, spreads and questions with other Vesperine users&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;home&quot;&gt;Comparta lecturas, tiradas y preguntas con otros usuarios de Vesperine&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>Idio&amp;ma...</translation>
    </message>
    <message>
        <source>Choose the language the program speaks.</source>
        <translation>Elija el idioma del programa.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Required files are missing</source>
        <translation>Faltan archivos necesarios</translation>
    </message>
    <message>
        <source>Please Reinstall Software</source>
        <translation>Vuelva a instalar el programa</translation>
    </message>
    <message>
        <source>Card of the day</source>
        <translation>Carta del día</translation>
    </message>
    <message>
        <source>Card of the &amp;Day</source>
        <translation>&amp;Carta del día</translation>
    </message>
    <message>
        <source>Card of the Day</source>
        <translation>Carta del día</translation>
    </message>
    <message>
        <source>Draw one card for today, or record the one you drew, and keep it in the journal.</source>
        <translation>Saque una carta para hoy, o registre la que sacó, y guárdela en el diario.</translation>
    </message>
    <message>
        <source>One card a day, drawn here or recorded from your own deck, kept in the journal.</source>
        <translation>Una carta al día, sacada aquí o registrada desde su propia baraja, guardada en el diario.</translation>
    </message>
    <message>
        <source>Today&apos;s card: %1</source>
        <translation>Carta de hoy: %1</translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <translation>%1, invertida</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>the database file refused it</source>
        <translation>el archivo de la base de datos lo rechazó</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>el archivo no está abierto</translation>
    </message>
    <message>
        <source>the transaction was lost</source>
        <translation>se perdió la transacción</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 no es un archivo</translation>
    </message>
    <message>
        <source>the action was abandoned</source>
        <translation>se abandonó la acción</translation>
    </message>
    <message>
        <source>%1 exists already</source>
        <translation>%1 ya existe</translation>
    </message>
</context>
<context>
    <name>WaitPanel</name>
    <message>
        <source>Please Wait ...</source>
        <translation>Espere ...</translation>
    </message>
    <message>
        <source>Vesperine is generating the Tarot result....</source>
        <translation>Vesperine está generando el resultado del tarot....</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>vesperine: there is no language &quot;%1&quot;; the program speaks English. Languages: %2.</source>
        <translation>vesperine: no existe el idioma «%1»; el programa usará el inglés. Idiomas: %2.</translation>
    </message>
    <message>
        <source>Use DIR as the data folder (created from the installed data when missing).</source>
        <translation>Usar DIR como carpeta de datos (se crea a partir de los datos instalados si no existe).</translation>
    </message>
    <message>
        <source>Speak LANG (%1) instead of the language chosen in the program or the desktop&apos;s.</source>
        <translation>Usar el idioma LANG (%1) en lugar del elegido en el programa o en el escritorio.</translation>
    </message>
    <message>
        <source>Quit as soon as the start screen has been shown (start-up timing).</source>
        <translation>Salir en cuanto se haya mostrado la pantalla de inicio (medición del tiempo de arranque).</translation>
    </message>
    <message>
        <source>Tarot readings, deck and spread design.</source>
        <translation>Lecturas de tarot, diseño de barajas y tiradas.</translation>
    </message>
</context>
</TS>
