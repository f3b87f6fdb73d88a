<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppHost</name>
    <message>
        <source>the application has not started</source>
        <translation>l’application n’est pas démarrée</translation>
    </message>
    <message>
        <source>there is no pack %1</source>
        <translation>il n’y a pas de série %1</translation>
    </message>
    <message>
        <source>No problem %1 in the puzzle database</source>
        <translation>Aucun problème %1 dans la base de problèmes</translation>
    </message>
    <message>
        <source>unknown page %1</source>
        <translation>page inconnue %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ChessBoard</name>
    <message>
        <source>%1 Chess board</source>
        <translation>%1 Échiquier</translation>
    </message>
    <message>
        <source>Chess board</source>
        <translation>Échiquier</translation>
    </message>
    <message>
        <source>Promote to</source>
        <translation>Promouvoir en</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Rook</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Cavalier</translation>
    </message>
    <message>
        <source>Bishop</source>
        <translation>Fou</translation>
    </message>
    <message>
        <source>Choose the piece the pawn becomes.</source>
        <translation>Choisissez la pièce que devient le pion.</translation>
    </message>
</context>
<context>
    <name>ChoiceRow</name>
    <message>
        <source>%1, chosen</source>
        <translation>%1, choisi</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt: the platform plugin (xcb, wayland, offscreen, ...)</source>
        <translation>Qt&#xa0;: le greffon de plateforme (xcb, wayland, offscreen, ...)</translation>
    </message>
    <message>
        <source>Qt: where to look for platform plugins</source>
        <translation>Qt&#xa0;: où chercher les greffons de plateforme</translation>
    </message>
    <message>
        <source>Qt: the platform theme</source>
        <translation>Qt&#xa0;: le thème de la plateforme</translation>
    </message>
    <message>
        <source>Qt: load an extra plugin</source>
        <translation>Qt&#xa0;: charger un greffon supplémentaire</translation>
    </message>
    <message>
        <source>Qt: the first window&apos;s geometry (WxH+X+Y)</source>
        <translation>Qt&#xa0;: la géométrie de la première fenêtre (LxH+X+Y)</translation>
    </message>
    <message>
        <source>Qt: the first window&apos;s title</source>
        <translation>Qt&#xa0;: le titre de la première fenêtre</translation>
    </message>
    <message>
        <source>Qt: the first window&apos;s icon</source>
        <translation>Qt&#xa0;: l’icône de la première fenêtre</translation>
    </message>
    <message>
        <source>Qt: the X display to use</source>
        <translation>Qt&#xa0;: l’affichage X à utiliser</translation>
    </message>
    <message>
        <source>Qt: lay the interface out right to left</source>
        <translation>Qt&#xa0;: disposer l’interface de droite à gauche</translation>
    </message>
    <message>
        <source>Zodi vi 2: mate-in-2 problems, the eight queens, the knight&apos;s tour and a knight checkmate.</source>
        <translation>Zodi vi 2&#xa0;: problèmes de mat en deux coups, les huit dames, le parcours du cavalier et un mat du cavalier.</translation>
    </message>
    <message>
        <source>keep the working database, settings and analytics in DIR (default: the user&apos;s application data folder)</source>
        <translation>garder la base de travail, les réglages et les statistiques dans DIR (par défaut&#xa0;: le dossier de données d’application de l’utilisateur)</translation>
    </message>
    <message>
        <source>draw the first screen, save it to FILE as PNG and quit</source>
        <translation>dessiner le premier écran, l’enregistrer en PNG dans FILE et quitter</translation>
    </message>
    <message>
        <source>start on PAGE: menu, packs, pack:N (%1), retry, train, progress, problem:ID, settings, %2 or %3</source>
        <translation>commencer sur PAGE&#xa0;: menu, packs, pack:N (%1), retry, train, progress, problem:ID, settings, %2 ou %3</translation>
    </message>
    <message>
        <source>the window&apos;s size in pixels</source>
        <translation>la taille de la fenêtre en pixels</translation>
    </message>
    <message>
        <source>the interface&apos;s language: %1 (default: the Language setting, else the system&apos;s)</source>
        <translation>la langue de l’interface&#xa0;: %1 (par défaut&#xa0;: le réglage Language, sinon celle du système)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>afficher ce texte</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>afficher la version</translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>argument inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l’option %1 demande une valeur</translation>
    </message>
    <message>
        <source>size &apos;%1&apos; is not WIDTHxHEIGHT</source>
        <translation>la taille «&#xa0;%1&#xa0;» n’est pas de la forme LARGEURxHAUTEUR</translation>
    </message>
    <message>
        <source>size &apos;%1&apos; is too large: a window can be at most %2 pixels wide or high and hold at most %3 million pixels</source>
        <translation>la taille «&#xa0;%1&#xa0;» est trop grande&#xa0;: une fenêtre peut avoir au plus %2 pixels de large ou de haut et au plus %3 millions de pixels</translation>
    </message>
    <message>
        <source>size %1x%2 is larger than the screen (%3x%4)</source>
        <translation>la taille %1x%2 dépasse celle de l’écran (%3x%4)</translation>
    </message>
    <message>
        <source>no X server answers on display %1.</source>
        <translation>aucun serveur X ne répond sur l’affichage %1.</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>aucun affichage&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n’est défini.</translation>
    </message>
    <message>
        <source>Try &apos;zodi --help&apos;.</source>
        <translation>Essayez «&#xa0;zodi --help&#xa0;».</translation>
    </message>
    <message>
        <source>cannot open a window: %1
Start it in a desktop session, under xvfb-run, or with QT_QPA_PLATFORM=offscreen.</source>
        <translation>impossible d’ouvrir une fenêtre&#xa0;: %1
Lancez-le dans une session de bureau, sous xvfb-run ou avec QT_QPA_PLATFORM=offscreen.</translation>
    </message>
    <message>
        <source>unknown page &apos;%1&apos; (menu, packs, pack:N, retry, train, progress, problem:ID, settings, %2)</source>
        <translation>page inconnue «&#xa0;%1&#xa0;» (menu, packs, pack:N, retry, train, progress, problem:ID, settings, %2)</translation>
    </message>
</context>
<context>
    <name>Credit</name>
    <message>
        <source>Computer-generated problem</source>
        <translation>Problème généré par ordinateur</translation>
    </message>
    <message>
        <source>Lichess puzzle ID %1</source>
        <translation>Problème Lichess nº %1</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Warnsdorff’s Rule: 

Move the knight to the successor square that itself has the least number of successor squares, where a successor square is defined as any unvisited square to which the knight can next move.

A practical solution could be moving the knight as close to perimeter as it can be, without trapping the piece.</source>
        <translation>Règle de Warnsdorff&#xa0;: 

Déplacez le cavalier vers la case suivante qui a elle-même le moins de cases suivantes, une case suivante étant toute case non visitée que le cavalier peut atteindre au coup suivant.

En pratique, gardez le cavalier aussi près du bord que possible, sans l’enfermer.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>It seems that you enjoy this game! Would you like to rate it now?</source>
        <translation>Ce jeu a l’air de vous plaire&#xa0;! Voulez-vous le noter maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Begin by moving King.</source>
        <translation>Commencez par le roi.</translation>
    </message>
    <message>
        <source>Begin by moving King (♚).</source>
        <translation>Commencez par le roi (♚).</translation>
    </message>
    <message>
        <source>Begin by moving Queen (♛).</source>
        <translation>Commencez par la dame (♛).</translation>
    </message>
    <message>
        <source>Begin by moving Rook (♖).</source>
        <translation>Commencez par la tour (♖).</translation>
    </message>
    <message>
        <source>Begin by moving Bishop (♝).</source>
        <translation>Commencez par le fou (♝).</translation>
    </message>
    <message>
        <source>Begin by moving Knight (♞).</source>
        <translation>Commencez par le cavalier (♞).</translation>
    </message>
    <message>
        <source>Begin by moving Pawn (♟).</source>
        <translation>Commencez par un pion (♟).</translation>
    </message>
    <message>
        <source>Place 7 Queens on chessboard and start moving them around until an empty tile appears. Pay attention to finding the Queen that can reveal that tile.</source>
        <translation>Placez 7 dames sur l’échiquier et déplacez-les jusqu’à ce qu’une case libre apparaisse. Cherchez bien la dame qui peut libérer cette case.</translation>
    </message>
    <message>
        <source>You have solved this puzzle. Would you like to rate this game?</source>
        <translation>Vous avez résolu ce casse-tête. Voulez-vous noter ce jeu&#xa0;?</translation>
    </message>
    <message>
        <source>Hint #1</source>
        <translation>Indice nº 1</translation>
    </message>
    <message>
        <source>Hint #2</source>
        <translation>Indice nº 2</translation>
    </message>
    <message>
        <source>Hint #3</source>
        <translation>Indice nº 3</translation>
    </message>
    <message>
        <source>Checkmate is performed by a black knight.</source>
        <translation>Le mat est donné par un cavalier noir.</translation>
    </message>
    <message>
        <source>White does not move his Rook.</source>
        <translation>Les Blancs ne bougent pas leur tour.</translation>
    </message>
    <message>
        <source>White Queen actually helps black to perform the checkmate.</source>
        <translation>La dame blanche aide en fait les Noirs à donner le mat.</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>EightQueensRiddlePage</name>
    <message>
        <source>Eight Queens</source>
        <translation>Les huit dames</translation>
    </message>
    <message>
        <source>Place eight queens on the board so that no two attack each other. Tap a queen to take it away.</source>
        <translation>Placez huit dames sur l’échiquier sans qu’aucune n’en attaque une autre. Touchez une dame pour la retirer.</translation>
    </message>
</context>
<context>
    <name>GroupPuzzlesPage</name>
    <message>
        <source>First</source>
        <translation>Première</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernière</translation>
    </message>
</context>
<context>
    <name>HostDatabaseService</name>
    <message>
        <source>The problems that come with Zodi vi 2 cannot be read from %1 (%2). Reinstall Zodi vi 2.</source>
        <translation>Les problèmes fournis avec Zodi vi 2 ne peuvent pas être lus dans %1 (%2). Réinstallez Zodi vi 2.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Your saved progress was damaged. A fresh copy of the problems was made and %n solved problem(s) recovered. The damaged file is kept as %1.</source>
        <translation>
            <numerusform>Votre progression enregistrée était endommagée. Une copie neuve des problèmes a été créée et %n problème résolu a été récupéré. Le fichier endommagé est conservé sous le nom %1.</numerusform>
            <numerusform>Votre progression enregistrée était endommagée. Une copie neuve des problèmes a été créée et %n problèmes résolus ont été récupérés. Le fichier endommagé est conservé sous le nom %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your saved progress was damaged and no solved problem could be read from it. A fresh copy of the problems was made; the damaged file is kept as %1.</source>
        <translation>Votre progression enregistrée était endommagée et aucun problème résolu n’a pu y être lu. Une copie neuve des problèmes a été créée&#xa0;; le fichier endommagé est conservé sous le nom %1.</translation>
    </message>
    <message>
        <source>Your saved progress is damaged and could not be repaired. %1</source>
        <translation>Votre progression enregistrée est endommagée et n’a pas pu être réparée. %1</translation>
    </message>
    <message>
        <source>Your saved progress is damaged and could not be repaired. %1 The damaged file is kept as %2.</source>
        <translation>Votre progression enregistrée est endommagée et n’a pas pu être réparée. %1 Le fichier endommagé est conservé sous le nom %2.</translation>
    </message>
    <message numerus="yes">
        <source>A new set of problems is installed. %n of your solved problems are not in it any more; the earlier file is kept as %1.</source>
        <translation>
            <numerusform>Une nouvelle série de problèmes est installée. %n de vos problèmes résolus n’y figure plus&#xa0;; l’ancien fichier est conservé sous le nom %1.</numerusform>
            <numerusform>Une nouvelle série de problèmes est installée. %n de vos problèmes résolus n’y figurent plus&#xa0;; l’ancien fichier est conservé sous le nom %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The new set of problems could not be installed; the earlier problems stay. %1</source>
        <translation>La nouvelle série de problèmes n’a pas pu être installée&#xa0;; les problèmes précédents restent. %1</translation>
    </message>
    <message>
        <source>Your progress could not be saved just now. It is kept and will be saved as soon as possible.</source>
        <translation>Votre progression n’a pas pu être enregistrée pour l’instant. Elle est conservée et sera enregistrée dès que possible.</translation>
    </message>
    <message>
        <source>Your progress could not be saved: the data folder cannot be written. Problems you solve are counted until you close the application.</source>
        <translation>Votre progression n’a pas pu être enregistrée&#xa0;: le dossier de données n’est pas accessible en écriture. Les problèmes résolus sont comptés jusqu’à la fermeture de l’application.</translation>
    </message>
    <message>
        <source>Your progress cannot be saved: neither the puzzle file nor the settings in %1 can be written. Problems you solve are counted until you close the application.</source>
        <translation>Votre progression ne peut pas être enregistrée&#xa0;: ni le fichier des problèmes ni les réglages dans %1 ne sont accessibles en écriture. Les problèmes résolus sont comptés jusqu’à la fermeture de l’application.</translation>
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
    <name>KnightCheckmateRiddlePage</name>
    <message>
        <source>Knight Checkmate</source>
        <translation>Mat du cavalier</translation>
    </message>
    <message>
        <source>After 1. e4, play both sides, Black first, and mate with a black knight on Black&apos;s fifth move.</source>
        <translation>Après 1. e4, jouez les deux camps, les Noirs d’abord, et faites mat avec un cavalier noir au cinquième coup des Noirs.</translation>
    </message>
</context>
<context>
    <name>KnightTourRiddlePage</name>
    <message>
        <source>Knight&apos;s Tour</source>
        <translation>Parcours du cavalier</translation>
    </message>
    <message>
        <source>Move the knight from a1 so that it visits every square of the board exactly once.</source>
        <translation>Déplacez le cavalier depuis a1 de sorte qu’il visite chaque case de l’échiquier une seule fois.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Screenshot saved to %1</source>
        <translation>Capture d’écran enregistrée dans %1</translation>
    </message>
    <message>
        <source>No screenshot: %1</source>
        <translation>Pas de capture d’écran&#xa0;: %1</translation>
    </message>
    <message>
        <source>Screenshot saved.</source>
        <translation>Capture d&apos;écran enregistrée.</translation>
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
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>MateIn2RiddlePage</name>
    <message>
        <source>Black is thinking</source>
        <translation>Les Noirs réfléchissent</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Stalemate</source>
        <translation>Pat</translation>
    </message>
    <message>
        <source>No mate</source>
        <translation>Pas de mat</translation>
    </message>
    <message>
        <source>Taking a screenshot…</source>
        <translation>Capture d’écran en cours…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Full solution</source>
        <translation>Solution complète</translation>
    </message>
    <message>
        <source>Back to the mate</source>
        <translation>Retour au mat</translation>
    </message>
    <message>
        <source>Back to the mated position</source>
        <translation>Retour à la position de mat</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Problème %1</translation>
    </message>
    <message>
        <source>Plays it on the board.</source>
        <translation>La joue sur l&apos;échiquier.</translation>
    </message>
</context>
<context>
    <name>MoveField</name>
    <message>
        <source>Move: Rh2, e8=Q, O-O or f2h2</source>
        <translation>Coup : Rh2, e8=Q, O-O ou f2h2</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Coup</translation>
    </message>
    <message>
        <source>Type a move and press Return; Escape closes the field.</source>
        <translation>Tapez un coup et appuyez sur Entrée ; Échap ferme le champ.</translation>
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
    <name>Pack</name>
    <message>
        <source>Pack 1</source>
        <translation>Série 1</translation>
    </message>
    <message>
        <source>(4-5 pieces)</source>
        <translation>(4 à 5 pièces)</translation>
    </message>
    <message>
        <source>Pack 2</source>
        <translation>Série 2</translation>
    </message>
    <message>
        <source>(6-7 pieces)</source>
        <translation>(6 à 7 pièces)</translation>
    </message>
    <message>
        <source>Pack 3</source>
        <translation>Série 3</translation>
    </message>
    <message>
        <source>(7-8 pieces)</source>
        <translation>(7 à 8 pièces)</translation>
    </message>
    <message>
        <source>Pack 4</source>
        <translation>Série 4</translation>
    </message>
    <message>
        <source>(9-16 pieces)</source>
        <translation>(9 à 16 pièces)</translation>
    </message>
    <message>
        <source>Pack 5</source>
        <translation>Série 5</translation>
    </message>
    <message>
        <source>(17 pieces+)</source>
        <translation>(17 pièces et plus)</translation>
    </message>
</context>
<context>
    <name>PacksScreen</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Mate in 2</source>
        <translation>Mat en 2</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>À refaire</translation>
    </message>
    <message>
        <source>Solved but not at the first try, or tried and not solved</source>
        <translation>Résolus mais pas du premier coup, ou tentés sans être résolus</translation>
    </message>
    <message>
        <source>Packs</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>S&apos;entraîner</translation>
    </message>
    <message>
        <source>Retries that are due, then new problems near your rating</source>
        <translation>Les reprises dues, puis de nouveaux problèmes proches de votre classement</translation>
    </message>
    <message>
        <source>Easier</source>
        <translation>Plus facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Harder</source>
        <translation>Plus difficile</translation>
    </message>
    <message>
        <source>Difficulty: %1</source>
        <translation>Difficulté : %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Your rating, solved problems, days played and time per problem</source>
        <translation>Votre classement, les problèmes résolus, les jours joués et le temps par problème</translation>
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
        <translation>La série suivante ou précédente</translation>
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
        <translation>Touches des séries</translation>
    </message>
    <message>
        <source>Keys of the pack page</source>
        <translation>Touches de la page de la série</translation>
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
    <message>
        <source>Type a move (SAN or two squares); Escape closes the field</source>
        <translation>Taper un coup (SAN ou deux cases) ; Échap ferme le champ</translation>
    </message>
    <message>
        <source>Say the whole position</source>
        <translation>Annoncer toute la position</translation>
    </message>
    <message>
        <source>1 to 8, Shift+1 to 8</source>
        <translation>1 à 8, Maj+1 à 8</translation>
    </message>
    <message>
        <source>Say a rank, or with Shift a file</source>
        <translation>Annoncer une rangée, avec Maj une colonne</translation>
    </message>
</context>
<context>
    <name>ProblemTile</name>
    <message>
        <source>cannot be played</source>
        <translation>injouable</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Rating over time</source>
        <translation>Le classement au fil du temps</translation>
    </message>
    <message>
        <source>Solved and at the first try, per pack</source>
        <translation>Résolus et du premier coup, par pack</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Jours joués</translation>
    </message>
    <message>
        <source>Time per problem</source>
        <translation>Temps par problème</translation>
    </message>
    <message>
        <source>Pack %1</source>
        <translation>Pack %1</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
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
        <translation>Huit dames sont placées et aucune n’en attaque une autre.</translation>
    </message>
    <message>
        <source>Remaining Queens: %1</source>
        <translation>Dames restantes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Mate by the black knight on Black&apos;s fifth move.</source>
        <translation>Mat par le cavalier noir au cinquième coup des Noirs.</translation>
    </message>
    <message>
        <source>Remaining Black&apos;s Moves: %1</source>
        <translation>Coups noirs restants&#xa0;: %1</translation>
    </message>
    <message>
        <source>The knight has visited all 64 squares.</source>
        <translation>Le cavalier a visité les 64 cases.</translation>
    </message>
    <message>
        <source>Remaining Tiles: %1</source>
        <translation>Cases restantes&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>RiddlePageLayout</name>
    <message>
        <source>Correct!</source>
        <translation>Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Brown</source>
        <translation>Brun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classiques</translation>
    </message>
    <message>
        <source>Geometric</source>
        <translation>Géométriques</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Comme le bureau</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Board colours</source>
        <translation>Couleurs de l&apos;échiquier</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Colours of the pages</source>
        <translation>Couleurs des pages</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Coordinates on the board</source>
        <translation>Coordonnées sur l&apos;échiquier</translation>
    </message>
    <message>
        <source>Animations (without them a move jumps to its square)</source>
        <translation>Animations (sans elles, un coup saute sur sa case)</translation>
    </message>
    <message>
        <source>Moves with figurines (♘f3 for Nf3)</source>
        <translation>Coups avec figurines (♘f3 pour Nf3)</translation>
    </message>
</context>
<context>
    <name>ShareRoutine</name>
    <message>
        <source>Can you solve this Zodi vi 2 puzzle (%1)?</source>
        <translation>Saurez-vous résoudre ce problème de Zodi vi 2 (%1)&#xa0;?</translation>
    </message>
    <message>
        <source>I found it really challenging. 
Get the Tessaline and try to find the solution.

 </source>
        <translation>Je l’ai trouvé vraiment difficile. 
Procurez-vous Tessaline et essayez de trouver la solution.

 </translation>
    </message>
    <message>
        <source>Screenshot saved to %1 and copied to the clipboard.</source>
        <translation>Capture d’écran enregistrée dans %1 et copiée dans le presse-papiers.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1.</source>
        <translation>La capture d’écran n’a pas pu être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>Screenshot saved and copied to the clipboard.</source>
        <translation>Capture d&apos;écran enregistrée et copiée dans le presse-papiers.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>La capture d&apos;écran n&apos;a pas pu être enregistrée.</translation>
    </message>
</context>
<context>
    <name>SpokenMove</name>
    <message>
        <source>, promotes to a queen</source>
        <translation>, promotion en dame</translation>
    </message>
    <message>
        <source>, promotes to a rook</source>
        <translation>, promotion en tour</translation>
    </message>
    <message>
        <source>, promotes to a bishop</source>
        <translation>, promotion en fou</translation>
    </message>
    <message>
        <source>, promotes to a knight</source>
        <translation>, promotion en cavalier</translation>
    </message>
    <message>
        <source>, checkmate</source>
        <translation>, échec et mat</translation>
    </message>
    <message>
        <source>, check</source>
        <translation>, échec</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>tour</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>fou</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>cavalier</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>pion</translation>
    </message>
    <message>
        <source>Black king</source>
        <translation>Roi noir</translation>
    </message>
    <message>
        <source>White king</source>
        <translation>Roi blanc</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>roi noir</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>roi blanc</translation>
    </message>
    <message>
        <source>Black queen</source>
        <translation>Dame noire</translation>
    </message>
    <message>
        <source>White queen</source>
        <translation>Dame blanche</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>dame noire</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>dame blanche</translation>
    </message>
    <message>
        <source>Black rook</source>
        <translation>Tour noire</translation>
    </message>
    <message>
        <source>White rook</source>
        <translation>Tour blanche</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>tour noire</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>tour blanche</translation>
    </message>
    <message>
        <source>Black bishop</source>
        <translation>Fou noir</translation>
    </message>
    <message>
        <source>White bishop</source>
        <translation>Fou blanc</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>fou noir</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>fou blanc</translation>
    </message>
    <message>
        <source>Black knight</source>
        <translation>Cavalier noir</translation>
    </message>
    <message>
        <source>White knight</source>
        <translation>Cavalier blanc</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>cavalier noir</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>cavalier blanc</translation>
    </message>
    <message>
        <source>Black pawn</source>
        <translation>Pion noir</translation>
    </message>
    <message>
        <source>White pawn</source>
        <translation>Pion blanc</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>pion noir</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>pion blanc</translation>
    </message>
    <message>
        <source>Black castles queen side</source>
        <translation>Les Noirs font le grand roque</translation>
    </message>
    <message>
        <source>White castles queen side</source>
        <translation>Les Blancs font le grand roque</translation>
    </message>
    <message>
        <source>Black castles king side</source>
        <translation>Les Noirs font le petit roque</translation>
    </message>
    <message>
        <source>White castles king side</source>
        <translation>Les Blancs font le petit roque</translation>
    </message>
    <message>
        <source>%1 %2 takes %3</source>
        <extracomment>%1 the piece (&quot;White knight&quot;), %2 the square it leaves, %3 the square it reaches</extracomment>
        <translation>%1 %2 prend en %3</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 en %3</translation>
    </message>
    <message>
        <source> en passant</source>
        <translation> en passant</translation>
    </message>
    <message>
        <source>castles queen side</source>
        <translation>grand roque</translation>
    </message>
    <message>
        <source>castles king side</source>
        <translation>petit roque</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <extracomment>%1 the kind (&quot;knight&quot;), %2 the square it reaches</extracomment>
        <translation>%1 prend en %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 from %2 takes %3</source>
        <extracomment>%1 the kind (&quot;rook&quot;), %2 the file, rank or square it leaves (&quot;f&quot;), %3 the square it reaches</extracomment>
        <translation>%1 de %2 prend en %3</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 de %2 en %3</translation>
    </message>
    <message>
        <source>, or </source>
        <translation>, ou </translation>
    </message>
    <message>
        <source>After %1: %2.</source>
        <extracomment>%1 Black&apos;s defences, %2 White&apos;s mates</extracomment>
        <translation>Après %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Try: %1, refuted by %2.</source>
        <translation>Essai&#xa0;: %1, réfuté par %2.</translation>
    </message>
    <message>
        <source>Key: %1.</source>
        <translation>Clé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Threat: %1.</source>
        <translation>Menace&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Zugzwang.</source>
        <translation>Zugzwang.</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Essais&#xa0;:</translation>
    </message>
    <message>
        <source>threat</source>
        <extracomment>the threat of a key, in a full solution: &quot;1. Rb2! (threat: 2. Rd1#)&quot;</extracomment>
        <translation>menace</translation>
    </message>
    <message>
        <source>zugzwang</source>
        <extracomment>a key that threatens nothing, in a full solution: &quot;1. Qg4! (zugzwang)&quot;</extracomment>
        <translation>zugzwang</translation>
    </message>
    <message>
        <source>%1 %2 takes the %3 on %4</source>
        <extracomment>%1 the piece (&quot;White rook&quot;), %2 the square it leaves, %3 the piece taken (&quot;black rook&quot;), %4 its square</extracomment>
        <translation>%1 %2 prend %3 en %4</translation>
    </message>
    <message>
        <source>kings</source>
        <translation>rois</translation>
    </message>
    <message>
        <source>queens</source>
        <translation>dames</translation>
    </message>
    <message>
        <source>rooks</source>
        <translation>tours</translation>
    </message>
    <message>
        <source>bishops</source>
        <translation>fous</translation>
    </message>
    <message>
        <source>knights</source>
        <translation>cavaliers</translation>
    </message>
    <message>
        <source>pawns</source>
        <translation>pions</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Les Noirs</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Les Blancs</translation>
    </message>
    <message>
        <source>Not a move: %1</source>
        <translation>Pas un coup : %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 %2 can go to %3: write %4.</source>
        <translation>%1 %2 peuvent aller en %3 : écrivez %4.</translation>
    </message>
    <message>
        <source>%1 moves fit %2: write %3.</source>
        <translation>%1 coups correspondent à %2 : écrivez %3.</translation>
    </message>
    <message>
        <source>%1 cannot castle queen side now.</source>
        <translation>%1 ne peuvent pas roquer côté dame maintenant.</translation>
    </message>
    <message>
        <source>%1 cannot castle king side now.</source>
        <translation>%1 ne peuvent pas roquer côté roi maintenant.</translation>
    </message>
    <message>
        <source>Only a pawn that reaches the last rank promotes.</source>
        <translation>Seul un pion qui atteint la dernière rangée est promu.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 est vide.</translation>
    </message>
    <message>
        <source>%1 has no %2.</source>
        <translation>%1 n&apos;ont pas de %2.</translation>
    </message>
    <message>
        <source>%1 holds a %2: %3 is to move.</source>
        <translation>Sur %1 : %2. %3 jouent.</translation>
    </message>
    <message>
        <source>The %1 on %2 cannot go to %3: the %4 would be in check.</source>
        <translation>La pièce (%1) en %2 ne peut pas aller en %3 : %4 serait en échec.</translation>
    </message>
    <message>
        <source>The %1 on %2 cannot go to %3.</source>
        <translation>La pièce (%1) en %2 ne peut pas aller en %3.</translation>
    </message>
    <message>
        <source>No %1 can go to %2.</source>
        <translation>Aucune pièce (%1) ne peut aller en %2.</translation>
    </message>
</context>
<context>
    <name>SpokenPosition</name>
    <message>
        <source>Black</source>
        <translation>Noirs</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>%1: no pieces.</source>
        <translation>%1 : aucune pièce.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>visited</source>
        <translation>visitée</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>No queen stands.</source>
        <translation>Aucune dame n&apos;est posée.</translation>
    </message>
    <message>
        <source>Queens on %1.</source>
        <translation>Dames en %1.</translation>
    </message>
    <message>
        <source>Knight on %1.</source>
        <translation>Cavalier en %1.</translation>
    </message>
    <message>
        <source>Visited: %1.</source>
        <translation>Visitées : %1.</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>Rangée %1</translation>
    </message>
    <message>
        <source>the rest unvisited</source>
        <translation>le reste non visité</translation>
    </message>
    <message>
        <source>the rest empty</source>
        <translation>le reste vide</translation>
    </message>
    <message>
        <source>unvisited</source>
        <translation>non visitée</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>SquareLook</name>
    <message>
        <source>selected</source>
        <translation>sélectionnée</translation>
    </message>
    <message>
        <source>can be captured</source>
        <translation>peut être prise</translation>
    </message>
    <message>
        <source>can move here</source>
        <translation>coup possible ici</translation>
    </message>
    <message>
        <source>Black&apos;s last move, from</source>
        <translation>dernier coup des Noirs, départ</translation>
    </message>
    <message>
        <source>White&apos;s last move, from</source>
        <translation>dernier coup des Blancs, départ</translation>
    </message>
    <message>
        <source>Black&apos;s last move, to</source>
        <translation>dernier coup des Noirs, arrivée</translation>
    </message>
    <message>
        <source>White&apos;s last move, to</source>
        <translation>dernier coup des Blancs, arrivée</translation>
    </message>
    <message>
        <source>part of the solution</source>
        <translation>partie de la solution</translation>
    </message>
    <message>
        <source>promotion square</source>
        <translation>case de promotion</translation>
    </message>
    <message>
        <source>en passant square</source>
        <translation>case de prise en passant</translation>
    </message>
    <message>
        <source>in check</source>
        <translation>en échec</translation>
    </message>
    <message>
        <source>checkmated</source>
        <translation>mat</translation>
    </message>
    <message>
        <source>attacked</source>
        <translation>attaquée</translation>
    </message>
    <message>
        <source>visited as number %1</source>
        <translation>visitée en numéro %1</translation>
    </message>
    <message>
        <source>visited</source>
        <translation>visitée</translation>
    </message>
</context>
<context>
    <name>ThemedButton</name>
    <message>
        <source>unavailable</source>
        <translation>indisponible</translation>
    </message>
</context>
<context>
    <name>TrainingScreen</name>
    <message>
        <source>The application has not started.</source>
        <translation>L&apos;application n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>Nothing to train: every problem has been tried, and no retry is due yet.</source>
        <translation>Rien à travailler : chaque problème a été essayé et aucune reprise n&apos;est due.</translation>
    </message>
    <message>
        <source>Learnt</source>
        <translation>Acquis</translation>
    </message>
    <message>
        <source>Due now</source>
        <translation>À refaire maintenant</translation>
    </message>
    <message>
        <source>Due tomorrow</source>
        <translation>À refaire demain</translation>
    </message>
    <message numerus="yes">
        <source>Due in %n days</source>
        <translation>
            <numerusform>À refaire dans %n jour</numerusform>
            <numerusform>À refaire dans %n jours</numerusform>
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
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>zodi::ChessBoardView</name>
    <message>
        <source>Selection cleared.</source>
        <translation>Sélection annulée.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>the last of several squares: &quot;d6, e7 or f8&quot;</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1, %2 selected.</source>
        <extracomment>&quot;c8, white knight selected.&quot;</extracomment>
        <translation>Sélection&#xa0;: %1, %2.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>%1 sélectionnée.</translation>
    </message>
    <message>
        <source>It has no move.</source>
        <translation>Elle n’a aucun coup.</translation>
    </message>
    <message>
        <source>It can go to %1.</source>
        <translation>Elle peut aller en %1.</translation>
    </message>
    <message>
        <source>It can take on %1.</source>
        <translation>Elle peut prendre en %1.</translation>
    </message>
    <message>
        <source>It can go to %1 squares, first %2 and %3 more.</source>
        <translation>Elle peut aller sur %1 cases, d&apos;abord %2 et %3 de plus.</translation>
    </message>
    <message>
        <source>Choose the piece to promote to first.</source>
        <translation>Choisissez d&apos;abord la pièce de la promotion.</translation>
    </message>
    <message>
        <source>Not a square: %1</source>
        <translation>Pas une case : %1</translation>
    </message>
    <message>
        <source>No move can be made now.</source>
        <translation>Aucun coup n&apos;est possible maintenant.</translation>
    </message>
    <message>
        <source>The knight stands on %1.</source>
        <translation>Le cavalier est sur %1.</translation>
    </message>
    <message>
        <source>%1 is visited already.</source>
        <translation>%1 est déjà visitée.</translation>
    </message>
    <message>
        <source>The knight cannot go to %1.</source>
        <translation>Le cavalier ne peut pas aller en %1.</translation>
    </message>
    <message>
        <source>The %1 cannot go to %2.</source>
        <translation>La pièce (%1) ne peut pas aller en %2.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 est vide.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Les Noirs</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Les Blancs</translation>
    </message>
    <message>
        <source>%1 holds a %2: %3 is to move.</source>
        <translation>Sur %1 : %2. %3 jouent.</translation>
    </message>
</context>
<context>
    <name>zodi::EightQueensRiddleBehaviour</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>the last of several squares: &quot;a1, b3 and c5&quot;</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>%n queen(s) to place.</source>
        <translation>
            <numerusform>%n dame à placer.</numerusform>
            <numerusform>%n dames à placer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board cleared.</source>
        <translation>Échiquier vidé.</translation>
    </message>
    <message>
        <source>Solution: queens on %1.</source>
        <translation>Solution&#xa0;: dames en %1.</translation>
    </message>
    <message>
        <source>Queen on %1, attacked.</source>
        <translation>Dame en %1, attaquée.</translation>
    </message>
    <message>
        <source>Queen on %1.</source>
        <translation>Dame en %1.</translation>
    </message>
    <message>
        <source>Queen taken from %1.</source>
        <translation>Dame retirée de %1.</translation>
    </message>
    <message>
        <source>No queen left to place: take one away first.</source>
        <translation>Plus aucune dame à placer&#xa0;: retirez-en d’abord une.</translation>
    </message>
    <message>
        <source>Correct! Eight queens stand and none attacks another.</source>
        <translation>Bravo&#xa0;! Huit dames sont placées et aucune n’en attaque une autre.</translation>
    </message>
    <message numerus="yes">
        <source>All 8 queens stand, %n of them attacked.</source>
        <translation>
            <numerusform>Les 8 dames sont placées, dont %n attaquée.</numerusform>
            <numerusform>Les 8 dames sont placées, dont %n attaquées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zodi::GlobalScript</name>
    <message>
        <source>Settings are not saved in this session: %1.</source>
        <translation>Les réglages ne sont pas enregistrés pendant cette session&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Error: The packs cannot be read from %1 (%2). Close Zodi vi 2 and start it again; should this happen again, move that file out of its folder: a fresh copy is then made.</source>
        <translation>Erreur&#xa0;: les séries ne peuvent pas être lues dans %1 (%2). Fermez Zodi vi 2 et relancez-le&#xa0;; si cela se reproduit, sortez ce fichier de son dossier&#xa0;: une copie neuve sera alors créée.</translation>
    </message>
    <message>
        <source>The puzzle database %1 is in use by another program. The packs appear as soon as it is free; close that program if they do not.</source>
        <translation>La base de problèmes %1 est utilisée par un autre programme. Les séries apparaîtront dès qu’elle sera libre&#xa0;; fermez ce programme si elles n’apparaissent pas.</translation>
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
        <translation>À refaire</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>the page of a pack: &quot;1 of 56&quot;</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Nothing to retry yet: problems solved but not at the first try, and problems tried but not solved, come here.</source>
        <translation>Rien à refaire pour l’instant&#xa0;: ici viennent les problèmes résolus mais pas du premier coup, et ceux tentés sans être résolus.</translation>
    </message>
    <message>
        <source>Page %1 of %2.</source>
        <translation>Page %1 sur %2.</translation>
    </message>
    <message>
        <source>Retry, no problems.</source>
        <translation>À refaire, aucun problème.</translation>
    </message>
    <message>
        <source>Retry. %1</source>
        <translation>À refaire. %1</translation>
    </message>
    <message numerus="yes">
        <source>Retry, %n problem(s).</source>
        <translation>
            <numerusform>À refaire, %n problème.</numerusform>
            <numerusform>À refaire, %n problèmes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, page %3 of %4.</source>
        <translation>%1, %2, page %3 sur %4.</translation>
    </message>
</context>
<context>
    <name>zodi::KnightCheckmateRiddleBehaviour</name>
    <message>
        <source>Back to the start after 1. e4.</source>
        <translation>Retour au départ après 1. e4.</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Solution&#xa0;:</translation>
    </message>
    <message>
        <source>Correct! Mate by the black knight on Black&apos;s fifth move.</source>
        <translation>Bravo&#xa0;! Mat par le cavalier noir au cinquième coup des Noirs.</translation>
    </message>
    <message>
        <source>Checkmate, but not the one asked for: mate with a black knight on Black&apos;s fifth move. Undo with U.</source>
        <translation>Mat, mais pas celui demandé&#xa0;: mat avec un cavalier noir au cinquième coup des Noirs. Annulez avec U.</translation>
    </message>
    <message>
        <source>No black moves left. Undo with U.</source>
        <translation>Plus aucun coup noir. Annulez avec U.</translation>
    </message>
    <message>
        <source>Press S for the next move.</source>
        <translation>Appuyez sur S pour le coup suivant.</translation>
    </message>
    <message numerus="yes">
        <source>Black to move, %n black move(s) left.</source>
        <translation>
            <numerusform>Aux Noirs de jouer, %n coup noir restant.</numerusform>
            <numerusform>Aux Noirs de jouer, %n coups noirs restants.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>White to move, %n black move(s) left.</source>
        <translation>
            <numerusform>Aux Blancs de jouer, %n coup noir restant.</numerusform>
            <numerusform>Aux Blancs de jouer, %n coups noirs restants.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checkmate, but not the one asked for.</source>
        <translation>Mat, mais pas celui demandé.</translation>
    </message>
    <message>
        <source>No black moves left.</source>
        <translation>Plus aucun coup noir.</translation>
    </message>
</context>
<context>
    <name>zodi::KnightTourRiddleBehaviour</name>
    <message numerus="yes">
        <source>%n square(s) to visit.</source>
        <translation>
            <numerusform>%n case à visiter.</numerusform>
            <numerusform>%n cases à visiter.</numerusform>
        </translation>
    </message>
    <message>
        <source>Knight to %1.</source>
        <translation>Cavalier en %1.</translation>
    </message>
    <message>
        <source>Solution: knight to %1.</source>
        <translation>Solution&#xa0;: cavalier en %1.</translation>
    </message>
    <message>
        <source>Knight back on %1.</source>
        <translation>Cavalier de retour en %1.</translation>
    </message>
    <message>
        <source>Knight back on %1, the tour starts again.</source>
        <translation>Cavalier de retour en %1, le parcours recommence.</translation>
    </message>
    <message>
        <source>Correct! The knight has visited all 64 squares.</source>
        <translation>Bravo&#xa0;! Le cavalier a visité les 64 cases.</translation>
    </message>
    <message>
        <source>No unvisited square is a knight&apos;s jump away: undo with U.</source>
        <translation>Aucune case non visitée n’est à un saut de cavalier&#xa0;: annulez avec U.</translation>
    </message>
    <message>
        <source>No unvisited square is a knight&apos;s jump away.</source>
        <translation>Aucune case non visitée n’est à un saut de cavalier.</translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2GroupItem</name>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n problème</numerusform>
            <numerusform>%n problèmes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 solved</source>
        <translation>%1 résolus</translation>
    </message>
    <message>
        <source>%1 unaided</source>
        <translation>%1 sans aide</translation>
    </message>
    <message>
        <source>%1 at the first try</source>
        <translation>%1 du premier coup</translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2GroupsBehavior</name>
    <message>
        <source>%1  /  %2 problems solved</source>
        <translation>%1  /  %2 problèmes résolus</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n problème</numerusform>
            <numerusform>%n problèmes</numerusform>
        </translation>
    </message>
    <message>
        <source>Mate in 2 packs: %1 of %2 problems solved.</source>
        <translation>Packs de mat en 2 : %1 problèmes résolus sur %2.</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Cote %1</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>S&apos;entraîner</translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2PreviewItem</name>
    <message>
        <source>No. %1</source>
        <translation>Nº %1</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s)</source>
        <translation>
            <numerusform>%n pièce</numerusform>
            <numerusform>%n pièces</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be played: its position cannot be read.</source>
        <translation>%1 est injouable&#xa0;: sa position est illisible.</translation>
    </message>
    <message>
        <source>%1, cannot be played</source>
        <translation>%1, injouable</translation>
    </message>
    <message>
        <source>%1, tried, not solved</source>
        <translation>%1, tenté, non résolu</translation>
    </message>
    <message>
        <source>%1, solved with the solution shown</source>
        <translation>%1, résolu avec la solution affichée</translation>
    </message>
    <message>
        <source>%1, solved</source>
        <translation>%1, résolu</translation>
    </message>
    <message>
        <source>%1, solved at the first try</source>
        <translation>%1, résolu du premier coup</translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2RiddleBehaviour</name>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>The solution ends in mate.</source>
        <translation>La solution se termine par un mat.</translation>
    </message>
    <message>
        <source>Press Solution for the next move.</source>
        <translation>Appuyez sur «&#xa0;Solution&#xa0;» pour le coup suivant.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Mate! The problem is solved.</source>
        <translation>Mat&#xa0;! Le problème est résolu.</translation>
    </message>
    <message>
        <source>Stalemate</source>
        <translation>Pat</translation>
    </message>
    <message>
        <source>Black cannot move: a draw. Undo and try another move.</source>
        <translation>Les Noirs ne peuvent pas jouer&#xa0;: partie nulle. Annulez et essayez un autre coup.</translation>
    </message>
    <message>
        <source>No mate</source>
        <translation>Pas de mat</translation>
    </message>
    <message>
        <source>White&apos;s second move did not mate. Undo and try again.</source>
        <translation>Le second coup des Blancs n’a pas fait mat. Annulez et réessayez.</translation>
    </message>
    <message>
        <source>Black is thinking…</source>
        <translation>Les Noirs réfléchissent…</translation>
    </message>
    <message>
        <source>Black played %1</source>
        <extracomment>%1 Black&apos;s move in SAN</extracomment>
        <translation>Les Noirs ont joué %1</translation>
    </message>
    <message>
        <source>After this defence White has no mate.</source>
        <translation>Après cette défense, les Blancs n’ont pas de mat.</translation>
    </message>
    <message>
        <source>White to move and mate in 1.</source>
        <translation>Les Blancs jouent et font mat en 1 coup.</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>Aux Blancs de jouer</translation>
    </message>
    <message>
        <source>Mate in 2 moves.</source>
        <translation>Mat en 2 coups.</translation>
    </message>
    <message>
        <source>Correct, the problem is solved.</source>
        <translation>Bravo, le problème est résolu.</translation>
    </message>
    <message>
        <source>Stalemate: Black cannot move. Undo with U.</source>
        <translation>Pat&#xa0;: les Noirs ne peuvent pas jouer. Annulez avec U.</translation>
    </message>
    <message>
        <source>White&apos;s second move did not mate. Undo with U.</source>
        <translation>Le second coup des Blancs n’a pas fait mat. Annulez avec U.</translation>
    </message>
    <message>
        <source>Press S for the next move.</source>
        <translation>Appuyez sur S pour le coup suivant.</translation>
    </message>
    <message>
        <source>White to move, mate in 2.</source>
        <translation>Les Blancs jouent, mat en 2.</translation>
    </message>
    <message>
        <source>After this defence White has no mate. Undo with U.</source>
        <translation>Après cette défense, les Blancs n’ont pas de mat. Annulez avec U.</translation>
    </message>
    <message>
        <source>White to mate in one.</source>
        <translation>Les Blancs font mat en un coup.</translation>
    </message>
    <message numerus="yes">
        <source>Full solution: %n line(s) after the Back button.</source>
        <translation>
            <numerusform>Solution complète&#xa0;: %n ligne après le bouton Retour.</numerusform>
            <numerusform>Solution complète&#xa0;: %n lignes après le bouton Retour.</numerusform>
        </translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Problème %1</translation>
    </message>
    <message>
        <source>Problem %1, Pack %2.</source>
        <translation>Problème %1, série %2.</translation>
    </message>
    <message>
        <source>Problem %1 from the start.</source>
        <translation>Problème %1 depuis le début.</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Solution&#xa0;:</translation>
    </message>
    <message>
        <source>Cursor on %1.</source>
        <translation>Curseur en %1.</translation>
    </message>
    <message>
        <source>This is the last problem of the pack.</source>
        <translation>C’est le dernier problème de la série.</translation>
    </message>
    <message>
        <source>Back to the mated position.</source>
        <translation>Retour à la position de mat.</translation>
    </message>
    <message>
        <source>The problem stays solved.</source>
        <translation>Le problème reste résolu.</translation>
    </message>
    <message>
        <source>The key.</source>
        <translation>La clé.</translation>
    </message>
    <message>
        <source>The key and a variation.</source>
        <translation>La clé et une variante.</translation>
    </message>
    <message>
        <source>A try and its refutation.</source>
        <translation>Un essai et sa réfutation.</translation>
    </message>
    <message>
        <source>Full solution</source>
        <translation>Solution complète</translation>
    </message>
    <message>
        <source>Full solution.</source>
        <translation>Solution complète.</translation>
    </message>
    <message>
        <source>Black is thinking.</source>
        <translation>Les Noirs réfléchissent.</translation>
    </message>
    <message>
        <source>Rating %1 (%2)</source>
        <translation>Classement %1 (%2)</translation>
    </message>
    <message>
        <source>Rating %1, unchanged.</source>
        <translation>Classement %1, inchangé.</translation>
    </message>
    <message>
        <source>Rating %1, up %2.</source>
        <translation>Classement %1, en hausse de %2.</translation>
    </message>
    <message>
        <source>Rating %1, down %2.</source>
        <translation>Classement %1, en baisse de %2.</translation>
    </message>
    <message>
        <source>Nothing more to train just now.</source>
        <translation>Plus rien à travailler pour le moment.</translation>
    </message>
</context>
<context>
    <name>zodi::ProgressBehaviour</name>
    <message>
        <source>Rating %1: no problem rated yet.</source>
        <translation>Classement %1 : aucun problème classé pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Rating %1, up %2 in the last %3 days.</source>
        <translation>Classement %1, en hausse de %2 ces %3 derniers jours.</translation>
    </message>
    <message>
        <source>Rating %1, down %2 in the last %3 days.</source>
        <translation>Classement %1, en baisse de %2 ces %3 derniers jours.</translation>
    </message>
    <message>
        <source>Rating %1, unchanged in the last %2 days.</source>
        <translation>Classement %1, inchangé ces %2 derniers jours.</translation>
    </message>
    <message>
        <source>Pack %1: %2 of %3 solved, %4 at the first try.</source>
        <translation>Pack %1 : %2 sur %3 résolus, %4 du premier coup.</translation>
    </message>
    <message numerus="yes">
        <source>Days played: %1, %2 of them in the last 12 weeks. Current streak: %n days.</source>
        <translation>
            <numerusform>Jours joués : %1, dont %2 ces 12 dernières semaines. Série en cours : %n jour.</numerusform>
            <numerusform>Jours joués : %1, dont %2 ces 12 dernières semaines. Série en cours : %n jours.</numerusform>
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
        <translation>Temps par problème : rien de résolu pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Time per solved problem, the median: %1.</source>
        <translation>Temps par problème résolu, la médiane : %1.</translation>
    </message>
    <message>
        <source>Pack %1: %2.</source>
        <translation>Pack %1 : %2.</translation>
    </message>
</context>
<context>
    <name>zodi::RiddlePageBehaviour</name>
    <message>
        <source>%1. Correct! %2</source>
        <extracomment>%1 the counter (&quot;Remaining Queens: 0&quot;), %2 what the solution is</extracomment>
        <translation>%1. Bravo&#xa0;! %2</translation>
    </message>
    <message>
        <source>Correct! %1</source>
        <translation>Correct ! %1</translation>
    </message>
</context>
<context>
    <name>zodi::ScreenshotScript</name>
    <message>
        <source>no target on a window</source>
        <translation>aucune cible dans une fenêtre</translation>
    </message>
    <message>
        <source>the target is gone</source>
        <translation>la cible a disparu</translation>
    </message>
    <message>
        <source>the window could not be captured</source>
        <translation>la fenêtre n’a pas pu être capturée</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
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
    <message>
        <source>Zodi vi 2 is already running on %1; its window is brought to the front.</source>
        <translation>Zodi vi 2 est déjà lancé sur %1 ; sa fenêtre est mise au premier plan.</translation>
    </message>
    <message>
        <source>Zodi vi 2 on the computer %1 is using the data folder %2 (its lock file is %3). Close it there first.</source>
        <translation>Zodi vi 2 sur l&apos;ordinateur %1 utilise le dossier de données %2 (son fichier de verrou est %3). Fermez-le d&apos;abord là-bas.</translation>
    </message>
    <message>
        <source>Another Zodi vi 2 is using the data folder %1 (its lock file is zodi.lock). Close it first.</source>
        <translation>Un autre Zodi vi 2 utilise le dossier de données %1 (son fichier de verrou est zodi.lock). Fermez-le d&apos;abord.</translation>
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
