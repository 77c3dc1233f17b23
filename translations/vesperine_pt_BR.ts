<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vesperine is an advanced personalized tarot design share and reading software. This includes option to design custom-made tarot decks / spreads and share it with other people who have interest in divination tools. This is a great learning tool for both amateurs as well as experts. Also, the software generates tarot readings for users interested in receiving one.</source>
        <translation>O Vesperine é um programa avançado e personalizado para criar, compartilhar e fazer leituras de tarô. Ele permite projetar baralhos e tiragens de tarô sob medida e compartilhá-los com outras pessoas interessadas em ferramentas de adivinhação. É uma ótima ferramenta de aprendizado, tanto para iniciantes quanto para experientes. Além disso, o programa gera leituras de tarô para quem deseja receber uma.</translation>
    </message>
    <message>
        <source>Click here to visit </source>
        <translation>Clique aqui para visitar </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;Click here to visit %2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;Clique aqui para visitar %2&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>Balance</name>
    <message>
        <source>Wands</source>
        <translation>Paus</translation>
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
        <translation>Ouros</translation>
    </message>
    <message>
        <source>Balance of the Reading</source>
        <translation>Equilíbrio da leitura</translation>
    </message>
    <message>
        <source>Major Arcana: %1 (%2), Minor Arcana: %3 (%4)</source>
        <translation>Arcanos maiores: %1 (%2), arcanos menores: %3 (%4)</translation>
    </message>
    <message>
        <source>Suits: %1</source>
        <translation>Naipes: %1</translation>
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
        <translation>Esta é uma das tiragens mais comuns. Também é conhecida como a tiragem da Grande Cruz. Ela oferece uma leitura muito detalhada da situação passada e presente e das influências externas. Há quatro cartas em fila ao lado, com uma cruz no centro. É uma tiragem um tanto complexa, que exige experiência.</translation>
    </message>
    <message>
        <source>This is one of the mot common spreads. This is also known as the Grand Cross spread. This spread provides a very detailed reading of the past and present situation and the external influences. There are four cards in a row along the side with a cross in the centre. This is a somewhat complex spread and needs expertise.</source>
        <translation>Esta é uma das tiragens mais comuns. Também é conhecida como a tiragem da Grande Cruz. Ela oferece uma leitura muito detalhada da situação passada e presente e das influências externas. Há quatro cartas em fila ao lado, com uma cruz no centro. É uma tiragem um tanto complexa, que exige experiência.</translation>
    </message>
    <message>
        <source>This is the simplest spread of all. This is generally used for daily and quick readings. This spread is concise and good for a single issue. This can be highly exact depending on the situation.</source>
        <translation>Esta é a mais simples de todas as tiragens. Costuma ser usada para leituras diárias e rápidas. É uma tiragem concisa e boa para uma única questão. Pode ser muito precisa, dependendo da situação.</translation>
    </message>
    <message>
        <source>This spread needs certain knowledge before a reading is done. This may be used at times for a yes/no reading or to know which of the two solutions is better. In a yes/no reading the &apos;yes&apos; card and the &apos;no&apos; card are chosen in advance.</source>
        <translation>Esta tiragem exige que certas coisas sejam definidas antes da leitura. Pode ser usada para uma leitura de sim ou não, ou para saber qual de duas soluções é a melhor. Numa leitura de sim ou não, a carta do &quot;sim&quot; e a carta do &quot;não&quot; são escolhidas de antemão.</translation>
    </message>
    <message>
        <source>This spread is good for someone who wants know how his/her life will be in general. If a specific question has been asked, then the cards will be interpreted with respect to the question.</source>
        <translation>Esta tiragem é boa para quem quer saber como a sua vida vai ser de modo geral. Se uma pergunta específica foi feita, as cartas são interpretadas em relação a essa pergunta.</translation>
    </message>
    <message>
        <source>This layout is based on the Eliphas Levy Wheel. He did not invent this spread but this is based on his tarot wheel.</source>
        <translation>Esta tiragem se baseia na Roda de Eliphas Levi. Ele não inventou esta tiragem, mas ela se baseia na sua roda do tarô.</translation>
    </message>
    <message>
        <source>All cards in this layout are in a straight horizontal line in a descending order. This spread represents the past, present and future and used for quick readings. This is a very simple and accurate spread which gives a very clear idea about the situation.</source>
        <translation>Todas as cartas desta tiragem ficam numa única linha horizontal, em ordem decrescente. Ela representa o passado, o presente e o futuro e é usada para leituras rápidas. É uma tiragem muito simples e precisa, que dá uma ideia muito clara da situação.</translation>
    </message>
    <message>
        <source>This is a more meditative spread. This gives a clear idea of what is flowing smoothly in the querent&apos;s body and which chakras are blocked or which need more attention. The layout is vertical representing the seven chakras in our body. It is read from bottom to top.  This spread is very useful for readings in which one wants to know more about oneself. Each card is associated with a chakra colour.</source>
        <translation>Esta é uma tiragem mais meditativa. Ela mostra com clareza o que está fluindo bem no corpo do consulente e quais chakras estão bloqueados ou precisam de mais atenção. A disposição é vertical e representa os sete chakras do nosso corpo. Lê-se de baixo para cima. Esta tiragem é muito útil em leituras nas quais a pessoa quer conhecer mais a si mesma. Cada carta está associada à cor de um chakra.</translation>
    </message>
    <message>
        <source>This spread can be used to look into the near future or coming year season by season. It gives a detailed description about what can be expected to happen in the four seasons of the year. A person gets an in depth knowledge of his plans from the conception to the execution stage. This is a spiritual spread.</source>
        <translation>Esta tiragem pode ser usada para olhar o futuro próximo ou o ano que vem, estação por estação. Ela dá uma descrição detalhada do que se pode esperar nas quatro estações do ano. A pessoa ganha um conhecimento aprofundado dos seus planos, da concepção à execução. Esta é uma tiragem espiritual.</translation>
    </message>
</context>
<context>
    <name>CardEditor</name>
    <message>
        <source>Deck Name:</source>
        <translation>Nome do baralho:</translation>
    </message>
    <message>
        <source>Number of Cards:</source>
        <translation>Número de cartas:</translation>
    </message>
    <message>
        <source>Cards of the deck</source>
        <translation>Cartas do baralho</translation>
    </message>
    <message>
        <source>No. of Cards</source>
        <translation>Nº de cartas</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Card Name</source>
        <translation>Nome da carta</translation>
    </message>
    <message>
        <source>Enter the name of the card</source>
        <translation>Digite o nome da carta</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Palavra-chave</translation>
    </message>
    <message>
        <source>Enter the keywords related to the above card</source>
        <translation>Digite as palavras-chave da carta acima</translation>
    </message>
    <message>
        <source>Normal Meaning</source>
        <translation>Significado normal</translation>
    </message>
    <message>
        <source>Enter the normal meaning related to the above card</source>
        <translation>Digite o significado normal da carta acima</translation>
    </message>
    <message>
        <source>Reverse Meaning</source>
        <translation>Significado invertido</translation>
    </message>
    <message>
        <source>Enter the reversed meaning related to the above card</source>
        <translation>Digite o significado invertido da carta acima</translation>
    </message>
    <message>
        <source>Major Arcana</source>
        <translation>Arcanos maiores</translation>
    </message>
    <message>
        <source>Minor Arcana</source>
        <translation>Arcanos menores</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>Salvamento automático</translation>
    </message>
    <message>
        <source>Preview / Display of inserted pictures</source>
        <translation>Visualização das imagens inseridas</translation>
    </message>
    <message>
        <source>Click Insert Pictures to add new Tarot Card Pictures</source>
        <translation>Clique em Inserir imagens para adicionar novas imagens de cartas de tarô</translation>
    </message>
    <message>
        <source>&amp;Insert Pictures</source>
        <translation>&amp;Inserir imagens</translation>
    </message>
    <message>
        <source>Deck B&amp;ack...</source>
        <translation>Verso do &amp;baralho...</translation>
    </message>
    <message>
        <source>Deck Back</source>
        <translation>Verso do baralho</translation>
    </message>
    <message>
        <source>Choose the picture on the back of every card of this deck</source>
        <translation>Escolha a imagem do verso de todas as cartas deste baralho</translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation>&amp;Salvar projeto</translation>
    </message>
    <message>
        <source>Save this Project.</source>
        <translation>Salvar este projeto.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Delete Inserted picture.</source>
        <translation>Excluir a imagem inserida.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;sharing&quot;&gt;Click here for more details.&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;sharing&quot;&gt;Clique aqui para mais detalhes.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>How to share deck and spread designs with other people</source>
        <translation>Como compartilhar baralhos e tiragens com outras pessoas</translation>
    </message>
    <message>
        <source>More details on sharing deck and spread designs</source>
        <translation>Mais detalhes sobre como compartilhar baralhos e tiragens</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Carta %1</translation>
    </message>
    <message>
        <source>The picture of this card could not be shown.</source>
        <translation>Não foi possível exibir a imagem desta carta.</translation>
    </message>
    <message>
        <source>You have already selected this card</source>
        <translation>Você já selecionou esta carta</translation>
    </message>
    <message>
        <source>Card Saved Successfully</source>
        <translation>Carta salva com sucesso</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete this Card?</source>
        <translation>Tem certeza de que deseja excluir esta carta?</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>Não foi possível ler a imagem.</translation>
    </message>
    <message>
        <source>The deck&apos;s back has been set.</source>
        <translation>O verso do baralho foi definido.</translation>
    </message>
    <message>
        <source>The deck&apos;s back could not be stored.</source>
        <translation>Não foi possível guardar o verso do baralho.</translation>
    </message>
</context>
<context>
    <name>CardOfDay</name>
    <message>
        <source>Card of the Day</source>
        <translation>Carta do dia</translation>
    </message>
    <message>
        <source>One card drawn for the day.</source>
        <translation>Uma carta tirada para o dia.</translation>
    </message>
    <message>
        <source>What the day holds.</source>
        <translation>O que o dia reserva.</translation>
    </message>
    <message>
        <source>One card for the day, kept in the reading journal. Draw it here, or record the card you drew from a deck of real cards.</source>
        <translation>Uma carta para o dia, guardada no diário de leituras. Tire-a aqui ou registre a carta que você tirou de um baralho físico.</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Baralho</translation>
    </message>
    <message>
        <source>&amp;Deck:</source>
        <translation>&amp;Baralho:</translation>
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
        <translation>&amp;Tirar uma carta</translation>
    </message>
    <message>
        <source>Draw a Card</source>
        <translation>Tirar uma carta</translation>
    </message>
    <message>
        <source>Or record the card you drew</source>
        <translation>Ou registre a carta que você tirou</translation>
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
        <translation>Saiu in&amp;vertida</translation>
    </message>
    <message>
        <source>It lay reversed</source>
        <translation>Saiu invertida</translation>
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
        <translation>Não é possível tirar nenhuma carta deste baralho.</translation>
    </message>
    <message>
        <source>The card of the day could not be kept in the reading journal.</source>
        <translation>Não foi possível guardar a carta do dia no diário de leituras.</translation>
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
        <translation>Registre as cartas de uma leitura feita com um baralho físico</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>&amp;Card lying here (type to find it):</source>
        <translation>&amp;Carta nesta posição (digite para encontrá-la):</translation>
    </message>
    <message>
        <source>Find a card</source>
        <translation>Encontrar uma carta</translation>
    </message>
    <message>
        <source>Cards of the deck</source>
        <translation>Cartas do baralho</translation>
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
        <translation>&amp;Próxima posição</translation>
    </message>
    <message>
        <source>Next Position</source>
        <translation>Próxima posição</translation>
    </message>
    <message>
        <source>&amp;Undo Last</source>
        <translation>&amp;Desfazer a última</translation>
    </message>
    <message>
        <source>Undo Last</source>
        <translation>Desfazer a última</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Position %1 of %2</source>
        <translation>Posição %1 de %2</translation>
    </message>
    <message>
        <source>&amp;Show Reading</source>
        <translation>&amp;Mostrar a leitura</translation>
    </message>
    <message>
        <source>Please pick the card that lies in this position.</source>
        <translation>Escolha a carta que está nesta posição.</translation>
    </message>
</context>
<context>
    <name>CardView</name>
    <message>
        <source>Card picture</source>
        <translation>Imagem da carta</translation>
    </message>
    <message>
        <source>Position number</source>
        <translation>Número da posição</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Meaning of the position</source>
        <translation>Significado da posição</translation>
    </message>
    <message>
        <source>Card name</source>
        <translation>Nome da carta</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Palavra-chave</translation>
    </message>
    <message>
        <source>Upright or reversed</source>
        <translation>Normal ou invertida</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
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
        <translation>&amp;Próxima</translation>
    </message>
    <message>
        <source>Next card</source>
        <translation>Próxima carta</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Card %1 of %2</source>
        <translation>Carta %1 de %2</translation>
    </message>
    <message>
        <source>Keyword: </source>
        <translation>Palavra-chave: </translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Invertida</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Normal</translation>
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
        <translation>&amp;Recomeçar</translation>
    </message>
    <message>
        <source>&amp;Cast Again</source>
        <translation>&amp;Tirar de novo</translation>
    </message>
    <message>
        <source>Save Report...</source>
        <translation>Salvar relatório...</translation>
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
        <translation>&amp;Diário de leituras...</translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>R&amp;eduzir</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>A&amp;justar</translation>
    </message>
    <message>
        <source>Cards that keep coming up</source>
        <translation>Cartas que se repetem</translation>
    </message>
    <message>
        <source>S&amp;hare as Picture...</source>
        <translation>&amp;Compartilhar como imagem...</translation>
    </message>
    <message>
        <source>Keeps coming up:</source>
        <translation>Cartas que se repetem:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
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
        <translation>vesperine: não foi possível criar o baralho: </translation>
    </message>
    <message>
        <source>left out: %1 (%2)</source>
        <translation>deixado de fora: %1 (%2)</translation>
    </message>
    <message>
        <source>Deck: </source>
        <translation>Baralho: </translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Arquivo: </translation>
    </message>
    <message>
        <source>Cards with a picture: %1 of %2</source>
        <translation>Cartas com imagem: %1 de %2</translation>
    </message>
    <message>
        <source>Back: </source>
        <translation>Verso: </translation>
    </message>
    <message>
        <source>vesperine: there is no deck named %1.</source>
        <translation>vesperine: não existe nenhum baralho chamado %1.</translation>
    </message>
    <message>
        <source>Folder: </source>
        <translation>Pasta: </translation>
    </message>
    <message>
        <source>Pictures: %1</source>
        <translation>Imagens: %1</translation>
    </message>
    <message>
        <source>Use DIR as the data folder.</source>
        <translation>Usar DIR como pasta de dados.</translation>
    </message>
    <message>
        <source>Make a deck from the pictures in FOLDER.</source>
        <translation>Criar um baralho com as imagens da pasta FOLDER.</translation>
    </message>
    <message>
        <source>Name of the imported deck.</source>
        <translation>Nome do baralho importado.</translation>
    </message>
    <message>
        <source>Write the deck NAME as a deck folder (FOLDER follows).</source>
        <translation>Gravar o baralho NAME como pasta de baralho (seguido de FOLDER).</translation>
    </message>
    <message>
        <source>Speak LANG.</source>
        <translation>Usar o idioma LANG.</translation>
    </message>
    <message>
        <source>Where --export-deck-folder writes.</source>
        <translation>Onde --export-deck-folder grava.</translation>
    </message>
    <message>
        <source>vesperine: use either --import-deck-folder FOLDER [--name NAME] or --export-deck-folder NAME FOLDER.</source>
        <translation>vesperine: use --import-deck-folder FOLDER [--name NAME] ou --export-deck-folder NAME FOLDER.</translation>
    </message>
    <message>
        <source>vesperine: nothing has been imported.</source>
        <translation>vesperine: nada foi importado.</translation>
    </message>
    <message>
        <source>Spread: %1 (%2)</source>
        <translation>Tiragem: %1 (%2)</translation>
    </message>
    <message>
        <source>Add the spreads of a JSON FILE shared by another program.</source>
        <translation>Adicionar as tiragens de um arquivo JSON (FILE) compartilhado por outro programa.</translation>
    </message>
    <message>
        <source>vesperine: use --import-spread FILE on its own.</source>
        <translation>vesperine: use --import-spread FILE sozinho.</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Vesperine is already running with the data folder %1.</source>
        <translation>O Vesperine já está em execução com a pasta de dados %1.</translation>
    </message>
    <message>
        <source>Only one copy can use a data folder at a time: please switch to the Vesperine window that is open.</source>
        <translation>Só uma cópia pode usar uma pasta de dados por vez: passe para a janela do Vesperine que está aberta.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written to.</source>
        <translation>Não é possível gravar na pasta de dados %1.</translation>
    </message>
    <message>
        <source>Please check that it exists and that you may change it.</source>
        <translation>Verifique se ela existe e se você tem permissão para alterá-la.</translation>
    </message>
    <message>
        <source>Vesperine cannot open the lock file %1 (its owner is %2), so it cannot tell whether another copy is using the data folder %3.</source>
        <translation>O Vesperine não consegue abrir o arquivo de bloqueio %1 (o dono é %2), então não pode saber se outra cópia está usando a pasta de dados %3.</translation>
    </message>
    <message>
        <source>If no other Vesperine is running, remove that file, for example with this command in a terminal:</source>
        <translation>Se nenhum outro Vesperine estiver em execução, remova esse arquivo, por exemplo com este comando num terminal:</translation>
    </message>
    <message>
        <source>The data folder %1 belongs to the account %2, so Vesperine cannot write to it.</source>
        <translation>A pasta de dados %1 pertence à conta %2, por isso o Vesperine não pode gravar nela.</translation>
    </message>
    <message>
        <source>Give it back to your account, for example with this command in a terminal:</source>
        <translation>Devolva-a à sua conta, por exemplo com este comando num terminal:</translation>
    </message>
</context>
<context>
    <name>DeckFolder</name>
    <message>
        <source>The reading of the folder was stopped.</source>
        <translation>A leitura da pasta foi interrompida.</translation>
    </message>
    <message>
        <source>The folder holds more than %L1 files and folders; only %L1 of them were read, so pictures of some cards may have been missed.</source>
        <translation>A pasta contém mais de %L1 arquivos e pastas; só %L1 deles foram lidos, então as imagens de algumas cartas podem ter ficado de fora.</translation>
    </message>
    <message>
        <source>Only %L1 pictures were looked at; %L2 more were not, and cannot be given to a card.</source>
        <translation>Só %L1 imagens foram examinadas; outras %L2 não foram e não podem ser atribuídas a uma carta.</translation>
    </message>
    <message>
        <source>%L1 texts longer than %L2 characters or holding a NUL character were left out.</source>
        <translation>%L1 textos com mais de %L2 caracteres ou com um caractere NUL foram deixados de fora.</translation>
    </message>
    <message>
        <source>was not looked at: the folder holds too many pictures</source>
        <translation>não foi examinado: a pasta contém imagens demais</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <comment>a file name, then why it is not read</comment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 nests its tables or keys more than %2 levels deep.</source>
        <translation>%1 aninha suas tabelas ou chaves em mais de %2 níveis.</translation>
    </message>
    <message>
        <source>Reading %1
%L2 files looked at</source>
        <translation>Lendo %1
%L2 arquivos examinados</translation>
    </message>
    <message>
        <source>Stopping ...</source>
        <translation>Interrompendo ...</translation>
    </message>
    <message>
        <source>The new deck does not have %1 cards.</source>
        <translation>O novo baralho não tem %1 cartas.</translation>
    </message>
    <message>
        <source>The deck&apos;s other artworks could not be stored.</source>
        <translation>Não foi possível guardar as outras artes do baralho.</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>A importação foi cancelada.</translation>
    </message>
    <message>
        <source>None of the pictures could be read.</source>
        <translation>Não foi possível ler nenhuma das imagens.</translation>
    </message>
    <message>
        <source>The deck cannot be read.</source>
        <translation>Não é possível ler o baralho.</translation>
    </message>
    <message>
        <source>Default Deck Cannot Be Exported</source>
        <translation>O baralho padrão não pode ser exportado</translation>
    </message>
    <message>
        <source>%1 exists already and is not an empty folder.</source>
        <translation>%1 já existe e não é uma pasta vazia.</translation>
    </message>
    <message>
        <source>%1 cannot be made.</source>
        <translation>Não é possível criar %1.</translation>
    </message>
    <message>
        <source>Nothing can be written in %1.</source>
        <translation>Não é possível gravar nada em %1.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Não foi possível gravar %1.</translation>
    </message>
    <message>
        <source>cannot be read as a picture</source>
        <translation>não pode ser lido como imagem</translation>
    </message>
    <message>
        <source>is too large (%1 x %2 pixels)</source>
        <translation>é grande demais (%1 x %2 pixels)</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 não é uma pasta.</translation>
    </message>
    <message>
        <source>is not a picture</source>
        <translation>não é uma imagem</translation>
    </message>
    <message>
        <source>No pictures of tarot cards were found in %1.</source>
        <translation>Nenhuma imagem de carta de tarô foi encontrada em %1.</translation>
    </message>
    <message>
        <source>leads outside the folder</source>
        <translation>aponta para fora da pasta</translation>
    </message>
    <message>
        <source>%1 has a picture already</source>
        <translation>%1 já tem uma imagem</translation>
    </message>
    <message>
        <source>%1 has a picture named exactly</source>
        <translation>%1 tem uma imagem com o nome exato</translation>
    </message>
    <message>
        <source>%1 has a larger picture</source>
        <translation>%1 tem uma imagem maior</translation>
    </message>
    <message>
        <source>deck.toml names %1 outside the folder or missing: %2</source>
        <translation>deck.toml indica %1 fora da pasta ou ausente: %2</translation>
    </message>
    <message>
        <source>another back was taken</source>
        <translation>outro verso foi escolhido</translation>
    </message>
    <message>
        <source>deck.toml leads outside the folder.</source>
        <translation>deck.toml aponta para fora da pasta.</translation>
    </message>
    <message>
        <source>the back</source>
        <translation>o verso</translation>
    </message>
    <message>
        <source>no card has this place</source>
        <translation>nenhuma carta tem este lugar</translation>
    </message>
    <message>
        <source>%1 shows its artwork &quot;%2&quot;</source>
        <translation>%1 mostra a sua arte &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is left out of this deck</source>
        <translation>%1 fica de fora deste baralho</translation>
    </message>
    <message>
        <source>names/%1 leads outside the folder.</source>
        <translation>names/%1 aponta para fora da pasta.</translation>
    </message>
    <message>
        <source>fits more than one card: %1</source>
        <translation>corresponde a mais de uma carta: %1</translation>
    </message>
    <message>
        <source>no card of this name</source>
        <translation>nenhuma carta com este nome</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Não é possível ler %1.</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 é grande demais.</translation>
    </message>
    <message>
        <source>%1 is not a TOML file (line %2: %3).</source>
        <translation>%1 não é um arquivo TOML (linha %2: %3).</translation>
    </message>
    <message>
        <source>Import Deck Folder</source>
        <translation>Importar pasta de baralho</translation>
    </message>
    <message>
        <source>Export Deck Folder</source>
        <translation>Exportar pasta de baralho</translation>
    </message>
    <message>
        <source>The deck has been exported as a folder.</source>
        <translation>O baralho foi exportado como pasta.</translation>
    </message>
    <message>
        <source>It is located at </source>
        <translation>Ele está em </translation>
    </message>
    <message>
        <source>(no picture)</source>
        <translation>(sem imagem)</translation>
    </message>
    <message>
        <source>%1 (taken off its card)</source>
        <translation>%1 (retirada da sua carta)</translation>
    </message>
    <message>
        <source>%1 of %2 cards have a picture</source>
        <translation>%1 de %2 cartas têm imagem</translation>
    </message>
    <message>
        <source>no back</source>
        <translation>sem verso</translation>
    </message>
    <message>
        <source>a back: </source>
        <translation>verso: </translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>The Deck could not be created.</source>
        <translation>Não foi possível criar o baralho.</translation>
    </message>
</context>
<context>
    <name>DeckFolderPreview</name>
    <message>
        <source>Import Deck Folder</source>
        <translation>Importar pasta de baralho</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Deck &amp;Name:</source>
        <translation>&amp;Nome do baralho:</translation>
    </message>
    <message>
        <source>Deck Name</source>
        <translation>Nome do baralho</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Encontrado:</translation>
    </message>
    <message>
        <source>What was found</source>
        <translation>O que foi encontrado</translation>
    </message>
    <message>
        <source>&amp;Cards and their pictures:</source>
        <translation>&amp;Cartas e suas imagens:</translation>
    </message>
    <message>
        <source>Cards and their pictures</source>
        <translation>Cartas e suas imagens</translation>
    </message>
    <message>
        <source>&amp;Picture for the selected card:</source>
        <translation>&amp;Imagem da carta selecionada:</translation>
    </message>
    <message>
        <source>Picture for the selected card</source>
        <translation>Imagem da carta selecionada</translation>
    </message>
    <message>
        <source>Back:</source>
        <translation>Verso:</translation>
    </message>
    <message>
        <source>Back picture</source>
        <translation>Imagem do verso</translation>
    </message>
    <message>
        <source>Cards &amp;without a picture:</source>
        <translation>Cartas &amp;sem imagem:</translation>
    </message>
    <message>
        <source>Cards without a picture</source>
        <translation>Cartas sem imagem</translation>
    </message>
    <message>
        <source>&amp;Files left out:</source>
        <translation>&amp;Arquivos deixados de fora:</translation>
    </message>
    <message>
        <source>Files left out</source>
        <translation>Arquivos deixados de fora</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Progresso da importação</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>I&amp;mportar</translation>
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
        <translation>Baralhos</translation>
    </message>
    <message>
        <source>Delete a selected deck from list of decks</source>
        <translation>Excluir da lista o baralho selecionado</translation>
    </message>
    <message>
        <source>&amp;Delete Deck From List</source>
        <translation>Excl&amp;uir baralho da lista</translation>
    </message>
    <message>
        <source>Click Create New Deck in order to start creating your own deck</source>
        <translation>Clique em Criar novo baralho para começar a criar o seu próprio baralho</translation>
    </message>
    <message>
        <source>Create A New Deck</source>
        <translation>Criar um novo baralho</translation>
    </message>
    <message>
        <source>* Deck Name</source>
        <translation>* Nome do baralho</translation>
    </message>
    <message>
        <source>Enter The Name of the Deck in order to start creating your own Deck</source>
        <translation>Digite o nome do baralho para começar a criar o seu próprio baralho</translation>
    </message>
    <message>
        <source>* Number Of Cards In Deck</source>
        <translation>* Número de cartas do baralho</translation>
    </message>
    <message>
        <source>Enter the total number of cards in your personal deck.</source>
        <translation>Digite o número total de cartas do seu baralho.</translation>
    </message>
    <message>
        <source>Designed By</source>
        <translation>Criado por</translation>
    </message>
    <message>
        <source>Enter the name of your Deck designer.</source>
        <translation>Digite o nome do criador do baralho.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Enter password to protect your personal deck from being modified by others you may give or share the deck with.</source>
        <translation>Digite uma senha para impedir que pessoas com quem você compartilhar o baralho o modifiquem.</translation>
    </message>
    <message>
        <source>&amp;Create New Deck</source>
        <translation>&amp;Criar novo baralho</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>Click NEXT to start the detailed deck design page.</source>
        <translation>Clique em AVANÇAR para abrir a página de criação detalhada do baralho.</translation>
    </message>
    <message>
        <source>E&amp;xport Deck</source>
        <translation>E&amp;xportar baralho</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Import Deck &amp;Folder</source>
        <translation>Importar &amp;pasta de baralho</translation>
    </message>
    <message>
        <source>Import Deck Folder</source>
        <translation>Importar pasta de baralho</translation>
    </message>
    <message>
        <source>Export Deck F&amp;older</source>
        <translation>Exportar pas&amp;ta de baralho</translation>
    </message>
    <message>
        <source>Export Deck Folder</source>
        <translation>Exportar pasta de baralho</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Ava&amp;nçar</translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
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
        <translation>Voltar ao &amp;início</translation>
    </message>
    <message>
        <source>This Deck does not exsist any more.</source>
        <translation>Este baralho não existe mais.</translation>
    </message>
    <message>
        <source>Do you want to delete it from deck list?</source>
        <translation>Deseja excluí-lo da lista de baralhos?</translation>
    </message>
    <message>
        <source>Please Enter The Password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>Please Specify The Deck Name</source>
        <translation>Informe o nome do baralho</translation>
    </message>
    <message>
        <source>Please Mention The Number of Cards In Your Deck</source>
        <translation>Informe o número de cartas do seu baralho</translation>
    </message>
    <message>
        <source>A Deck must contain at least 1 Card</source>
        <translation>Um baralho deve ter pelo menos 1 carta</translation>
    </message>
    <message>
        <source>A Deck can contain at most %1 Cards</source>
        <translation>Um baralho pode ter no máximo %1 cartas</translation>
    </message>
    <message>
        <source>The Deck could not be created.</source>
        <translation>Não foi possível criar o baralho.</translation>
    </message>
    <message>
        <source>Deck Created Successfully</source>
        <translation>Baralho criado com sucesso</translation>
    </message>
    <message>
        <source>Please Select a Deck</source>
        <translation>Selecione um baralho</translation>
    </message>
    <message>
        <source>Modifying the Deck to %1 Cards removes its last %2 Cards with their texts and %3 stored Pictures.</source>
        <translation>Mudar o baralho para %1 cartas remove as suas últimas %2 cartas, com os textos delas e %3 imagens guardadas.</translation>
    </message>
    <message>
        <source>Do you want to modify the Deck?</source>
        <translation>Deseja modificar o baralho?</translation>
    </message>
    <message>
        <source>A Deck can be modified to hold 1 to %1 Cards</source>
        <translation>Um baralho pode ser modificado para ter de 1 a %1 cartas</translation>
    </message>
    <message>
        <source>The Deck has not been modified</source>
        <translation>O baralho não foi modificado</translation>
    </message>
    <message>
        <source>The Deck could not be modified</source>
        <translation>Não foi possível modificar o baralho</translation>
    </message>
    <message>
        <source>Deck Information Modified Successfully</source>
        <translation>Informações do baralho modificadas com sucesso</translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Deck &quot;%1&quot; with its %n Card?</source>
        <translation>
            <numerusform>Deseja excluir o baralho &quot;%1&quot;, com %n carta?</numerusform>
            <numerusform>Deseja excluir o baralho &quot;%1&quot;, com %n cartas?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Deck &quot;%1&quot; with its %n Cards?</source>
        <translation>
            <numerusform>Deseja excluir o baralho &quot;%1&quot;, com %n carta?</numerusform>
            <numerusform>Deseja excluir o baralho &quot;%1&quot;, com %n cartas?</numerusform>
        </translation>
    </message>
    <message>
        <source>Deck Deleted Successfully</source>
        <translation>Baralho excluído com sucesso</translation>
    </message>
    <message>
        <source>There is no existing deck available</source>
        <translation>Não há nenhum baralho disponível</translation>
    </message>
    <message>
        <source>Please Create a New Deck</source>
        <translation>Crie um novo baralho</translation>
    </message>
    <message>
        <source>Please select a Deck</source>
        <translation>Selecione um baralho</translation>
    </message>
    <message>
        <source>%1: %2 of %3 cards have a picture.</source>
        <translation>%1: %2 de %3 cartas têm imagem.</translation>
    </message>
    <message>
        <source>Please select the deck to export.</source>
        <translation>Selecione o baralho a exportar.</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>A Deck must contain 1 to %1 Cards.</source>
        <translation>Um baralho deve ter de 1 a %1 cartas.</translation>
    </message>
    <message>
        <source>The password could not be stored.</source>
        <translation>Não foi possível guardar a senha.</translation>
    </message>
    <message>
        <source>The deck template could not be copied.</source>
        <translation>Não foi possível copiar o modelo de baralho.</translation>
    </message>
    <message>
        <source>The deck template is damaged.</source>
        <translation>O modelo de baralho está danificado.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Não foi possível gravar %1.</translation>
    </message>
    <message>
        <source>The deck list could not be updated.</source>
        <translation>Não foi possível atualizar a lista de baralhos.</translation>
    </message>
    <message>
        <source>%1 could not be opened for writing: %2</source>
        <translation>Não foi possível abrir %1 para gravação: %2</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>A Deck can contain at most %1 Cards</source>
        <translation>Um baralho pode ter no máximo %1 cartas</translation>
    </message>
    <message>
        <source>A Spread can contain at most %1 Cards</source>
        <translation>Uma tiragem pode ter no máximo %1 cartas</translation>
    </message>
    <message>
        <source>A Deck or Spread can have at most %1 header rows</source>
        <translation>Um baralho ou uma tiragem pode ter no máximo %1 linhas de cabeçalho</translation>
    </message>
    <message>
        <source>A card picture can be at most %1 MB</source>
        <translation>Uma imagem de carta pode ter no máximo %1 MB</translation>
    </message>
    <message>
        <source>A text can be at most %1 characters long</source>
        <translation>Um texto pode ter no máximo %1 caracteres</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Baralho</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tiragem</translation>
    </message>
    <message>
        <source>You cannot export 1 deck in the same location twice.</source>
        <translation>Não é possível exportar o mesmo baralho duas vezes para o mesmo local.</translation>
    </message>
    <message>
        <source>You cannot export 1 spread in the same location twice.</source>
        <translation>Não é possível exportar a mesma tiragem duas vezes para o mesmo local.</translation>
    </message>
    <message>
        <source>Default Deck Cannot Be Exported</source>
        <translation>O baralho padrão não pode ser exportado</translation>
    </message>
    <message>
        <source>File is not selected properly. Please select the right file.</source>
        <translation>O arquivo não foi selecionado corretamente. Selecione o arquivo certo.</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>seu baralho</translation>
    </message>
    <message>
        <source>spread</source>
        <translation>sua tiragem</translation>
    </message>
    <message>
        <source>Your %1 has been exported.</source>
        <translation>Exportação concluída: %1.</translation>
    </message>
    <message>
        <source>The name of the %1 is %2</source>
        <translation>Nome (%1): %2</translation>
    </message>
    <message>
        <source>It is located at %1</source>
        <translation>Local: %1</translation>
    </message>
    <message>
        <source>You can go to %1 and start sending your %2 to your friends, family or others.</source>
        <translation>Você pode ir até %1 e começar a enviar %2 para amigos, família ou outras pessoas.</translation>
    </message>
    <message>
        <source>Click here for more help. %1</source>
        <translation>Clique aqui para mais ajuda. %1</translation>
    </message>
    <message>
        <source>%1 Imported Successfully</source>
        <translation>Importação concluída: %1</translation>
    </message>
    <message>
        <source>Please Restart Vesperine Now</source>
        <translation>Reinicie o Vesperine agora</translation>
    </message>
    <message>
        <source>Default Deck Cannot Be Imported</source>
        <translation>O baralho padrão não pode ser importado</translation>
    </message>
    <message>
        <source>Unknown File Structure.</source>
        <translation>Estrutura de arquivo desconhecida.</translation>
    </message>
    <message>
        <source>It seems you have choosen a file which is</source>
        <translation>Parece que você escolheu um arquivo que</translation>
    </message>
    <message>
        <source>not supported by Vesperine</source>
        <translation>não é compatível com o Vesperine</translation>
    </message>
    <message>
        <source>This file holds more than Vesperine can take:</source>
        <translation>Este arquivo contém mais do que o Vesperine aceita:</translation>
    </message>
    <message>
        <source>Nothing has been imported.</source>
        <translation>Nada foi importado.</translation>
    </message>
    <message>
        <source>The file could not be added to your collection.</source>
        <translation>Não foi possível adicionar o arquivo à sua coleção.</translation>
    </message>
    <message>
        <source>a file of that name exists already</source>
        <translation>já existe um arquivo com esse nome</translation>
    </message>
</context>
<context>
    <name>ExchangeDialog</name>
    <message>
        <source>Export Deck</source>
        <translation>Exportar baralho</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>Unidade:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Folder to export to</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Files in this folder:</source>
        <translation>Arquivos nesta pasta:</translation>
    </message>
    <message>
        <source>Files in this folder</source>
        <translation>Arquivos nesta pasta</translation>
    </message>
    <message>
        <source>Choose the file to export:</source>
        <translation>Escolha o arquivo a exportar:</translation>
    </message>
    <message>
        <source>Files to export</source>
        <translation>Arquivos a exportar</translation>
    </message>
    <message>
        <source>E&amp;xport Deck</source>
        <translation>E&amp;xportar baralho</translation>
    </message>
    <message>
        <source>Import Deck</source>
        <translation>Importar baralho</translation>
    </message>
    <message>
        <source>Folder to import from</source>
        <translation>Pasta de origem</translation>
    </message>
    <message>
        <source>Choose the file to import:</source>
        <translation>Escolha o arquivo a importar:</translation>
    </message>
    <message>
        <source>Files to import</source>
        <translation>Arquivos a importar</translation>
    </message>
    <message>
        <source>&amp;Import Deck</source>
        <translation>&amp;Importar baralho</translation>
    </message>
    <message>
        <source>Export Spread</source>
        <translation>Exportar tiragem</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import Spread</source>
        <translation>Importar tiragem</translation>
    </message>
</context>
<context>
    <name>ExportConfirmation</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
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
        <translation>não é um arquivo comum (um pipe, socket, dispositivo ou pasta)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>FollowUpEditor</name>
    <message>
        <source>Add Follow-up Note</source>
        <translation>Adicionar nota de acompanhamento</translation>
    </message>
    <message>
        <source>Edit Follow-up Note</source>
        <translation>Editar nota de acompanhamento</translation>
    </message>
    <message>
        <source>Date of the note</source>
        <translation>Data da nota</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>&amp;What came of the reading:</source>
        <translation>&amp;O que resultou da leitura:</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Nota de acompanhamento</translation>
    </message>
    <message>
        <source>Three weeks later: it happened.</source>
        <translation>Três semanas depois: aconteceu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Selecionar a carta a descrever</translation>
    </message>
    <message>
        <source>Position to describe</source>
        <translation>Posição a descrever</translation>
    </message>
    <message>
        <source>Select card number to enter the meaning of the card in a particular position. This is used when manual reading are being done.</source>
        <translation>Escolha o número da carta para digitar o significado da carta numa determinada posição. Isso é usado quando as leituras são feitas à mão.</translation>
    </message>
    <message>
        <source>Enter Description of</source>
        <translation>Digite a descrição de</translation>
    </message>
    <message>
        <source>Position meaning</source>
        <translation>Significado da posição</translation>
    </message>
    <message>
        <source>Enter the description / meaning of the position of the card.</source>
        <translation>Digite a descrição / o significado da posição da carta.</translation>
    </message>
    <message>
        <source>Save &amp;Description</source>
        <translation>Salvar &amp;descrição</translation>
    </message>
    <message>
        <source>Save description / meaning of Position of card in your spread.</source>
        <translation>Salve a descrição / o significado da posição da carta na sua tiragem.</translation>
    </message>
    <message>
        <source>&amp;Save Design</source>
        <translation>&amp;Salvar disposição</translation>
    </message>
    <message>
        <source>Save the spread layout as designed by you below.</source>
        <translation>Salve a disposição da tiragem tal como você a projetou abaixo.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Spread Left To Right</source>
        <translation>Dispor lado a lado</translation>
    </message>
    <message>
        <source>Reading report</source>
        <translation>Relatório da leitura</translation>
    </message>
    <message>
        <source>Exit (below the reading)</source>
        <translation>Sair (abaixo da leitura)</translation>
    </message>
    <message>
        <source>Start &amp;Again</source>
        <translation>Re&amp;começar</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ajuda &amp;online</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visite-nos online</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Procurar &amp;atualizações</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Sobre o programa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The reading journal &quot;%1&quot; was written by a newer version of Vesperine. It is left as it is, and this version neither shows nor keeps readings in it.</source>
        <translation>O diário de leituras &quot;%1&quot; foi gravado por uma versão mais nova do Vesperine. Ele fica como está, e esta versão não mostra nem guarda leituras nele.</translation>
    </message>
    <message>
        <source>AutoCast</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>cast at random by the program</source>
        <translation>tirada ao acaso pelo programa</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>taken by hand from the backs shown</source>
        <translation>tirada à mão entre os versos mostrados</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Registrada</translation>
    </message>
    <message>
        <source>recorded from a reading done with a real deck</source>
        <translation>registrada a partir de uma leitura feita com um baralho físico</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Aconteceu</translation>
    </message>
    <message>
        <source>Did not come true</source>
        <translation>Não aconteceu</translation>
    </message>
    <message>
        <source>Open (not yet)</source>
        <translation>Em aberto (ainda não)</translation>
    </message>
    <message>
        <source>The reading journal could not be read. It was set aside as &quot;%1&quot; and a new journal was started.</source>
        <translation>Não foi possível ler o diário de leituras. Ele foi guardado à parte como &quot;%1&quot; e um novo diário foi iniciado.</translation>
    </message>
    <message>
        <source>The reading journal &quot;%1&quot; could not be opened, so this reading is not kept.</source>
        <translation>Não foi possível abrir o diário de leituras &quot;%1&quot;, então esta leitura não foi guardada.</translation>
    </message>
</context>
<context>
    <name>JournalBackup</name>
    <message>
        <source>position %1 %2</source>
        <translation>posição %1 %2</translation>
    </message>
    <message>
        <source>it is longer than %1 characters</source>
        <translation>tem mais de %1 caracteres</translation>
    </message>
    <message>
        <source>it is not &quot;open&quot;, &quot;cameTrue&quot; or &quot;didNotComeTrue&quot;</source>
        <translation>não é &quot;open&quot;, &quot;cameTrue&quot; nem &quot;didNotComeTrue&quot;</translation>
    </message>
    <message>
        <source>it is not a text</source>
        <translation>não é um texto</translation>
    </message>
    <message>
        <source>they are not a list of texts</source>
        <translation>não são uma lista de textos</translation>
    </message>
    <message>
        <source>tag %1</source>
        <translation>etiqueta %1</translation>
    </message>
    <message>
        <source>they are not a list of notes</source>
        <translation>não são uma lista de notas</translation>
    </message>
    <message>
        <source>follow-up %1</source>
        <translation>acompanhamento %1</translation>
    </message>
    <message>
        <source>it is not a note</source>
        <translation>não é uma nota</translation>
    </message>
    <message>
        <source>follow-up %1 date</source>
        <translation>data do acompanhamento %1</translation>
    </message>
    <message>
        <source>it is not a date (yyyy-mm-dd)</source>
        <translation>não é uma data (aaaa-mm-dd)</translation>
    </message>
    <message>
        <source>follow-up %1 text</source>
        <translation>texto do acompanhamento %1</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>está faltando</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>it is neither true nor false</source>
        <translation>não é nem true nem false</translation>
    </message>
    <message>
        <source>it is not a whole number</source>
        <translation>não é um número inteiro</translation>
    </message>
    <message>
        <source>it is not a number from %1 on</source>
        <translation>não é um número a partir de %1</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>é maior que %1</translation>
    </message>
    <message>
        <source>it is not four numbers</source>
        <translation>não são quatro números</translation>
    </message>
    <message>
        <source>it is not a reading</source>
        <translation>não é uma leitura</translation>
    </message>
    <message>
        <source>it is not a date and time</source>
        <translation>não é uma data e hora</translation>
    </message>
    <message>
        <source>they are not a list of positions</source>
        <translation>não são uma lista de posições</translation>
    </message>
    <message>
        <source>they are missing</source>
        <translation>estão faltando</translation>
    </message>
    <message>
        <source>position %1</source>
        <translation>posição %1</translation>
    </message>
    <message>
        <source>it is not a position</source>
        <translation>não é uma posição</translation>
    </message>
    <message>
        <source>it is longer than the %1 characters the question box takes</source>
        <translation>tem mais do que os %1 caracteres que a caixa de pergunta aceita</translation>
    </message>
    <message>
        <source>there are %1 of them, and a spread has at most %2</source>
        <translation>há %1 delas, e uma tiragem tem no máximo %2</translation>
    </message>
    <message>
        <source>it is larger than the %1 positions a spread has at most</source>
        <translation>é maior que as %1 posições que uma tiragem pode ter</translation>
    </message>
    <message>
        <source>another position has number %1 too</source>
        <translation>outra posição também tem o número %1</translation>
    </message>
    <message>
        <source>the card lies outside the %1 x %2 pixels the largest spread covers</source>
        <translation>a carta fica fora dos %1 x %2 pixels que a maior tiragem ocupa</translation>
    </message>
    <message>
        <source>The reading journal could not be written, so nothing was imported.</source>
        <translation>Não foi possível gravar o diário de leituras, então nada foi importado.</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Leitura %1</translation>
    </message>
    <message>
        <source>Reading %1 (%2)</source>
        <translation>Leitura %1 (%2)</translation>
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
        <translation>Esta exportação do diário de leituras contém um texto mais longo do que qualquer leitura pode ter, então nada foi importado.</translation>
    </message>
    <message>
        <source>This reading journal export is damaged, so nothing was imported.</source>
        <translation>Esta exportação do diário de leituras está danificada, então nada foi importado.</translation>
    </message>
    <message>
        <source>This file is not a reading journal export, so nothing was imported.</source>
        <translation>Este arquivo não é uma exportação do diário de leituras, então nada foi importado.</translation>
    </message>
    <message>
        <source>This file is larger than a reading journal export can be (%1 MB), so nothing was imported.</source>
        <translation>Este arquivo é maior do que uma exportação do diário de leituras pode ser (%1 MB), então nada foi importado.</translation>
    </message>
    <message>
        <source>This journal export was made by a newer version of Vesperine, so nothing was imported.</source>
        <translation>Esta exportação do diário foi feita por uma versão mais nova do Vesperine, então nada foi importado.</translation>
    </message>
    <message>
        <source>This reading journal export holds more than %1 readings, so nothing was imported.</source>
        <translation>Esta exportação do diário de leituras contém mais de %1 leituras, então nada foi importado.</translation>
    </message>
    <message>
        <source>it is larger than any reading can be</source>
        <translation>é maior do que qualquer leitura pode ser</translation>
    </message>
    <message>
        <source>The file could not be read, so nothing was imported.</source>
        <translation>Não foi possível ler o arquivo, então nada foi importado.</translation>
    </message>
    <message>
        <source>This file is not a reading journal export with pictures, so nothing was imported.</source>
        <translation>Este arquivo não é uma exportação do diário de leituras com imagens, então nada foi importado.</translation>
    </message>
    <message>
        <source>This export holds more than %1 pictures, so nothing was imported.</source>
        <translation>Esta exportação contém mais de %1 imagens, então nada foi importado.</translation>
    </message>
    <message>
        <source>This export holds &quot;%1&quot;, which no reading journal export has, so nothing was imported.</source>
        <translation>Esta exportação contém &quot;%1&quot;, que nenhuma exportação do diário de leituras tem, então nada foi importado.</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is not in the export</source>
        <translation>a imagem &quot;%1&quot; não está na exportação</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is not a PNG picture</source>
        <translation>a imagem &quot;%1&quot; não é uma imagem PNG</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Não foi possível gravar o arquivo.</translation>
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
        <translation>As cartas como saíram</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Reading details</source>
        <translation>Detalhes da leitura</translation>
    </message>
    <message>
        <source>Querent</source>
        <translation>Consulente</translation>
    </message>
    <message>
        <source>Whom the reading was for</source>
        <translation>Para quem foi a leitura</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Tags, with commas between them</source>
        <translation>Etiquetas, separadas por vírgulas</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Desfecho</translation>
    </message>
    <message>
        <source>&amp;Querent:</source>
        <translation>&amp;Consulente:</translation>
    </message>
    <message>
        <source>Ta&amp;gs:</source>
        <translation>Eti&amp;quetas:</translation>
    </message>
    <message>
        <source>&amp;Outcome:</source>
        <translation>&amp;Desfecho:</translation>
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
        <translation>O que resultou desta leitura?</translation>
    </message>
    <message>
        <source>Sa&amp;ve Notes</source>
        <translation>Sal&amp;var notas</translation>
    </message>
    <message>
        <source>Save Notes</source>
        <translation>Salvar notas</translation>
    </message>
    <message>
        <source>&amp;Follow-up notes:</source>
        <translation>Notas de acompanhamen&amp;to:</translation>
    </message>
    <message>
        <source>Follow-up notes</source>
        <translation>Notas de acompanhamento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Adicionar...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Save Report...</source>
        <translation>&amp;Salvar relatório...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Exportar como &amp;PDF...</translation>
    </message>
    <message>
        <source>S&amp;hare as Picture...</source>
        <translation>Compartil&amp;har como imagem...</translation>
    </message>
    <message>
        <source>&amp;Delete Reading</source>
        <translation>E&amp;xcluir leitura</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tiragem</translation>
    </message>
    <message>
        <source> (custom)</source>
        <translation> (personalizada)</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Baralho</translation>
    </message>
    <message>
        <source>reversed cards allowed</source>
        <translation>cartas invertidas permitidas</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>&lt;b&gt;Card of the Day&lt;/b&gt;</source>
        <translation>&lt;b&gt;Carta do dia&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Keeps coming up:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Cartas que se repetem:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The notes could not be saved.</source>
        <translation>Não foi possível salvar as notas.</translation>
    </message>
    <message>
        <source>What came of the reading could not be saved.</source>
        <translation>Não foi possível salvar o que resultou da leitura.</translation>
    </message>
    <message>
        <source>The follow-up notes could not be saved.</source>
        <translation>Não foi possível salvar as notas de acompanhamento.</translation>
    </message>
    <message>
        <source>Delete the follow-up note of %1?</source>
        <translation>Excluir a nota de acompanhamento de %1?</translation>
    </message>
    <message>
        <source>Delete this reading from the journal? It cannot be brought back.</source>
        <translation>Excluir esta leitura do diário? Não será possível recuperá-la.</translation>
    </message>
    <message>
        <source>The reading could not be deleted.</source>
        <translation>Não foi possível excluir a leitura.</translation>
    </message>
</context>
<context>
    <name>JournalModel</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tiragem</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Baralho</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>First Cards</source>
        <translation>Primeiras cartas</translation>
    </message>
</context>
<context>
    <name>JournalStatistics</name>
    <message>
        <source> - Journal Statistics</source>
        <translation> - Estatísticas do diário</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Cards that keep coming up</source>
        <translation>Cartas que se repetem</translation>
    </message>
    <message>
        <source>Cards Drawn Most Often</source>
        <translation>Cartas mais tiradas</translation>
    </message>
    <message>
        <source>Cards by Suit</source>
        <translation>Cartas por naipe</translation>
    </message>
    <message>
        <source>Cards by Arcana and Orientation</source>
        <translation>Cartas por arcano e orientação</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tiragem</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Cards at a position - &amp;Spread:</source>
        <translation>Cartas numa posição - &amp;Tiragem:</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>&amp;Posição:</translation>
    </message>
    <message>
        <source>Cards at This Position</source>
        <translation>Cartas nesta posição</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%Ln&lt;/b&gt; reading(s),</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; leitura,</numerusform>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; leituras,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%Ln&lt;/b&gt; card(s) drawn;</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; carta tirada;</numerusform>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; cartas tiradas;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; reversed (%2%), &lt;b&gt;%3&lt;/b&gt; upright.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; invertidas (%2%), &lt;b&gt;%3&lt;/b&gt; normais.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cards that keep coming up:&lt;/b&gt; none more often than chance explains, in the last %1 readings or the last %2 days.</source>
        <translation>&lt;b&gt;Cartas que se repetem:&lt;/b&gt; nenhuma sai com mais frequência do que o acaso explica, nas últimas %1 leituras ou nos últimos %2 dias.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cards that keep coming up&lt;/b&gt; (flagged when chance alone brings a card up that often less than once in a hundred):&lt;br&gt;%1</source>
        <translation>&lt;b&gt;Cartas que se repetem&lt;/b&gt; (marcadas quando o acaso sozinho faria uma carta sair com essa frequência menos de uma vez em cem):&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Invertida</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Journal unavailable</source>
        <translation>Diário indisponível</translation>
    </message>
    <message>
        <source>The disk is full, so the reading journal cannot be read just now. The readings show again as soon as there is room.</source>
        <translation>O disco está cheio, então o diário de leituras não pode ser lido agora. As leituras voltam a aparecer assim que houver espaço.</translation>
    </message>
    <message>
        <source>The reading journal is busy: another program is using it. The readings show again as soon as it is free.</source>
        <translation>O diário de leituras está ocupado: outro programa o está usando. As leituras voltam a aparecer assim que ele ficar livre.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exporting readings...</source>
        <translation>Exportando leituras...</translation>
    </message>
    <message>
        <source>Importing readings...</source>
        <translation>Importando leituras...</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... e mais %1.</translation>
    </message>
    <message>
        <source>(any)</source>
        <translation>(qualquer)</translation>
    </message>
    <message>
        <source> - Reading Journal</source>
        <translation> - Diário de leituras</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Words in questions, notes and card names</source>
        <translation>Palavras nas perguntas, nas notas e nos nomes das cartas</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Baralho</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tiragem</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Data inicial</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Data final</translation>
    </message>
    <message>
        <source>Querent</source>
        <translation>Consulente</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Pesquisar:</translation>
    </message>
    <message>
        <source>D&amp;eck:</source>
        <translation>&amp;Baralho:</translation>
    </message>
    <message>
        <source>S&amp;pread:</source>
        <translation>Tira&amp;gem:</translation>
    </message>
    <message>
        <source>C&amp;ard:</source>
        <translation>Ca&amp;rta:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>A&amp;té:</translation>
    </message>
    <message>
        <source>&amp;Querent:</source>
        <translation>&amp;Consulente:</translation>
    </message>
    <message>
        <source>Ta&amp;g:</source>
        <translation>Eti&amp;queta:</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Leituras</translation>
    </message>
    <message>
        <source>Calendar of readings</source>
        <translation>Calendário de leituras</translation>
    </message>
    <message>
        <source>A&amp;ll Dates</source>
        <translation>T&amp;odas as datas</translation>
    </message>
    <message>
        <source>All Dates</source>
        <translation>Todas as datas</translation>
    </message>
    <message>
        <source>Lists the readings of every day again</source>
        <translation>Lista de novo as leituras de todos os dias</translation>
    </message>
    <message>
        <source>Calenda&amp;r:</source>
        <translation>Ca&amp;lendário:</translation>
    </message>
    <message>
        <source>Readings found</source>
        <translation>Leituras encontradas</translation>
    </message>
    <message>
        <source>&amp;Open Reading</source>
        <translation>&amp;Abrir leitura</translation>
    </message>
    <message>
        <source>&amp;Delete Reading</source>
        <translation>E&amp;xcluir leitura</translation>
    </message>
    <message>
        <source>Stat&amp;istics</source>
        <translation>Estat&amp;ísticas</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>I&amp;mport...</source>
        <translation>I&amp;mportar...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln reading(s)</source>
        <translation>
            <numerusform>%Ln leitura</numerusform>
            <numerusform>%Ln leituras</numerusform>
        </translation>
    </message>
    <message>
        <source>1 reading</source>
        <translation>1 leitura</translation>
    </message>
    <message>
        <source>%1 readings</source>
        <translation>%1 leituras</translation>
    </message>
    <message>
        <source>No readings this month</source>
        <translation>Nenhuma leitura neste mês</translation>
    </message>
    <message>
        <source>Readings on %1</source>
        <translation>Leituras em %1</translation>
    </message>
    <message>
        <source>Delete this reading from the journal? It cannot be brought back.</source>
        <translation>Excluir esta leitura do diário? Não será possível recuperá-la.</translation>
    </message>
    <message>
        <source>The reading could not be deleted.</source>
        <translation>Não foi possível excluir a leitura.</translation>
    </message>
    <message>
        <source>Export Journal</source>
        <translation>Exportar diário</translation>
    </message>
    <message>
        <source>Reading journal.zip</source>
        <translation>Reading journal.zip</translation>
    </message>
    <message>
        <source>Journal export with pictures (*.zip);;Journal export (*.json)</source>
        <translation>Exportação do diário com imagens (*.zip);;Exportação do diário (*.json)</translation>
    </message>
    <message>
        <source>The journal export could not be written.</source>
        <translation>Não foi possível gravar a exportação do diário.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln reading(s) were exported.</source>
        <translation>
            <numerusform>%Ln leitura foi exportada.</numerusform>
            <numerusform>%Ln leituras foram exportadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Journal</source>
        <translation>Importar diário</translation>
    </message>
    <message>
        <source>Journal export (*.zip *.json);;All files (*)</source>
        <translation>Exportação do diário (*.zip *.json);;Todos os arquivos (*)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln reading(s) were added;</source>
        <translation>
            <numerusform>%Ln leitura foi adicionada;</numerusform>
            <numerusform>%Ln leituras foram adicionadas;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln were already in the journal.</source>
        <translation>
            <numerusform>%Ln já estava no diário.</numerusform>
            <numerusform>%Ln já estavam no diário.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln reading(s) of &quot;%1&quot; were refused:</source>
        <translation>
            <numerusform>%Ln leitura de &quot;%1&quot; foi recusada:</numerusform>
            <numerusform>%Ln leituras de &quot;%1&quot; foram recusadas:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message>
        <source>The disk is full, so this reading is not kept in the reading journal yet. It will be kept as soon as there is room again, while Vesperine stays open.</source>
        <translation>O disco está cheio, então esta leitura ainda não foi guardada no diário de leituras. Ela será guardada assim que houver espaço de novo, enquanto o Vesperine estiver aberto.</translation>
    </message>
    <message>
        <source>The reading journal is busy, so this reading is not kept in it yet. It will be kept as soon as the journal is free again, while Vesperine stays open.</source>
        <translation>O diário de leituras está ocupado, então esta leitura ainda não foi guardada nele. Ela será guardada assim que o diário ficar livre de novo, enquanto o Vesperine estiver aberto.</translation>
    </message>
    <message>
        <source>This reading could not be kept in the reading journal.</source>
        <translation>Não foi possível guardar esta leitura no diário de leituras.</translation>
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
        <translation>&amp;Idioma do programa:</translation>
    </message>
    <message>
        <source>Language of the program</source>
        <translation>Idioma do programa</translation>
    </message>
    <message>
        <source>The program speaks the chosen language from its next start.</source>
        <translation>O programa passa a usar o idioma escolhido a partir da próxima vez que for iniciado.</translation>
    </message>
    <message>
        <source>Vesperine speaks %1 from its next start.</source>
        <translation>O Vesperine usará %1 a partir da próxima vez que for iniciado.</translation>
    </message>
    <message>
        <source>The language could not be saved in %1.</source>
        <translation>Não foi possível salvar o idioma em %1.</translation>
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
        <translation>Digite a descrição de </translation>
    </message>
    <message>
        <source>Would You Like To Enter Card Description ?</source>
        <translation>Deseja digitar a descrição da carta?</translation>
    </message>
    <message>
        <source>Please Select A Card</source>
        <translation>Selecione uma carta</translation>
    </message>
    <message>
        <source>Card Description(s) Saved Successfully</source>
        <translation>Descrições das cartas salvas com sucesso</translation>
    </message>
    <message>
        <source>Spread Successfully Saved</source>
        <translation>Tiragem salva com sucesso</translation>
    </message>
    <message>
        <source>Save Changes ?</source>
        <translation>Salvar as alterações?</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>the Vesperine help pages</source>
        <translation>as páginas de ajuda do Vesperine</translation>
    </message>
</context>
<context>
    <name>ManualCast</name>
    <message>
        <source>Take one card for each position</source>
        <translation>Pegue uma carta para cada posição</translation>
    </message>
    <message>
        <source>Custom spread do not have snapshot</source>
        <translation>Tiragem personalizada não tem imagem de prévia</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Every position has its card. One more click on a card (or Return) shows the reading.</source>
        <translation>Cada posição tem a sua carta. Mais um clique numa carta (ou Enter) mostra a leitura.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>back %1 of %2</source>
        <translation>verso %1 de %2</translation>
    </message>
    <message>
        <source>Card backs</source>
        <translation>Versos das cartas</translation>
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
        <translation>Não foi possível salvar o arquivo do baralho.</translation>
    </message>
    <message>
        <source>The Deck file could not be opened.</source>
        <translation>Não foi possível abrir o arquivo do baralho.</translation>
    </message>
    <message>
        <source>The Spread file could not be saved.</source>
        <translation>Não foi possível salvar o arquivo da tiragem.</translation>
    </message>
    <message>
        <source>The Spread file could not be opened.</source>
        <translation>Não foi possível abrir o arquivo da tiragem.</translation>
    </message>
    <message>
        <source>Please check that it still exists and can be written to.</source>
        <translation>Verifique se ele ainda existe e se é possível gravar nele.</translation>
    </message>
    <message>
        <source>Its file is removed and cannot be brought back.</source>
        <translation>O arquivo dele foi removido e não pode ser recuperado.</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>the installed data folder %1 is missing</source>
        <translation>a pasta de dados instalada %1 não foi encontrada</translation>
    </message>
    <message>
        <source>could not create the data folder %1</source>
        <translation>não foi possível criar a pasta de dados %1</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Add the pictures for the cards that have none yet. They are given to those cards in card order, in the order they are listed here.</source>
        <translation>Adicione as imagens das cartas que ainda não têm imagem. Elas são atribuídas a essas cartas na ordem das cartas, na ordem em que aparecem listadas aqui.</translation>
    </message>
    <message>
        <source>Pictures to add</source>
        <translation>Imagens a adicionar</translation>
    </message>
    <message>
        <source>Card No</source>
        <translation>Nº da carta</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>&amp;Add Pictures...</source>
        <translation>&amp;Adicionar imagens...</translation>
    </message>
    <message>
        <source>Choose one or more JPEG or PNG pictures</source>
        <translation>Escolha uma ou mais imagens JPEG ou PNG</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Goes To</source>
        <translation>Vai para</translation>
    </message>
    <message>
        <source>Cards without a picture: %1    Pictures that can still be added: %2</source>
        <translation>Cartas sem imagem: %1    Imagens que ainda podem ser adicionadas: %2</translation>
    </message>
    <message>
        <source>Insert Pictures</source>
        <translation>Inserir imagens</translation>
    </message>
    <message>
        <source> Pictures already added</source>
        <translation> imagens já adicionadas</translation>
    </message>
    <message>
        <source>You cannot add any more pictures</source>
        <translation>Você não pode adicionar mais imagens</translation>
    </message>
    <message>
        <source>This Picture has already added.</source>
        <translation>Esta imagem já foi adicionada.</translation>
    </message>
    <message>
        <source>Please select another picture</source>
        <translation>Selecione outra imagem</translation>
    </message>
    <message>
        <source>Picture has been deleted. Please add another picture</source>
        <translation>A imagem foi excluída. Adicione outra imagem</translation>
    </message>
    <message>
        <source>The Pictures could not be saved.</source>
        <translation>Não foi possível salvar as imagens.</translation>
    </message>
    <message>
        <source>These Pictures could not be used and were not saved:</source>
        <translation>Estas imagens não puderam ser usadas e não foram salvas:</translation>
    </message>
    <message>
        <source>Please Select Picture(s)</source>
        <translation>Selecione uma ou mais imagens</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imagens (%1)</translation>
    </message>
    <message>
        <source>;;WebP pictures (*.webp)</source>
        <translation>;;Imagens WebP (*.webp)</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Major Arcana</source>
        <translation>Arcanos maiores</translation>
    </message>
    <message>
        <source>Minor Arcana</source>
        <translation>Arcanos menores</translation>
    </message>
    <message>
        <source>Whole deck</source>
        <translation>Baralho inteiro</translation>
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
        <translation>Leitura</translation>
    </message>
    <message>
        <source> could not be written.</source>
        <translation> não pôde ser gravado.</translation>
    </message>
    <message>
        <source>Please check that the folder exists and can be written to.</source>
        <translation>Verifique se a pasta existe e se é possível gravar nela.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Salvar relatório</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>O relatório</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>Não foi possível imprimir a leitura.</translation>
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
        <translation>O arquivo PDF</translation>
    </message>
    <message>
        <source>Share as Picture</source>
        <translation>Compartilhar como imagem</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>O arquivo de imagem</translation>
    </message>
</context>
<context>
    <name>ReadingExport</name>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation>Página da web (*.html *.htm)</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Texto simples (*.txt)</translation>
    </message>
</context>
<context>
    <name>ReadingSetup</name>
    <message>
        <source>Reading choices</source>
        <translation>Opções da leitura</translation>
    </message>
    <message>
        <source>Select Deck</source>
        <translation>Selecionar baralho</translation>
    </message>
    <message>
        <source>Select A Deck</source>
        <translation>Selecione um baralho</translation>
    </message>
    <message>
        <source>Select A deck from the list of below available decks for your reading.</source>
        <translation>Selecione um baralho da lista abaixo para a sua leitura.</translation>
    </message>
    <message>
        <source>Select a Spread</source>
        <translation>Selecione uma tiragem</translation>
    </message>
    <message>
        <source>Select A Pre-designed Spread</source>
        <translation>Selecione uma tiragem predefinida</translation>
    </message>
    <message>
        <source>Select a pre-designed spread. These are tradinational spreads.</source>
        <translation>Selecione uma tiragem predefinida. Estas são tiragens tradicionais.</translation>
    </message>
    <message>
        <source>Pre-designed spreads</source>
        <translation>Tiragens predefinidas</translation>
    </message>
    <message>
        <source>Spreads</source>
        <translation>Tiragens</translation>
    </message>
    <message>
        <source>Or Select A Custom Spread</source>
        <translation>Ou selecione uma tiragem personalizada</translation>
    </message>
    <message>
        <source>Select a custom spread. This could be a non-tradinational spread done by your friend or family or a 3rd person which you have imported.</source>
        <translation>Selecione uma tiragem personalizada. Pode ser uma tiragem não tradicional, criada por um amigo, por alguém da família ou por outra pessoa, que você importou.</translation>
    </message>
    <message>
        <source>Select One Option</source>
        <translation>Escolha uma opção</translation>
    </message>
    <message>
        <source>Major Arcana</source>
        <translation>Arcanos maiores</translation>
    </message>
    <message>
        <source>Minor Arcana</source>
        <translation>Arcanos menores</translation>
    </message>
    <message>
        <source>By seleting none the reading will be done using cards from both major and minor arcana</source>
        <translation>Sem nenhuma opção marcada, a leitura usa cartas dos arcanos maiores e menores</translation>
    </message>
    <message>
        <source>Allow Reverse Cards</source>
        <translation>Permitir cartas invertidas</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation>&amp;Pergunta</translation>
    </message>
    <message>
        <source>Optional: what the reading is about</source>
        <translation>Opcional: sobre o que é a leitura</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Spread Description</source>
        <translation>Descrição da tiragem</translation>
    </message>
    <message>
        <source>Spread description</source>
        <translation>Descrição da tiragem</translation>
    </message>
    <message>
        <source>Custom Spread do not have snapshot</source>
        <translation>Tiragem personalizada não tem imagem de prévia</translation>
    </message>
    <message>
        <source>Spread Selected:</source>
        <translation>Tiragem escolhida:</translation>
    </message>
    <message>
        <source>Cards in Spread:</source>
        <translation>Cartas na tiragem:</translation>
    </message>
    <message>
        <source>Cards in spread</source>
        <translation>Cartas na tiragem</translation>
    </message>
    <message>
        <source>Deck Selected:</source>
        <translation>Baralho escolhido:</translation>
    </message>
    <message>
        <source>Cards in Deck:</source>
        <translation>Cartas no baralho:</translation>
    </message>
    <message>
        <source>Cards in deck</source>
        <translation>Cartas no baralho</translation>
    </message>
    <message>
        <source>&amp;AutoCast Cards</source>
        <translation>&amp;Tirar cartas automaticamente</translation>
    </message>
    <message>
        <source>&amp;Manually Cast Cards</source>
        <translation>Tirar cartas &amp;manualmente</translation>
    </message>
    <message>
        <source>&amp;Record Real Cards</source>
        <translation>Registrar cartas &amp;físicas</translation>
    </message>
    <message>
        <source>Record a reading done with a real deck: pick each card and say whether it lies reversed.</source>
        <translation>Registre uma leitura feita com um baralho físico: escolha cada carta e diga se ela saiu invertida.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Back to &amp;Main</source>
        <translation>Voltar ao &amp;início</translation>
    </message>
    <message>
        <source>Spread is not avialble for reading</source>
        <translation>A tiragem não está disponível para leitura</translation>
    </message>
    <message>
        <source>Deck is not available for reading</source>
        <translation>O baralho não está disponível para leitura</translation>
    </message>
    <message>
        <source>Please select Spread and/or Deck properly</source>
        <translation>Selecione corretamente a tiragem e/ou o baralho</translation>
    </message>
    <message>
        <source>Number of Cards In Spread Must At Least Equal To </source>
        <translation>O número de cartas da tiragem não pode passar do </translation>
    </message>
    <message>
        <source>Number of Cards In Spread Must At Least Be Equal To </source>
        <translation>O número de cartas da tiragem não pode ser maior que o </translation>
    </message>
    <message>
        <source>Number of Cards In The Selected Deck</source>
        <translation>número de cartas do baralho selecionado</translation>
    </message>
    <message>
        <source>Cards with Major Arcana not available</source>
        <translation>Não há cartas suficientes dos arcanos maiores</translation>
    </message>
    <message>
        <source>Cards with Minor Arcana not available</source>
        <translation>Não há cartas suficientes dos arcanos menores</translation>
    </message>
    <message>
        <source>The picture of this card could not be shown.</source>
        <translation>Não foi possível exibir a imagem desta carta.</translation>
    </message>
</context>
<context>
    <name>Recurring</name>
    <message>
        <source>by chance 1 in %1</source>
        <translation>por acaso, 1 em %1</translation>
    </message>
    <message>
        <source>by chance less than 1 in a billion</source>
        <translation>por acaso, menos de 1 em um bilhão</translation>
    </message>
    <message>
        <source>%1: in %2 of the %3 readings of the last %4 days (%5)</source>
        <translation>%1: em %2 das %3 leituras dos últimos %4 dias (%5)</translation>
    </message>
    <message>
        <source>%1: in %2 of the last %3 readings (%4)</source>
        <translation>%1: em %2 das últimas %3 leituras (%4)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Share your readings, decks and spreads with fellow readers through </source>
        <translation>Compartilhe suas leituras, baralhos e tiragens com outros leitores em </translation>
    </message>
    <message>
        <source>, where every question about the cards finds company.</source>
        <translation>, onde toda pergunta sobre as cartas encontra companhia.</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Visite</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>agora</translation>
    </message>
    <message>
        <source>Spread Type - </source>
        <translation>Tipo de tiragem - </translation>
    </message>
    <message>
        <source>Cast on: </source>
        <translation>Tirada em: </translation>
    </message>
    <message>
        <source>Deck: </source>
        <translation>Baralho: </translation>
    </message>
    <message>
        <source>Question: </source>
        <translation>Pergunta: </translation>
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
        <translation>Nome da carta</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Palavra-chave</translation>
    </message>
    <message>
        <source>Reverse Description</source>
        <translation>Descrição invertida</translation>
    </message>
    <message>
        <source>Normal Description</source>
        <translation>Descrição normal</translation>
    </message>
    <message>
        <source>Thank You for using Vesperine. Come spend some time with us online at </source>
        <translation>Obrigado por usar o Vesperine. Venha passar um tempo conosco online em </translation>
    </message>
    <message>
        <source>The best online discussion forum for every esoteric.</source>
        <translation>O melhor fórum de discussão online para todos os esotéricos.</translation>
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
        <translation>normal</translation>
    </message>
    <message>
        <source>Cards: </source>
        <translation>Cartas: </translation>
    </message>
    <message>
        <source>Read for: </source>
        <translation>Leitura para: </translation>
    </message>
    <message>
        <source>Tags: </source>
        <translation>Etiquetas: </translation>
    </message>
    <message>
        <source>Outcome: </source>
        <translation>Desfecho: </translation>
    </message>
    <message>
        <source>Follow-up Notes</source>
        <translation>Notas de acompanhamento</translation>
    </message>
</context>
<context>
    <name>SharePicture</name>
    <message>
        <source>(no card)</source>
        <translation>(sem carta)</translation>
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
        <translation>Importar pasta de baralho</translation>
    </message>
    <message>
        <source>Decks other programs share on this computer. Choose one, or another folder.</source>
        <translation>Baralhos que outros programas compartilham neste computador. Escolha um deles ou outra pasta.</translation>
    </message>
    <message>
        <source>Shared decks</source>
        <translation>Baralhos compartilhados</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open the chosen deck</source>
        <translation>Abrir o baralho escolhido</translation>
    </message>
    <message>
        <source>Other &amp;Folder...</source>
        <translation>Outra &amp;pasta...</translation>
    </message>
    <message>
        <source>Choose another folder</source>
        <translation>Escolher outra pasta</translation>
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
        <translation>Tiragem %1</translation>
    </message>
    <message>
        <source>Spread %1 (“%2”)</source>
        <translation>Tiragem %1 (“%2”)</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Posição %1</translation>
    </message>
    <message>
        <source>%1, position %2</source>
        <translation>%1, posição %2</translation>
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
        <translation>deve ser um texto</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>tem mais de %1 caracteres</translation>
    </message>
    <message>
        <source>holds a NUL character</source>
        <translation>contém um caractere NUL</translation>
    </message>
    <message>
        <source>must be a number</source>
        <translation>deve ser um número</translation>
    </message>
    <message>
        <source>%1: must be an object with the position’s members</source>
        <translation>%1: deve ser um objeto com os membros da posição</translation>
    </message>
    <message>
        <source>%1: the title and the meaning together are longer than %2 characters</source>
        <translation>%1: o título e o significado juntos têm mais de %2 caracteres</translation>
    </message>
    <message>
        <source>must be a whole number from 1</source>
        <translation>deve ser um número inteiro a partir de 1</translation>
    </message>
    <message>
        <source>%1: must be an object with the spread’s members</source>
        <translation>%1: deve ser um objeto com os membros da tiragem</translation>
    </message>
    <message>
        <source>is missing or empty; every spread needs a name</source>
        <translation>está ausente ou vazio; toda tiragem precisa de um nome</translation>
    </message>
    <message>
        <source>is the name of a built-in spread; please rename it in the file</source>
        <translation>é o nome de uma tiragem embutida; renomeie-a no arquivo</translation>
    </message>
    <message>
        <source>must be a list of positions</source>
        <translation>deve ser uma lista de posições</translation>
    </message>
    <message>
        <source>is empty; a spread needs at least one position</source>
        <translation>está vazio; uma tiragem precisa de pelo menos uma posição</translation>
    </message>
    <message>
        <source>holds %1 positions; a Spread can contain at most %2 Cards</source>
        <translation>contém %1 posições; uma tiragem pode ter no máximo %2 cartas</translation>
    </message>
    <message>
        <source>%1 is also the number of position %2</source>
        <translation>%1 também é o número da posição %2</translation>
    </message>
    <message>
        <source>The file holds no spreads.</source>
        <translation>O arquivo não contém nenhuma tiragem.</translation>
    </message>
    <message>
        <source>The file holds %1 spreads; at most %2 can be imported at once.</source>
        <translation>O arquivo contém %1 tiragens; no máximo %2 podem ser importadas de uma vez.</translation>
    </message>
    <message>
        <source>must be the text “%1”</source>
        <translation>deve ser o texto “%1”</translation>
    </message>
    <message>
        <source>is “%1”; %2</source>
        <translation>é “%1”; %2</translation>
    </message>
    <message>
        <source>only shared spreads can be imported here</source>
        <translation>somente tiragens compartilhadas podem ser importadas aqui</translation>
    </message>
    <message>
        <source>Vesperine reads version 1.0 of shared spreads</source>
        <translation>o Vesperine lê a versão 1.0 das tiragens compartilhadas</translation>
    </message>
    <message>
        <source>must be a list of spreads</source>
        <translation>deve ser uma lista de tiragens</translation>
    </message>
    <message>
        <source>This JSON file holds no spreads Vesperine knows: a list of spreads, a share file of kind “spreads”, or one spread with its “positions”.</source>
        <translation>Este arquivo JSON não contém tiragens que o Vesperine conheça: uma lista de tiragens, um arquivo compartilhado do tipo “spreads” ou uma tiragem com as suas “positions”.</translation>
    </message>
    <message>
        <source>This file is larger than a spread file can be (%1 MB).</source>
        <translation>Este arquivo é maior do que um arquivo de tiragens pode ser (%1 MB).</translation>
    </message>
    <message>
        <source>This file nests its values more than %1 levels deep, which no spread needs.</source>
        <translation>Este arquivo aninha os seus valores em mais de %1 níveis, o que nenhuma tiragem precisa.</translation>
    </message>
    <message>
        <source>This file is not valid JSON (the fault lies at byte %1).</source>
        <translation>Este arquivo não é um JSON válido (o erro está no byte %1).</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>The spread “%1” could not be added: please check that the spreads folder and the catalogue can be written to.</source>
        <translation>Não foi possível adicionar a tiragem “%1”: verifique se é possível gravar na pasta de tiragens e no catálogo.</translation>
    </message>
    <message>
        <source>Nothing has been imported.</source>
        <translation>Nada foi importado.</translation>
    </message>
    <message>
        <source>%1 Spreads Imported Successfully: %2</source>
        <translation>Tiragens importadas com sucesso (%1): %2</translation>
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
        <translation>Tiragens</translation>
    </message>
    <message>
        <source>Create A New Spread</source>
        <translation>Criar uma nova tiragem</translation>
    </message>
    <message>
        <source>* Spread Name:</source>
        <translation>* Nome da tiragem:</translation>
    </message>
    <message>
        <source>Enter The Name of the Spread in order to start creating your own Spread</source>
        <translation>Digite o nome da tiragem para começar a criar a sua própria tiragem</translation>
    </message>
    <message>
        <source>* Your Name:</source>
        <translation>* Seu nome:</translation>
    </message>
    <message>
        <source>Enter the name of your Spread designer.</source>
        <translation>Digite o nome do criador da tiragem.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Enter password to protect your personal Spread from being modified by others you may give or share the spread with.</source>
        <translation>Digite uma senha para impedir que pessoas com quem você compartilhar a tiragem a modifiquem.</translation>
    </message>
    <message>
        <source>* Number of Cards In Spreads:</source>
        <translation>* Número de cartas da tiragem:</translation>
    </message>
    <message>
        <source>Enter the total number of cards in your personal spread.</source>
        <translation>Digite o número total de cartas da sua tiragem.</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Enter a brief descripttion about your spread design</source>
        <translation>Digite uma breve descrição da sua tiragem</translation>
    </message>
    <message>
        <source>&amp;Create New Spread</source>
        <translation>&amp;Criar nova tiragem</translation>
    </message>
    <message>
        <source>Click Create New Spread in order to start creating your own Spread design</source>
        <translation>Clique em Criar nova tiragem para começar a criar a sua própria tiragem</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>Modify the Spread name, Designer name, Password &amp; number of cards and click modify and save the the information.</source>
        <translation>Altere o nome da tiragem, o nome do criador, a senha &amp; o número de cartas e clique em Modificar para salvar as informações.</translation>
    </message>
    <message>
        <source>&amp;Delete Spread From List</source>
        <translation>Excl&amp;uir tiragem da lista</translation>
    </message>
    <message>
        <source>Delete a selected spread from list of spreads</source>
        <translation>Excluir da lista a tiragem selecionada</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Ava&amp;nçar</translation>
    </message>
    <message>
        <source>Click NEXT to start the detailed spread design page.</source>
        <translation>Clique em AVANÇAR para abrir a página de criação detalhada da tiragem.</translation>
    </message>
    <message>
        <source>E&amp;xport Spread</source>
        <translation>E&amp;xportar tiragem</translation>
    </message>
    <message>
        <source>Export, save and share your own created spread design by sending others the spread file.</source>
        <translation>Exporte, salve e compartilhe a tiragem que você criou, enviando o arquivo da tiragem a outras pessoas.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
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
        <translation>Voltar ao &amp;início</translation>
    </message>
    <message>
        <source>A Pre-designed Spread already has this name.</source>
        <translation>Já existe uma tiragem predefinida com este nome.</translation>
    </message>
    <message>
        <source>Please Enter another name for your Spread</source>
        <translation>Digite outro nome para a sua tiragem</translation>
    </message>
    <message>
        <source>This Spread does not exist.</source>
        <translation>Esta tiragem não existe.</translation>
    </message>
    <message>
        <source>Do you want to Delete this spread?</source>
        <translation>Deseja excluir esta tiragem?</translation>
    </message>
    <message>
        <source>Please Enter The Password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>Please Enter the Spread Name</source>
        <translation>Digite o nome da tiragem</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Digite o seu nome</translation>
    </message>
    <message>
        <source>Please Enter the Number of Card(s) in the Spread</source>
        <translation>Digite o número de cartas da tiragem</translation>
    </message>
    <message>
        <source>You have to enter at least 1 Spread</source>
        <translation>Você precisa informar pelo menos 1 carta</translation>
    </message>
    <message>
        <source>You can enter at most %1 Cards in a Spread</source>
        <translation>Uma tiragem pode ter no máximo %1 cartas</translation>
    </message>
    <message>
        <source>The Spread could not be created.</source>
        <translation>Não foi possível criar a tiragem.</translation>
    </message>
    <message>
        <source>Please check that the spreads folder can be written to.</source>
        <translation>Verifique se é possível gravar na pasta de tiragens.</translation>
    </message>
    <message>
        <source>Spread Create Successfully</source>
        <translation>Tiragem criada com sucesso</translation>
    </message>
    <message>
        <source>Please Select a Spread</source>
        <translation>Selecione uma tiragem</translation>
    </message>
    <message>
        <source>Spread Information Modified Successfully</source>
        <translation>Informações da tiragem modificadas com sucesso</translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Spread &quot;%1&quot; with its %n card position?</source>
        <translation>
            <numerusform>Deseja excluir a tiragem &quot;%1&quot;, com %n posição de carta?</numerusform>
            <numerusform>Deseja excluir a tiragem &quot;%1&quot;, com %n posições de carta?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Spread &quot;%1&quot; with its %n card positions?</source>
        <translation>
            <numerusform>Deseja excluir a tiragem &quot;%1&quot;, com %n posição de carta?</numerusform>
            <numerusform>Deseja excluir a tiragem &quot;%1&quot;, com %n posições de carta?</numerusform>
        </translation>
    </message>
    <message>
        <source>Spread Deleted Successfully</source>
        <translation>Tiragem excluída com sucesso</translation>
    </message>
    <message>
        <source>Please Create a New Spread</source>
        <translation>Crie uma nova tiragem</translation>
    </message>
    <message>
        <source>Or Select an Existing Spread</source>
        <translation>Ou selecione uma tiragem existente</translation>
    </message>
    <message>
        <source>This Spread does not suits Spread Structure</source>
        <translation>Esta tiragem não corresponde à estrutura de tiragem</translation>
    </message>
    <message>
        <source>and cannot be open</source>
        <translation>e não pode ser aberta</translation>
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
        <translation>Leituras de tarô, e baralhos e tiragens criados por você.</translation>
    </message>
    <message>
        <source>Tarot Reading</source>
        <translation>Leitura de tarô</translation>
    </message>
    <message>
        <source>Get a Tarot Reading</source>
        <translation>Faça uma leitura de tarô</translation>
    </message>
    <message>
        <source>Choose a deck and a spread, then let the cards be cast or take them face down by hand.</source>
        <translation>Escolha um baralho e uma tiragem e deixe as cartas serem tiradas ou pegue-as viradas para baixo, à mão.</translation>
    </message>
    <message>
        <source>Design A New Deck</source>
        <translation>Projetar um novo baralho</translation>
    </message>
    <message>
        <source>You can create, design &amp;&amp; share your own Deck with others using this option.</source>
        <translation>Com esta opção você pode criar, projetar &amp;&amp; compartilhar o seu próprio baralho com outras pessoas.</translation>
    </message>
    <message>
        <source>Name every card of a deck of your own, write its meanings and give it a picture.</source>
        <translation>Dê nome a cada carta de um baralho seu, escreva os seus significados e dê a ela uma imagem.</translation>
    </message>
    <message>
        <source>Design A New Spread</source>
        <translation>Projetar uma nova tiragem</translation>
    </message>
    <message>
        <source>Lay out the positions of a spread on a table and say what each position means.</source>
        <translation>Disponha as posições de uma tiragem numa mesa e diga o que cada posição significa.</translation>
    </message>
    <message>
        <source>&amp;Import New Deck / Spread</source>
        <translation>&amp;Importar baralho / tiragem</translation>
    </message>
    <message>
        <source>Click here to import new spread or deck from your harddisk.</source>
        <translation>Clique aqui para importar uma nova tiragem ou um novo baralho do seu disco.</translation>
    </message>
    <message>
        <source>Bring in a deck or spread file that someone has shared with you.</source>
        <translation>Traga um arquivo de baralho ou de tiragem que alguém compartilhou com você.</translation>
    </message>
    <message>
        <source>Reading &amp;Journal</source>
        <translation>&amp;Diário de leituras</translation>
    </message>
    <message>
        <source>Look back at past readings, write what came of them and see which cards keep coming up.</source>
        <translation>Reveja leituras passadas, anote o que resultou delas e veja quais cartas se repetem.</translation>
    </message>
    <message>
        <source>Reading Journal</source>
        <translation>Diário de leituras</translation>
    </message>
    <message>
        <source>Every reading is kept: find it again, add notes, and count the cards that come up.</source>
        <translation>Toda leitura é guardada: encontre-a de novo, adicione notas e conte as cartas que saem.</translation>
    </message>
    <message>
        <source>Decks / Spreads</source>
        <translation>Baralhos / tiragens</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;more-decks&quot;&gt;Click here to download other Tarot Decks / Spread Design&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;more-decks&quot;&gt;Clique aqui para baixar outros baralhos de tarô / tiragens&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidade</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;home&quot;&gt;Share readings, spreads and questions with other Vesperine users&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;home&quot;&gt;Compartilhe leituras, tiragens e perguntas com outros usuários do Vesperine&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>Idi&amp;oma...</translation>
    </message>
    <message>
        <source>Choose the language the program speaks.</source>
        <translation>Escolha o idioma do programa.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Exi&amp;t</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Required files are missing</source>
        <translation>Faltam arquivos necessários</translation>
    </message>
    <message>
        <source>Please Reinstall Software</source>
        <translation>Reinstale o programa</translation>
    </message>
    <message>
        <source>Card of the day</source>
        <translation>Carta do dia</translation>
    </message>
    <message>
        <source>Card of the &amp;Day</source>
        <translation>&amp;Carta do dia</translation>
    </message>
    <message>
        <source>Card of the Day</source>
        <translation>Carta do dia</translation>
    </message>
    <message>
        <source>Draw one card for today, or record the one you drew, and keep it in the journal.</source>
        <translation>Tire uma carta para hoje, ou registre a que você tirou, e guarde-a no diário.</translation>
    </message>
    <message>
        <source>One card a day, drawn here or recorded from your own deck, kept in the journal.</source>
        <translation>Uma carta por dia, tirada aqui ou registrada do seu próprio baralho, guardada no diário.</translation>
    </message>
    <message>
        <source>Today&apos;s card: %1</source>
        <translation>Carta de hoje: %1</translation>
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
        <translation>o arquivo do banco de dados a recusou</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>o arquivo não está aberto</translation>
    </message>
    <message>
        <source>the transaction was lost</source>
        <translation>a transação foi perdida</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 não é um arquivo</translation>
    </message>
    <message>
        <source>the action was abandoned</source>
        <translation>a ação foi abandonada</translation>
    </message>
    <message>
        <source>%1 exists already</source>
        <translation>%1 já existe</translation>
    </message>
</context>
<context>
    <name>WaitPanel</name>
    <message>
        <source>Please Wait ...</source>
        <translation>Aguarde ...</translation>
    </message>
    <message>
        <source>Vesperine is generating the Tarot result....</source>
        <translation>O Vesperine está gerando o resultado do tarô....</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>vesperine: there is no language &quot;%1&quot;; the program speaks English. Languages: %2.</source>
        <translation>vesperine: não existe o idioma &quot;%1&quot;; o programa fala inglês. Idiomas: %2.</translation>
    </message>
    <message>
        <source>Use DIR as the data folder (created from the installed data when missing).</source>
        <translation>Usar DIR como pasta de dados (criada a partir dos dados instalados, se não existir).</translation>
    </message>
    <message>
        <source>Speak LANG (%1) instead of the language chosen in the program or the desktop&apos;s.</source>
        <translation>Usar o idioma LANG (%1) em vez do idioma escolhido no programa ou do idioma da área de trabalho.</translation>
    </message>
    <message>
        <source>Quit as soon as the start screen has been shown (start-up timing).</source>
        <translation>Sair assim que a tela inicial for exibida (medição do tempo de inicialização).</translation>
    </message>
    <message>
        <source>Tarot readings, deck and spread design.</source>
        <translation>Leituras de tarô, criação de baralhos e de tiragens.</translation>
    </message>
</context>
</TS>
