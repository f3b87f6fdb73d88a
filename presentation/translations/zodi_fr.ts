<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ChessBoard</name>
    <message>
        <source>Choose the piece the pawn becomes.</source>
        <translation>Choisissez la pièce que devient le pion.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt: the platform plugin (xcb, wayland, offscreen, ...)</source>
        <translation>Qt : le greffon de plateforme (xcb, wayland, offscreen, ...)</translation>
    </message>
    <message>
        <source>Qt: where to look for platform plugins</source>
        <translation>Qt : où chercher les greffons de plateforme</translation>
    </message>
    <message>
        <source>Qt: the platform theme</source>
        <translation>Qt : le thème de la plateforme</translation>
    </message>
    <message>
        <source>Qt: load an extra plugin</source>
        <translation>Qt : charger un greffon supplémentaire</translation>
    </message>
    <message>
        <source>Qt: the first window&apos;s geometry (WxH+X+Y)</source>
        <translation>Qt : la géométrie de la première fenêtre (LxH+X+Y)</translation>
    </message>
    <message>
        <source>Qt: the first window&apos;s title</source>
        <translation>Qt : le titre de la première fenêtre</translation>
    </message>
    <message>
        <source>Qt: the first window&apos;s icon</source>
        <translation>Qt : l’icône de la première fenêtre</translation>
    </message>
    <message>
        <source>Qt: the X display to use</source>
        <translation>Qt : l’affichage X à utiliser</translation>
    </message>
    <message>
        <source>Qt: lay the interface out right to left</source>
        <translation>Qt : disposer l’interface de droite à gauche</translation>
    </message>
    <message>
        <source>Zodi vi 2: mate-in-2 problems, the eight queens, the knight&apos;s tour and a knight checkmate.</source>
        <translation>Zodi vi 2 : problèmes de mat en deux coups, les huit dames, le parcours du cavalier et un mat du cavalier.</translation>
    </message>
    <message>
        <source>keep the working database, settings and analytics in DIR (default: the user&apos;s application data folder)</source>
        <translation>garder la base de travail, les réglages et les statistiques dans DIR (par défaut : le dossier de données d’application de l’utilisateur)</translation>
    </message>
    <message>
        <source>draw the first screen, save it to FILE as PNG and quit</source>
        <translation>dessiner le premier écran, l’enregistrer en PNG dans FILE et quitter</translation>
    </message>
    <message>
        <source>start on PAGE: menu, packs, pack:N (%1), retry, problem:ID, %2 or %3</source>
        <translation>commencer sur PAGE : menu, packs, pack:N (%1), retry, problem:ID, %2 ou %3</translation>
    </message>
    <message>
        <source>the window&apos;s size in pixels</source>
        <translation>la taille de la fenêtre en pixels</translation>
    </message>
    <message>
        <source>the interface&apos;s language: %1 (default: the Language setting, else the system&apos;s)</source>
        <translation>la langue de l’interface : %1 (par défaut : le réglage Language, sinon celle du système)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>afficher ce texte</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>afficher la version</translation>
    </message>
</context>
<context>
    <name>KeyListDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>MainMenuPage</name>
    <message>
        <source>Chess puzzles</source>
        <translation>Casse-tête d’échecs</translation>
    </message>
    <message>
        <source>Mate in 2</source>
        <translation>Mat en 2</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Facebook Page</source>
        <translation>Page Facebook</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>MateIn2RiddlePage</name>
    <message>
        <source>Problem %1</source>
        <translation>Problème %1</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Eight Queens</source>
        <translation>Les huit dames</translation>
    </message>
    <message>
        <source>Knight&apos;s Tour</source>
        <translation>Parcours du cavalier</translation>
    </message>
    <message>
        <source>Knight Checkmate</source>
        <translation>Mat du cavalier</translation>
    </message>
</context>
<context>
    <name>PacksScreen</name>
    <message>
        <source>Packs</source>
        <translation>Packs</translation>
    </message>
</context>
<context>
    <name>PageKeys</name>
    <message>
        <source>The next or previous control</source>
        <translation>L&apos;élément suivant ou précédent</translation>
    </message>
    <message>
        <source>Press the focused control</source>
        <translation>Activer l&apos;élément qui a le focus</translation>
    </message>
    <message>
        <source>This list of keys</source>
        <translation>Cette liste des touches</translation>
    </message>
    <message>
        <source>Save a picture of the window</source>
        <translation>Enregistrer une image de la fenêtre</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>Move the square cursor on the board</source>
        <translation>Déplacer le curseur de case sur l&apos;échiquier</translation>
    </message>
    <message>
        <source>On the board: tap the square under the cursor</source>
        <translation>Sur l&apos;échiquier : toucher la case sous le curseur</translation>
    </message>
    <message>
        <source>Drop the selected piece; without one, back</source>
        <translation>Lâcher la pièce choisie ; sans pièce, retour</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>R reset</source>
        <translation>R recommencer</translation>
    </message>
    <message>
        <source>Take back the last move</source>
        <translation>Reprendre le dernier coup</translation>
    </message>
    <message>
        <source>U undo</source>
        <translation>U annuler</translation>
    </message>
    <message>
        <source>A hint</source>
        <translation>Un indice</translation>
    </message>
    <message>
        <source>H hint</source>
        <translation>H indice</translation>
    </message>
    <message>
        <source>Show the solution, a step at a time</source>
        <translation>Montrer la solution, pas à pas</translation>
    </message>
    <message>
        <source>S solution</source>
        <translation>S solution</translation>
    </message>
    <message>
        <source>Show the whole solution</source>
        <translation>Montrer toute la solution</translation>
    </message>
    <message>
        <source>B back</source>
        <translation>B retour</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Haut, Bas</translation>
    </message>
    <message>
        <source>The next or previous entry</source>
        <translation>L&apos;entrée suivante ou précédente</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>P privacy policy</source>
        <translation>P confidentialité</translation>
    </message>
    <message>
        <source>Facebook page</source>
        <translation>Page Facebook</translation>
    </message>
    <message>
        <source>F Facebook page</source>
        <translation>F page Facebook</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>E exit</source>
        <translation>E quitter</translation>
    </message>
    <message>
        <source>The next or previous pack</source>
        <translation>Le pack suivant ou précédent</translation>
    </message>
    <message>
        <source>Move between the problems</source>
        <translation>Passer d&apos;un problème à l&apos;autre</translation>
    </message>
    <message>
        <source>The first or last page</source>
        <translation>La première ou la dernière page</translation>
    </message>
    <message>
        <source>The previous or next page</source>
        <translation>La page précédente ou suivante</translation>
    </message>
    <message>
        <source>The next or previous setting</source>
        <translation>Le réglage suivant ou précédent</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Gauche, Droite</translation>
    </message>
    <message>
        <source>Change the setting</source>
        <translation>Changer le réglage</translation>
    </message>
    <message>
        <source>F1 all keys</source>
        <translation>F1 toutes les touches</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Touches : %1</translation>
    </message>
    <message>
        <source>Keys of the main menu</source>
        <translation>Touches du menu principal</translation>
    </message>
    <message>
        <source>Keys of the packs</source>
        <translation>Touches des packs</translation>
    </message>
    <message>
        <source>Keys of the pack page</source>
        <translation>Touches de la page du pack</translation>
    </message>
    <message>
        <source>Keys of the problem</source>
        <translation>Touches du problème</translation>
    </message>
    <message>
        <source>Keys of the riddle</source>
        <translation>Touches de l&apos;énigme</translation>
    </message>
    <message>
        <source>Keys of the settings</source>
        <translation>Touches des réglages</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2RiddleBehaviour</name>
    <message>
        <source>Full solution: the key</source>
        <translation>Solution complète : la clé</translation>
    </message>
    <message>
        <source>Full solution: the key and a variation</source>
        <translation>Solution complète : la clé et une variante</translation>
    </message>
    <message>
        <source>Full solution: a try and its refutation</source>
        <translation>Solution complète : un essai et sa réfutation</translation>
    </message>
    <message>
        <source>The problem stays solved.</source>
        <translation>Le problème reste résolu.</translation>
    </message>
</context>
<context>
    <name>zodi::SingleInstance</name>
    <message>
        <source>The data folder %1 holds a folder named zodi.lock where Zodi vi 2 keeps its lock file. Move that folder out of the data folder and start Zodi vi 2 again.</source>
        <translation>Le dossier de données %1 contient un dossier nommé zodi.lock, là où Zodi vi 2 garde son fichier de verrou. Déplacez ce dossier hors du dossier de données et relancez Zodi vi 2.</translation>
    </message>
    <message>
        <source>The lock file %1 is not a file and cannot be removed (%2). Remove it and start Zodi vi 2 again.</source>
        <translation>Le fichier de verrou %1 n&apos;est pas un fichier et ne peut pas être supprimé (%2). Supprimez-le et relancez Zodi vi 2.</translation>
    </message>
    <message>
        <source>The lock file %1 was left by a Zodi vi 2 that has ended, but it belongs to another user (%2) and cannot be removed here (%3). Remove it as that user or as an administrator, and start Zodi vi 2 again.</source>
        <translation>Le fichier de verrou %1 a été laissé par un Zodi vi 2 qui s&apos;est terminé, mais il appartient à un autre utilisateur (%2) et ne peut pas être supprimé ici (%3). Supprimez-le en tant que cet utilisateur ou administrateur, puis relancez Zodi vi 2.</translation>
    </message>
</context>
<context>
    <name>zodi::Translation</name>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
</context>
</TS>
