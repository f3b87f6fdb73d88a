<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppHost</name>
    <message>
        <source>the application has not started</source>
        <translation>die Anwendung ist nicht gestartet</translation>
    </message>
    <message>
        <source>there is no pack %1</source>
        <translation>es gibt kein Paket %1</translation>
    </message>
    <message>
        <source>No problem %1 in the puzzle database</source>
        <translation>Keine Aufgabe %1 in der Aufgabendatenbank</translation>
    </message>
    <message>
        <source>unknown page %1</source>
        <translation>unbekannte Seite %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>ChessBoard</name>
    <message>
        <source>%1 Chess board</source>
        <translation>%1 Schachbrett</translation>
    </message>
    <message>
        <source>Chess board</source>
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>Promote to</source>
        <translation>Umwandeln in</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Rook</source>
        <translation>Turm</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>Bishop</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>Choose the piece the pawn becomes.</source>
        <translation>Wähle die Figur, zu der der Bauer wird.</translation>
    </message>
</context>
<context>
    <name>ChoiceRow</name>
    <message>
        <source>%1, chosen</source>
        <translation>%1, gewählt</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt: the platform plugin (xcb, wayland, offscreen, ...)</source>
        <translation>Qt: das Plattform-Plugin (xcb, wayland, offscreen, ...)</translation>
    </message>
    <message>
        <source>Qt: where to look for platform plugins</source>
        <translation>Qt: wo nach Plattform-Plugins gesucht wird</translation>
    </message>
    <message>
        <source>Qt: the platform theme</source>
        <translation>Qt: das Plattform-Design</translation>
    </message>
    <message>
        <source>Qt: load an extra plugin</source>
        <translation>Qt: ein zusätzliches Plugin laden</translation>
    </message>
    <message>
        <source>Qt: the first window&apos;s geometry (WxH+X+Y)</source>
        <translation>Qt: Größe und Lage des ersten Fensters (BxH+X+Y)</translation>
    </message>
    <message>
        <source>Qt: the first window&apos;s title</source>
        <translation>Qt: der Titel des ersten Fensters</translation>
    </message>
    <message>
        <source>Qt: the first window&apos;s icon</source>
        <translation>Qt: das Symbol des ersten Fensters</translation>
    </message>
    <message>
        <source>Qt: the X display to use</source>
        <translation>Qt: die zu verwendende X-Anzeige</translation>
    </message>
    <message>
        <source>Qt: lay the interface out right to left</source>
        <translation>Qt: die Oberfläche von rechts nach links anordnen</translation>
    </message>
    <message>
        <source>Zodi vi 2: mate-in-2 problems, the eight queens, the knight&apos;s tour and a knight checkmate.</source>
        <translation>Zodi vi 2: Zweizüger (Matt in 2), das Damenproblem, der Springerweg und ein Springermatt.</translation>
    </message>
    <message>
        <source>keep the working database, settings and analytics in DIR (default: the user&apos;s application data folder)</source>
        <translation>die Arbeitsdatenbank, die Einstellungen und die Statistik in DIR ablegen (Vorgabe: der Datenordner des Benutzers für Anwendungen)</translation>
    </message>
    <message>
        <source>draw the first screen, save it to FILE as PNG and quit</source>
        <translation>den ersten Bildschirm zeichnen, als PNG in FILE speichern und beenden</translation>
    </message>
    <message>
        <source>start on PAGE: menu, packs, pack:N (%1), retry, train, progress, problem:ID, settings, %2 or %3</source>
        <translation>auf PAGE beginnen: menu, packs, pack:N (%1), retry, train, progress, problem:ID, settings, %2 oder %3</translation>
    </message>
    <message>
        <source>the window&apos;s size in pixels</source>
        <translation>die Größe des Fensters in Pixeln</translation>
    </message>
    <message>
        <source>the interface&apos;s language: %1 (default: the Language setting, else the system&apos;s)</source>
        <translation>die Sprache der Oberfläche: %1 (Vorgabe: die Einstellung Language, sonst die des Systems)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>diesen Text anzeigen</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>die Version anzeigen</translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>unbekanntes Argument „%1“</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>die Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>size &apos;%1&apos; is not WIDTHxHEIGHT</source>
        <translation>die Größe „%1“ hat nicht die Form BREITExHÖHE</translation>
    </message>
    <message>
        <source>size &apos;%1&apos; is too large: a window can be at most %2 pixels wide or high and hold at most %3 million pixels</source>
        <translation>die Größe „%1“ ist zu groß: Ein Fenster kann höchstens %2 Pixel breit oder hoch sein und höchstens %3 Millionen Pixel haben</translation>
    </message>
    <message>
        <source>size %1x%2 is larger than the screen (%3x%4)</source>
        <translation>die Größe %1x%2 ist größer als der Bildschirm (%3x%4)</translation>
    </message>
    <message>
        <source>no X server answers on display %1.</source>
        <translation>kein X-Server antwortet auf der Anzeige %1.</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</translation>
    </message>
    <message>
        <source>Try &apos;zodi --help&apos;.</source>
        <translation>Siehe „zodi --help“.</translation>
    </message>
    <message>
        <source>cannot open a window: %1
Start it in a desktop session, under xvfb-run, or with QT_QPA_PLATFORM=offscreen.</source>
        <translation>kein Fenster möglich: %1
Starte es in einer Desktop-Sitzung, unter xvfb-run oder mit QT_QPA_PLATFORM=offscreen.</translation>
    </message>
    <message>
        <source>unknown page &apos;%1&apos; (menu, packs, pack:N, retry, train, progress, problem:ID, settings, %2)</source>
        <translation>unbekannte Seite „%1“ (menu, packs, pack:N, retry, train, progress, problem:ID, settings, %2)</translation>
    </message>
</context>
<context>
    <name>Credit</name>
    <message>
        <source>Computer-generated problem</source>
        <translation>Computergenerierte Aufgabe</translation>
    </message>
    <message>
        <source>Lichess puzzle ID %1</source>
        <translation>Lichess-Aufgabe Nr. %1</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Warnsdorff’s Rule: 

Move the knight to the successor square that itself has the least number of successor squares, where a successor square is defined as any unvisited square to which the knight can next move.

A practical solution could be moving the knight as close to perimeter as it can be, without trapping the piece.</source>
        <translation>Warnsdorff-Regel: 

Ziehe den Springer auf das Folgefeld, das selbst die wenigsten Folgefelder hat; ein Folgefeld ist jedes noch nicht besuchte Feld, das der Springer mit dem nächsten Zug erreichen kann.

Praktisch heißt das: Halte den Springer so nah am Rand wie möglich, ohne ihn einzusperren.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>It seems that you enjoy this game! Would you like to rate it now?</source>
        <translation>Das Spiel scheint dir zu gefallen! Möchtest du es jetzt bewerten?</translation>
    </message>
    <message>
        <source>Begin by moving King.</source>
        <translation>Beginne mit dem König.</translation>
    </message>
    <message>
        <source>Begin by moving King (♚).</source>
        <translation>Beginne mit dem König (♚).</translation>
    </message>
    <message>
        <source>Begin by moving Queen (♛).</source>
        <translation>Beginne mit der Dame (♛).</translation>
    </message>
    <message>
        <source>Begin by moving Rook (♖).</source>
        <translation>Beginne mit dem Turm (♖).</translation>
    </message>
    <message>
        <source>Begin by moving Bishop (♝).</source>
        <translation>Beginne mit dem Läufer (♝).</translation>
    </message>
    <message>
        <source>Begin by moving Knight (♞).</source>
        <translation>Beginne mit dem Springer (♞).</translation>
    </message>
    <message>
        <source>Begin by moving Pawn (♟).</source>
        <translation>Beginne mit einem Bauern (♟).</translation>
    </message>
    <message>
        <source>Place 7 Queens on chessboard and start moving them around until an empty tile appears. Pay attention to finding the Queen that can reveal that tile.</source>
        <translation>Stelle 7 Damen auf das Brett und verschiebe sie, bis ein freies Feld übrig bleibt. Achte darauf, die Dame zu finden, die dieses Feld freigeben kann.</translation>
    </message>
    <message>
        <source>You have solved this puzzle. Would you like to rate this game?</source>
        <translation>Du hast dieses Rätsel gelöst. Möchtest du das Spiel bewerten?</translation>
    </message>
    <message>
        <source>Hint #1</source>
        <translation>Tipp Nr. 1</translation>
    </message>
    <message>
        <source>Hint #2</source>
        <translation>Tipp Nr. 2</translation>
    </message>
    <message>
        <source>Hint #3</source>
        <translation>Tipp Nr. 3</translation>
    </message>
    <message>
        <source>Checkmate is performed by a black knight.</source>
        <translation>Das Matt setzt ein schwarzer Springer.</translation>
    </message>
    <message>
        <source>White does not move his Rook.</source>
        <translation>Weiß zieht seinen Turm nicht.</translation>
    </message>
    <message>
        <source>White Queen actually helps black to perform the checkmate.</source>
        <translation>Die weiße Dame hilft Schwarz sogar beim Mattsetzen.</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>EightQueensRiddlePage</name>
    <message>
        <source>Eight Queens</source>
        <translation>Damenproblem</translation>
    </message>
    <message>
        <source>Place eight queens on the board so that no two attack each other. Tap a queen to take it away.</source>
        <translation>Stelle acht Damen so auf das Brett, dass keine eine andere angreift. Tippe auf eine Dame, um sie wegzunehmen.</translation>
    </message>
</context>
<context>
    <name>GroupPuzzlesPage</name>
    <message>
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorherige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
</context>
<context>
    <name>HostDatabaseService</name>
    <message>
        <source>The problems that come with Zodi vi 2 cannot be read from %1 (%2). Reinstall Zodi vi 2.</source>
        <translation>Die mit Zodi vi 2 gelieferten Aufgaben können nicht aus %1 gelesen werden (%2). Installiere Zodi vi 2 neu.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message numerus="yes">
        <source>Your saved progress was damaged. A fresh copy of the problems was made and %n solved problem(s) recovered. The damaged file is kept as %1.</source>
        <translation>
            <numerusform>Dein gespeicherter Fortschritt war beschädigt. Eine neue Kopie der Aufgaben wurde angelegt und %n gelöste Aufgabe wiederhergestellt. Die beschädigte Datei bleibt als %1 erhalten.</numerusform>
            <numerusform>Dein gespeicherter Fortschritt war beschädigt. Eine neue Kopie der Aufgaben wurde angelegt und %n gelöste Aufgaben wiederhergestellt. Die beschädigte Datei bleibt als %1 erhalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your saved progress was damaged and no solved problem could be read from it. A fresh copy of the problems was made; the damaged file is kept as %1.</source>
        <translation>Dein gespeicherter Fortschritt war beschädigt, und keine gelöste Aufgabe konnte daraus gelesen werden. Eine neue Kopie der Aufgaben wurde angelegt; die beschädigte Datei bleibt als %1 erhalten.</translation>
    </message>
    <message>
        <source>Your saved progress is damaged and could not be repaired. %1</source>
        <translation>Dein gespeicherter Fortschritt ist beschädigt und konnte nicht repariert werden. %1</translation>
    </message>
    <message>
        <source>Your saved progress is damaged and could not be repaired. %1 The damaged file is kept as %2.</source>
        <translation>Dein gespeicherter Fortschritt ist beschädigt und konnte nicht repariert werden. %1 Die beschädigte Datei bleibt als %2 erhalten.</translation>
    </message>
    <message numerus="yes">
        <source>A new set of problems is installed. %n of your solved problems are not in it any more; the earlier file is kept as %1.</source>
        <translation>
            <numerusform>Ein neuer Aufgabensatz ist installiert. %n deiner gelösten Aufgaben ist nicht mehr darin; die frühere Datei bleibt als %1 erhalten.</numerusform>
            <numerusform>Ein neuer Aufgabensatz ist installiert. %n deiner gelösten Aufgaben sind nicht mehr darin; die frühere Datei bleibt als %1 erhalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The new set of problems could not be installed; the earlier problems stay. %1</source>
        <translation>Der neue Aufgabensatz konnte nicht installiert werden; die bisherigen Aufgaben bleiben. %1</translation>
    </message>
    <message>
        <source>Your progress could not be saved just now. It is kept and will be saved as soon as possible.</source>
        <translation>Dein Fortschritt konnte gerade nicht gespeichert werden. Er bleibt erhalten und wird gespeichert, sobald es geht.</translation>
    </message>
    <message>
        <source>Your progress could not be saved: the data folder cannot be written. Problems you solve are counted until you close the application.</source>
        <translation>Dein Fortschritt konnte nicht gespeichert werden: In den Datenordner kann nicht geschrieben werden. Gelöste Aufgaben werden gezählt, bis du das Programm schließt.</translation>
    </message>
    <message>
        <source>Your progress cannot be saved: neither the puzzle file nor the settings in %1 can be written. Problems you solve are counted until you close the application.</source>
        <translation>Dein Fortschritt kann nicht gespeichert werden: Weder die Aufgabendatei noch die Einstellungen in %1 sind beschreibbar. Gelöste Aufgaben werden gezählt, bis du das Programm schließt.</translation>
    </message>
</context>
<context>
    <name>KeyListDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>KnightCheckmateRiddlePage</name>
    <message>
        <source>Knight Checkmate</source>
        <translation>Springermatt</translation>
    </message>
    <message>
        <source>After 1. e4, play both sides, Black first, and mate with a black knight on Black&apos;s fifth move.</source>
        <translation>Spiele nach 1. e4 beide Seiten, Schwarz zuerst, und setze mit einem schwarzen Springer im fünften Zug von Schwarz matt.</translation>
    </message>
</context>
<context>
    <name>KnightTourRiddlePage</name>
    <message>
        <source>Knight&apos;s Tour</source>
        <translation>Springerweg</translation>
    </message>
    <message>
        <source>Move the knight from a1 so that it visits every square of the board exactly once.</source>
        <translation>Ziehe den Springer von a1 so, dass er jedes Feld des Bretts genau einmal betritt.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Screenshot saved to %1</source>
        <translation>Bildschirmfoto gespeichert unter %1</translation>
    </message>
    <message>
        <source>No screenshot: %1</source>
        <translation>Kein Bildschirmfoto: %1</translation>
    </message>
    <message>
        <source>Screenshot saved.</source>
        <translation>Bildschirmfoto gespeichert.</translation>
    </message>
</context>
<context>
    <name>MainMenuPage</name>
    <message>
        <source>Chess puzzles</source>
        <translation>Schachrätsel</translation>
    </message>
    <message>
        <source>Mate in 2</source>
        <translation>Matt in 2</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Facebook Page</source>
        <translation>Facebook-Seite</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>MateIn2RiddlePage</name>
    <message>
        <source>Black is thinking</source>
        <translation>Schwarz denkt nach</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Stalemate</source>
        <translation>Patt</translation>
    </message>
    <message>
        <source>No mate</source>
        <translation>Kein Matt</translation>
    </message>
    <message>
        <source>Taking a screenshot…</source>
        <translation>Bildschirmfoto wird aufgenommen …</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rücknahme</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Full solution</source>
        <translation>Vollständige Lösung</translation>
    </message>
    <message>
        <source>Back to the mate</source>
        <translation>Zurück zum Matt</translation>
    </message>
    <message>
        <source>Back to the mated position</source>
        <translation>Zurück zur Mattstellung</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <source>Plays it on the board.</source>
        <translation>Spielt sie auf dem Brett.</translation>
    </message>
</context>
<context>
    <name>MoveField</name>
    <message>
        <source>Move: Rh2, e8=Q, O-O or f2h2</source>
        <translation>Zug: Rh2, e8=Q, O-O oder f2h2</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Type a move and press Return; Escape closes the field.</source>
        <translation>Einen Zug eingeben und die Eingabetaste drücken; Escape schließt das Feld.</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Eight Queens</source>
        <translation>Damenproblem</translation>
    </message>
    <message>
        <source>Knight&apos;s Tour</source>
        <translation>Springerweg</translation>
    </message>
    <message>
        <source>Knight Checkmate</source>
        <translation>Springermatt</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>Pack 1</source>
        <translation>Paket 1</translation>
    </message>
    <message>
        <source>(4-5 pieces)</source>
        <translation>(4–5 Steine)</translation>
    </message>
    <message>
        <source>Pack 2</source>
        <translation>Paket 2</translation>
    </message>
    <message>
        <source>(6-7 pieces)</source>
        <translation>(6–7 Steine)</translation>
    </message>
    <message>
        <source>Pack 3</source>
        <translation>Paket 3</translation>
    </message>
    <message>
        <source>(7-8 pieces)</source>
        <translation>(7–8 Steine)</translation>
    </message>
    <message>
        <source>Pack 4</source>
        <translation>Paket 4</translation>
    </message>
    <message>
        <source>(9-16 pieces)</source>
        <translation>(9–16 Steine)</translation>
    </message>
    <message>
        <source>Pack 5</source>
        <translation>Paket 5</translation>
    </message>
    <message>
        <source>(17 pieces+)</source>
        <translation>(ab 17 Steinen)</translation>
    </message>
</context>
<context>
    <name>PacksScreen</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Mate in 2</source>
        <translation>Matt in 2</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Solved but not at the first try, or tried and not solved</source>
        <translation>Gelöst, aber nicht im ersten Versuch, oder versucht und nicht gelöst</translation>
    </message>
    <message>
        <source>Packs</source>
        <translation>Pakete</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Trainieren</translation>
    </message>
    <message>
        <source>Retries that are due, then new problems near your rating</source>
        <translation>Fällige Wiederholungen, dann neue Aufgaben nahe deiner Wertung</translation>
    </message>
    <message>
        <source>Easier</source>
        <translation>Leichter</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Harder</source>
        <translation>Schwerer</translation>
    </message>
    <message>
        <source>Difficulty: %1</source>
        <translation>Schwierigkeit: %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Your rating, solved problems, days played and time per problem</source>
        <translation>Deine Wertung, gelöste Aufgaben, Spieltage und Zeit pro Aufgabe</translation>
    </message>
</context>
<context>
    <name>PageKeys</name>
    <message>
        <source>The next or previous control</source>
        <translation>Das nächste oder vorige Bedienelement</translation>
    </message>
    <message>
        <source>Press the focused control</source>
        <translation>Das Element mit dem Fokus betätigen</translation>
    </message>
    <message>
        <source>This list of keys</source>
        <translation>Diese Tastenliste</translation>
    </message>
    <message>
        <source>Save a picture of the window</source>
        <translation>Ein Bild des Fensters speichern</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Move the square cursor on the board</source>
        <translation>Den Feldcursor auf dem Brett bewegen</translation>
    </message>
    <message>
        <source>On the board: tap the square under the cursor</source>
        <translation>Auf dem Brett: das Feld unter dem Cursor antippen</translation>
    </message>
    <message>
        <source>Drop the selected piece; without one, back</source>
        <translation>Die gewählte Figur abwählen; ohne eine: zurück</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Von vorn beginnen</translation>
    </message>
    <message>
        <source>R reset</source>
        <translation>R Neustart</translation>
    </message>
    <message>
        <source>Take back the last move</source>
        <translation>Den letzten Zug zurücknehmen</translation>
    </message>
    <message>
        <source>U undo</source>
        <translation>U zurück</translation>
    </message>
    <message>
        <source>A hint</source>
        <translation>Ein Tipp</translation>
    </message>
    <message>
        <source>H hint</source>
        <translation>H Tipp</translation>
    </message>
    <message>
        <source>Show the solution, a step at a time</source>
        <translation>Die Lösung zeigen, Schritt für Schritt</translation>
    </message>
    <message>
        <source>S solution</source>
        <translation>S Lösung</translation>
    </message>
    <message>
        <source>Show the whole solution</source>
        <translation>Die ganze Lösung zeigen</translation>
    </message>
    <message>
        <source>B back</source>
        <translation>B zurück</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Hoch, Runter</translation>
    </message>
    <message>
        <source>The next or previous entry</source>
        <translation>Der nächste oder vorige Eintrag</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>P privacy policy</source>
        <translation>P Datenschutz</translation>
    </message>
    <message>
        <source>Facebook page</source>
        <translation>Facebook-Seite</translation>
    </message>
    <message>
        <source>F Facebook page</source>
        <translation>F Facebook-Seite</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>E exit</source>
        <translation>E beenden</translation>
    </message>
    <message>
        <source>The next or previous pack</source>
        <translation>Das nächste oder vorige Paket</translation>
    </message>
    <message>
        <source>Move between the problems</source>
        <translation>Zwischen den Aufgaben wechseln</translation>
    </message>
    <message>
        <source>The first or last page</source>
        <translation>Die erste oder letzte Seite</translation>
    </message>
    <message>
        <source>The previous or next page</source>
        <translation>Die vorige oder nächste Seite</translation>
    </message>
    <message>
        <source>The next or previous setting</source>
        <translation>Die nächste oder vorige Einstellung</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Links, Rechts</translation>
    </message>
    <message>
        <source>Change the setting</source>
        <translation>Die Einstellung ändern</translation>
    </message>
    <message>
        <source>F1 all keys</source>
        <translation>F1 alle Tasten</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Tasten: %1</translation>
    </message>
    <message>
        <source>Keys of the main menu</source>
        <translation>Tasten des Hauptmenüs</translation>
    </message>
    <message>
        <source>Keys of the packs</source>
        <translation>Tasten der Pakete</translation>
    </message>
    <message>
        <source>Keys of the pack page</source>
        <translation>Tasten der Paketseite</translation>
    </message>
    <message>
        <source>Keys of the problem</source>
        <translation>Tasten der Aufgabe</translation>
    </message>
    <message>
        <source>Keys of the riddle</source>
        <translation>Tasten des Rätsels</translation>
    </message>
    <message>
        <source>Keys of the settings</source>
        <translation>Tasten der Einstellungen</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Type a move (SAN or two squares); Escape closes the field</source>
        <translation>Einen Zug eingeben (SAN oder zwei Felder); Escape schließt das Feld</translation>
    </message>
    <message>
        <source>Say the whole position</source>
        <translation>Die ganze Stellung ansagen</translation>
    </message>
    <message>
        <source>1 to 8, Shift+1 to 8</source>
        <translation>1 bis 8, Umschalt+1 bis 8</translation>
    </message>
    <message>
        <source>Say a rank, or with Shift a file</source>
        <translation>Eine Reihe ansagen, mit Umschalt eine Linie</translation>
    </message>
</context>
<context>
    <name>ProblemTile</name>
    <message>
        <source>cannot be played</source>
        <translation>nicht spielbar</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Rating over time</source>
        <translation>Wertung im Verlauf</translation>
    </message>
    <message>
        <source>Solved and at the first try, per pack</source>
        <translation>Gelöst und im ersten Versuch, pro Paket</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Spieltage</translation>
    </message>
    <message>
        <source>Time per problem</source>
        <translation>Zeit pro Aufgabe</translation>
    </message>
    <message>
        <source>Pack %1</source>
        <translation>Paket %1</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
</context>
<context>
    <name>RefusalWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Acht Damen stehen, und keine greift eine andere an.</translation>
    </message>
    <message>
        <source>Remaining Queens: %1</source>
        <translation>Verbleibende Damen: %1</translation>
    </message>
    <message>
        <source>Mate by the black knight on Black&apos;s fifth move.</source>
        <translation>Matt durch den schwarzen Springer im fünften Zug von Schwarz.</translation>
    </message>
    <message>
        <source>Remaining Black&apos;s Moves: %1</source>
        <translation>Verbleibende Züge von Schwarz: %1</translation>
    </message>
    <message>
        <source>The knight has visited all 64 squares.</source>
        <translation>Der Springer hat alle 64 Felder besucht.</translation>
    </message>
    <message>
        <source>Remaining Tiles: %1</source>
        <translation>Verbleibende Felder: %1</translation>
    </message>
</context>
<context>
    <name>RiddlePageLayout</name>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rücknahme</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Geometric</source>
        <translation>Geometrisch</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Wie der Desktop</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Board colours</source>
        <translation>Brettfarben</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>Colours of the pages</source>
        <translation>Farben der Seiten</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Coordinates on the board</source>
        <translation>Koordinaten am Brett</translation>
    </message>
    <message>
        <source>Animations (without them a move jumps to its square)</source>
        <translation>Animationen (ohne sie springt ein Zug auf sein Feld)</translation>
    </message>
    <message>
        <source>Moves with figurines (♘f3 for Nf3)</source>
        <translation>Züge mit Figurinen (♘f3 statt Nf3)</translation>
    </message>
</context>
<context>
    <name>ShareRoutine</name>
    <message>
        <source>Can you solve this Zodi vi 2 puzzle (%1)?</source>
        <translation>Kannst du diese Aufgabe aus Zodi vi 2 lösen (%1)?</translation>
    </message>
    <message>
        <source>I found it really challenging. 
Get the Tessaline and try to find the solution.

 </source>
        <translation>Ich fand sie wirklich knifflig. 
Hol dir Tessaline und versuche, die Lösung zu finden.

 </translation>
    </message>
    <message>
        <source>Screenshot saved to %1 and copied to the clipboard.</source>
        <translation>Bildschirmfoto unter %1 gespeichert und in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1.</source>
        <translation>Das Bildschirmfoto konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Screenshot saved and copied to the clipboard.</source>
        <translation>Bildschirmfoto gespeichert und in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>Das Bildschirmfoto konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>SpokenMove</name>
    <message>
        <source>, promotes to a queen</source>
        <translation>, Umwandlung in eine Dame</translation>
    </message>
    <message>
        <source>, promotes to a rook</source>
        <translation>, Umwandlung in einen Turm</translation>
    </message>
    <message>
        <source>, promotes to a bishop</source>
        <translation>, Umwandlung in einen Läufer</translation>
    </message>
    <message>
        <source>, promotes to a knight</source>
        <translation>, Umwandlung in einen Springer</translation>
    </message>
    <message>
        <source>, checkmate</source>
        <translation>, Schachmatt</translation>
    </message>
    <message>
        <source>, check</source>
        <translation>, Schach</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>Turm</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>Bauer</translation>
    </message>
    <message>
        <source>Black king</source>
        <translation>Schwarzer König</translation>
    </message>
    <message>
        <source>White king</source>
        <translation>Weißer König</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>schwarzer König</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>weißer König</translation>
    </message>
    <message>
        <source>Black queen</source>
        <translation>Schwarze Dame</translation>
    </message>
    <message>
        <source>White queen</source>
        <translation>Weiße Dame</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>schwarze Dame</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>weiße Dame</translation>
    </message>
    <message>
        <source>Black rook</source>
        <translation>Schwarzer Turm</translation>
    </message>
    <message>
        <source>White rook</source>
        <translation>Weißer Turm</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>schwarzer Turm</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>weißer Turm</translation>
    </message>
    <message>
        <source>Black bishop</source>
        <translation>Schwarzer Läufer</translation>
    </message>
    <message>
        <source>White bishop</source>
        <translation>Weißer Läufer</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>schwarzer Läufer</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>weißer Läufer</translation>
    </message>
    <message>
        <source>Black knight</source>
        <translation>Schwarzer Springer</translation>
    </message>
    <message>
        <source>White knight</source>
        <translation>Weißer Springer</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>schwarzer Springer</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>weißer Springer</translation>
    </message>
    <message>
        <source>Black pawn</source>
        <translation>Schwarzer Bauer</translation>
    </message>
    <message>
        <source>White pawn</source>
        <translation>Weißer Bauer</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>schwarzer Bauer</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>weißer Bauer</translation>
    </message>
    <message>
        <source>Black castles queen side</source>
        <translation>Schwarz rochiert lang</translation>
    </message>
    <message>
        <source>White castles queen side</source>
        <translation>Weiß rochiert lang</translation>
    </message>
    <message>
        <source>Black castles king side</source>
        <translation>Schwarz rochiert kurz</translation>
    </message>
    <message>
        <source>White castles king side</source>
        <translation>Weiß rochiert kurz</translation>
    </message>
    <message>
        <source>%1 %2 takes %3</source>
        <extracomment>%1 the piece (&quot;White knight&quot;), %2 the square it leaves, %3 the square it reaches</extracomment>
        <translation>%1 %2 schlägt auf %3</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 nach %3</translation>
    </message>
    <message>
        <source> en passant</source>
        <translation> en passant</translation>
    </message>
    <message>
        <source>castles queen side</source>
        <translation>lange Rochade</translation>
    </message>
    <message>
        <source>castles king side</source>
        <translation>kurze Rochade</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <extracomment>%1 the kind (&quot;knight&quot;), %2 the square it reaches</extracomment>
        <translation>%1 schlägt auf %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 nach %2</translation>
    </message>
    <message>
        <source>%1 from %2 takes %3</source>
        <extracomment>%1 the kind (&quot;rook&quot;), %2 the file, rank or square it leaves (&quot;f&quot;), %3 the square it reaches</extracomment>
        <translation>%1 von %2 schlägt auf %3</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 von %2 nach %3</translation>
    </message>
    <message>
        <source>, or </source>
        <translation>, oder </translation>
    </message>
    <message>
        <source>After %1: %2.</source>
        <extracomment>%1 Black&apos;s defences, %2 White&apos;s mates</extracomment>
        <translation>Nach %1: %2.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Try: %1, refuted by %2.</source>
        <translation>Verführung: %1, widerlegt durch %2.</translation>
    </message>
    <message>
        <source>Key: %1.</source>
        <translation>Schlüsselzug: %1.</translation>
    </message>
    <message>
        <source>Threat: %1.</source>
        <translation>Drohung: %1.</translation>
    </message>
    <message>
        <source>Zugzwang.</source>
        <translation>Zugzwang.</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Verführungen:</translation>
    </message>
    <message>
        <source>threat</source>
        <extracomment>the threat of a key, in a full solution: &quot;1. Rb2! (threat: 2. Rd1#)&quot;</extracomment>
        <translation>Drohung</translation>
    </message>
    <message>
        <source>zugzwang</source>
        <extracomment>a key that threatens nothing, in a full solution: &quot;1. Qg4! (zugzwang)&quot;</extracomment>
        <translation>Zugzwang</translation>
    </message>
    <message>
        <source>%1 %2 takes the %3 on %4</source>
        <extracomment>%1 the piece (&quot;White rook&quot;), %2 the square it leaves, %3 the piece taken (&quot;black rook&quot;), %4 its square</extracomment>
        <translation>%1 %2 schlägt %3 auf %4</translation>
    </message>
    <message>
        <source>kings</source>
        <translation>Könige</translation>
    </message>
    <message>
        <source>queens</source>
        <translation>Damen</translation>
    </message>
    <message>
        <source>rooks</source>
        <translation>Türme</translation>
    </message>
    <message>
        <source>bishops</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>knights</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>pawns</source>
        <translation>Bauern</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Not a move: %1</source>
        <translation>Kein Zug: %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 %2 can go to %3: write %4.</source>
        <translation>%1 %2 können nach %3: %4 schreiben.</translation>
    </message>
    <message>
        <source>%1 moves fit %2: write %3.</source>
        <translation>%1 Züge passen zu %2: %3 schreiben.</translation>
    </message>
    <message>
        <source>%1 cannot castle queen side now.</source>
        <translation>%1 kann jetzt nicht lang rochieren.</translation>
    </message>
    <message>
        <source>%1 cannot castle king side now.</source>
        <translation>%1 kann jetzt nicht kurz rochieren.</translation>
    </message>
    <message>
        <source>Only a pawn that reaches the last rank promotes.</source>
        <translation>Nur ein Bauer, der die letzte Reihe erreicht, wird umgewandelt.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 ist leer.</translation>
    </message>
    <message>
        <source>%1 has no %2.</source>
        <translation>%1 hat keinen %2.</translation>
    </message>
    <message>
        <source>%1 holds a %2: %3 is to move.</source>
        <translation>Auf %1 steht: %2. %3 ist am Zug.</translation>
    </message>
    <message>
        <source>The %1 on %2 cannot go to %3: the %4 would be in check.</source>
        <translation>Die Figur (%1) auf %2 kann nicht nach %3: %4 stünde im Schach.</translation>
    </message>
    <message>
        <source>The %1 on %2 cannot go to %3.</source>
        <translation>Die Figur (%1) auf %2 kann nicht nach %3.</translation>
    </message>
    <message>
        <source>No %1 can go to %2.</source>
        <translation>Keine Figur (%1) kann nach %2.</translation>
    </message>
</context>
<context>
    <name>SpokenPosition</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>%1: no pieces.</source>
        <translation>%1: keine Figuren.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>visited</source>
        <translation>besucht</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>No queen stands.</source>
        <translation>Keine Dame steht.</translation>
    </message>
    <message>
        <source>Queens on %1.</source>
        <translation>Damen auf %1.</translation>
    </message>
    <message>
        <source>Knight on %1.</source>
        <translation>Springer auf %1.</translation>
    </message>
    <message>
        <source>Visited: %1.</source>
        <translation>Besucht: %1.</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Linie %1</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>the rest unvisited</source>
        <translation>der Rest unbesucht</translation>
    </message>
    <message>
        <source>the rest empty</source>
        <translation>der Rest leer</translation>
    </message>
    <message>
        <source>unvisited</source>
        <translation>unbesucht</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>SquareLook</name>
    <message>
        <source>selected</source>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>can be captured</source>
        <translation>kann geschlagen werden</translation>
    </message>
    <message>
        <source>can move here</source>
        <translation>hierhin ziehbar</translation>
    </message>
    <message>
        <source>Black&apos;s last move, from</source>
        <translation>letzter Zug von Schwarz, von hier</translation>
    </message>
    <message>
        <source>White&apos;s last move, from</source>
        <translation>letzter Zug von Weiß, von hier</translation>
    </message>
    <message>
        <source>Black&apos;s last move, to</source>
        <translation>letzter Zug von Schwarz, hierhin</translation>
    </message>
    <message>
        <source>White&apos;s last move, to</source>
        <translation>letzter Zug von Weiß, hierhin</translation>
    </message>
    <message>
        <source>part of the solution</source>
        <translation>Teil der Lösung</translation>
    </message>
    <message>
        <source>promotion square</source>
        <translation>Umwandlungsfeld</translation>
    </message>
    <message>
        <source>en passant square</source>
        <translation>En-passant-Feld</translation>
    </message>
    <message>
        <source>in check</source>
        <translation>im Schach</translation>
    </message>
    <message>
        <source>checkmated</source>
        <translation>schachmatt</translation>
    </message>
    <message>
        <source>attacked</source>
        <translation>angegriffen</translation>
    </message>
    <message>
        <source>visited as number %1</source>
        <translation>als Nummer %1 besucht</translation>
    </message>
    <message>
        <source>visited</source>
        <translation>besucht</translation>
    </message>
</context>
<context>
    <name>ThemedButton</name>
    <message>
        <source>unavailable</source>
        <translation>nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>TrainingScreen</name>
    <message>
        <source>The application has not started.</source>
        <translation>Die Anwendung ist noch nicht gestartet.</translation>
    </message>
    <message>
        <source>Nothing to train: every problem has been tried, and no retry is due yet.</source>
        <translation>Nichts zu trainieren: Jede Aufgabe wurde versucht, und keine Wiederholung ist fällig.</translation>
    </message>
    <message>
        <source>Learnt</source>
        <translation>Gelernt</translation>
    </message>
    <message>
        <source>Due now</source>
        <translation>Jetzt fällig</translation>
    </message>
    <message>
        <source>Due tomorrow</source>
        <translation>Morgen fällig</translation>
    </message>
    <message numerus="yes">
        <source>Due in %n days</source>
        <translation>
            <numerusform>In %n Tag fällig</numerusform>
            <numerusform>In %n Tagen fällig</numerusform>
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
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>zodi::ChessBoardView</name>
    <message>
        <source>Selection cleared.</source>
        <translation>Auswahl aufgehoben.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>the last of several squares: &quot;d6, e7 or f8&quot;</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1, %2 selected.</source>
        <extracomment>&quot;c8, white knight selected.&quot;</extracomment>
        <translation>%1, %2 ausgewählt.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>%1 ausgewählt.</translation>
    </message>
    <message>
        <source>It has no move.</source>
        <translation>Sie hat keinen Zug.</translation>
    </message>
    <message>
        <source>It can go to %1.</source>
        <translation>Sie kann nach %1 ziehen.</translation>
    </message>
    <message>
        <source>It can take on %1.</source>
        <translation>Sie kann auf %1 schlagen.</translation>
    </message>
    <message>
        <source>It can go to %1 squares, first %2 and %3 more.</source>
        <translation>Sie kann auf %1 Felder ziehen, zuerst %2 und %3 weitere.</translation>
    </message>
    <message>
        <source>Choose the piece to promote to first.</source>
        <translation>Zuerst die Figur für die Umwandlung wählen.</translation>
    </message>
    <message>
        <source>Not a square: %1</source>
        <translation>Kein Feld: %1</translation>
    </message>
    <message>
        <source>No move can be made now.</source>
        <translation>Jetzt ist kein Zug möglich.</translation>
    </message>
    <message>
        <source>The knight stands on %1.</source>
        <translation>Der Springer steht auf %1.</translation>
    </message>
    <message>
        <source>%1 is visited already.</source>
        <translation>%1 wurde schon besucht.</translation>
    </message>
    <message>
        <source>The knight cannot go to %1.</source>
        <translation>Der Springer kann nicht nach %1.</translation>
    </message>
    <message>
        <source>The %1 cannot go to %2.</source>
        <translation>Die Figur (%1) kann nicht nach %2.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 ist leer.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>%1 holds a %2: %3 is to move.</source>
        <translation>Auf %1 steht: %2. %3 ist am Zug.</translation>
    </message>
</context>
<context>
    <name>zodi::EightQueensRiddleBehaviour</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>the last of several squares: &quot;a1, b3 and c5&quot;</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message numerus="yes">
        <source>%n queen(s) to place.</source>
        <translation>
            <numerusform>Noch %n Dame zu setzen.</numerusform>
            <numerusform>Noch %n Damen zu setzen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board cleared.</source>
        <translation>Brett geleert.</translation>
    </message>
    <message>
        <source>Solution: queens on %1.</source>
        <translation>Lösung: Damen auf %1.</translation>
    </message>
    <message>
        <source>Queen on %1, attacked.</source>
        <translation>Dame auf %1, angegriffen.</translation>
    </message>
    <message>
        <source>Queen on %1.</source>
        <translation>Dame auf %1.</translation>
    </message>
    <message>
        <source>Queen taken from %1.</source>
        <translation>Dame von %1 genommen.</translation>
    </message>
    <message>
        <source>No queen left to place: take one away first.</source>
        <translation>Keine Dame mehr zu setzen: Nimm zuerst eine weg.</translation>
    </message>
    <message>
        <source>Correct! Eight queens stand and none attacks another.</source>
        <translation>Richtig! Acht Damen stehen, und keine greift eine andere an.</translation>
    </message>
    <message numerus="yes">
        <source>All 8 queens stand, %n of them attacked.</source>
        <translation>
            <numerusform>Alle 8 Damen stehen, %n davon angegriffen.</numerusform>
            <numerusform>Alle 8 Damen stehen, %n davon angegriffen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zodi::GlobalScript</name>
    <message>
        <source>Settings are not saved in this session: %1.</source>
        <translation>Die Einstellungen werden in dieser Sitzung nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>Error: The packs cannot be read from %1 (%2). Close Zodi vi 2 and start it again; should this happen again, move that file out of its folder: a fresh copy is then made.</source>
        <translation>Fehler: Die Pakete können nicht aus %1 gelesen werden (%2). Schließe Zodi vi 2 und starte es neu; passiert das wieder, verschiebe diese Datei aus ihrem Ordner: Dann wird eine neue Kopie angelegt.</translation>
    </message>
    <message>
        <source>The puzzle database %1 is in use by another program. The packs appear as soon as it is free; close that program if they do not.</source>
        <translation>Die Aufgabendatenbank %1 wird von einem anderen Programm benutzt. Die Pakete erscheinen, sobald sie frei ist; schließe dieses Programm, wenn sie nicht erscheinen.</translation>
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
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>the page of a pack: &quot;1 of 56&quot;</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Nothing to retry yet: problems solved but not at the first try, and problems tried but not solved, come here.</source>
        <translation>Noch nichts zu wiederholen: Hierher kommen Aufgaben, die nicht im ersten Versuch gelöst wurden, und versuchte, aber nicht gelöste Aufgaben.</translation>
    </message>
    <message>
        <source>Page %1 of %2.</source>
        <translation>Seite %1 von %2.</translation>
    </message>
    <message>
        <source>Retry, no problems.</source>
        <translation>Wiederholen, keine Aufgaben.</translation>
    </message>
    <message>
        <source>Retry. %1</source>
        <translation>Wiederholen. %1</translation>
    </message>
    <message numerus="yes">
        <source>Retry, %n problem(s).</source>
        <translation>
            <numerusform>Wiederholen, %n Aufgabe.</numerusform>
            <numerusform>Wiederholen, %n Aufgaben.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, page %3 of %4.</source>
        <translation>%1, %2, Seite %3 von %4.</translation>
    </message>
</context>
<context>
    <name>zodi::KnightCheckmateRiddleBehaviour</name>
    <message>
        <source>Back to the start after 1. e4.</source>
        <translation>Zurück zum Anfang nach 1. e4.</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>Zurückgenommen.</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Lösung:</translation>
    </message>
    <message>
        <source>Correct! Mate by the black knight on Black&apos;s fifth move.</source>
        <translation>Richtig! Matt durch den schwarzen Springer im fünften Zug von Schwarz.</translation>
    </message>
    <message>
        <source>Checkmate, but not the one asked for: mate with a black knight on Black&apos;s fifth move. Undo with U.</source>
        <translation>Matt, aber nicht das gesuchte: Matt mit einem schwarzen Springer im fünften Zug von Schwarz. Zurücknehmen mit U.</translation>
    </message>
    <message>
        <source>No black moves left. Undo with U.</source>
        <translation>Schwarz hat keine Züge mehr. Zurücknehmen mit U.</translation>
    </message>
    <message>
        <source>Press S for the next move.</source>
        <translation>Drücke S für den nächsten Zug.</translation>
    </message>
    <message numerus="yes">
        <source>Black to move, %n black move(s) left.</source>
        <translation>
            <numerusform>Schwarz am Zug, noch %n Zug von Schwarz.</numerusform>
            <numerusform>Schwarz am Zug, noch %n Züge von Schwarz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>White to move, %n black move(s) left.</source>
        <translation>
            <numerusform>Weiß am Zug, noch %n Zug von Schwarz.</numerusform>
            <numerusform>Weiß am Zug, noch %n Züge von Schwarz.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checkmate, but not the one asked for.</source>
        <translation>Matt, aber nicht das gesuchte.</translation>
    </message>
    <message>
        <source>No black moves left.</source>
        <translation>Schwarz hat keine Züge mehr.</translation>
    </message>
</context>
<context>
    <name>zodi::KnightTourRiddleBehaviour</name>
    <message numerus="yes">
        <source>%n square(s) to visit.</source>
        <translation>
            <numerusform>Noch %n Feld zu besuchen.</numerusform>
            <numerusform>Noch %n Felder zu besuchen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Knight to %1.</source>
        <translation>Springer nach %1.</translation>
    </message>
    <message>
        <source>Solution: knight to %1.</source>
        <translation>Lösung: Springer nach %1.</translation>
    </message>
    <message>
        <source>Knight back on %1.</source>
        <translation>Springer zurück auf %1.</translation>
    </message>
    <message>
        <source>Knight back on %1, the tour starts again.</source>
        <translation>Springer zurück auf %1, der Weg beginnt von vorn.</translation>
    </message>
    <message>
        <source>Correct! The knight has visited all 64 squares.</source>
        <translation>Richtig! Der Springer hat alle 64 Felder besucht.</translation>
    </message>
    <message>
        <source>No unvisited square is a knight&apos;s jump away: undo with U.</source>
        <translation>Kein unbesuchtes Feld ist einen Springersprung entfernt: Zurücknehmen mit U.</translation>
    </message>
    <message>
        <source>No unvisited square is a knight&apos;s jump away.</source>
        <translation>Kein unbesuchtes Feld ist einen Springersprung entfernt.</translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2GroupItem</name>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n Aufgabe</numerusform>
            <numerusform>%n Aufgaben</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 solved</source>
        <translation>%1 gelöst</translation>
    </message>
    <message>
        <source>%1 unaided</source>
        <translation>%1 ohne Hilfe</translation>
    </message>
    <message>
        <source>%1 at the first try</source>
        <translation>%1 im ersten Versuch</translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2GroupsBehavior</name>
    <message>
        <source>%1  /  %2 problems solved</source>
        <translation>%1  /  %2 Aufgaben gelöst</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n Aufgabe</numerusform>
            <numerusform>%n Aufgaben</numerusform>
        </translation>
    </message>
    <message>
        <source>Mate in 2 packs: %1 of %2 problems solved.</source>
        <translation>Matt-in-2-Pakete: %1 von %2 Aufgaben gelöst.</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Wertung %1</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Trainieren</translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2PreviewItem</name>
    <message>
        <source>No. %1</source>
        <translation>Nr. %1</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s)</source>
        <translation>
            <numerusform>%n Stein</numerusform>
            <numerusform>%n Steine</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be played: its position cannot be read.</source>
        <translation>%1 ist nicht spielbar: Die Stellung kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1, cannot be played</source>
        <translation>%1, nicht spielbar</translation>
    </message>
    <message>
        <source>%1, tried, not solved</source>
        <translation>%1, versucht, nicht gelöst</translation>
    </message>
    <message>
        <source>%1, solved with the solution shown</source>
        <translation>%1, mit gezeigter Lösung gelöst</translation>
    </message>
    <message>
        <source>%1, solved</source>
        <translation>%1, gelöst</translation>
    </message>
    <message>
        <source>%1, solved at the first try</source>
        <translation>%1, im ersten Versuch gelöst</translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2RiddleBehaviour</name>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>The solution ends in mate.</source>
        <translation>Die Lösung endet mit Matt.</translation>
    </message>
    <message>
        <source>Press Solution for the next move.</source>
        <translation>Drücke „Lösung“ für den nächsten Zug.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Mate! The problem is solved.</source>
        <translation>Matt! Die Aufgabe ist gelöst.</translation>
    </message>
    <message>
        <source>Stalemate</source>
        <translation>Patt</translation>
    </message>
    <message>
        <source>Black cannot move: a draw. Undo and try another move.</source>
        <translation>Schwarz kann nicht ziehen: remis. Nimm zurück und versuche einen anderen Zug.</translation>
    </message>
    <message>
        <source>No mate</source>
        <translation>Kein Matt</translation>
    </message>
    <message>
        <source>White&apos;s second move did not mate. Undo and try again.</source>
        <translation>Der zweite Zug von Weiß war kein Matt. Nimm zurück und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>Black is thinking…</source>
        <translation>Schwarz denkt nach …</translation>
    </message>
    <message>
        <source>Black played %1</source>
        <extracomment>%1 Black&apos;s move in SAN</extracomment>
        <translation>Schwarz spielte %1</translation>
    </message>
    <message>
        <source>After this defence White has no mate.</source>
        <translation>Nach dieser Verteidigung hat Weiß kein Matt.</translation>
    </message>
    <message>
        <source>White to move and mate in 1.</source>
        <translation>Weiß zieht und setzt in 1 Zug matt.</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>Weiß am Zug</translation>
    </message>
    <message>
        <source>Mate in 2 moves.</source>
        <translation>Matt in 2 Zügen.</translation>
    </message>
    <message>
        <source>Correct, the problem is solved.</source>
        <translation>Richtig, die Aufgabe ist gelöst.</translation>
    </message>
    <message>
        <source>Stalemate: Black cannot move. Undo with U.</source>
        <translation>Patt: Schwarz kann nicht ziehen. Zurücknehmen mit U.</translation>
    </message>
    <message>
        <source>White&apos;s second move did not mate. Undo with U.</source>
        <translation>Der zweite Zug von Weiß war kein Matt. Zurücknehmen mit U.</translation>
    </message>
    <message>
        <source>Press S for the next move.</source>
        <translation>Drücke S für den nächsten Zug.</translation>
    </message>
    <message>
        <source>White to move, mate in 2.</source>
        <translation>Weiß am Zug, Matt in 2.</translation>
    </message>
    <message>
        <source>After this defence White has no mate. Undo with U.</source>
        <translation>Nach dieser Verteidigung hat Weiß kein Matt. Zurücknehmen mit U.</translation>
    </message>
    <message>
        <source>White to mate in one.</source>
        <translation>Weiß setzt in einem Zug matt.</translation>
    </message>
    <message numerus="yes">
        <source>Full solution: %n line(s) after the Back button.</source>
        <translation>
            <numerusform>Vollständige Lösung: %n Zeile nach der Schaltfläche „Zurück“.</numerusform>
            <numerusform>Vollständige Lösung: %n Zeilen nach der Schaltfläche „Zurück“.</numerusform>
        </translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <source>Problem %1, Pack %2.</source>
        <translation>Aufgabe %1, Paket %2.</translation>
    </message>
    <message>
        <source>Problem %1 from the start.</source>
        <translation>Aufgabe %1 von vorn.</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>Zurückgenommen.</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Lösung:</translation>
    </message>
    <message>
        <source>Cursor on %1.</source>
        <translation>Cursor auf %1.</translation>
    </message>
    <message>
        <source>This is the last problem of the pack.</source>
        <translation>Das ist die letzte Aufgabe des Pakets.</translation>
    </message>
    <message>
        <source>Back to the mated position.</source>
        <translation>Zurück zur Mattstellung.</translation>
    </message>
    <message>
        <source>The problem stays solved.</source>
        <translation>Die Aufgabe bleibt gelöst.</translation>
    </message>
    <message>
        <source>The key.</source>
        <translation>Der Schlüsselzug.</translation>
    </message>
    <message>
        <source>The key and a variation.</source>
        <translation>Der Schlüsselzug und eine Variante.</translation>
    </message>
    <message>
        <source>A try and its refutation.</source>
        <translation>Eine Verführung und ihre Widerlegung.</translation>
    </message>
    <message>
        <source>Full solution</source>
        <translation>Vollständige Lösung</translation>
    </message>
    <message>
        <source>Full solution.</source>
        <translation>Vollständige Lösung.</translation>
    </message>
    <message>
        <source>Black is thinking.</source>
        <translation>Schwarz denkt nach.</translation>
    </message>
    <message>
        <source>Rating %1 (%2)</source>
        <translation>Wertung %1 (%2)</translation>
    </message>
    <message>
        <source>Rating %1, unchanged.</source>
        <translation>Wertung %1, unverändert.</translation>
    </message>
    <message>
        <source>Rating %1, up %2.</source>
        <translation>Wertung %1, %2 höher.</translation>
    </message>
    <message>
        <source>Rating %1, down %2.</source>
        <translation>Wertung %1, %2 niedriger.</translation>
    </message>
    <message>
        <source>Nothing more to train just now.</source>
        <translation>Gerade gibt es nichts mehr zu trainieren.</translation>
    </message>
</context>
<context>
    <name>zodi::ProgressBehaviour</name>
    <message>
        <source>Rating %1: no problem rated yet.</source>
        <translation>Wertung %1: noch keine Aufgabe gewertet.</translation>
    </message>
    <message>
        <source>Rating %1, up %2 in the last %3 days.</source>
        <translation>Wertung %1, in den letzten %3 Tagen %2 höher.</translation>
    </message>
    <message>
        <source>Rating %1, down %2 in the last %3 days.</source>
        <translation>Wertung %1, in den letzten %3 Tagen %2 niedriger.</translation>
    </message>
    <message>
        <source>Rating %1, unchanged in the last %2 days.</source>
        <translation>Wertung %1, in den letzten %2 Tagen unverändert.</translation>
    </message>
    <message>
        <source>Pack %1: %2 of %3 solved, %4 at the first try.</source>
        <translation>Paket %1: %2 von %3 gelöst, %4 im ersten Versuch.</translation>
    </message>
    <message numerus="yes">
        <source>Days played: %1, %2 of them in the last 12 weeks. Current streak: %n days.</source>
        <translation>
            <numerusform>Spieltage: %1, davon %2 in den letzten 12 Wochen. Aktuelle Serie: %n Tag.</numerusform>
            <numerusform>Spieltage: %1, davon %2 in den letzten 12 Wochen. Aktuelle Serie: %n Tage.</numerusform>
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
        <translation>Zeit pro Aufgabe: noch nichts gelöst.</translation>
    </message>
    <message>
        <source>Time per solved problem, the median: %1.</source>
        <translation>Zeit pro gelöster Aufgabe, der Median: %1.</translation>
    </message>
    <message>
        <source>Pack %1: %2.</source>
        <translation>Paket %1: %2.</translation>
    </message>
</context>
<context>
    <name>zodi::RiddlePageBehaviour</name>
    <message>
        <source>%1. Correct! %2</source>
        <extracomment>%1 the counter (&quot;Remaining Queens: 0&quot;), %2 what the solution is</extracomment>
        <translation>%1. Richtig! %2</translation>
    </message>
    <message>
        <source>Correct! %1</source>
        <translation>Richtig! %1</translation>
    </message>
</context>
<context>
    <name>zodi::ScreenshotScript</name>
    <message>
        <source>no target on a window</source>
        <translation>kein Ziel in einem Fenster</translation>
    </message>
    <message>
        <source>the target is gone</source>
        <translation>das Ziel ist nicht mehr da</translation>
    </message>
    <message>
        <source>the window could not be captured</source>
        <translation>das Fenster konnte nicht aufgenommen werden</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>zodi::SingleInstance</name>
    <message>
        <source>The data folder %1 holds a folder named zodi.lock where Zodi vi 2 keeps its lock file. Move that folder out of the data folder and start Zodi vi 2 again.</source>
        <translation>Der Datenordner %1 enthält einen Ordner namens zodi.lock, wo Zodi vi 2 seine Sperrdatei ablegt. Verschieben Sie diesen Ordner aus dem Datenordner und starten Sie Zodi vi 2 erneut.</translation>
    </message>
    <message>
        <source>The lock file %1 is not a file and cannot be removed (%2). Remove it and start Zodi vi 2 again.</source>
        <translation>Die Sperrdatei %1 ist keine Datei und kann nicht entfernt werden (%2). Entfernen Sie sie und starten Sie Zodi vi 2 erneut.</translation>
    </message>
    <message>
        <source>The lock file %1 was left by a Zodi vi 2 that has ended, but it belongs to another user (%2) and cannot be removed here (%3). Remove it as that user or as an administrator, and start Zodi vi 2 again.</source>
        <translation>Die Sperrdatei %1 stammt von einem beendeten Zodi vi 2, gehört aber einem anderen Benutzer (%2) und kann hier nicht entfernt werden (%3). Entfernen Sie sie als dieser Benutzer oder als Administrator und starten Sie Zodi vi 2 erneut.</translation>
    </message>
    <message>
        <source>Zodi vi 2 is already running on %1; its window is brought to the front.</source>
        <translation>Zodi vi 2 läuft bereits mit %1; sein Fenster wird in den Vordergrund geholt.</translation>
    </message>
    <message>
        <source>Zodi vi 2 on the computer %1 is using the data folder %2 (its lock file is %3). Close it there first.</source>
        <translation>Zodi vi 2 auf dem Computer %1 verwendet den Datenordner %2 (seine Sperrdatei ist %3). Beenden Sie es zuerst dort.</translation>
    </message>
    <message>
        <source>Another Zodi vi 2 is using the data folder %1 (its lock file is zodi.lock). Close it first.</source>
        <translation>Ein anderes Zodi vi 2 verwendet den Datenordner %1 (seine Sperrdatei ist zodi.lock). Beenden Sie es zuerst.</translation>
    </message>
</context>
<context>
    <name>zodi::Translation</name>
    <message>
        <source>System language</source>
        <translation>Sprache des Systems</translation>
    </message>
</context>
</TS>
