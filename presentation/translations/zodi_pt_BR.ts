<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AppHost</name>
    <message>
        <source>the application has not started</source>
        <translation>o aplicativo não foi iniciado</translation>
    </message>
    <message>
        <source>there is no pack %1</source>
        <translation>não existe o pacote %1</translation>
    </message>
    <message>
        <source>No problem %1 in the puzzle database</source>
        <translation>Não há problema %1 no banco de problemas</translation>
    </message>
    <message>
        <source>unknown page %1</source>
        <translation>página desconhecida %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>não é possível abrir %1: %2</translation>
    </message>
</context>
<context>
    <name>ChessBoard</name>
    <message>
        <source>%1 Chess board</source>
        <translation>%1 Tabuleiro de xadrez</translation>
    </message>
    <message>
        <source>Chess board</source>
        <translation>Tabuleiro de xadrez</translation>
    </message>
    <message>
        <source>Promote to</source>
        <translation>Promover a</translation>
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
        <translation>Cavalo</translation>
    </message>
    <message>
        <source>Bishop</source>
        <translation>Bispo</translation>
    </message>
    <message>
        <source>Choose the piece the pawn becomes.</source>
        <translation>Escolha a peça em que o peão se transforma.</translation>
    </message>
</context>
<context>
    <name>ChoiceRow</name>
    <message>
        <source>%1, chosen</source>
        <translation>%1, escolhido</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt: the platform plugin (xcb, wayland, offscreen, ...)</source>
        <translation>Qt: o plugin de plataforma (xcb, wayland, offscreen, ...)</translation>
    </message>
    <message>
        <source>Qt: where to look for platform plugins</source>
        <translation>Qt: onde procurar os plugins de plataforma</translation>
    </message>
    <message>
        <source>Qt: the platform theme</source>
        <translation>Qt: o tema da plataforma</translation>
    </message>
    <message>
        <source>Qt: load an extra plugin</source>
        <translation>Qt: carregar um plugin adicional</translation>
    </message>
    <message>
        <source>Qt: the first window&apos;s geometry (WxH+X+Y)</source>
        <translation>Qt: a geometria da primeira janela (LxA+X+Y)</translation>
    </message>
    <message>
        <source>Qt: the first window&apos;s title</source>
        <translation>Qt: o título da primeira janela</translation>
    </message>
    <message>
        <source>Qt: the first window&apos;s icon</source>
        <translation>Qt: o ícone da primeira janela</translation>
    </message>
    <message>
        <source>Qt: the X display to use</source>
        <translation>Qt: o display X a usar</translation>
    </message>
    <message>
        <source>Qt: lay the interface out right to left</source>
        <translation>Qt: dispor a interface da direita para a esquerda</translation>
    </message>
    <message>
        <source>Zodi vi 2: mate-in-2 problems, the eight queens, the knight&apos;s tour and a knight checkmate.</source>
        <translation>Zodi vi 2: problemas de mate em dois, as oito damas, o passeio do cavalo e um mate de cavalo.</translation>
    </message>
    <message>
        <source>keep the working database, settings and analytics in DIR (default: the user&apos;s application data folder)</source>
        <translation>guardar o banco de dados de trabalho, as configurações e as estatísticas em DIR (padrão: a pasta de dados de aplicativos do usuário)</translation>
    </message>
    <message>
        <source>draw the first screen, save it to FILE as PNG and quit</source>
        <translation>desenhar a primeira tela, salvá-la em FILE como PNG e sair</translation>
    </message>
    <message>
        <source>start on PAGE: menu, packs, pack:N (%1), retry, train, progress, problem:ID, settings, %2 or %3</source>
        <translation>começar em PAGE: menu, packs, pack:N (%1), retry, train, progress, problem:ID, settings, %2 ou %3</translation>
    </message>
    <message>
        <source>the window&apos;s size in pixels</source>
        <translation>o tamanho da janela em pixels</translation>
    </message>
    <message>
        <source>the interface&apos;s language: %1 (default: the Language setting, else the system&apos;s)</source>
        <translation>o idioma da interface: %1 (padrão: a configuração Language, senão o do sistema)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostrar este texto</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostrar a versão</translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>argumento desconhecido “%1”</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>a opção %1 precisa de um valor</translation>
    </message>
    <message>
        <source>size &apos;%1&apos; is not WIDTHxHEIGHT</source>
        <translation>o tamanho “%1” não está no formato LARGURAxALTURA</translation>
    </message>
    <message>
        <source>size &apos;%1&apos; is too large: a window can be at most %2 pixels wide or high and hold at most %3 million pixels</source>
        <translation>o tamanho “%1” é grande demais: uma janela pode ter no máximo %2 pixels de largura ou altura e no máximo %3 milhões de pixels</translation>
    </message>
    <message>
        <source>size %1x%2 is larger than the screen (%3x%4)</source>
        <translation>o tamanho %1x%2 é maior que a tela (%3x%4)</translation>
    </message>
    <message>
        <source>no X server answers on display %1.</source>
        <translation>nenhum servidor X responde no display %1.</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>nenhum display: nem DISPLAY nem WAYLAND_DISPLAY está definida.</translation>
    </message>
    <message>
        <source>Try &apos;zodi --help&apos;.</source>
        <translation>Experimente “zodi --help”.</translation>
    </message>
    <message>
        <source>cannot open a window: %1
Start it in a desktop session, under xvfb-run, or with QT_QPA_PLATFORM=offscreen.</source>
        <translation>não é possível abrir uma janela: %1
Inicie-o numa sessão de desktop, com xvfb-run ou com QT_QPA_PLATFORM=offscreen.</translation>
    </message>
    <message>
        <source>unknown page &apos;%1&apos; (menu, packs, pack:N, retry, train, progress, problem:ID, settings, %2)</source>
        <translation>página desconhecida “%1” (menu, packs, pack:N, retry, train, progress, problem:ID, settings, %2)</translation>
    </message>
</context>
<context>
    <name>Credit</name>
    <message>
        <source>Computer-generated problem</source>
        <translation>Problema gerado por computador</translation>
    </message>
    <message>
        <source>Lichess puzzle ID %1</source>
        <translation>Problema do Lichess nº %1</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Warnsdorff’s Rule: 

Move the knight to the successor square that itself has the least number of successor squares, where a successor square is defined as any unvisited square to which the knight can next move.

A practical solution could be moving the knight as close to perimeter as it can be, without trapping the piece.</source>
        <translation>Regra de Warnsdorff: 

Mova o cavalo para a casa seguinte que tenha, ela mesma, o menor número de casas seguintes; casa seguinte é qualquer casa não visitada que o cavalo pode alcançar no próximo lance.

Na prática: mantenha o cavalo o mais perto possível da borda, sem prendê-lo.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>It seems that you enjoy this game! Would you like to rate it now?</source>
        <translation>Parece que você está gostando do jogo! Quer avaliá-lo agora?</translation>
    </message>
    <message>
        <source>Begin by moving King.</source>
        <translation>Comece movendo o rei.</translation>
    </message>
    <message>
        <source>Begin by moving King (♚).</source>
        <translation>Comece movendo o rei (♚).</translation>
    </message>
    <message>
        <source>Begin by moving Queen (♛).</source>
        <translation>Comece movendo a dama (♛).</translation>
    </message>
    <message>
        <source>Begin by moving Rook (♖).</source>
        <translation>Comece movendo a torre (♖).</translation>
    </message>
    <message>
        <source>Begin by moving Bishop (♝).</source>
        <translation>Comece movendo o bispo (♝).</translation>
    </message>
    <message>
        <source>Begin by moving Knight (♞).</source>
        <translation>Comece movendo o cavalo (♞).</translation>
    </message>
    <message>
        <source>Begin by moving Pawn (♟).</source>
        <translation>Comece movendo um peão (♟).</translation>
    </message>
    <message>
        <source>Place 7 Queens on chessboard and start moving them around until an empty tile appears. Pay attention to finding the Queen that can reveal that tile.</source>
        <translation>Coloque 7 damas no tabuleiro e vá movendo-as até surgir uma casa livre. Procure a dama que pode liberar essa casa.</translation>
    </message>
    <message>
        <source>You have solved this puzzle. Would you like to rate this game?</source>
        <translation>Você resolveu este desafio. Quer avaliar o jogo?</translation>
    </message>
    <message>
        <source>Hint #1</source>
        <translation>Dica nº 1</translation>
    </message>
    <message>
        <source>Hint #2</source>
        <translation>Dica nº 2</translation>
    </message>
    <message>
        <source>Hint #3</source>
        <translation>Dica nº 3</translation>
    </message>
    <message>
        <source>Checkmate is performed by a black knight.</source>
        <translation>O mate é dado por um cavalo preto.</translation>
    </message>
    <message>
        <source>White does not move his Rook.</source>
        <translation>As brancas não movem a torre.</translation>
    </message>
    <message>
        <source>White Queen actually helps black to perform the checkmate.</source>
        <translation>A dama branca, na verdade, ajuda as pretas a dar o mate.</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>EightQueensRiddlePage</name>
    <message>
        <source>Eight Queens</source>
        <translation>As oito damas</translation>
    </message>
    <message>
        <source>Place eight queens on the board so that no two attack each other. Tap a queen to take it away.</source>
        <translation>Coloque oito damas no tabuleiro de modo que nenhuma ataque outra. Toque numa dama para retirá-la.</translation>
    </message>
</context>
<context>
    <name>GroupPuzzlesPage</name>
    <message>
        <source>First</source>
        <translation>Primeira</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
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
        <translation>Não é possível ler de %1 os problemas que vêm com o Zodi vi 2 (%2). Reinstale o Zodi vi 2.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message numerus="yes">
        <source>Your saved progress was damaged. A fresh copy of the problems was made and %n solved problem(s) recovered. The damaged file is kept as %1.</source>
        <translation>
            <numerusform>Seu progresso salvo estava danificado. Uma cópia nova dos problemas foi criada e %n problema resolvido foi recuperado. O arquivo danificado foi mantido como %1.</numerusform>
            <numerusform>Seu progresso salvo estava danificado. Uma cópia nova dos problemas foi criada e %n problemas resolvidos foram recuperados. O arquivo danificado foi mantido como %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your saved progress was damaged and no solved problem could be read from it. A fresh copy of the problems was made; the damaged file is kept as %1.</source>
        <translation>Seu progresso salvo estava danificado e nenhum problema resolvido pôde ser lido. Uma cópia nova dos problemas foi criada; o arquivo danificado foi mantido como %1.</translation>
    </message>
    <message>
        <source>Your saved progress is damaged and could not be repaired. %1</source>
        <translation>Seu progresso salvo está danificado e não pôde ser reparado. %1</translation>
    </message>
    <message>
        <source>Your saved progress is damaged and could not be repaired. %1 The damaged file is kept as %2.</source>
        <translation>Seu progresso salvo está danificado e não pôde ser reparado. %1 O arquivo danificado foi mantido como %2.</translation>
    </message>
    <message numerus="yes">
        <source>A new set of problems is installed. %n of your solved problems are not in it any more; the earlier file is kept as %1.</source>
        <translation>
            <numerusform>Um novo conjunto de problemas foi instalado. %n dos seus problemas resolvidos não está mais nele; o arquivo anterior foi mantido como %1.</numerusform>
            <numerusform>Um novo conjunto de problemas foi instalado. %n dos seus problemas resolvidos não estão mais nele; o arquivo anterior foi mantido como %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The new set of problems could not be installed; the earlier problems stay. %1</source>
        <translation>Não foi possível instalar o novo conjunto de problemas; os problemas anteriores continuam. %1</translation>
    </message>
    <message>
        <source>Your progress could not be saved just now. It is kept and will be saved as soon as possible.</source>
        <translation>Não foi possível salvar seu progresso agora. Ele fica guardado e será salvo assim que possível.</translation>
    </message>
    <message>
        <source>Your progress could not be saved: the data folder cannot be written. Problems you solve are counted until you close the application.</source>
        <translation>Não foi possível salvar seu progresso: a pasta de dados não pode ser gravada. Os problemas que você resolver são contados até você fechar o aplicativo.</translation>
    </message>
    <message>
        <source>Your progress cannot be saved: neither the puzzle file nor the settings in %1 can be written. Problems you solve are counted until you close the application.</source>
        <translation>Não é possível salvar seu progresso: nem o arquivo de problemas nem as configurações em %1 podem ser gravados. Os problemas que você resolver são contados até você fechar o aplicativo.</translation>
    </message>
</context>
<context>
    <name>KeyListDialog</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>KnightCheckmateRiddlePage</name>
    <message>
        <source>Knight Checkmate</source>
        <translation>Mate de cavalo</translation>
    </message>
    <message>
        <source>After 1. e4, play both sides, Black first, and mate with a black knight on Black&apos;s fifth move.</source>
        <translation>Após 1. e4, jogue pelos dois lados, as pretas primeiro, e dê mate com um cavalo preto no quinto lance das pretas.</translation>
    </message>
</context>
<context>
    <name>KnightTourRiddlePage</name>
    <message>
        <source>Knight&apos;s Tour</source>
        <translation>Passeio do cavalo</translation>
    </message>
    <message>
        <source>Move the knight from a1 so that it visits every square of the board exactly once.</source>
        <translation>Mova o cavalo a partir de a1 de modo que ele visite cada casa do tabuleiro exatamente uma vez.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Screenshot saved to %1</source>
        <translation>Captura de tela salva em %1</translation>
    </message>
    <message>
        <source>No screenshot: %1</source>
        <translation>Sem captura de tela: %1</translation>
    </message>
    <message>
        <source>Screenshot saved.</source>
        <translation>Captura de tela salva.</translation>
    </message>
</context>
<context>
    <name>MainMenuPage</name>
    <message>
        <source>Chess puzzles</source>
        <translation>Quebra-cabeças de xadrez</translation>
    </message>
    <message>
        <source>Mate in 2</source>
        <translation>Mate em 2</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Facebook Page</source>
        <translation>Página no Facebook</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>MateIn2RiddlePage</name>
    <message>
        <source>Black is thinking</source>
        <translation>As pretas estão pensando</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Correto!</translation>
    </message>
    <message>
        <source>Stalemate</source>
        <translation>Afogamento</translation>
    </message>
    <message>
        <source>No mate</source>
        <translation>Sem mate</translation>
    </message>
    <message>
        <source>Taking a screenshot…</source>
        <translation>Fazendo uma captura de tela…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solução</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Full solution</source>
        <translation>Solução completa</translation>
    </message>
    <message>
        <source>Back to the mate</source>
        <translation>Voltar ao mate</translation>
    </message>
    <message>
        <source>Back to the mated position</source>
        <translation>Voltar à posição de mate</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Problema %1</translation>
    </message>
    <message>
        <source>Plays it on the board.</source>
        <translation>Joga-a no tabuleiro.</translation>
    </message>
</context>
<context>
    <name>MoveField</name>
    <message>
        <source>Move: Rh2, e8=Q, O-O or f2h2</source>
        <translation>Lance: Rh2, e8=Q, O-O ou f2h2</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Lance</translation>
    </message>
    <message>
        <source>Type a move and press Return; Escape closes the field.</source>
        <translation>Digite um lance e pressione Enter; Esc fecha o campo.</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Eight Queens</source>
        <translation>As oito damas</translation>
    </message>
    <message>
        <source>Knight&apos;s Tour</source>
        <translation>Passeio do cavalo</translation>
    </message>
    <message>
        <source>Knight Checkmate</source>
        <translation>Mate de cavalo</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>Pack 1</source>
        <translation>Pacote 1</translation>
    </message>
    <message>
        <source>(4-5 pieces)</source>
        <translation>(4-5 peças)</translation>
    </message>
    <message>
        <source>Pack 2</source>
        <translation>Pacote 2</translation>
    </message>
    <message>
        <source>(6-7 pieces)</source>
        <translation>(6-7 peças)</translation>
    </message>
    <message>
        <source>Pack 3</source>
        <translation>Pacote 3</translation>
    </message>
    <message>
        <source>(7-8 pieces)</source>
        <translation>(7-8 peças)</translation>
    </message>
    <message>
        <source>Pack 4</source>
        <translation>Pacote 4</translation>
    </message>
    <message>
        <source>(9-16 pieces)</source>
        <translation>(9-16 peças)</translation>
    </message>
    <message>
        <source>Pack 5</source>
        <translation>Pacote 5</translation>
    </message>
    <message>
        <source>(17 pieces+)</source>
        <translation>(17 peças ou mais)</translation>
    </message>
</context>
<context>
    <name>PacksScreen</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Mate in 2</source>
        <translation>Mate em 2</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Solved but not at the first try, or tried and not solved</source>
        <translation>Resolvidos, mas não na primeira tentativa, ou tentados e não resolvidos</translation>
    </message>
    <message>
        <source>Packs</source>
        <translation>Pacotes</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Treinar</translation>
    </message>
    <message>
        <source>Retries that are due, then new problems near your rating</source>
        <translation>Revisões pendentes, depois problemas novos perto do seu rating</translation>
    </message>
    <message>
        <source>Easier</source>
        <translation>Mais fácil</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Harder</source>
        <translation>Mais difícil</translation>
    </message>
    <message>
        <source>Difficulty: %1</source>
        <translation>Dificuldade: %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Your rating, solved problems, days played and time per problem</source>
        <translation>Seu rating, problemas resolvidos, dias jogados e tempo por problema</translation>
    </message>
</context>
<context>
    <name>PageKeys</name>
    <message>
        <source>The next or previous control</source>
        <translation>O controle seguinte ou anterior</translation>
    </message>
    <message>
        <source>Press the focused control</source>
        <translation>Acionar o controle em foco</translation>
    </message>
    <message>
        <source>This list of keys</source>
        <translation>Esta lista de teclas</translation>
    </message>
    <message>
        <source>Save a picture of the window</source>
        <translation>Salvar uma imagem da janela</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Setas</translation>
    </message>
    <message>
        <source>Move the square cursor on the board</source>
        <translation>Mover o cursor de casa no tabuleiro</translation>
    </message>
    <message>
        <source>On the board: tap the square under the cursor</source>
        <translation>No tabuleiro: tocar a casa sob o cursor</translation>
    </message>
    <message>
        <source>Drop the selected piece; without one, back</source>
        <translation>Soltar a peça escolhida; sem nenhuma, voltar</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>R reset</source>
        <translation>R recomeçar</translation>
    </message>
    <message>
        <source>Take back the last move</source>
        <translation>Desfazer o último lance</translation>
    </message>
    <message>
        <source>U undo</source>
        <translation>U desfazer</translation>
    </message>
    <message>
        <source>A hint</source>
        <translation>Uma dica</translation>
    </message>
    <message>
        <source>H hint</source>
        <translation>H dica</translation>
    </message>
    <message>
        <source>Show the solution, a step at a time</source>
        <translation>Mostrar a solução, passo a passo</translation>
    </message>
    <message>
        <source>S solution</source>
        <translation>S solução</translation>
    </message>
    <message>
        <source>Show the whole solution</source>
        <translation>Mostrar a solução inteira</translation>
    </message>
    <message>
        <source>B back</source>
        <translation>B voltar</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Cima, Baixo</translation>
    </message>
    <message>
        <source>The next or previous entry</source>
        <translation>A entrada seguinte ou anterior</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>P privacy policy</source>
        <translation>P privacidade</translation>
    </message>
    <message>
        <source>Facebook page</source>
        <translation>Página do Facebook</translation>
    </message>
    <message>
        <source>F Facebook page</source>
        <translation>F página do Facebook</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>E exit</source>
        <translation>E sair</translation>
    </message>
    <message>
        <source>The next or previous pack</source>
        <translation>O pacote seguinte ou anterior</translation>
    </message>
    <message>
        <source>Move between the problems</source>
        <translation>Mover-se entre os problemas</translation>
    </message>
    <message>
        <source>The first or last page</source>
        <translation>A primeira ou a última página</translation>
    </message>
    <message>
        <source>The previous or next page</source>
        <translation>A página anterior ou seguinte</translation>
    </message>
    <message>
        <source>The next or previous setting</source>
        <translation>A configuração seguinte ou anterior</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Esquerda, Direita</translation>
    </message>
    <message>
        <source>Change the setting</source>
        <translation>Mudar a configuração</translation>
    </message>
    <message>
        <source>F1 all keys</source>
        <translation>F1 todas as teclas</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Teclas: %1</translation>
    </message>
    <message>
        <source>Keys of the main menu</source>
        <translation>Teclas do menu principal</translation>
    </message>
    <message>
        <source>Keys of the packs</source>
        <translation>Teclas dos pacotes</translation>
    </message>
    <message>
        <source>Keys of the pack page</source>
        <translation>Teclas da página do pacote</translation>
    </message>
    <message>
        <source>Keys of the problem</source>
        <translation>Teclas do problema</translation>
    </message>
    <message>
        <source>Keys of the riddle</source>
        <translation>Teclas do enigma</translation>
    </message>
    <message>
        <source>Keys of the settings</source>
        <translation>Teclas das configurações</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Type a move (SAN or two squares); Escape closes the field</source>
        <translation>Digitar um lance (SAN ou duas casas); Esc fecha o campo</translation>
    </message>
    <message>
        <source>Say the whole position</source>
        <translation>Dizer a posição inteira</translation>
    </message>
    <message>
        <source>1 to 8, Shift+1 to 8</source>
        <translation>1 a 8, Shift+1 a 8</translation>
    </message>
    <message>
        <source>Say a rank, or with Shift a file</source>
        <translation>Dizer uma fileira, com Shift uma coluna</translation>
    </message>
</context>
<context>
    <name>ProblemTile</name>
    <message>
        <source>cannot be played</source>
        <translation>não pode ser jogado</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Rating over time</source>
        <translation>Rating ao longo do tempo</translation>
    </message>
    <message>
        <source>Solved and at the first try, per pack</source>
        <translation>Resolvidos e na primeira tentativa, por pacote</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Dias jogados</translation>
    </message>
    <message>
        <source>Time per problem</source>
        <translation>Tempo por problema</translation>
    </message>
    <message>
        <source>Pack %1</source>
        <translation>Pacote %1</translation>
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
        <translation>Opções:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opções]</translation>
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
        <translation>Há oito damas e nenhuma ataca outra.</translation>
    </message>
    <message>
        <source>Remaining Queens: %1</source>
        <translation>Damas restantes: %1</translation>
    </message>
    <message>
        <source>Mate by the black knight on Black&apos;s fifth move.</source>
        <translation>Mate do cavalo preto no quinto lance das pretas.</translation>
    </message>
    <message>
        <source>Remaining Black&apos;s Moves: %1</source>
        <translation>Lances das pretas restantes: %1</translation>
    </message>
    <message>
        <source>The knight has visited all 64 squares.</source>
        <translation>O cavalo visitou todas as 64 casas.</translation>
    </message>
    <message>
        <source>Remaining Tiles: %1</source>
        <translation>Casas restantes: %1</translation>
    </message>
</context>
<context>
    <name>RiddlePageLayout</name>
    <message>
        <source>Correct!</source>
        <translation>Correto!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solução</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Brown</source>
        <translation>Marrom</translation>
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
        <translation>Clássicas</translation>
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
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Como a área de trabalho</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Board colours</source>
        <translation>Cores do tabuleiro</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Peças</translation>
    </message>
    <message>
        <source>Colours of the pages</source>
        <translation>Cores das páginas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Coordinates on the board</source>
        <translation>Coordenadas no tabuleiro</translation>
    </message>
    <message>
        <source>Animations (without them a move jumps to its square)</source>
        <translation>Animações (sem elas, um lance salta para a sua casa)</translation>
    </message>
    <message>
        <source>Moves with figurines (♘f3 for Nf3)</source>
        <translation>Lances com figurinos (♘f3 em vez de Nf3)</translation>
    </message>
</context>
<context>
    <name>ShareRoutine</name>
    <message>
        <source>Can you solve this Zodi vi 2 puzzle (%1)?</source>
        <translation>Você consegue resolver este problema do Zodi vi 2 (%1)?</translation>
    </message>
    <message>
        <source>I found it really challenging. 
Get the Tessaline and try to find the solution.

 </source>
        <translation>Achei bem desafiador. 
Baixe o Tessaline e tente encontrar a solução.

 </translation>
    </message>
    <message>
        <source>Screenshot saved to %1 and copied to the clipboard.</source>
        <translation>Captura de tela salva em %1 e copiada para a área de transferência.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1.</source>
        <translation>Não foi possível salvar a captura de tela em %1.</translation>
    </message>
    <message>
        <source>Screenshot saved and copied to the clipboard.</source>
        <translation>Captura de tela salva e copiada para a área de transferência.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>Não foi possível salvar a captura de tela.</translation>
    </message>
</context>
<context>
    <name>SpokenMove</name>
    <message>
        <source>, promotes to a queen</source>
        <translation>, promove a dama</translation>
    </message>
    <message>
        <source>, promotes to a rook</source>
        <translation>, promove a torre</translation>
    </message>
    <message>
        <source>, promotes to a bishop</source>
        <translation>, promove a bispo</translation>
    </message>
    <message>
        <source>, promotes to a knight</source>
        <translation>, promove a cavalo</translation>
    </message>
    <message>
        <source>, checkmate</source>
        <translation>, xeque-mate</translation>
    </message>
    <message>
        <source>, check</source>
        <translation>, xeque</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rei</translation>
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
        <translation>bispo</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>cavalo</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>peão</translation>
    </message>
    <message>
        <source>Black king</source>
        <translation>Rei preto</translation>
    </message>
    <message>
        <source>White king</source>
        <translation>Rei branco</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>rei preto</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>rei branco</translation>
    </message>
    <message>
        <source>Black queen</source>
        <translation>Dama preta</translation>
    </message>
    <message>
        <source>White queen</source>
        <translation>Dama branca</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>dama preta</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>dama branca</translation>
    </message>
    <message>
        <source>Black rook</source>
        <translation>Torre preta</translation>
    </message>
    <message>
        <source>White rook</source>
        <translation>Torre branca</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>torre preta</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>torre branca</translation>
    </message>
    <message>
        <source>Black bishop</source>
        <translation>Bispo preto</translation>
    </message>
    <message>
        <source>White bishop</source>
        <translation>Bispo branco</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>bispo preto</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>bispo branco</translation>
    </message>
    <message>
        <source>Black knight</source>
        <translation>Cavalo preto</translation>
    </message>
    <message>
        <source>White knight</source>
        <translation>Cavalo branco</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>cavalo preto</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>cavalo branco</translation>
    </message>
    <message>
        <source>Black pawn</source>
        <translation>Peão preto</translation>
    </message>
    <message>
        <source>White pawn</source>
        <translation>Peão branco</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>peão preto</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>peão branco</translation>
    </message>
    <message>
        <source>Black castles queen side</source>
        <translation>As pretas fazem o roque grande</translation>
    </message>
    <message>
        <source>White castles queen side</source>
        <translation>As brancas fazem o roque grande</translation>
    </message>
    <message>
        <source>Black castles king side</source>
        <translation>As pretas fazem o roque pequeno</translation>
    </message>
    <message>
        <source>White castles king side</source>
        <translation>As brancas fazem o roque pequeno</translation>
    </message>
    <message>
        <source>%1 %2 takes %3</source>
        <extracomment>%1 the piece (&quot;White knight&quot;), %2 the square it leaves, %3 the square it reaches</extracomment>
        <translation>%1 de %2 captura em %3</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 de %2 para %3</translation>
    </message>
    <message>
        <source> en passant</source>
        <translation> en passant</translation>
    </message>
    <message>
        <source>castles queen side</source>
        <translation>roque grande</translation>
    </message>
    <message>
        <source>castles king side</source>
        <translation>roque pequeno</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <extracomment>%1 the kind (&quot;knight&quot;), %2 the square it reaches</extracomment>
        <translation>%1 captura em %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 para %2</translation>
    </message>
    <message>
        <source>%1 from %2 takes %3</source>
        <extracomment>%1 the kind (&quot;rook&quot;), %2 the file, rank or square it leaves (&quot;f&quot;), %3 the square it reaches</extracomment>
        <translation>%1 de %2 captura em %3</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 de %2 para %3</translation>
    </message>
    <message>
        <source>, or </source>
        <translation>, ou </translation>
    </message>
    <message>
        <source>After %1: %2.</source>
        <extracomment>%1 Black&apos;s defences, %2 White&apos;s mates</extracomment>
        <translation>Após %1: %2.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Try: %1, refuted by %2.</source>
        <translation>Tentativa: %1, refutada por %2.</translation>
    </message>
    <message>
        <source>Key: %1.</source>
        <translation>Lance-chave: %1.</translation>
    </message>
    <message>
        <source>Threat: %1.</source>
        <translation>Ameaça: %1.</translation>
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
        <translation>ameaça</translation>
    </message>
    <message>
        <source>zugzwang</source>
        <extracomment>a key that threatens nothing, in a full solution: &quot;1. Qg4! (zugzwang)&quot;</extracomment>
        <translation>zugzwang</translation>
    </message>
    <message>
        <source>%1 %2 takes the %3 on %4</source>
        <extracomment>%1 the piece (&quot;White rook&quot;), %2 the square it leaves, %3 the piece taken (&quot;black rook&quot;), %4 its square</extracomment>
        <translation>%1 %2 captura %3 em %4</translation>
    </message>
    <message>
        <source>kings</source>
        <translation>reis</translation>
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
        <translation>bispos</translation>
    </message>
    <message>
        <source>knights</source>
        <translation>cavalos</translation>
    </message>
    <message>
        <source>pawns</source>
        <translation>peões</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Duas peças:</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Três peças:</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatro peças:</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco peças:</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis peças:</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sete peças:</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Oito peças:</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>As pretas</translation>
    </message>
    <message>
        <source>White</source>
        <translation>As brancas</translation>
    </message>
    <message>
        <source>Not a move: %1</source>
        <translation>Não é um lance: %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 %2 can go to %3: write %4.</source>
        <translation>%1 %2 podem ir para %3: escreva %4.</translation>
    </message>
    <message>
        <source>%1 moves fit %2: write %3.</source>
        <translation>%1 lances correspondem a %2: escreva %3.</translation>
    </message>
    <message>
        <source>%1 cannot castle queen side now.</source>
        <translation>%1 não podem rocar do lado da dama agora.</translation>
    </message>
    <message>
        <source>%1 cannot castle king side now.</source>
        <translation>%1 não podem rocar do lado do rei agora.</translation>
    </message>
    <message>
        <source>Only a pawn that reaches the last rank promotes.</source>
        <translation>Só um peão que chega à última fileira é promovido.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 está vazia.</translation>
    </message>
    <message>
        <source>%1 has no %2.</source>
        <translation>%1 não têm %2.</translation>
    </message>
    <message>
        <source>%1 holds a %2: %3 is to move.</source>
        <translation>Em %1 está: %2. Jogam %3.</translation>
    </message>
    <message>
        <source>The %1 on %2 cannot go to %3: the %4 would be in check.</source>
        <translation>A peça (%1) em %2 não pode ir para %3: %4 ficaria em xeque.</translation>
    </message>
    <message>
        <source>The %1 on %2 cannot go to %3.</source>
        <translation>A peça (%1) em %2 não pode ir para %3.</translation>
    </message>
    <message>
        <source>No %1 can go to %2.</source>
        <translation>Nenhuma peça (%1) pode ir para %2.</translation>
    </message>
</context>
<context>
    <name>SpokenPosition</name>
    <message>
        <source>Black</source>
        <translation>Pretas</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Brancas</translation>
    </message>
    <message>
        <source>%1: no pieces.</source>
        <translation>%1: nenhuma peça.</translation>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>No queen stands.</source>
        <translation>Nenhuma dama está no tabuleiro.</translation>
    </message>
    <message>
        <source>Queens on %1.</source>
        <translation>Damas em %1.</translation>
    </message>
    <message>
        <source>Knight on %1.</source>
        <translation>Cavalo em %1.</translation>
    </message>
    <message>
        <source>Visited: %1.</source>
        <translation>Visitadas: %1.</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>Fileira %1</translation>
    </message>
    <message>
        <source>the rest unvisited</source>
        <translation>o resto não visitado</translation>
    </message>
    <message>
        <source>the rest empty</source>
        <translation>o resto vazio</translation>
    </message>
    <message>
        <source>unvisited</source>
        <translation>não visitada</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
</context>
<context>
    <name>SquareLook</name>
    <message>
        <source>selected</source>
        <translation>selecionada</translation>
    </message>
    <message>
        <source>can be captured</source>
        <translation>pode ser capturada</translation>
    </message>
    <message>
        <source>can move here</source>
        <translation>pode mover para cá</translation>
    </message>
    <message>
        <source>Black&apos;s last move, from</source>
        <translation>último lance das pretas, origem</translation>
    </message>
    <message>
        <source>White&apos;s last move, from</source>
        <translation>último lance das brancas, origem</translation>
    </message>
    <message>
        <source>Black&apos;s last move, to</source>
        <translation>último lance das pretas, destino</translation>
    </message>
    <message>
        <source>White&apos;s last move, to</source>
        <translation>último lance das brancas, destino</translation>
    </message>
    <message>
        <source>part of the solution</source>
        <translation>parte da solução</translation>
    </message>
    <message>
        <source>promotion square</source>
        <translation>casa de promoção</translation>
    </message>
    <message>
        <source>en passant square</source>
        <translation>casa de en passant</translation>
    </message>
    <message>
        <source>in check</source>
        <translation>em xeque</translation>
    </message>
    <message>
        <source>checkmated</source>
        <translation>em xeque-mate</translation>
    </message>
    <message>
        <source>attacked</source>
        <translation>atacada</translation>
    </message>
    <message>
        <source>visited as number %1</source>
        <translation>visitada como número %1</translation>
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
        <translation>indisponível</translation>
    </message>
</context>
<context>
    <name>TrainingScreen</name>
    <message>
        <source>The application has not started.</source>
        <translation>O aplicativo não foi iniciado.</translation>
    </message>
    <message>
        <source>Nothing to train: every problem has been tried, and no retry is due yet.</source>
        <translation>Nada para treinar: todos os problemas foram tentados e nenhuma revisão está pendente.</translation>
    </message>
    <message>
        <source>Learnt</source>
        <translation>Aprendido</translation>
    </message>
    <message>
        <source>Due now</source>
        <translation>Pendente agora</translation>
    </message>
    <message>
        <source>Due tomorrow</source>
        <translation>Pendente amanhã</translation>
    </message>
    <message numerus="yes">
        <source>Due in %n days</source>
        <translation>
            <numerusform>Pendente em %n dia</numerusform>
            <numerusform>Pendente em %n dias</numerusform>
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
        <translation>vazia</translation>
    </message>
</context>
<context>
    <name>zodi::ChessBoardView</name>
    <message>
        <source>Selection cleared.</source>
        <translation>Seleção desfeita.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>the last of several squares: &quot;d6, e7 or f8&quot;</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1, %2 selected.</source>
        <extracomment>&quot;c8, white knight selected.&quot;</extracomment>
        <translation>Seleção: %1, %2.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>%1 selecionada.</translation>
    </message>
    <message>
        <source>It has no move.</source>
        <translation>Não tem nenhum lance.</translation>
    </message>
    <message>
        <source>It can go to %1.</source>
        <translation>Pode ir para %1.</translation>
    </message>
    <message>
        <source>It can take on %1.</source>
        <translation>Pode capturar em %1.</translation>
    </message>
    <message>
        <source>It can go to %1 squares, first %2 and %3 more.</source>
        <translation>Pode ir para %1 casas, primeiro %2 e mais %3.</translation>
    </message>
    <message>
        <source>Choose the piece to promote to first.</source>
        <translation>Escolha primeiro a peça da promoção.</translation>
    </message>
    <message>
        <source>Not a square: %1</source>
        <translation>Não é uma casa: %1</translation>
    </message>
    <message>
        <source>No move can be made now.</source>
        <translation>Nenhum lance é possível agora.</translation>
    </message>
    <message>
        <source>The knight stands on %1.</source>
        <translation>O cavalo está em %1.</translation>
    </message>
    <message>
        <source>%1 is visited already.</source>
        <translation>%1 já foi visitada.</translation>
    </message>
    <message>
        <source>The knight cannot go to %1.</source>
        <translation>O cavalo não pode ir para %1.</translation>
    </message>
    <message>
        <source>The %1 cannot go to %2.</source>
        <translation>A peça (%1) não pode ir para %2.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 está vazia.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>As pretas</translation>
    </message>
    <message>
        <source>White</source>
        <translation>As brancas</translation>
    </message>
    <message>
        <source>%1 holds a %2: %3 is to move.</source>
        <translation>Em %1 está: %2. Jogam %3.</translation>
    </message>
</context>
<context>
    <name>zodi::EightQueensRiddleBehaviour</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>the last of several squares: &quot;a1, b3 and c5&quot;</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message numerus="yes">
        <source>%n queen(s) to place.</source>
        <translation>
            <numerusform>Falta colocar %n dama.</numerusform>
            <numerusform>Faltam colocar %n damas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board cleared.</source>
        <translation>Tabuleiro limpo.</translation>
    </message>
    <message>
        <source>Solution: queens on %1.</source>
        <translation>Solução: damas em %1.</translation>
    </message>
    <message>
        <source>Queen on %1, attacked.</source>
        <translation>Dama em %1, atacada.</translation>
    </message>
    <message>
        <source>Queen on %1.</source>
        <translation>Dama em %1.</translation>
    </message>
    <message>
        <source>Queen taken from %1.</source>
        <translation>Dama retirada de %1.</translation>
    </message>
    <message>
        <source>No queen left to place: take one away first.</source>
        <translation>Não há mais damas para colocar: retire uma primeiro.</translation>
    </message>
    <message>
        <source>Correct! Eight queens stand and none attacks another.</source>
        <translation>Correto! Há oito damas e nenhuma ataca outra.</translation>
    </message>
    <message numerus="yes">
        <source>All 8 queens stand, %n of them attacked.</source>
        <translation>
            <numerusform>As 8 damas estão no tabuleiro, %n delas atacada.</numerusform>
            <numerusform>As 8 damas estão no tabuleiro, %n delas atacadas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zodi::GlobalScript</name>
    <message>
        <source>Settings are not saved in this session: %1.</source>
        <translation>As configurações não são salvas nesta sessão: %1.</translation>
    </message>
    <message>
        <source>Error: The packs cannot be read from %1 (%2). Close Zodi vi 2 and start it again; should this happen again, move that file out of its folder: a fresh copy is then made.</source>
        <translation>Erro: não é possível ler os pacotes de %1 (%2). Feche o Zodi vi 2 e abra-o de novo; se isso voltar a acontecer, tire esse arquivo da pasta: uma cópia nova será criada.</translation>
    </message>
    <message>
        <source>The puzzle database %1 is in use by another program. The packs appear as soon as it is free; close that program if they do not.</source>
        <translation>O banco de problemas %1 está em uso por outro programa. Os pacotes aparecem assim que ele ficar livre; feche esse programa se não aparecerem.</translation>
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
        <translation>Ainda não há nada para repetir: aqui ficam os problemas resolvidos, mas não na primeira tentativa, e os tentados e não resolvidos.</translation>
    </message>
    <message>
        <source>Page %1 of %2.</source>
        <translation>Página %1 de %2.</translation>
    </message>
    <message>
        <source>Retry, no problems.</source>
        <translation>Repetir, nenhum problema.</translation>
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
        <translation>De volta ao início após 1. e4.</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>Desfeito.</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Solução:</translation>
    </message>
    <message>
        <source>Correct! Mate by the black knight on Black&apos;s fifth move.</source>
        <translation>Correto! Mate do cavalo preto no quinto lance das pretas.</translation>
    </message>
    <message>
        <source>Checkmate, but not the one asked for: mate with a black knight on Black&apos;s fifth move. Undo with U.</source>
        <translation>Mate, mas não o pedido: mate com um cavalo preto no quinto lance das pretas. Desfaça com U.</translation>
    </message>
    <message>
        <source>No black moves left. Undo with U.</source>
        <translation>Não restam lances das pretas. Desfaça com U.</translation>
    </message>
    <message>
        <source>Press S for the next move.</source>
        <translation>Pressione S para o próximo lance.</translation>
    </message>
    <message numerus="yes">
        <source>Black to move, %n black move(s) left.</source>
        <translation>
            <numerusform>Vez das pretas, resta %n lance das pretas.</numerusform>
            <numerusform>Vez das pretas, restam %n lances das pretas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>White to move, %n black move(s) left.</source>
        <translation>
            <numerusform>Vez das brancas, resta %n lance das pretas.</numerusform>
            <numerusform>Vez das brancas, restam %n lances das pretas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checkmate, but not the one asked for.</source>
        <translation>Mate, mas não o pedido.</translation>
    </message>
    <message>
        <source>No black moves left.</source>
        <translation>Não restam lances das pretas.</translation>
    </message>
</context>
<context>
    <name>zodi::KnightTourRiddleBehaviour</name>
    <message numerus="yes">
        <source>%n square(s) to visit.</source>
        <translation>
            <numerusform>Falta visitar %n casa.</numerusform>
            <numerusform>Faltam visitar %n casas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Knight to %1.</source>
        <translation>Cavalo para %1.</translation>
    </message>
    <message>
        <source>Solution: knight to %1.</source>
        <translation>Solução: cavalo para %1.</translation>
    </message>
    <message>
        <source>Knight back on %1.</source>
        <translation>Cavalo de volta em %1.</translation>
    </message>
    <message>
        <source>Knight back on %1, the tour starts again.</source>
        <translation>Cavalo de volta em %1, o passeio recomeça.</translation>
    </message>
    <message>
        <source>Correct! The knight has visited all 64 squares.</source>
        <translation>Correto! O cavalo visitou todas as 64 casas.</translation>
    </message>
    <message>
        <source>No unvisited square is a knight&apos;s jump away: undo with U.</source>
        <translation>Nenhuma casa não visitada está a um salto de cavalo: desfaça com U.</translation>
    </message>
    <message>
        <source>No unvisited square is a knight&apos;s jump away.</source>
        <translation>Nenhuma casa não visitada está a um salto de cavalo.</translation>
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
        <translation>%1 resolvidos</translation>
    </message>
    <message>
        <source>%1 unaided</source>
        <translation>%1 sem ajuda</translation>
    </message>
    <message>
        <source>%1 at the first try</source>
        <translation>%1 na primeira tentativa</translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2GroupsBehavior</name>
    <message>
        <source>%1  /  %2 problems solved</source>
        <translation>%1  /  %2 problemas resolvidos</translation>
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
        <translation>Pacotes de mate em 2: %1 de %2 problemas resolvidos.</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Rating %1</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Treinar</translation>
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
            <numerusform>%n peça</numerusform>
            <numerusform>%n peças</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be played: its position cannot be read.</source>
        <translation>%1 não pode ser jogado: não é possível ler a posição.</translation>
    </message>
    <message>
        <source>%1, cannot be played</source>
        <translation>%1, não pode ser jogado</translation>
    </message>
    <message>
        <source>%1, tried, not solved</source>
        <translation>%1, tentado, não resolvido</translation>
    </message>
    <message>
        <source>%1, solved with the solution shown</source>
        <translation>%1, resolvido com a solução mostrada</translation>
    </message>
    <message>
        <source>%1, solved</source>
        <translation>%1, resolvido</translation>
    </message>
    <message>
        <source>%1, solved at the first try</source>
        <translation>%1, resolvido na primeira tentativa</translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2RiddleBehaviour</name>
    <message>
        <source>Solution</source>
        <translation>Solução</translation>
    </message>
    <message>
        <source>The solution ends in mate.</source>
        <translation>A solução termina em mate.</translation>
    </message>
    <message>
        <source>Press Solution for the next move.</source>
        <translation>Pressione “Solução” para o próximo lance.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Correto!</translation>
    </message>
    <message>
        <source>Mate! The problem is solved.</source>
        <translation>Mate! O problema está resolvido.</translation>
    </message>
    <message>
        <source>Stalemate</source>
        <translation>Afogamento</translation>
    </message>
    <message>
        <source>Black cannot move: a draw. Undo and try another move.</source>
        <translation>As pretas não podem mover: empate. Desfaça e tente outro lance.</translation>
    </message>
    <message>
        <source>No mate</source>
        <translation>Sem mate</translation>
    </message>
    <message>
        <source>White&apos;s second move did not mate. Undo and try again.</source>
        <translation>O segundo lance das brancas não deu mate. Desfaça e tente de novo.</translation>
    </message>
    <message>
        <source>Black is thinking…</source>
        <translation>As pretas estão pensando…</translation>
    </message>
    <message>
        <source>Black played %1</source>
        <extracomment>%1 Black&apos;s move in SAN</extracomment>
        <translation>As pretas jogaram %1</translation>
    </message>
    <message>
        <source>After this defence White has no mate.</source>
        <translation>Depois desta defesa, as brancas não têm mate.</translation>
    </message>
    <message>
        <source>White to move and mate in 1.</source>
        <translation>Jogam as brancas e dão mate em 1.</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>Jogam as brancas</translation>
    </message>
    <message>
        <source>Mate in 2 moves.</source>
        <translation>Mate em 2 lances.</translation>
    </message>
    <message>
        <source>Correct, the problem is solved.</source>
        <translation>Correto, o problema está resolvido.</translation>
    </message>
    <message>
        <source>Stalemate: Black cannot move. Undo with U.</source>
        <translation>Afogamento: as pretas não podem mover. Desfaça com U.</translation>
    </message>
    <message>
        <source>White&apos;s second move did not mate. Undo with U.</source>
        <translation>O segundo lance das brancas não deu mate. Desfaça com U.</translation>
    </message>
    <message>
        <source>Press S for the next move.</source>
        <translation>Pressione S para o próximo lance.</translation>
    </message>
    <message>
        <source>White to move, mate in 2.</source>
        <translation>Jogam as brancas, mate em 2.</translation>
    </message>
    <message>
        <source>After this defence White has no mate. Undo with U.</source>
        <translation>Depois desta defesa, as brancas não têm mate. Desfaça com U.</translation>
    </message>
    <message>
        <source>White to mate in one.</source>
        <translation>As brancas dão mate em um lance.</translation>
    </message>
    <message numerus="yes">
        <source>Full solution: %n line(s) after the Back button.</source>
        <translation>
            <numerusform>Solução completa: %n linha depois do botão Voltar.</numerusform>
            <numerusform>Solução completa: %n linhas depois do botão Voltar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Problema %1</translation>
    </message>
    <message>
        <source>Problem %1, Pack %2.</source>
        <translation>Problema %1, pacote %2.</translation>
    </message>
    <message>
        <source>Problem %1 from the start.</source>
        <translation>Problema %1 desde o início.</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>Desfeito.</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Solução:</translation>
    </message>
    <message>
        <source>Cursor on %1.</source>
        <translation>Cursor em %1.</translation>
    </message>
    <message>
        <source>This is the last problem of the pack.</source>
        <translation>Este é o último problema do pacote.</translation>
    </message>
    <message>
        <source>Back to the mated position.</source>
        <translation>De volta à posição de mate.</translation>
    </message>
    <message>
        <source>The problem stays solved.</source>
        <translation>O problema continua resolvido.</translation>
    </message>
    <message>
        <source>The key.</source>
        <translation>O lance-chave.</translation>
    </message>
    <message>
        <source>The key and a variation.</source>
        <translation>O lance-chave e uma variante.</translation>
    </message>
    <message>
        <source>A try and its refutation.</source>
        <translation>Uma tentativa e sua refutação.</translation>
    </message>
    <message>
        <source>Full solution</source>
        <translation>Solução completa</translation>
    </message>
    <message>
        <source>Full solution.</source>
        <translation>Solução completa.</translation>
    </message>
    <message>
        <source>Black is thinking.</source>
        <translation>As pretas estão pensando.</translation>
    </message>
    <message>
        <source>Rating %1 (%2)</source>
        <translation>Rating %1 (%2)</translation>
    </message>
    <message>
        <source>Rating %1, unchanged.</source>
        <translation>Rating %1, sem mudança.</translation>
    </message>
    <message>
        <source>Rating %1, up %2.</source>
        <translation>Rating %1, subiu %2.</translation>
    </message>
    <message>
        <source>Rating %1, down %2.</source>
        <translation>Rating %1, caiu %2.</translation>
    </message>
    <message>
        <source>Nothing more to train just now.</source>
        <translation>Nada mais para treinar agora.</translation>
    </message>
</context>
<context>
    <name>zodi::ProgressBehaviour</name>
    <message>
        <source>Rating %1: no problem rated yet.</source>
        <translation>Rating %1: nenhum problema avaliado ainda.</translation>
    </message>
    <message>
        <source>Rating %1, up %2 in the last %3 days.</source>
        <translation>Rating %1, subiu %2 nos últimos %3 dias.</translation>
    </message>
    <message>
        <source>Rating %1, down %2 in the last %3 days.</source>
        <translation>Rating %1, caiu %2 nos últimos %3 dias.</translation>
    </message>
    <message>
        <source>Rating %1, unchanged in the last %2 days.</source>
        <translation>Rating %1, sem mudança nos últimos %2 dias.</translation>
    </message>
    <message>
        <source>Pack %1: %2 of %3 solved, %4 at the first try.</source>
        <translation>Pacote %1: %2 de %3 resolvidos, %4 na primeira tentativa.</translation>
    </message>
    <message numerus="yes">
        <source>Days played: %1, %2 of them in the last 12 weeks. Current streak: %n days.</source>
        <translation>
            <numerusform>Dias jogados: %1, %2 deles nas últimas 12 semanas. Sequência atual: %n dia.</numerusform>
            <numerusform>Dias jogados: %1, %2 deles nas últimas 12 semanas. Sequência atual: %n dias.</numerusform>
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
        <translation>Tempo por problema: nada resolvido ainda.</translation>
    </message>
    <message>
        <source>Time per solved problem, the median: %1.</source>
        <translation>Tempo por problema resolvido, a mediana: %1.</translation>
    </message>
    <message>
        <source>Pack %1: %2.</source>
        <translation>Pacote %1: %2.</translation>
    </message>
</context>
<context>
    <name>zodi::RiddlePageBehaviour</name>
    <message>
        <source>%1. Correct! %2</source>
        <extracomment>%1 the counter (&quot;Remaining Queens: 0&quot;), %2 what the solution is</extracomment>
        <translation>%1. Correto! %2</translation>
    </message>
    <message>
        <source>Correct! %1</source>
        <translation>Correto! %1</translation>
    </message>
</context>
<context>
    <name>zodi::ScreenshotScript</name>
    <message>
        <source>no target on a window</source>
        <translation>nenhum alvo numa janela</translation>
    </message>
    <message>
        <source>the target is gone</source>
        <translation>o alvo não existe mais</translation>
    </message>
    <message>
        <source>the window could not be captured</source>
        <translation>não foi possível capturar a janela</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>zodi::SingleInstance</name>
    <message>
        <source>The data folder %1 holds a folder named zodi.lock where Zodi vi 2 keeps its lock file. Move that folder out of the data folder and start Zodi vi 2 again.</source>
        <translation>A pasta de dados %1 contém uma pasta chamada zodi.lock onde o Zodi vi 2 guarda seu arquivo de bloqueio. Tire essa pasta da pasta de dados e inicie o Zodi vi 2 de novo.</translation>
    </message>
    <message>
        <source>The lock file %1 is not a file and cannot be removed (%2). Remove it and start Zodi vi 2 again.</source>
        <translation>O arquivo de bloqueio %1 não é um arquivo e não pode ser removido (%2). Remova-o e inicie o Zodi vi 2 de novo.</translation>
    </message>
    <message>
        <source>The lock file %1 was left by a Zodi vi 2 that has ended, but it belongs to another user (%2) and cannot be removed here (%3). Remove it as that user or as an administrator, and start Zodi vi 2 again.</source>
        <translation>O arquivo de bloqueio %1 foi deixado por um Zodi vi 2 que já terminou, mas pertence a outro usuário (%2) e não pode ser removido aqui (%3). Remova-o como esse usuário ou como administrador e inicie o Zodi vi 2 de novo.</translation>
    </message>
    <message>
        <source>Zodi vi 2 is already running on %1; its window is brought to the front.</source>
        <translation>O Zodi vi 2 já está em execução em %1; sua janela é trazida para a frente.</translation>
    </message>
    <message>
        <source>Zodi vi 2 on the computer %1 is using the data folder %2 (its lock file is %3). Close it there first.</source>
        <translation>O Zodi vi 2 no computador %1 está usando a pasta de dados %2 (seu arquivo de bloqueio é %3). Feche-o lá primeiro.</translation>
    </message>
    <message>
        <source>Another Zodi vi 2 is using the data folder %1 (its lock file is zodi.lock). Close it first.</source>
        <translation>Outro Zodi vi 2 está usando a pasta de dados %1 (seu arquivo de bloqueio é zodi.lock). Feche-o primeiro.</translation>
    </message>
</context>
<context>
    <name>zodi::Translation</name>
    <message>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
</context>
</TS>
