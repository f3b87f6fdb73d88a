<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>ChessBoard</name>
    <message>
        <source>Choose the piece the pawn becomes.</source>
        <translation>Escolha a peça em que o peão se transforma.</translation>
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
        <source>start on PAGE: menu, packs, pack:N (%1), retry, problem:ID, %2 or %3</source>
        <translation>começar em PAGE: menu, packs, pack:N (%1), retry, problem:ID, %2 ou %3</translation>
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
</context>
<context>
    <name>KeyListDialog</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
    <name>PacksScreen</name>
    <message>
        <source>Packs</source>
        <translation>Pacotes</translation>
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
    <name>zodi::MateIn2RiddleBehaviour</name>
    <message>
        <source>Full solution: the key</source>
        <translation>Solução completa: o lance-chave</translation>
    </message>
    <message>
        <source>Full solution: the key and a variation</source>
        <translation>Solução completa: o lance-chave e uma variante</translation>
    </message>
    <message>
        <source>Full solution: a try and its refutation</source>
        <translation>Solução completa: uma tentativa e sua refutação</translation>
    </message>
    <message>
        <source>The problem stays solved.</source>
        <translation>O problema continua resolvido.</translation>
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
</context>
<context>
    <name>zodi::Translation</name>
    <message>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
</context>
</TS>
