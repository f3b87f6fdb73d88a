<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AppHost</name>
    <message>
        <source>the application has not started</source>
        <translation>la aplicación no se ha iniciado</translation>
    </message>
    <message>
        <source>there is no pack %1</source>
        <translation>no hay ningún paquete %1</translation>
    </message>
    <message>
        <source>No problem %1 in the puzzle database</source>
        <translation>No hay ningún problema %1 en la base de datos de problemas</translation>
    </message>
    <message>
        <source>unknown page %1</source>
        <translation>página desconocida %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
</context>
<context>
    <name>ChessBoard</name>
    <message>
        <source>%1 Chess board</source>
        <translation>%1 Tablero de ajedrez</translation>
    </message>
    <message>
        <source>Chess board</source>
        <translation>Tablero de ajedrez</translation>
    </message>
    <message>
        <source>Promote to</source>
        <translation>Promocionar a</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>Rook</source>
        <translation>Torre</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Caballo</translation>
    </message>
    <message>
        <source>Bishop</source>
        <translation>Alfil</translation>
    </message>
    <message>
        <source>Choose the piece the pawn becomes.</source>
        <translation>Elige la pieza en la que se convierte el peón.</translation>
    </message>
</context>
<context>
    <name>ChoiceRow</name>
    <message>
        <source>%1, chosen</source>
        <translation>%1, elegido</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt: the platform plugin (xcb, wayland, offscreen, ...)</source>
        <translation>Qt: el complemento de plataforma (xcb, wayland, offscreen, ...)</translation>
    </message>
    <message>
        <source>Qt: where to look for platform plugins</source>
        <translation>Qt: dónde buscar los complementos de plataforma</translation>
    </message>
    <message>
        <source>Qt: the platform theme</source>
        <translation>Qt: el tema de la plataforma</translation>
    </message>
    <message>
        <source>Qt: load an extra plugin</source>
        <translation>Qt: cargar un complemento adicional</translation>
    </message>
    <message>
        <source>Qt: the first window&apos;s geometry (WxH+X+Y)</source>
        <translation>Qt: la geometría de la primera ventana (AnxAl+X+Y)</translation>
    </message>
    <message>
        <source>Qt: the first window&apos;s title</source>
        <translation>Qt: el título de la primera ventana</translation>
    </message>
    <message>
        <source>Qt: the first window&apos;s icon</source>
        <translation>Qt: el icono de la primera ventana</translation>
    </message>
    <message>
        <source>Qt: the X display to use</source>
        <translation>Qt: la pantalla X que se usará</translation>
    </message>
    <message>
        <source>Qt: lay the interface out right to left</source>
        <translation>Qt: disponer la interfaz de derecha a izquierda</translation>
    </message>
    <message>
        <source>Zodi vi 2: mate-in-2 problems, the eight queens, the knight&apos;s tour and a knight checkmate.</source>
        <translation>Zodi vi 2: problemas de mate en dos, las ocho damas, el recorrido del caballo y un mate de caballo.</translation>
    </message>
    <message>
        <source>keep the working database, settings and analytics in DIR (default: the user&apos;s application data folder)</source>
        <translation>guardar la base de datos de trabajo, los ajustes y las estadísticas en DIR (por defecto: la carpeta de datos de aplicaciones del usuario)</translation>
    </message>
    <message>
        <source>draw the first screen, save it to FILE as PNG and quit</source>
        <translation>dibujar la primera pantalla, guardarla en FILE como PNG y salir</translation>
    </message>
    <message>
        <source>start on PAGE: menu, packs, pack:N (%1), retry, train, progress, problem:ID, settings, %2 or %3</source>
        <translation>empezar en PAGE: menu, packs, pack:N (%1), retry, train, progress, problem:ID, settings, %2 o %3</translation>
    </message>
    <message>
        <source>the window&apos;s size in pixels</source>
        <translation>el tamaño de la ventana en píxeles</translation>
    </message>
    <message>
        <source>the interface&apos;s language: %1 (default: the Language setting, else the system&apos;s)</source>
        <translation>el idioma de la interfaz: %1 (por defecto: el ajuste Language, si no, el del sistema)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostrar este texto</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostrar la versión</translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>argumento desconocido «%1»</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>la opción %1 necesita un valor</translation>
    </message>
    <message>
        <source>size &apos;%1&apos; is not WIDTHxHEIGHT</source>
        <translation>el tamaño «%1» no tiene la forma ANCHOxALTO</translation>
    </message>
    <message>
        <source>size &apos;%1&apos; is too large: a window can be at most %2 pixels wide or high and hold at most %3 million pixels</source>
        <translation>el tamaño «%1» es demasiado grande: una ventana puede tener como mucho %2 píxeles de ancho o de alto y como mucho %3 millones de píxeles</translation>
    </message>
    <message>
        <source>size %1x%2 is larger than the screen (%3x%4)</source>
        <translation>el tamaño %1x%2 es mayor que la pantalla (%3x%4)</translation>
    </message>
    <message>
        <source>no X server answers on display %1.</source>
        <translation>ningún servidor X responde en la pantalla %1.</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>no hay pantalla: no está definida ni DISPLAY ni WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>Try &apos;zodi --help&apos;.</source>
        <translation>Prueba «zodi --help».</translation>
    </message>
    <message>
        <source>cannot open a window: %1
Start it in a desktop session, under xvfb-run, or with QT_QPA_PLATFORM=offscreen.</source>
        <translation>no se puede abrir una ventana: %1
Inícialo en una sesión de escritorio, con xvfb-run o con QT_QPA_PLATFORM=offscreen.</translation>
    </message>
    <message>
        <source>unknown page &apos;%1&apos; (menu, packs, pack:N, retry, train, progress, problem:ID, settings, %2)</source>
        <translation>página desconocida «%1» (menu, packs, pack:N, retry, train, progress, problem:ID, settings, %2)</translation>
    </message>
</context>
<context>
    <name>Credit</name>
    <message>
        <source>Computer-generated problem</source>
        <translation>Problema generado por ordenador</translation>
    </message>
    <message>
        <source>Lichess puzzle ID %1</source>
        <translation>Problema de Lichess n.º %1</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Warnsdorff’s Rule: 

Move the knight to the successor square that itself has the least number of successor squares, where a successor square is defined as any unvisited square to which the knight can next move.

A practical solution could be moving the knight as close to perimeter as it can be, without trapping the piece.</source>
        <translation>Regla de Warnsdorff: 

Mueve el caballo a la casilla siguiente que tenga a su vez el menor número de casillas siguientes; una casilla siguiente es cualquier casilla no visitada a la que el caballo puede saltar en la próxima jugada.

En la práctica: mantén el caballo lo más cerca posible del borde, sin encerrarlo.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>It seems that you enjoy this game! Would you like to rate it now?</source>
        <translation>¡Parece que te gusta este juego! ¿Quieres valorarlo ahora?</translation>
    </message>
    <message>
        <source>Begin by moving King.</source>
        <translation>Empieza moviendo el rey.</translation>
    </message>
    <message>
        <source>Begin by moving King (♚).</source>
        <translation>Empieza moviendo el rey (♚).</translation>
    </message>
    <message>
        <source>Begin by moving Queen (♛).</source>
        <translation>Empieza moviendo la dama (♛).</translation>
    </message>
    <message>
        <source>Begin by moving Rook (♖).</source>
        <translation>Empieza moviendo la torre (♖).</translation>
    </message>
    <message>
        <source>Begin by moving Bishop (♝).</source>
        <translation>Empieza moviendo el alfil (♝).</translation>
    </message>
    <message>
        <source>Begin by moving Knight (♞).</source>
        <translation>Empieza moviendo el caballo (♞).</translation>
    </message>
    <message>
        <source>Begin by moving Pawn (♟).</source>
        <translation>Empieza moviendo un peón (♟).</translation>
    </message>
    <message>
        <source>Place 7 Queens on chessboard and start moving them around until an empty tile appears. Pay attention to finding the Queen that can reveal that tile.</source>
        <translation>Coloca 7 damas en el tablero y muévelas hasta que aparezca una casilla libre. Fíjate bien en qué dama puede dejar libre esa casilla.</translation>
    </message>
    <message>
        <source>You have solved this puzzle. Would you like to rate this game?</source>
        <translation>Has resuelto este desafío. ¿Quieres valorar el juego?</translation>
    </message>
    <message>
        <source>Hint #1</source>
        <translation>Pista n.º 1</translation>
    </message>
    <message>
        <source>Hint #2</source>
        <translation>Pista n.º 2</translation>
    </message>
    <message>
        <source>Hint #3</source>
        <translation>Pista n.º 3</translation>
    </message>
    <message>
        <source>Checkmate is performed by a black knight.</source>
        <translation>El mate lo da un caballo negro.</translation>
    </message>
    <message>
        <source>White does not move his Rook.</source>
        <translation>Las blancas no mueven su torre.</translation>
    </message>
    <message>
        <source>White Queen actually helps black to perform the checkmate.</source>
        <translation>La dama blanca, de hecho, ayuda a las negras a dar mate.</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>EightQueensRiddlePage</name>
    <message>
        <source>Eight Queens</source>
        <translation>Las ocho damas</translation>
    </message>
    <message>
        <source>Place eight queens on the board so that no two attack each other. Tap a queen to take it away.</source>
        <translation>Coloca ocho damas en el tablero de modo que ninguna ataque a otra. Toca una dama para quitarla.</translation>
    </message>
</context>
<context>
    <name>GroupPuzzlesPage</name>
    <message>
        <source>First</source>
        <translation>Primera</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Última</translation>
    </message>
</context>
<context>
    <name>HostDatabaseService</name>
    <message>
        <source>The problems that come with Zodi vi 2 cannot be read from %1 (%2). Reinstall Zodi vi 2.</source>
        <translation>No se pueden leer de %1 los problemas que vienen con Zodi vi 2 (%2). Vuelve a instalar Zodi vi 2.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message numerus="yes">
        <source>Your saved progress was damaged. A fresh copy of the problems was made and %n solved problem(s) recovered. The damaged file is kept as %1.</source>
        <translation>
            <numerusform>Tu progreso guardado estaba dañado. Se creó una copia nueva de los problemas y se recuperó %n problema resuelto. El archivo dañado se conserva como %1.</numerusform>
            <numerusform>Tu progreso guardado estaba dañado. Se creó una copia nueva de los problemas y se recuperaron %n problemas resueltos. El archivo dañado se conserva como %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your saved progress was damaged and no solved problem could be read from it. A fresh copy of the problems was made; the damaged file is kept as %1.</source>
        <translation>Tu progreso guardado estaba dañado y no se pudo leer ningún problema resuelto. Se creó una copia nueva de los problemas; el archivo dañado se conserva como %1.</translation>
    </message>
    <message>
        <source>Your saved progress is damaged and could not be repaired. %1</source>
        <translation>Tu progreso guardado está dañado y no se pudo reparar. %1</translation>
    </message>
    <message>
        <source>Your saved progress is damaged and could not be repaired. %1 The damaged file is kept as %2.</source>
        <translation>Tu progreso guardado está dañado y no se pudo reparar. %1 El archivo dañado se conserva como %2.</translation>
    </message>
    <message numerus="yes">
        <source>A new set of problems is installed. %n of your solved problems are not in it any more; the earlier file is kept as %1.</source>
        <translation>
            <numerusform>Se ha instalado un nuevo conjunto de problemas. %n de tus problemas resueltos ya no está en él; el archivo anterior se conserva como %1.</numerusform>
            <numerusform>Se ha instalado un nuevo conjunto de problemas. %n de tus problemas resueltos ya no están en él; el archivo anterior se conserva como %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The new set of problems could not be installed; the earlier problems stay. %1</source>
        <translation>No se pudo instalar el nuevo conjunto de problemas; se mantienen los anteriores. %1</translation>
    </message>
    <message>
        <source>Your progress could not be saved just now. It is kept and will be saved as soon as possible.</source>
        <translation>No se pudo guardar tu progreso en este momento. Se conserva y se guardará en cuanto sea posible.</translation>
    </message>
    <message>
        <source>Your progress could not be saved: the data folder cannot be written. Problems you solve are counted until you close the application.</source>
        <translation>No se pudo guardar tu progreso: no se puede escribir en la carpeta de datos. Los problemas que resuelvas se cuentan hasta que cierres la aplicación.</translation>
    </message>
    <message>
        <source>Your progress cannot be saved: neither the puzzle file nor the settings in %1 can be written. Problems you solve are counted until you close the application.</source>
        <translation>No se puede guardar tu progreso: no se puede escribir ni el archivo de problemas ni los ajustes en %1. Los problemas que resuelvas se cuentan hasta que cierres la aplicación.</translation>
    </message>
</context>
<context>
    <name>KeyListDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>KnightCheckmateRiddlePage</name>
    <message>
        <source>Knight Checkmate</source>
        <translation>Mate de caballo</translation>
    </message>
    <message>
        <source>After 1. e4, play both sides, Black first, and mate with a black knight on Black&apos;s fifth move.</source>
        <translation>Tras 1. e4, juega con los dos bandos, primero las negras, y da mate con un caballo negro en la quinta jugada de las negras.</translation>
    </message>
</context>
<context>
    <name>KnightTourRiddlePage</name>
    <message>
        <source>Knight&apos;s Tour</source>
        <translation>Recorrido del caballo</translation>
    </message>
    <message>
        <source>Move the knight from a1 so that it visits every square of the board exactly once.</source>
        <translation>Mueve el caballo desde a1 de modo que visite cada casilla del tablero exactamente una vez.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Screenshot saved to %1</source>
        <translation>Captura de pantalla guardada en %1</translation>
    </message>
    <message>
        <source>No screenshot: %1</source>
        <translation>Sin captura de pantalla: %1</translation>
    </message>
    <message>
        <source>Screenshot saved.</source>
        <translation>Captura de pantalla guardada.</translation>
    </message>
</context>
<context>
    <name>MainMenuPage</name>
    <message>
        <source>Chess puzzles</source>
        <translation>Problemas de ajedrez</translation>
    </message>
    <message>
        <source>Mate in 2</source>
        <translation>Mate en 2</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Facebook Page</source>
        <translation>Página de Facebook</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>MateIn2RiddlePage</name>
    <message>
        <source>Black is thinking</source>
        <translation>Las negras están pensando</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Stalemate</source>
        <translation>Ahogado</translation>
    </message>
    <message>
        <source>No mate</source>
        <translation>Sin mate</translation>
    </message>
    <message>
        <source>Taking a screenshot…</source>
        <translation>Tomando una captura de pantalla…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Full solution</source>
        <translation>Solución completa</translation>
    </message>
    <message>
        <source>Back to the mate</source>
        <translation>Volver al mate</translation>
    </message>
    <message>
        <source>Back to the mated position</source>
        <translation>Volver a la posición de mate</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Problema %1</translation>
    </message>
    <message>
        <source>Plays it on the board.</source>
        <translation>La juega en el tablero.</translation>
    </message>
</context>
<context>
    <name>MoveField</name>
    <message>
        <source>Move: Rh2, e8=Q, O-O or f2h2</source>
        <translation>Jugada: Rh2, e8=Q, O-O o f2h2</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Jugada</translation>
    </message>
    <message>
        <source>Type a move and press Return; Escape closes the field.</source>
        <translation>Escriba una jugada y pulse Intro; Escape cierra el campo.</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Eight Queens</source>
        <translation>Las ocho damas</translation>
    </message>
    <message>
        <source>Knight&apos;s Tour</source>
        <translation>Recorrido del caballo</translation>
    </message>
    <message>
        <source>Knight Checkmate</source>
        <translation>Mate de caballo</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>Pack 1</source>
        <translation>Paquete 1</translation>
    </message>
    <message>
        <source>(4-5 pieces)</source>
        <translation>(4-5 piezas)</translation>
    </message>
    <message>
        <source>Pack 2</source>
        <translation>Paquete 2</translation>
    </message>
    <message>
        <source>(6-7 pieces)</source>
        <translation>(6-7 piezas)</translation>
    </message>
    <message>
        <source>Pack 3</source>
        <translation>Paquete 3</translation>
    </message>
    <message>
        <source>(7-8 pieces)</source>
        <translation>(7-8 piezas)</translation>
    </message>
    <message>
        <source>Pack 4</source>
        <translation>Paquete 4</translation>
    </message>
    <message>
        <source>(9-16 pieces)</source>
        <translation>(9-16 piezas)</translation>
    </message>
    <message>
        <source>Pack 5</source>
        <translation>Paquete 5</translation>
    </message>
    <message>
        <source>(17 pieces+)</source>
        <translation>(17 piezas o más)</translation>
    </message>
</context>
<context>
    <name>PacksScreen</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Mate in 2</source>
        <translation>Mate en 2</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Solved but not at the first try, or tried and not solved</source>
        <translation>Resueltos pero no al primer intento, o intentados y sin resolver</translation>
    </message>
    <message>
        <source>Packs</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Entrenar</translation>
    </message>
    <message>
        <source>Retries that are due, then new problems near your rating</source>
        <translation>Repeticiones pendientes, luego problemas nuevos cerca de tu puntuación</translation>
    </message>
    <message>
        <source>Easier</source>
        <translation>Más fácil</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Harder</source>
        <translation>Más difícil</translation>
    </message>
    <message>
        <source>Difficulty: %1</source>
        <translation>Dificultad: %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Your rating, solved problems, days played and time per problem</source>
        <translation>Tu puntuación, problemas resueltos, días jugados y tiempo por problema</translation>
    </message>
</context>
<context>
    <name>PageKeys</name>
    <message>
        <source>The next or previous control</source>
        <translation>El control siguiente o anterior</translation>
    </message>
    <message>
        <source>Press the focused control</source>
        <translation>Pulsar el control con el foco</translation>
    </message>
    <message>
        <source>This list of keys</source>
        <translation>Esta lista de teclas</translation>
    </message>
    <message>
        <source>Save a picture of the window</source>
        <translation>Guardar una imagen de la ventana</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>Move the square cursor on the board</source>
        <translation>Mover el cursor de casilla por el tablero</translation>
    </message>
    <message>
        <source>On the board: tap the square under the cursor</source>
        <translation>En el tablero: tocar la casilla bajo el cursor</translation>
    </message>
    <message>
        <source>Drop the selected piece; without one, back</source>
        <translation>Soltar la pieza elegida; sin ninguna, atrás</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>R reset</source>
        <translation>R reiniciar</translation>
    </message>
    <message>
        <source>Take back the last move</source>
        <translation>Deshacer la última jugada</translation>
    </message>
    <message>
        <source>U undo</source>
        <translation>U deshacer</translation>
    </message>
    <message>
        <source>A hint</source>
        <translation>Una pista</translation>
    </message>
    <message>
        <source>H hint</source>
        <translation>H pista</translation>
    </message>
    <message>
        <source>Show the solution, a step at a time</source>
        <translation>Mostrar la solución, paso a paso</translation>
    </message>
    <message>
        <source>S solution</source>
        <translation>S solución</translation>
    </message>
    <message>
        <source>Show the whole solution</source>
        <translation>Mostrar la solución entera</translation>
    </message>
    <message>
        <source>B back</source>
        <translation>B atrás</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Arriba, Abajo</translation>
    </message>
    <message>
        <source>The next or previous entry</source>
        <translation>La entrada siguiente o anterior</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>P privacy policy</source>
        <translation>P privacidad</translation>
    </message>
    <message>
        <source>Facebook page</source>
        <translation>Página de Facebook</translation>
    </message>
    <message>
        <source>F Facebook page</source>
        <translation>F página de Facebook</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>E exit</source>
        <translation>E salir</translation>
    </message>
    <message>
        <source>The next or previous pack</source>
        <translation>El paquete siguiente o anterior</translation>
    </message>
    <message>
        <source>Move between the problems</source>
        <translation>Moverse entre los problemas</translation>
    </message>
    <message>
        <source>The first or last page</source>
        <translation>La primera o la última página</translation>
    </message>
    <message>
        <source>The previous or next page</source>
        <translation>La página anterior o siguiente</translation>
    </message>
    <message>
        <source>The next or previous setting</source>
        <translation>El ajuste siguiente o anterior</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Izquierda, Derecha</translation>
    </message>
    <message>
        <source>Change the setting</source>
        <translation>Cambiar el ajuste</translation>
    </message>
    <message>
        <source>F1 all keys</source>
        <translation>F1 todas las teclas</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Teclas: %1</translation>
    </message>
    <message>
        <source>Keys of the main menu</source>
        <translation>Teclas del menú principal</translation>
    </message>
    <message>
        <source>Keys of the packs</source>
        <translation>Teclas de los paquetes</translation>
    </message>
    <message>
        <source>Keys of the pack page</source>
        <translation>Teclas de la página del paquete</translation>
    </message>
    <message>
        <source>Keys of the problem</source>
        <translation>Teclas del problema</translation>
    </message>
    <message>
        <source>Keys of the riddle</source>
        <translation>Teclas del acertijo</translation>
    </message>
    <message>
        <source>Keys of the settings</source>
        <translation>Teclas de los ajustes</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Type a move (SAN or two squares); Escape closes the field</source>
        <translation>Escribir una jugada (SAN o dos casillas); Escape cierra el campo</translation>
    </message>
    <message>
        <source>Say the whole position</source>
        <translation>Decir toda la posición</translation>
    </message>
    <message>
        <source>1 to 8, Shift+1 to 8</source>
        <translation>1 a 8, Mayús+1 a 8</translation>
    </message>
    <message>
        <source>Say a rank, or with Shift a file</source>
        <translation>Decir una fila, con Mayús una columna</translation>
    </message>
</context>
<context>
    <name>ProblemTile</name>
    <message>
        <source>cannot be played</source>
        <translation>no se puede jugar</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Rating over time</source>
        <translation>Puntuación a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Solved and at the first try, per pack</source>
        <translation>Resueltos y al primer intento, por paquete</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Días jugados</translation>
    </message>
    <message>
        <source>Time per problem</source>
        <translation>Tiempo por problema</translation>
    </message>
    <message>
        <source>Pack %1</source>
        <translation>Paquete %1</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
</context>
<context>
    <name>RefusalWindow</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Zodi vi 2</source>
        <translation>Zodi vi 2</translation>
    </message>
</context>
<context>
    <name>RiddlePage</name>
    <message>
        <source>Eight queens stand and none attacks another.</source>
        <translation>Hay ocho damas y ninguna ataca a otra.</translation>
    </message>
    <message>
        <source>Remaining Queens: %1</source>
        <translation>Damas restantes: %1</translation>
    </message>
    <message>
        <source>Mate by the black knight on Black&apos;s fifth move.</source>
        <translation>Mate del caballo negro en la quinta jugada de las negras.</translation>
    </message>
    <message>
        <source>Remaining Black&apos;s Moves: %1</source>
        <translation>Jugadas negras restantes: %1</translation>
    </message>
    <message>
        <source>The knight has visited all 64 squares.</source>
        <translation>El caballo ha visitado las 64 casillas.</translation>
    </message>
    <message>
        <source>Remaining Tiles: %1</source>
        <translation>Casillas restantes: %1</translation>
    </message>
</context>
<context>
    <name>RiddlePageLayout</name>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásicas</translation>
    </message>
    <message>
        <source>Geometric</source>
        <translation>Geométricas</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Como el escritorio</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Board colours</source>
        <translation>Colores del tablero</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Colours of the pages</source>
        <translation>Colores de las páginas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Coordinates on the board</source>
        <translation>Coordenadas en el tablero</translation>
    </message>
    <message>
        <source>Animations (without them a move jumps to its square)</source>
        <translation>Animaciones (sin ellas, una jugada salta a su casilla)</translation>
    </message>
    <message>
        <source>Moves with figurines (♘f3 for Nf3)</source>
        <translation>Jugadas con figurinas (♘f3 por Nf3)</translation>
    </message>
</context>
<context>
    <name>ShareRoutine</name>
    <message>
        <source>Can you solve this Zodi vi 2 puzzle (%1)?</source>
        <translation>¿Puedes resolver este problema de Zodi vi 2 (%1)?</translation>
    </message>
    <message>
        <source>I found it really challenging. 
Get the Tessaline and try to find the solution.

 </source>
        <translation>Me pareció todo un reto. 
Consigue Tessaline e intenta encontrar la solución.

 </translation>
    </message>
    <message>
        <source>Screenshot saved to %1 and copied to the clipboard.</source>
        <translation>Captura de pantalla guardada en %1 y copiada al portapapeles.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1.</source>
        <translation>No se pudo guardar la captura de pantalla en %1.</translation>
    </message>
    <message>
        <source>Screenshot saved and copied to the clipboard.</source>
        <translation>Captura de pantalla guardada y copiada al portapapeles.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>No se pudo guardar la captura de pantalla.</translation>
    </message>
</context>
<context>
    <name>SpokenMove</name>
    <message>
        <source>, promotes to a queen</source>
        <translation>, promociona a dama</translation>
    </message>
    <message>
        <source>, promotes to a rook</source>
        <translation>, promociona a torre</translation>
    </message>
    <message>
        <source>, promotes to a bishop</source>
        <translation>, promociona a alfil</translation>
    </message>
    <message>
        <source>, promotes to a knight</source>
        <translation>, promociona a caballo</translation>
    </message>
    <message>
        <source>, checkmate</source>
        <translation>, jaque mate</translation>
    </message>
    <message>
        <source>, check</source>
        <translation>, jaque</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rey</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>torre</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>alfil</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>caballo</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>peón</translation>
    </message>
    <message>
        <source>Black king</source>
        <translation>Rey negro</translation>
    </message>
    <message>
        <source>White king</source>
        <translation>Rey blanco</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>rey negro</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>rey blanco</translation>
    </message>
    <message>
        <source>Black queen</source>
        <translation>Dama negra</translation>
    </message>
    <message>
        <source>White queen</source>
        <translation>Dama blanca</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>dama negra</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>dama blanca</translation>
    </message>
    <message>
        <source>Black rook</source>
        <translation>Torre negra</translation>
    </message>
    <message>
        <source>White rook</source>
        <translation>Torre blanca</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>torre negra</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>torre blanca</translation>
    </message>
    <message>
        <source>Black bishop</source>
        <translation>Alfil negro</translation>
    </message>
    <message>
        <source>White bishop</source>
        <translation>Alfil blanco</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>alfil negro</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>alfil blanco</translation>
    </message>
    <message>
        <source>Black knight</source>
        <translation>Caballo negro</translation>
    </message>
    <message>
        <source>White knight</source>
        <translation>Caballo blanco</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>caballo negro</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>caballo blanco</translation>
    </message>
    <message>
        <source>Black pawn</source>
        <translation>Peón negro</translation>
    </message>
    <message>
        <source>White pawn</source>
        <translation>Peón blanco</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>peón negro</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>peón blanco</translation>
    </message>
    <message>
        <source>Black castles queen side</source>
        <translation>Las negras enrocan largo</translation>
    </message>
    <message>
        <source>White castles queen side</source>
        <translation>Las blancas enrocan largo</translation>
    </message>
    <message>
        <source>Black castles king side</source>
        <translation>Las negras enrocan corto</translation>
    </message>
    <message>
        <source>White castles king side</source>
        <translation>Las blancas enrocan corto</translation>
    </message>
    <message>
        <source>%1 %2 takes %3</source>
        <extracomment>%1 the piece (&quot;White knight&quot;), %2 the square it leaves, %3 the square it reaches</extracomment>
        <translation>%1 de %2 captura en %3</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 de %2 a %3</translation>
    </message>
    <message>
        <source> en passant</source>
        <translation> al paso</translation>
    </message>
    <message>
        <source>castles queen side</source>
        <translation>enroque largo</translation>
    </message>
    <message>
        <source>castles king side</source>
        <translation>enroque corto</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <extracomment>%1 the kind (&quot;knight&quot;), %2 the square it reaches</extracomment>
        <translation>%1 captura en %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 from %2 takes %3</source>
        <extracomment>%1 the kind (&quot;rook&quot;), %2 the file, rank or square it leaves (&quot;f&quot;), %3 the square it reaches</extracomment>
        <translation>%1 de %2 captura en %3</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 de %2 a %3</translation>
    </message>
    <message>
        <source>, or </source>
        <translation>, o </translation>
    </message>
    <message>
        <source>After %1: %2.</source>
        <extracomment>%1 Black&apos;s defences, %2 White&apos;s mates</extracomment>
        <translation>Tras %1: %2.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Try: %1, refuted by %2.</source>
        <translation>Tentativa: %1, refutada por %2.</translation>
    </message>
    <message>
        <source>Key: %1.</source>
        <translation>Clave: %1.</translation>
    </message>
    <message>
        <source>Threat: %1.</source>
        <translation>Amenaza: %1.</translation>
    </message>
    <message>
        <source>Zugzwang.</source>
        <translation>Zugzwang.</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Tentativas:</translation>
    </message>
    <message>
        <source>threat</source>
        <extracomment>the threat of a key, in a full solution: &quot;1. Rb2! (threat: 2. Rd1#)&quot;</extracomment>
        <translation>amenaza</translation>
    </message>
    <message>
        <source>zugzwang</source>
        <extracomment>a key that threatens nothing, in a full solution: &quot;1. Qg4! (zugzwang)&quot;</extracomment>
        <translation>zugzwang</translation>
    </message>
    <message>
        <source>%1 %2 takes the %3 on %4</source>
        <extracomment>%1 the piece (&quot;White rook&quot;), %2 the square it leaves, %3 the piece taken (&quot;black rook&quot;), %4 its square</extracomment>
        <translation>%1 %2 captura %3 en %4</translation>
    </message>
    <message>
        <source>kings</source>
        <translation>reyes</translation>
    </message>
    <message>
        <source>queens</source>
        <translation>damas</translation>
    </message>
    <message>
        <source>rooks</source>
        <translation>torres</translation>
    </message>
    <message>
        <source>bishops</source>
        <translation>alfiles</translation>
    </message>
    <message>
        <source>knights</source>
        <translation>caballos</translation>
    </message>
    <message>
        <source>pawns</source>
        <translation>peones</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Las negras</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Las blancas</translation>
    </message>
    <message>
        <source>Not a move: %1</source>
        <translation>No es una jugada: %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 %2 can go to %3: write %4.</source>
        <translation>%1 %2 pueden ir a %3: escriba %4.</translation>
    </message>
    <message>
        <source>%1 moves fit %2: write %3.</source>
        <translation>%1 jugadas encajan con %2: escriba %3.</translation>
    </message>
    <message>
        <source>%1 cannot castle queen side now.</source>
        <translation>%1 no pueden enrocar por el lado de dama ahora.</translation>
    </message>
    <message>
        <source>%1 cannot castle king side now.</source>
        <translation>%1 no pueden enrocar por el lado de rey ahora.</translation>
    </message>
    <message>
        <source>Only a pawn that reaches the last rank promotes.</source>
        <translation>Solo un peón que llega a la última fila corona.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 está vacía.</translation>
    </message>
    <message>
        <source>%1 has no %2.</source>
        <translation>%1 no tienen %2.</translation>
    </message>
    <message>
        <source>%1 holds a %2: %3 is to move.</source>
        <translation>En %1 hay: %2. Juegan %3.</translation>
    </message>
    <message>
        <source>The %1 on %2 cannot go to %3: the %4 would be in check.</source>
        <translation>La pieza (%1) de %2 no puede ir a %3: %4 quedaría en jaque.</translation>
    </message>
    <message>
        <source>The %1 on %2 cannot go to %3.</source>
        <translation>La pieza (%1) de %2 no puede ir a %3.</translation>
    </message>
    <message>
        <source>No %1 can go to %2.</source>
        <translation>Ninguna pieza (%1) puede ir a %2.</translation>
    </message>
</context>
<context>
    <name>SpokenPosition</name>
    <message>
        <source>Black</source>
        <translation>Negras</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancas</translation>
    </message>
    <message>
        <source>%1: no pieces.</source>
        <translation>%1: ninguna pieza.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>visited</source>
        <translation>visitada</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>No queen stands.</source>
        <translation>No hay ninguna dama.</translation>
    </message>
    <message>
        <source>Queens on %1.</source>
        <translation>Damas en %1.</translation>
    </message>
    <message>
        <source>Knight on %1.</source>
        <translation>Caballo en %1.</translation>
    </message>
    <message>
        <source>Visited: %1.</source>
        <translation>Visitadas: %1.</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>the rest unvisited</source>
        <translation>el resto sin visitar</translation>
    </message>
    <message>
        <source>the rest empty</source>
        <translation>el resto vacío</translation>
    </message>
    <message>
        <source>unvisited</source>
        <translation>sin visitar</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
</context>
<context>
    <name>SquareLook</name>
    <message>
        <source>selected</source>
        <translation>seleccionada</translation>
    </message>
    <message>
        <source>can be captured</source>
        <translation>se puede capturar</translation>
    </message>
    <message>
        <source>can move here</source>
        <translation>se puede mover aquí</translation>
    </message>
    <message>
        <source>Black&apos;s last move, from</source>
        <translation>última jugada de las negras, origen</translation>
    </message>
    <message>
        <source>White&apos;s last move, from</source>
        <translation>última jugada de las blancas, origen</translation>
    </message>
    <message>
        <source>Black&apos;s last move, to</source>
        <translation>última jugada de las negras, destino</translation>
    </message>
    <message>
        <source>White&apos;s last move, to</source>
        <translation>última jugada de las blancas, destino</translation>
    </message>
    <message>
        <source>part of the solution</source>
        <translation>parte de la solución</translation>
    </message>
    <message>
        <source>promotion square</source>
        <translation>casilla de promoción</translation>
    </message>
    <message>
        <source>en passant square</source>
        <translation>casilla de captura al paso</translation>
    </message>
    <message>
        <source>in check</source>
        <translation>en jaque</translation>
    </message>
    <message>
        <source>checkmated</source>
        <translation>en jaque mate</translation>
    </message>
    <message>
        <source>attacked</source>
        <translation>atacada</translation>
    </message>
    <message>
        <source>visited as number %1</source>
        <translation>visitada con el número %1</translation>
    </message>
    <message>
        <source>visited</source>
        <translation>visitada</translation>
    </message>
</context>
<context>
    <name>ThemedButton</name>
    <message>
        <source>unavailable</source>
        <translation>no disponible</translation>
    </message>
</context>
<context>
    <name>TrainingScreen</name>
    <message>
        <source>The application has not started.</source>
        <translation>La aplicación no se ha iniciado.</translation>
    </message>
    <message>
        <source>Nothing to train: every problem has been tried, and no retry is due yet.</source>
        <translation>Nada que entrenar: se han intentado todos los problemas y no hay repeticiones pendientes.</translation>
    </message>
    <message>
        <source>Learnt</source>
        <translation>Aprendido</translation>
    </message>
    <message>
        <source>Due now</source>
        <translation>Pendiente ahora</translation>
    </message>
    <message>
        <source>Due tomorrow</source>
        <translation>Pendiente mañana</translation>
    </message>
    <message numerus="yes">
        <source>Due in %n days</source>
        <translation>
            <numerusform>Pendiente en %n día</numerusform>
            <numerusform>Pendiente en %n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zodi::ChessBoardTileView</name>
    <message>
        <source>%1, %2</source>
        <extracomment>a square and what stands on it: &quot;c8, white knight&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
</context>
<context>
    <name>zodi::ChessBoardView</name>
    <message>
        <source>Selection cleared.</source>
        <translation>Selección anulada.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>the last of several squares: &quot;d6, e7 or f8&quot;</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1, %2 selected.</source>
        <extracomment>&quot;c8, white knight selected.&quot;</extracomment>
        <translation>Selección: %1, %2.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>%1 seleccionada.</translation>
    </message>
    <message>
        <source>It has no move.</source>
        <translation>No tiene ninguna jugada.</translation>
    </message>
    <message>
        <source>It can go to %1.</source>
        <translation>Puede ir a %1.</translation>
    </message>
    <message>
        <source>It can take on %1.</source>
        <translation>Puede capturar en %1.</translation>
    </message>
    <message>
        <source>It can go to %1 squares, first %2 and %3 more.</source>
        <translation>Puede ir a %1 casillas, primero %2 y %3 más.</translation>
    </message>
    <message>
        <source>Choose the piece to promote to first.</source>
        <translation>Elija primero la pieza de la promoción.</translation>
    </message>
    <message>
        <source>Not a square: %1</source>
        <translation>No es una casilla: %1</translation>
    </message>
    <message>
        <source>No move can be made now.</source>
        <translation>Ahora no se puede mover.</translation>
    </message>
    <message>
        <source>The knight stands on %1.</source>
        <translation>El caballo está en %1.</translation>
    </message>
    <message>
        <source>%1 is visited already.</source>
        <translation>%1 ya está visitada.</translation>
    </message>
    <message>
        <source>The knight cannot go to %1.</source>
        <translation>El caballo no puede ir a %1.</translation>
    </message>
    <message>
        <source>The %1 cannot go to %2.</source>
        <translation>La pieza (%1) no puede ir a %2.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 está vacía.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Las negras</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Las blancas</translation>
    </message>
    <message>
        <source>%1 holds a %2: %3 is to move.</source>
        <translation>En %1 hay: %2. Juegan %3.</translation>
    </message>
</context>
<context>
    <name>zodi::EightQueensRiddleBehaviour</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>the last of several squares: &quot;a1, b3 and c5&quot;</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message numerus="yes">
        <source>%n queen(s) to place.</source>
        <translation>
            <numerusform>Queda %n dama por colocar.</numerusform>
            <numerusform>Quedan %n damas por colocar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board cleared.</source>
        <translation>Tablero vacío.</translation>
    </message>
    <message>
        <source>Solution: queens on %1.</source>
        <translation>Solución: damas en %1.</translation>
    </message>
    <message>
        <source>Queen on %1, attacked.</source>
        <translation>Dama en %1, atacada.</translation>
    </message>
    <message>
        <source>Queen on %1.</source>
        <translation>Dama en %1.</translation>
    </message>
    <message>
        <source>Queen taken from %1.</source>
        <translation>Dama retirada de %1.</translation>
    </message>
    <message>
        <source>No queen left to place: take one away first.</source>
        <translation>No quedan damas por colocar: quita primero una.</translation>
    </message>
    <message>
        <source>Correct! Eight queens stand and none attacks another.</source>
        <translation>¡Correcto! Hay ocho damas y ninguna ataca a otra.</translation>
    </message>
    <message numerus="yes">
        <source>All 8 queens stand, %n of them attacked.</source>
        <translation>
            <numerusform>Están las 8 damas, %n de ellas atacada.</numerusform>
            <numerusform>Están las 8 damas, %n de ellas atacadas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zodi::GlobalScript</name>
    <message>
        <source>Settings are not saved in this session: %1.</source>
        <translation>Los ajustes no se guardan en esta sesión: %1.</translation>
    </message>
    <message>
        <source>Error: The packs cannot be read from %1 (%2). Close Zodi vi 2 and start it again; should this happen again, move that file out of its folder: a fresh copy is then made.</source>
        <translation>Error: no se pueden leer los paquetes de %1 (%2). Cierra Zodi vi 2 y vuelve a abrirlo; si vuelve a ocurrir, saca ese archivo de su carpeta: se creará entonces una copia nueva.</translation>
    </message>
    <message>
        <source>The puzzle database %1 is in use by another program. The packs appear as soon as it is free; close that program if they do not.</source>
        <translation>La base de datos de problemas %1 está en uso por otro programa. Los paquetes aparecerán en cuanto quede libre; cierra ese programa si no aparecen.</translation>
    </message>
</context>
<context>
    <name>zodi::GroupProblemsComponent</name>
    <message>
        <source>%1 %2</source>
        <extracomment>a pack page&apos;s title: &quot;Pack 1 (4-5 pieces)&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>the page of a pack: &quot;1 of 56&quot;</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Nothing to retry yet: problems solved but not at the first try, and problems tried but not solved, come here.</source>
        <translation>Todavía no hay nada que repetir: aquí llegan los problemas resueltos pero no al primer intento y los intentados sin resolver.</translation>
    </message>
    <message>
        <source>Page %1 of %2.</source>
        <translation>Página %1 de %2.</translation>
    </message>
    <message>
        <source>Retry, no problems.</source>
        <translation>Repetir, ningún problema.</translation>
    </message>
    <message>
        <source>Retry. %1</source>
        <translation>Repetir. %1</translation>
    </message>
    <message numerus="yes">
        <source>Retry, %n problem(s).</source>
        <translation>
            <numerusform>Repetir, %n problema.</numerusform>
            <numerusform>Repetir, %n problemas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, page %3 of %4.</source>
        <translation>%1, %2, página %3 de %4.</translation>
    </message>
</context>
<context>
    <name>zodi::KnightCheckmateRiddleBehaviour</name>
    <message>
        <source>Back to the start after 1. e4.</source>
        <translation>Vuelta al inicio tras 1. e4.</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>Deshecho.</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Solución:</translation>
    </message>
    <message>
        <source>Correct! Mate by the black knight on Black&apos;s fifth move.</source>
        <translation>¡Correcto! Mate del caballo negro en la quinta jugada de las negras.</translation>
    </message>
    <message>
        <source>Checkmate, but not the one asked for: mate with a black knight on Black&apos;s fifth move. Undo with U.</source>
        <translation>Mate, pero no el que se pide: mate con un caballo negro en la quinta jugada de las negras. Deshaz con U.</translation>
    </message>
    <message>
        <source>No black moves left. Undo with U.</source>
        <translation>No quedan jugadas negras. Deshaz con U.</translation>
    </message>
    <message>
        <source>Press S for the next move.</source>
        <translation>Pulsa S para la siguiente jugada.</translation>
    </message>
    <message numerus="yes">
        <source>Black to move, %n black move(s) left.</source>
        <translation>
            <numerusform>Juegan las negras, queda %n jugada negra.</numerusform>
            <numerusform>Juegan las negras, quedan %n jugadas negras.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>White to move, %n black move(s) left.</source>
        <translation>
            <numerusform>Juegan las blancas, queda %n jugada negra.</numerusform>
            <numerusform>Juegan las blancas, quedan %n jugadas negras.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checkmate, but not the one asked for.</source>
        <translation>Mate, pero no el que se pide.</translation>
    </message>
    <message>
        <source>No black moves left.</source>
        <translation>No quedan jugadas negras.</translation>
    </message>
</context>
<context>
    <name>zodi::KnightTourRiddleBehaviour</name>
    <message numerus="yes">
        <source>%n square(s) to visit.</source>
        <translation>
            <numerusform>Queda %n casilla por visitar.</numerusform>
            <numerusform>Quedan %n casillas por visitar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Knight to %1.</source>
        <translation>Caballo a %1.</translation>
    </message>
    <message>
        <source>Solution: knight to %1.</source>
        <translation>Solución: caballo a %1.</translation>
    </message>
    <message>
        <source>Knight back on %1.</source>
        <translation>Caballo de vuelta en %1.</translation>
    </message>
    <message>
        <source>Knight back on %1, the tour starts again.</source>
        <translation>Caballo de vuelta en %1, el recorrido empieza de nuevo.</translation>
    </message>
    <message>
        <source>Correct! The knight has visited all 64 squares.</source>
        <translation>¡Correcto! El caballo ha visitado las 64 casillas.</translation>
    </message>
    <message>
        <source>No unvisited square is a knight&apos;s jump away: undo with U.</source>
        <translation>Ninguna casilla sin visitar está a un salto de caballo: deshaz con U.</translation>
    </message>
    <message>
        <source>No unvisited square is a knight&apos;s jump away.</source>
        <translation>Ninguna casilla sin visitar está a un salto de caballo.</translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2GroupItem</name>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n problema</numerusform>
            <numerusform>%n problemas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 solved</source>
        <translation>%1 resueltos</translation>
    </message>
    <message>
        <source>%1 unaided</source>
        <translation>%1 sin ayuda</translation>
    </message>
    <message>
        <source>%1 at the first try</source>
        <translation>%1 al primer intento</translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2GroupsBehavior</name>
    <message>
        <source>%1  /  %2 problems solved</source>
        <translation>%1  /  %2 problemas resueltos</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n problema</numerusform>
            <numerusform>%n problemas</numerusform>
        </translation>
    </message>
    <message>
        <source>Mate in 2 packs: %1 of %2 problems solved.</source>
        <translation>Paquetes de mate en 2: %1 de %2 problemas resueltos.</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Puntuación %1</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Entrenar</translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2PreviewItem</name>
    <message>
        <source>No. %1</source>
        <translation>N.º %1</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s)</source>
        <translation>
            <numerusform>%n pieza</numerusform>
            <numerusform>%n piezas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be played: its position cannot be read.</source>
        <translation>%1 no se puede jugar: no se puede leer su posición.</translation>
    </message>
    <message>
        <source>%1, cannot be played</source>
        <translation>%1, no se puede jugar</translation>
    </message>
    <message>
        <source>%1, tried, not solved</source>
        <translation>%1, intentado, sin resolver</translation>
    </message>
    <message>
        <source>%1, solved with the solution shown</source>
        <translation>%1, resuelto con la solución mostrada</translation>
    </message>
    <message>
        <source>%1, solved</source>
        <translation>%1, resuelto</translation>
    </message>
    <message>
        <source>%1, solved at the first try</source>
        <translation>%1, resuelto al primer intento</translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2RiddleBehaviour</name>
    <message>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>The solution ends in mate.</source>
        <translation>La solución termina en mate.</translation>
    </message>
    <message>
        <source>Press Solution for the next move.</source>
        <translation>Pulsa «Solución» para la siguiente jugada.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Mate! The problem is solved.</source>
        <translation>¡Mate! El problema está resuelto.</translation>
    </message>
    <message>
        <source>Stalemate</source>
        <translation>Ahogado</translation>
    </message>
    <message>
        <source>Black cannot move: a draw. Undo and try another move.</source>
        <translation>Las negras no pueden mover: tablas. Deshaz y prueba otra jugada.</translation>
    </message>
    <message>
        <source>No mate</source>
        <translation>Sin mate</translation>
    </message>
    <message>
        <source>White&apos;s second move did not mate. Undo and try again.</source>
        <translation>La segunda jugada de las blancas no dio mate. Deshaz y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Black is thinking…</source>
        <translation>Las negras están pensando…</translation>
    </message>
    <message>
        <source>Black played %1</source>
        <extracomment>%1 Black&apos;s move in SAN</extracomment>
        <translation>Las negras jugaron %1</translation>
    </message>
    <message>
        <source>After this defence White has no mate.</source>
        <translation>Tras esta defensa, las blancas no tienen mate.</translation>
    </message>
    <message>
        <source>White to move and mate in 1.</source>
        <translation>Juegan las blancas y dan mate en 1.</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>Juegan las blancas</translation>
    </message>
    <message>
        <source>Mate in 2 moves.</source>
        <translation>Mate en 2 jugadas.</translation>
    </message>
    <message>
        <source>Correct, the problem is solved.</source>
        <translation>Correcto, el problema está resuelto.</translation>
    </message>
    <message>
        <source>Stalemate: Black cannot move. Undo with U.</source>
        <translation>Ahogado: las negras no pueden mover. Deshaz con U.</translation>
    </message>
    <message>
        <source>White&apos;s second move did not mate. Undo with U.</source>
        <translation>La segunda jugada de las blancas no dio mate. Deshaz con U.</translation>
    </message>
    <message>
        <source>Press S for the next move.</source>
        <translation>Pulsa S para la siguiente jugada.</translation>
    </message>
    <message>
        <source>White to move, mate in 2.</source>
        <translation>Juegan las blancas, mate en 2.</translation>
    </message>
    <message>
        <source>After this defence White has no mate. Undo with U.</source>
        <translation>Tras esta defensa, las blancas no tienen mate. Deshaz con U.</translation>
    </message>
    <message>
        <source>White to mate in one.</source>
        <translation>Las blancas dan mate en una.</translation>
    </message>
    <message numerus="yes">
        <source>Full solution: %n line(s) after the Back button.</source>
        <translation>
            <numerusform>Solución completa: %n línea después del botón Volver.</numerusform>
            <numerusform>Solución completa: %n líneas después del botón Volver.</numerusform>
        </translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Problema %1</translation>
    </message>
    <message>
        <source>Problem %1, Pack %2.</source>
        <translation>Problema %1, paquete %2.</translation>
    </message>
    <message>
        <source>Problem %1 from the start.</source>
        <translation>Problema %1 desde el principio.</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>Deshecho.</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Solución:</translation>
    </message>
    <message>
        <source>Cursor on %1.</source>
        <translation>Cursor en %1.</translation>
    </message>
    <message>
        <source>This is the last problem of the pack.</source>
        <translation>Este es el último problema del paquete.</translation>
    </message>
    <message>
        <source>Back to the mated position.</source>
        <translation>De vuelta a la posición de mate.</translation>
    </message>
    <message>
        <source>The problem stays solved.</source>
        <translation>El problema sigue resuelto.</translation>
    </message>
    <message>
        <source>The key.</source>
        <translation>La clave.</translation>
    </message>
    <message>
        <source>The key and a variation.</source>
        <translation>La clave y una variante.</translation>
    </message>
    <message>
        <source>A try and its refutation.</source>
        <translation>Un intento y su refutación.</translation>
    </message>
    <message>
        <source>Full solution</source>
        <translation>Solución completa</translation>
    </message>
    <message>
        <source>Full solution.</source>
        <translation>Solución completa.</translation>
    </message>
    <message>
        <source>Black is thinking.</source>
        <translation>Las negras piensan.</translation>
    </message>
    <message>
        <source>Rating %1 (%2)</source>
        <translation>Puntuación %1 (%2)</translation>
    </message>
    <message>
        <source>Rating %1, unchanged.</source>
        <translation>Puntuación %1, sin cambios.</translation>
    </message>
    <message>
        <source>Rating %1, up %2.</source>
        <translation>Puntuación %1, sube %2.</translation>
    </message>
    <message>
        <source>Rating %1, down %2.</source>
        <translation>Puntuación %1, baja %2.</translation>
    </message>
    <message>
        <source>Nothing more to train just now.</source>
        <translation>Por ahora no hay nada más que entrenar.</translation>
    </message>
</context>
<context>
    <name>zodi::ProgressBehaviour</name>
    <message>
        <source>Rating %1: no problem rated yet.</source>
        <translation>Puntuación %1: todavía ningún problema puntuado.</translation>
    </message>
    <message>
        <source>Rating %1, up %2 in the last %3 days.</source>
        <translation>Puntuación %1, sube %2 en los últimos %3 días.</translation>
    </message>
    <message>
        <source>Rating %1, down %2 in the last %3 days.</source>
        <translation>Puntuación %1, baja %2 en los últimos %3 días.</translation>
    </message>
    <message>
        <source>Rating %1, unchanged in the last %2 days.</source>
        <translation>Puntuación %1, sin cambios en los últimos %2 días.</translation>
    </message>
    <message>
        <source>Pack %1: %2 of %3 solved, %4 at the first try.</source>
        <translation>Paquete %1: %2 de %3 resueltos, %4 al primer intento.</translation>
    </message>
    <message numerus="yes">
        <source>Days played: %1, %2 of them in the last 12 weeks. Current streak: %n days.</source>
        <translation>
            <numerusform>Días jugados: %1, %2 de ellos en las últimas 12 semanas. Racha actual: %n día.</numerusform>
            <numerusform>Días jugados: %1, %2 de ellos en las últimas 12 semanas. Racha actual: %n días.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Time per problem: nothing solved yet.</source>
        <translation>Tiempo por problema: todavía nada resuelto.</translation>
    </message>
    <message>
        <source>Time per solved problem, the median: %1.</source>
        <translation>Tiempo por problema resuelto, la mediana: %1.</translation>
    </message>
    <message>
        <source>Pack %1: %2.</source>
        <translation>Paquete %1: %2.</translation>
    </message>
</context>
<context>
    <name>zodi::RiddlePageBehaviour</name>
    <message>
        <source>%1. Correct! %2</source>
        <extracomment>%1 the counter (&quot;Remaining Queens: 0&quot;), %2 what the solution is</extracomment>
        <translation>%1. ¡Correcto! %2</translation>
    </message>
    <message>
        <source>Correct! %1</source>
        <translation>¡Correcto! %1</translation>
    </message>
</context>
<context>
    <name>zodi::ScreenshotScript</name>
    <message>
        <source>no target on a window</source>
        <translation>ningún objetivo en una ventana</translation>
    </message>
    <message>
        <source>the target is gone</source>
        <translation>el objetivo ya no existe</translation>
    </message>
    <message>
        <source>the window could not be captured</source>
        <translation>no se pudo capturar la ventana</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>zodi::SingleInstance</name>
    <message>
        <source>The data folder %1 holds a folder named zodi.lock where Zodi vi 2 keeps its lock file. Move that folder out of the data folder and start Zodi vi 2 again.</source>
        <translation>La carpeta de datos %1 contiene una carpeta llamada zodi.lock donde Zodi vi 2 guarda su archivo de bloqueo. Saque esa carpeta de la carpeta de datos y vuelva a iniciar Zodi vi 2.</translation>
    </message>
    <message>
        <source>The lock file %1 is not a file and cannot be removed (%2). Remove it and start Zodi vi 2 again.</source>
        <translation>El archivo de bloqueo %1 no es un archivo y no se puede eliminar (%2). Elimínelo y vuelva a iniciar Zodi vi 2.</translation>
    </message>
    <message>
        <source>The lock file %1 was left by a Zodi vi 2 that has ended, but it belongs to another user (%2) and cannot be removed here (%3). Remove it as that user or as an administrator, and start Zodi vi 2 again.</source>
        <translation>El archivo de bloqueo %1 lo dejó un Zodi vi 2 que ya terminó, pero pertenece a otro usuario (%2) y no se puede eliminar aquí (%3). Elimínelo como ese usuario o como administrador y vuelva a iniciar Zodi vi 2.</translation>
    </message>
    <message>
        <source>Zodi vi 2 is already running on %1; its window is brought to the front.</source>
        <translation>Zodi vi 2 ya se está ejecutando en %1; su ventana pasa al frente.</translation>
    </message>
    <message>
        <source>Zodi vi 2 on the computer %1 is using the data folder %2 (its lock file is %3). Close it there first.</source>
        <translation>Zodi vi 2 en el ordenador %1 está usando la carpeta de datos %2 (su archivo de bloqueo es %3). Ciérrelo primero allí.</translation>
    </message>
    <message>
        <source>Another Zodi vi 2 is using the data folder %1 (its lock file is zodi.lock). Close it first.</source>
        <translation>Otro Zodi vi 2 está usando la carpeta de datos %1 (su archivo de bloqueo es zodi.lock). Ciérrelo primero.</translation>
    </message>
</context>
<context>
    <name>zodi::Translation</name>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
</context>
</TS>
