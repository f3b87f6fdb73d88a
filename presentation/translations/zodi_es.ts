<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ChessBoard</name>
    <message>
        <source>Choose the piece the pawn becomes.</source>
        <translation>Elige la pieza en la que se convierte el peón.</translation>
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
        <source>start on PAGE: menu, packs, pack:N (%1), retry, problem:ID, %2 or %3</source>
        <translation>empezar en PAGE: menu, packs, pack:N (%1), retry, problem:ID, %2 o %3</translation>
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
</context>
<context>
    <name>KeyListDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
</context>
<context>
    <name>MateIn2RiddlePage</name>
    <message>
        <source>Problem %1</source>
        <translation>Problema %1</translation>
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
    <name>PacksScreen</name>
    <message>
        <source>Packs</source>
        <translation>Paquetes</translation>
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
    <name>zodi::MateIn2RiddleBehaviour</name>
    <message>
        <source>Full solution: the key</source>
        <translation>Solución completa: la clave</translation>
    </message>
    <message>
        <source>Full solution: the key and a variation</source>
        <translation>Solución completa: la clave y una variante</translation>
    </message>
    <message>
        <source>Full solution: a try and its refutation</source>
        <translation>Solución completa: un intento y su refutación</translation>
    </message>
    <message>
        <source>The problem stays solved.</source>
        <translation>El problema sigue resuelto.</translation>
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
</context>
<context>
    <name>zodi::Translation</name>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
</context>
</TS>
