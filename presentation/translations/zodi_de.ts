<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ChessBoard</name>
    <message>
        <source>Choose the piece the pawn becomes.</source>
        <translation>Wähle die Figur, zu der der Bauer wird.</translation>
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
        <source>start on PAGE: menu, packs, pack:N (%1), retry, problem:ID, %2 or %3</source>
        <translation>auf PAGE beginnen: menu, packs, pack:N (%1), retry, problem:ID, %2 oder %3</translation>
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
</context>
<context>
    <name>KeyListDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
</context>
<context>
    <name>MateIn2RiddlePage</name>
    <message>
        <source>Problem %1</source>
        <translation>Aufgabe %1</translation>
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
    <name>PacksScreen</name>
    <message>
        <source>Packs</source>
        <translation>Pakete</translation>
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
    <name>zodi::MateIn2RiddleBehaviour</name>
    <message>
        <source>Full solution: the key</source>
        <translation>Vollständige Lösung: der Schlüsselzug</translation>
    </message>
    <message>
        <source>Full solution: the key and a variation</source>
        <translation>Vollständige Lösung: der Schlüsselzug und eine Variante</translation>
    </message>
    <message>
        <source>Full solution: a try and its refutation</source>
        <translation>Vollständige Lösung: eine Verführung und ihre Widerlegung</translation>
    </message>
    <message>
        <source>The problem stays solved.</source>
        <translation>Die Aufgabe bleibt gelöst.</translation>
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
</context>
<context>
    <name>zodi::Translation</name>
    <message>
        <source>System language</source>
        <translation>Sprache des Systems</translation>
    </message>
</context>
</TS>
