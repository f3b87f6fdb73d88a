<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AppHost</name>
    <message>
        <source>the application has not started</source>
        <translation>приложение не запущено</translation>
    </message>
    <message>
        <source>there is no pack %1</source>
        <translation>набора %1 нет</translation>
    </message>
    <message>
        <source>No problem %1 in the puzzle database</source>
        <translation>В базе нет задачи %1</translation>
    </message>
    <message>
        <source>unknown page %1</source>
        <translation>неизвестная страница %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не удаётся открыть %1: %2</translation>
    </message>
</context>
<context>
    <name>ChessBoard</name>
    <message>
        <source>%1 Chess board</source>
        <translation>%1 Шахматная доска</translation>
    </message>
    <message>
        <source>Chess board</source>
        <translation>Шахматная доска</translation>
    </message>
    <message>
        <source>Promote to</source>
        <translation>Превратить в</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Ферзь</translation>
    </message>
    <message>
        <source>Rook</source>
        <translation>Ладья</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Конь</translation>
    </message>
    <message>
        <source>Bishop</source>
        <translation>Слон</translation>
    </message>
    <message>
        <source>Choose the piece the pawn becomes.</source>
        <translation>Выберите фигуру, в которую превращается пешка.</translation>
    </message>
</context>
<context>
    <name>ChoiceRow</name>
    <message>
        <source>%1, chosen</source>
        <translation>%1, выбрано</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt: the platform plugin (xcb, wayland, offscreen, ...)</source>
        <translation>Qt: модуль платформы (xcb, wayland, offscreen, ...)</translation>
    </message>
    <message>
        <source>Qt: where to look for platform plugins</source>
        <translation>Qt: где искать модули платформы</translation>
    </message>
    <message>
        <source>Qt: the platform theme</source>
        <translation>Qt: тема платформы</translation>
    </message>
    <message>
        <source>Qt: load an extra plugin</source>
        <translation>Qt: загрузить дополнительный модуль</translation>
    </message>
    <message>
        <source>Qt: the first window&apos;s geometry (WxH+X+Y)</source>
        <translation>Qt: размеры и положение первого окна (ШxВ+X+Y)</translation>
    </message>
    <message>
        <source>Qt: the first window&apos;s title</source>
        <translation>Qt: заголовок первого окна</translation>
    </message>
    <message>
        <source>Qt: the first window&apos;s icon</source>
        <translation>Qt: значок первого окна</translation>
    </message>
    <message>
        <source>Qt: the X display to use</source>
        <translation>Qt: используемый дисплей X</translation>
    </message>
    <message>
        <source>Qt: lay the interface out right to left</source>
        <translation>Qt: расположить интерфейс справа налево</translation>
    </message>
    <message>
        <source>Zodi vi 2: mate-in-2 problems, the eight queens, the knight&apos;s tour and a knight checkmate.</source>
        <translation>Zodi vi 2: задачи «мат в 2 хода», восемь ферзей, обход конём и мат конём.</translation>
    </message>
    <message>
        <source>keep the working database, settings and analytics in DIR (default: the user&apos;s application data folder)</source>
        <translation>хранить рабочую базу данных, настройки и статистику в каталоге DIR (по умолчанию: каталог данных приложений пользователя)</translation>
    </message>
    <message>
        <source>draw the first screen, save it to FILE as PNG and quit</source>
        <translation>нарисовать первый экран, сохранить его в FILE как PNG и выйти</translation>
    </message>
    <message>
        <source>start on PAGE: menu, packs, pack:N (%1), retry, train, progress, problem:ID, settings, %2 or %3</source>
        <translation>начать со страницы PAGE: menu, packs, pack:N (%1), retry, train, progress, problem:ID, settings, %2 или %3</translation>
    </message>
    <message>
        <source>the window&apos;s size in pixels</source>
        <translation>размер окна в пикселях</translation>
    </message>
    <message>
        <source>the interface&apos;s language: %1 (default: the Language setting, else the system&apos;s)</source>
        <translation>язык интерфейса: %1 (по умолчанию: настройка Language, иначе язык системы)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>показать этот текст</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>показать версию</translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>неизвестный аргумент «%1»</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>параметру %1 нужно значение</translation>
    </message>
    <message>
        <source>size &apos;%1&apos; is not WIDTHxHEIGHT</source>
        <translation>размер «%1» не в виде ШИРИНАxВЫСОТА</translation>
    </message>
    <message>
        <source>size &apos;%1&apos; is too large: a window can be at most %2 pixels wide or high and hold at most %3 million pixels</source>
        <translation>размер «%1» слишком велик: окно может быть не больше %2 пикселей в ширину или высоту и не больше %3 млн пикселей</translation>
    </message>
    <message>
        <source>size %1x%2 is larger than the screen (%3x%4)</source>
        <translation>размер %1x%2 больше экрана (%3x%4)</translation>
    </message>
    <message>
        <source>no X server answers on display %1.</source>
        <translation>на дисплее %1 не отвечает ни один X-сервер.</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>нет дисплея: не задана ни DISPLAY, ни WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>Try &apos;zodi --help&apos;.</source>
        <translation>Попробуйте «zodi --help».</translation>
    </message>
    <message>
        <source>cannot open a window: %1
Start it in a desktop session, under xvfb-run, or with QT_QPA_PLATFORM=offscreen.</source>
        <translation>не удаётся открыть окно: %1
Запустите программу в сеансе рабочего стола, через xvfb-run или с QT_QPA_PLATFORM=offscreen.</translation>
    </message>
    <message>
        <source>unknown page &apos;%1&apos; (menu, packs, pack:N, retry, train, progress, problem:ID, settings, %2)</source>
        <translation>неизвестная страница «%1» (menu, packs, pack:N, retry, train, progress, problem:ID, settings, %2)</translation>
    </message>
</context>
<context>
    <name>Credit</name>
    <message>
        <source>Computer-generated problem</source>
        <translation>Задача составлена компьютером</translation>
    </message>
    <message>
        <source>Lichess puzzle ID %1</source>
        <translation>Задача Lichess № %1</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Warnsdorff’s Rule: 

Move the knight to the successor square that itself has the least number of successor squares, where a successor square is defined as any unvisited square to which the knight can next move.

A practical solution could be moving the knight as close to perimeter as it can be, without trapping the piece.</source>
        <translation>Правило Варнсдорфа: 

Ходите конём на то следующее поле, у которого самих следующих полей меньше всего; следующее поле — это любое непосещённое поле, куда конь может пойти следующим ходом.

На практике: держите коня как можно ближе к краю доски, не запирая его.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Поздравляем!</translation>
    </message>
    <message>
        <source>It seems that you enjoy this game! Would you like to rate it now?</source>
        <translation>Похоже, вам нравится эта игра! Хотите оценить её сейчас?</translation>
    </message>
    <message>
        <source>Begin by moving King.</source>
        <translation>Начните с хода королём.</translation>
    </message>
    <message>
        <source>Begin by moving King (♚).</source>
        <translation>Начните с хода королём (♚).</translation>
    </message>
    <message>
        <source>Begin by moving Queen (♛).</source>
        <translation>Начните с хода ферзём (♛).</translation>
    </message>
    <message>
        <source>Begin by moving Rook (♖).</source>
        <translation>Начните с хода ладьёй (♖).</translation>
    </message>
    <message>
        <source>Begin by moving Bishop (♝).</source>
        <translation>Начните с хода слоном (♝).</translation>
    </message>
    <message>
        <source>Begin by moving Knight (♞).</source>
        <translation>Начните с хода конём (♞).</translation>
    </message>
    <message>
        <source>Begin by moving Pawn (♟).</source>
        <translation>Начните с хода пешкой (♟).</translation>
    </message>
    <message>
        <source>Place 7 Queens on chessboard and start moving them around until an empty tile appears. Pay attention to finding the Queen that can reveal that tile.</source>
        <translation>Поставьте на доску 7 ферзей и передвигайте их, пока не появится свободное поле. Найдите ферзя, который может открыть это поле.</translation>
    </message>
    <message>
        <source>You have solved this puzzle. Would you like to rate this game?</source>
        <translation>Вы решили эту головоломку. Хотите оценить игру?</translation>
    </message>
    <message>
        <source>Hint #1</source>
        <translation>Подсказка № 1</translation>
    </message>
    <message>
        <source>Hint #2</source>
        <translation>Подсказка № 2</translation>
    </message>
    <message>
        <source>Hint #3</source>
        <translation>Подсказка № 3</translation>
    </message>
    <message>
        <source>Checkmate is performed by a black knight.</source>
        <translation>Мат ставит чёрный конь.</translation>
    </message>
    <message>
        <source>White does not move his Rook.</source>
        <translation>Белые не ходят ладьёй.</translation>
    </message>
    <message>
        <source>White Queen actually helps black to perform the checkmate.</source>
        <translation>Белый ферзь на самом деле помогает чёрным поставить мат.</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>EightQueensRiddlePage</name>
    <message>
        <source>Eight Queens</source>
        <translation>Восемь ферзей</translation>
    </message>
    <message>
        <source>Place eight queens on the board so that no two attack each other. Tap a queen to take it away.</source>
        <translation>Расставьте на доске восемь ферзей так, чтобы ни один не бил другого. Коснитесь ферзя, чтобы убрать его.</translation>
    </message>
</context>
<context>
    <name>GroupPuzzlesPage</name>
    <message>
        <source>First</source>
        <translation>Первая</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущая</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Последняя</translation>
    </message>
</context>
<context>
    <name>HostDatabaseService</name>
    <message>
        <source>The problems that come with Zodi vi 2 cannot be read from %1 (%2). Reinstall Zodi vi 2.</source>
        <translation>Не удаётся прочитать задачи, поставляемые с Zodi vi 2, из %1 (%2). Переустановите Zodi vi 2.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message numerus="yes">
        <source>Your saved progress was damaged. A fresh copy of the problems was made and %n solved problem(s) recovered. The damaged file is kept as %1.</source>
        <translation>
            <numerusform>Сохранённый прогресс был повреждён. Создана новая копия задач, восстановлена %n решённая задача. Повреждённый файл сохранён как %1.</numerusform>
            <numerusform>Сохранённый прогресс был повреждён. Создана новая копия задач, восстановлено %n решённые задачи. Повреждённый файл сохранён как %1.</numerusform>
            <numerusform>Сохранённый прогресс был повреждён. Создана новая копия задач, восстановлено %n решённых задач. Повреждённый файл сохранён как %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your saved progress was damaged and no solved problem could be read from it. A fresh copy of the problems was made; the damaged file is kept as %1.</source>
        <translation>Сохранённый прогресс был повреждён, и ни одной решённой задачи прочитать не удалось. Создана новая копия задач; повреждённый файл сохранён как %1.</translation>
    </message>
    <message>
        <source>Your saved progress is damaged and could not be repaired. %1</source>
        <translation>Сохранённый прогресс повреждён, и восстановить его не удалось. %1</translation>
    </message>
    <message>
        <source>Your saved progress is damaged and could not be repaired. %1 The damaged file is kept as %2.</source>
        <translation>Сохранённый прогресс повреждён, и восстановить его не удалось. %1 Повреждённый файл сохранён как %2.</translation>
    </message>
    <message numerus="yes">
        <source>A new set of problems is installed. %n of your solved problems are not in it any more; the earlier file is kept as %1.</source>
        <translation>
            <numerusform>Установлен новый набор задач. %n из решённых вами задач в нём больше нет; прежний файл сохранён как %1.</numerusform>
            <numerusform>Установлен новый набор задач. %n из решённых вами задач в нём больше нет; прежний файл сохранён как %1.</numerusform>
            <numerusform>Установлен новый набор задач. %n из решённых вами задач в нём больше нет; прежний файл сохранён как %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The new set of problems could not be installed; the earlier problems stay. %1</source>
        <translation>Не удалось установить новый набор задач; остаются прежние задачи. %1</translation>
    </message>
    <message>
        <source>Your progress could not be saved just now. It is kept and will be saved as soon as possible.</source>
        <translation>Сейчас не удалось сохранить прогресс. Он не потерян и будет сохранён, как только это станет возможно.</translation>
    </message>
    <message>
        <source>Your progress could not be saved: the data folder cannot be written. Problems you solve are counted until you close the application.</source>
        <translation>Не удалось сохранить прогресс: в папку данных нельзя записывать. Решённые задачи учитываются до закрытия программы.</translation>
    </message>
    <message>
        <source>Your progress cannot be saved: neither the puzzle file nor the settings in %1 can be written. Problems you solve are counted until you close the application.</source>
        <translation>Прогресс нельзя сохранить: ни файл задач, ни настройки в %1 недоступны для записи. Решённые задачи учитываются до закрытия программы.</translation>
    </message>
</context>
<context>
    <name>KeyListDialog</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>KnightCheckmateRiddlePage</name>
    <message>
        <source>Knight Checkmate</source>
        <translation>Мат конём</translation>
    </message>
    <message>
        <source>After 1. e4, play both sides, Black first, and mate with a black knight on Black&apos;s fifth move.</source>
        <translation>После 1. e4 играйте за обе стороны, начиная с чёрных, и поставьте мат чёрным конём пятым ходом чёрных.</translation>
    </message>
</context>
<context>
    <name>KnightTourRiddlePage</name>
    <message>
        <source>Knight&apos;s Tour</source>
        <translation>Обход конём</translation>
    </message>
    <message>
        <source>Move the knight from a1 so that it visits every square of the board exactly once.</source>
        <translation>Ведите коня с a1 так, чтобы он побывал на каждом поле доски ровно один раз.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Screenshot saved to %1</source>
        <translation>Снимок экрана сохранён в %1</translation>
    </message>
    <message>
        <source>No screenshot: %1</source>
        <translation>Снимок экрана не сделан: %1</translation>
    </message>
    <message>
        <source>Screenshot saved.</source>
        <translation>Снимок экрана сохранён.</translation>
    </message>
</context>
<context>
    <name>MainMenuPage</name>
    <message>
        <source>Chess puzzles</source>
        <translation>Шахматные головоломки</translation>
    </message>
    <message>
        <source>Mate in 2</source>
        <translation>Мат в 2 хода</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>Facebook Page</source>
        <translation>Страница в Facebook</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>MateIn2RiddlePage</name>
    <message>
        <source>Black is thinking</source>
        <translation>Чёрные думают</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Верно!</translation>
    </message>
    <message>
        <source>Stalemate</source>
        <translation>Пат</translation>
    </message>
    <message>
        <source>No mate</source>
        <translation>Мата нет</translation>
    </message>
    <message>
        <source>Taking a screenshot…</source>
        <translation>Делается снимок экрана…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сначала</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Решение</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Full solution</source>
        <translation>Полное решение</translation>
    </message>
    <message>
        <source>Back to the mate</source>
        <translation>Назад к мату</translation>
    </message>
    <message>
        <source>Back to the mated position</source>
        <translation>Назад к матовой позиции</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Задача %1</translation>
    </message>
    <message>
        <source>Plays it on the board.</source>
        <translation>Разыгрывает её на доске.</translation>
    </message>
</context>
<context>
    <name>MoveField</name>
    <message>
        <source>Move: Rh2, e8=Q, O-O or f2h2</source>
        <translation>Ход: Rh2, e8=Q, O-O или f2h2</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Ход</translation>
    </message>
    <message>
        <source>Type a move and press Return; Escape closes the field.</source>
        <translation>Введите ход и нажмите Enter; Escape закрывает поле.</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Eight Queens</source>
        <translation>Восемь ферзей</translation>
    </message>
    <message>
        <source>Knight&apos;s Tour</source>
        <translation>Обход конём</translation>
    </message>
    <message>
        <source>Knight Checkmate</source>
        <translation>Мат конём</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>Pack 1</source>
        <translation>Набор 1</translation>
    </message>
    <message>
        <source>(4-5 pieces)</source>
        <translation>(4–5 фигур)</translation>
    </message>
    <message>
        <source>Pack 2</source>
        <translation>Набор 2</translation>
    </message>
    <message>
        <source>(6-7 pieces)</source>
        <translation>(6–7 фигур)</translation>
    </message>
    <message>
        <source>Pack 3</source>
        <translation>Набор 3</translation>
    </message>
    <message>
        <source>(7-8 pieces)</source>
        <translation>(7–8 фигур)</translation>
    </message>
    <message>
        <source>Pack 4</source>
        <translation>Набор 4</translation>
    </message>
    <message>
        <source>(9-16 pieces)</source>
        <translation>(9–16 фигур)</translation>
    </message>
    <message>
        <source>Pack 5</source>
        <translation>Набор 5</translation>
    </message>
    <message>
        <source>(17 pieces+)</source>
        <translation>(от 17 фигур)</translation>
    </message>
</context>
<context>
    <name>PacksScreen</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Mate in 2</source>
        <translation>Мат в 2 хода</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Solved but not at the first try, or tried and not solved</source>
        <translation>Решённые не с первой попытки или начатые, но не решённые</translation>
    </message>
    <message>
        <source>Packs</source>
        <translation>Наборы</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Тренировка</translation>
    </message>
    <message>
        <source>Retries that are due, then new problems near your rating</source>
        <translation>Сначала повторения, затем новые задачи близко к вашему рейтингу</translation>
    </message>
    <message>
        <source>Easier</source>
        <translation>Легче</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычно</translation>
    </message>
    <message>
        <source>Harder</source>
        <translation>Сложнее</translation>
    </message>
    <message>
        <source>Difficulty: %1</source>
        <translation>Сложность: %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Your rating, solved problems, days played and time per problem</source>
        <translation>Ваш рейтинг, решённые задачи, дни игры и время на задачу</translation>
    </message>
</context>
<context>
    <name>PageKeys</name>
    <message>
        <source>The next or previous control</source>
        <translation>Следующий или предыдущий элемент</translation>
    </message>
    <message>
        <source>Press the focused control</source>
        <translation>Нажать элемент в фокусе</translation>
    </message>
    <message>
        <source>This list of keys</source>
        <translation>Этот список клавиш</translation>
    </message>
    <message>
        <source>Save a picture of the window</source>
        <translation>Сохранить снимок окна</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>Move the square cursor on the board</source>
        <translation>Перемещать курсор клетки по доске</translation>
    </message>
    <message>
        <source>On the board: tap the square under the cursor</source>
        <translation>На доске: нажать клетку под курсором</translation>
    </message>
    <message>
        <source>Drop the selected piece; without one, back</source>
        <translation>Снять выбор фигуры; без выбора — назад</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Начать заново</translation>
    </message>
    <message>
        <source>R reset</source>
        <translation>R заново</translation>
    </message>
    <message>
        <source>Take back the last move</source>
        <translation>Отменить последний ход</translation>
    </message>
    <message>
        <source>U undo</source>
        <translation>U отмена</translation>
    </message>
    <message>
        <source>A hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>H hint</source>
        <translation>H подсказка</translation>
    </message>
    <message>
        <source>Show the solution, a step at a time</source>
        <translation>Показать решение, шаг за шагом</translation>
    </message>
    <message>
        <source>S solution</source>
        <translation>S решение</translation>
    </message>
    <message>
        <source>Show the whole solution</source>
        <translation>Показать всё решение</translation>
    </message>
    <message>
        <source>B back</source>
        <translation>B назад</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Вверх, Вниз</translation>
    </message>
    <message>
        <source>The next or previous entry</source>
        <translation>Следующий или предыдущий пункт</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>P privacy policy</source>
        <translation>P конфиденциальность</translation>
    </message>
    <message>
        <source>Facebook page</source>
        <translation>Страница в Facebook</translation>
    </message>
    <message>
        <source>F Facebook page</source>
        <translation>F страница в Facebook</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>E exit</source>
        <translation>E выход</translation>
    </message>
    <message>
        <source>The next or previous pack</source>
        <translation>Следующий или предыдущий набор</translation>
    </message>
    <message>
        <source>Move between the problems</source>
        <translation>Переходить между задачами</translation>
    </message>
    <message>
        <source>The first or last page</source>
        <translation>Первая или последняя страница</translation>
    </message>
    <message>
        <source>The previous or next page</source>
        <translation>Предыдущая или следующая страница</translation>
    </message>
    <message>
        <source>The next or previous setting</source>
        <translation>Следующая или предыдущая настройка</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Влево, Вправо</translation>
    </message>
    <message>
        <source>Change the setting</source>
        <translation>Изменить настройку</translation>
    </message>
    <message>
        <source>F1 all keys</source>
        <translation>F1 все клавиши</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Клавиши: %1</translation>
    </message>
    <message>
        <source>Keys of the main menu</source>
        <translation>Клавиши главного меню</translation>
    </message>
    <message>
        <source>Keys of the packs</source>
        <translation>Клавиши наборов</translation>
    </message>
    <message>
        <source>Keys of the pack page</source>
        <translation>Клавиши страницы набора</translation>
    </message>
    <message>
        <source>Keys of the problem</source>
        <translation>Клавиши задачи</translation>
    </message>
    <message>
        <source>Keys of the riddle</source>
        <translation>Клавиши головоломки</translation>
    </message>
    <message>
        <source>Keys of the settings</source>
        <translation>Клавиши настроек</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Type a move (SAN or two squares); Escape closes the field</source>
        <translation>Ввести ход (SAN или два поля); Escape закрывает поле</translation>
    </message>
    <message>
        <source>Say the whole position</source>
        <translation>Озвучить всю позицию</translation>
    </message>
    <message>
        <source>1 to 8, Shift+1 to 8</source>
        <translation>1–8, Shift+1–8</translation>
    </message>
    <message>
        <source>Say a rank, or with Shift a file</source>
        <translation>Озвучить горизонталь, с Shift — вертикаль</translation>
    </message>
</context>
<context>
    <name>ProblemTile</name>
    <message>
        <source>cannot be played</source>
        <translation>нельзя сыграть</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Rating over time</source>
        <translation>Рейтинг во времени</translation>
    </message>
    <message>
        <source>Solved and at the first try, per pack</source>
        <translation>Решено и с первой попытки, по наборам</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Дни игры</translation>
    </message>
    <message>
        <source>Time per problem</source>
        <translation>Время на задачу</translation>
    </message>
    <message>
        <source>Pack %1</source>
        <translation>Набор %1</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[параметры]</translation>
    </message>
</context>
<context>
    <name>RefusalWindow</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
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
        <translation>Стоят восемь ферзей, и ни один не бьёт другого.</translation>
    </message>
    <message>
        <source>Remaining Queens: %1</source>
        <translation>Осталось ферзей: %1</translation>
    </message>
    <message>
        <source>Mate by the black knight on Black&apos;s fifth move.</source>
        <translation>Мат чёрным конём пятым ходом чёрных.</translation>
    </message>
    <message>
        <source>Remaining Black&apos;s Moves: %1</source>
        <translation>Осталось ходов чёрных: %1</translation>
    </message>
    <message>
        <source>The knight has visited all 64 squares.</source>
        <translation>Конь побывал на всех 64 полях.</translation>
    </message>
    <message>
        <source>Remaining Tiles: %1</source>
        <translation>Осталось полей: %1</translation>
    </message>
</context>
<context>
    <name>RiddlePageLayout</name>
    <message>
        <source>Correct!</source>
        <translation>Верно!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сначала</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Решение</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Brown</source>
        <translation>Коричневая</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёная</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синяя</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Высокий контраст</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Классические</translation>
    </message>
    <message>
        <source>Geometric</source>
        <translation>Геометрические</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Буквы</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмные</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлые</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Как на рабочем столе</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Board colours</source>
        <translation>Цвета доски</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Фигуры</translation>
    </message>
    <message>
        <source>Colours of the pages</source>
        <translation>Цвета страниц</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Coordinates on the board</source>
        <translation>Координаты на доске</translation>
    </message>
    <message>
        <source>Animations (without them a move jumps to its square)</source>
        <translation>Анимация (без неё ход сразу прыгает на клетку)</translation>
    </message>
    <message>
        <source>Moves with figurines (♘f3 for Nf3)</source>
        <translation>Ходы в фигурной нотации (♘f3 вместо Nf3)</translation>
    </message>
</context>
<context>
    <name>ShareRoutine</name>
    <message>
        <source>Can you solve this Zodi vi 2 puzzle (%1)?</source>
        <translation>Сможете решить эту задачу из Zodi vi 2 (%1)?</translation>
    </message>
    <message>
        <source>I found it really challenging. 
Get the Tessaline and try to find the solution.

 </source>
        <translation>По-моему, она очень непростая. 
Установите Tessaline и попробуйте найти решение.

 </translation>
    </message>
    <message>
        <source>Screenshot saved to %1 and copied to the clipboard.</source>
        <translation>Снимок экрана сохранён в %1 и скопирован в буфер обмена.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1.</source>
        <translation>Не удалось сохранить снимок экрана в %1.</translation>
    </message>
    <message>
        <source>Screenshot saved and copied to the clipboard.</source>
        <translation>Снимок экрана сохранён и скопирован в буфер обмена.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>Не удалось сохранить снимок экрана.</translation>
    </message>
</context>
<context>
    <name>SpokenMove</name>
    <message>
        <source>, promotes to a queen</source>
        <translation>, превращение в ферзя</translation>
    </message>
    <message>
        <source>, promotes to a rook</source>
        <translation>, превращение в ладью</translation>
    </message>
    <message>
        <source>, promotes to a bishop</source>
        <translation>, превращение в слона</translation>
    </message>
    <message>
        <source>, promotes to a knight</source>
        <translation>, превращение в коня</translation>
    </message>
    <message>
        <source>, checkmate</source>
        <translation>, мат</translation>
    </message>
    <message>
        <source>, check</source>
        <translation>, шах</translation>
    </message>
    <message>
        <source>king</source>
        <translation>король</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>ферзь</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>ладья</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>слон</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>конь</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>пешка</translation>
    </message>
    <message>
        <source>Black king</source>
        <translation>Чёрный король</translation>
    </message>
    <message>
        <source>White king</source>
        <translation>Белый король</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>чёрный король</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>белый король</translation>
    </message>
    <message>
        <source>Black queen</source>
        <translation>Чёрный ферзь</translation>
    </message>
    <message>
        <source>White queen</source>
        <translation>Белый ферзь</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>чёрный ферзь</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>белый ферзь</translation>
    </message>
    <message>
        <source>Black rook</source>
        <translation>Чёрная ладья</translation>
    </message>
    <message>
        <source>White rook</source>
        <translation>Белая ладья</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>чёрная ладья</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>белая ладья</translation>
    </message>
    <message>
        <source>Black bishop</source>
        <translation>Чёрный слон</translation>
    </message>
    <message>
        <source>White bishop</source>
        <translation>Белый слон</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>чёрный слон</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>белый слон</translation>
    </message>
    <message>
        <source>Black knight</source>
        <translation>Чёрный конь</translation>
    </message>
    <message>
        <source>White knight</source>
        <translation>Белый конь</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>чёрный конь</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>белый конь</translation>
    </message>
    <message>
        <source>Black pawn</source>
        <translation>Чёрная пешка</translation>
    </message>
    <message>
        <source>White pawn</source>
        <translation>Белая пешка</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>чёрная пешка</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>белая пешка</translation>
    </message>
    <message>
        <source>Black castles queen side</source>
        <translation>Чёрные делают длинную рокировку</translation>
    </message>
    <message>
        <source>White castles queen side</source>
        <translation>Белые делают длинную рокировку</translation>
    </message>
    <message>
        <source>Black castles king side</source>
        <translation>Чёрные делают короткую рокировку</translation>
    </message>
    <message>
        <source>White castles king side</source>
        <translation>Белые делают короткую рокировку</translation>
    </message>
    <message>
        <source>%1 %2 takes %3</source>
        <extracomment>%1 the piece (&quot;White knight&quot;), %2 the square it leaves, %3 the square it reaches</extracomment>
        <translation>%1 %2 бьёт на %3</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 на %3</translation>
    </message>
    <message>
        <source> en passant</source>
        <translation> на проходе</translation>
    </message>
    <message>
        <source>castles queen side</source>
        <translation>длинная рокировка</translation>
    </message>
    <message>
        <source>castles king side</source>
        <translation>короткая рокировка</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <extracomment>%1 the kind (&quot;knight&quot;), %2 the square it reaches</extracomment>
        <translation>%1 бьёт на %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>%1 from %2 takes %3</source>
        <extracomment>%1 the kind (&quot;rook&quot;), %2 the file, rank or square it leaves (&quot;f&quot;), %3 the square it reaches</extracomment>
        <translation>%1 с %2 бьёт на %3</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 с %2 на %3</translation>
    </message>
    <message>
        <source>, or </source>
        <translation>, или </translation>
    </message>
    <message>
        <source>After %1: %2.</source>
        <extracomment>%1 Black&apos;s defences, %2 White&apos;s mates</extracomment>
        <translation>После хода %1: %2.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> или </translation>
    </message>
    <message>
        <source>Try: %1, refuted by %2.</source>
        <translation>Ложный след: %1, опровержение: %2.</translation>
    </message>
    <message>
        <source>Key: %1.</source>
        <translation>Ключ: %1.</translation>
    </message>
    <message>
        <source>Threat: %1.</source>
        <translation>Угроза: %1.</translation>
    </message>
    <message>
        <source>Zugzwang.</source>
        <translation>Цугцванг.</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Ложные следы:</translation>
    </message>
    <message>
        <source>threat</source>
        <extracomment>the threat of a key, in a full solution: &quot;1. Rb2! (threat: 2. Rd1#)&quot;</extracomment>
        <translation>угроза</translation>
    </message>
    <message>
        <source>zugzwang</source>
        <extracomment>a key that threatens nothing, in a full solution: &quot;1. Qg4! (zugzwang)&quot;</extracomment>
        <translation>цугцванг</translation>
    </message>
    <message>
        <source>%1 %2 takes the %3 on %4</source>
        <extracomment>%1 the piece (&quot;White rook&quot;), %2 the square it leaves, %3 the piece taken (&quot;black rook&quot;), %4 its square</extracomment>
        <translation>%1 %2 берёт: %3 на %4</translation>
    </message>
    <message>
        <source>kings</source>
        <translation>короли</translation>
    </message>
    <message>
        <source>queens</source>
        <translation>ферзи</translation>
    </message>
    <message>
        <source>rooks</source>
        <translation>ладьи</translation>
    </message>
    <message>
        <source>bishops</source>
        <translation>слоны</translation>
    </message>
    <message>
        <source>knights</source>
        <translation>кони</translation>
    </message>
    <message>
        <source>pawns</source>
        <translation>пешки</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Две фигуры:</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Три фигуры:</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Четыре фигуры:</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Пять фигур:</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Шесть фигур:</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Семь фигур:</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Восемь фигур:</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрные</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белые</translation>
    </message>
    <message>
        <source>Not a move: %1</source>
        <translation>Это не ход: %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>%1 %2 can go to %3: write %4.</source>
        <translation>%1 %2 могут пойти на %3: напишите %4.</translation>
    </message>
    <message>
        <source>%1 moves fit %2: write %3.</source>
        <translation>%1 ходы подходят к %2: напишите %3.</translation>
    </message>
    <message>
        <source>%1 cannot castle queen side now.</source>
        <translation>%1 сейчас не могут сделать длинную рокировку.</translation>
    </message>
    <message>
        <source>%1 cannot castle king side now.</source>
        <translation>%1 сейчас не могут сделать короткую рокировку.</translation>
    </message>
    <message>
        <source>Only a pawn that reaches the last rank promotes.</source>
        <translation>Превращается только пешка, дошедшая до последней горизонтали.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 пусто.</translation>
    </message>
    <message>
        <source>%1 has no %2.</source>
        <translation>У стороны «%1» нет фигуры «%2».</translation>
    </message>
    <message>
        <source>%1 holds a %2: %3 is to move.</source>
        <translation>На %1: %2. Ходят %3.</translation>
    </message>
    <message>
        <source>The %1 on %2 cannot go to %3: the %4 would be in check.</source>
        <translation>Фигура (%1) с %2 не может пойти на %3: %4 окажется под шахом.</translation>
    </message>
    <message>
        <source>The %1 on %2 cannot go to %3.</source>
        <translation>Фигура (%1) с %2 не может пойти на %3.</translation>
    </message>
    <message>
        <source>No %1 can go to %2.</source>
        <translation>Ни одна фигура (%1) не может пойти на %2.</translation>
    </message>
</context>
<context>
    <name>SpokenPosition</name>
    <message>
        <source>Black</source>
        <translation>Чёрные</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белые</translation>
    </message>
    <message>
        <source>%1: no pieces.</source>
        <translation>%1: фигур нет.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>visited</source>
        <translation>пройдено</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>No queen stands.</source>
        <translation>Ферзей нет.</translation>
    </message>
    <message>
        <source>Queens on %1.</source>
        <translation>Ферзи на %1.</translation>
    </message>
    <message>
        <source>Knight on %1.</source>
        <translation>Конь на %1.</translation>
    </message>
    <message>
        <source>Visited: %1.</source>
        <translation>Пройдены: %1.</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Вертикаль %1</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>Горизонталь %1</translation>
    </message>
    <message>
        <source>the rest unvisited</source>
        <translation>остальные не пройдены</translation>
    </message>
    <message>
        <source>the rest empty</source>
        <translation>остальные пусты</translation>
    </message>
    <message>
        <source>unvisited</source>
        <translation>не пройдена</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пуста</translation>
    </message>
</context>
<context>
    <name>SquareLook</name>
    <message>
        <source>selected</source>
        <translation>выбрано</translation>
    </message>
    <message>
        <source>can be captured</source>
        <translation>можно взять</translation>
    </message>
    <message>
        <source>can move here</source>
        <translation>сюда можно пойти</translation>
    </message>
    <message>
        <source>Black&apos;s last move, from</source>
        <translation>последний ход чёрных, откуда</translation>
    </message>
    <message>
        <source>White&apos;s last move, from</source>
        <translation>последний ход белых, откуда</translation>
    </message>
    <message>
        <source>Black&apos;s last move, to</source>
        <translation>последний ход чёрных, куда</translation>
    </message>
    <message>
        <source>White&apos;s last move, to</source>
        <translation>последний ход белых, куда</translation>
    </message>
    <message>
        <source>part of the solution</source>
        <translation>часть решения</translation>
    </message>
    <message>
        <source>promotion square</source>
        <translation>поле превращения</translation>
    </message>
    <message>
        <source>en passant square</source>
        <translation>поле взятия на проходе</translation>
    </message>
    <message>
        <source>in check</source>
        <translation>под шахом</translation>
    </message>
    <message>
        <source>checkmated</source>
        <translation>заматован</translation>
    </message>
    <message>
        <source>attacked</source>
        <translation>под боем</translation>
    </message>
    <message>
        <source>visited as number %1</source>
        <translation>посещено под номером %1</translation>
    </message>
    <message>
        <source>visited</source>
        <translation>посещено</translation>
    </message>
</context>
<context>
    <name>ThemedButton</name>
    <message>
        <source>unavailable</source>
        <translation>недоступно</translation>
    </message>
</context>
<context>
    <name>TrainingScreen</name>
    <message>
        <source>The application has not started.</source>
        <translation>Приложение не запущено.</translation>
    </message>
    <message>
        <source>Nothing to train: every problem has been tried, and no retry is due yet.</source>
        <translation>Тренировать нечего: все задачи опробованы, и повторений пока нет.</translation>
    </message>
    <message>
        <source>Learnt</source>
        <translation>Выучено</translation>
    </message>
    <message>
        <source>Due now</source>
        <translation>Пора повторить</translation>
    </message>
    <message>
        <source>Due tomorrow</source>
        <translation>Повторить завтра</translation>
    </message>
    <message numerus="yes">
        <source>Due in %n days</source>
        <translation>
            <numerusform>Повторить через %n день</numerusform>
            <numerusform>Повторить через %n дня</numerusform>
            <numerusform>Повторить через %n дней</numerusform>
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
        <translation>пусто</translation>
    </message>
</context>
<context>
    <name>zodi::ChessBoardView</name>
    <message>
        <source>Selection cleared.</source>
        <translation>Выбор снят.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>the last of several squares: &quot;d6, e7 or f8&quot;</extracomment>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>%1, %2 selected.</source>
        <extracomment>&quot;c8, white knight selected.&quot;</extracomment>
        <translation>%1, %2: выбрано.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>%1: выбрано.</translation>
    </message>
    <message>
        <source>It has no move.</source>
        <translation>Ходов нет.</translation>
    </message>
    <message>
        <source>It can go to %1.</source>
        <translation>Может пойти на %1.</translation>
    </message>
    <message>
        <source>It can take on %1.</source>
        <translation>Может взять на %1.</translation>
    </message>
    <message>
        <source>It can go to %1 squares, first %2 and %3 more.</source>
        <translation>Может пойти на %1 полей, сначала %2 и ещё %3.</translation>
    </message>
    <message>
        <source>Choose the piece to promote to first.</source>
        <translation>Сначала выберите фигуру для превращения.</translation>
    </message>
    <message>
        <source>Not a square: %1</source>
        <translation>Не поле: %1</translation>
    </message>
    <message>
        <source>No move can be made now.</source>
        <translation>Сейчас ход невозможен.</translation>
    </message>
    <message>
        <source>The knight stands on %1.</source>
        <translation>Конь стоит на %1.</translation>
    </message>
    <message>
        <source>%1 is visited already.</source>
        <translation>%1 уже пройдено.</translation>
    </message>
    <message>
        <source>The knight cannot go to %1.</source>
        <translation>Конь не может пойти на %1.</translation>
    </message>
    <message>
        <source>The %1 cannot go to %2.</source>
        <translation>Фигура (%1) не может пойти на %2.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 пусто.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрные</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белые</translation>
    </message>
    <message>
        <source>%1 holds a %2: %3 is to move.</source>
        <translation>На %1: %2. Ходят %3.</translation>
    </message>
</context>
<context>
    <name>zodi::EightQueensRiddleBehaviour</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>the last of several squares: &quot;a1, b3 and c5&quot;</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message numerus="yes">
        <source>%n queen(s) to place.</source>
        <translation>
            <numerusform>Осталось поставить %n ферзя.</numerusform>
            <numerusform>Осталось поставить %n ферзей.</numerusform>
            <numerusform>Осталось поставить %n ферзей.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board cleared.</source>
        <translation>Доска очищена.</translation>
    </message>
    <message>
        <source>Solution: queens on %1.</source>
        <translation>Решение: ферзи на %1.</translation>
    </message>
    <message>
        <source>Queen on %1, attacked.</source>
        <translation>Ферзь на %1, под боем.</translation>
    </message>
    <message>
        <source>Queen on %1.</source>
        <translation>Ферзь на %1.</translation>
    </message>
    <message>
        <source>Queen taken from %1.</source>
        <translation>Ферзь снят с %1.</translation>
    </message>
    <message>
        <source>No queen left to place: take one away first.</source>
        <translation>Ферзей больше не осталось: сначала уберите одного.</translation>
    </message>
    <message>
        <source>Correct! Eight queens stand and none attacks another.</source>
        <translation>Верно! Стоят восемь ферзей, и ни один не бьёт другого.</translation>
    </message>
    <message numerus="yes">
        <source>All 8 queens stand, %n of them attacked.</source>
        <translation>
            <numerusform>Все 8 ферзей стоят, %n из них под боем.</numerusform>
            <numerusform>Все 8 ферзей стоят, %n из них под боем.</numerusform>
            <numerusform>Все 8 ферзей стоят, %n из них под боем.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zodi::GlobalScript</name>
    <message>
        <source>Settings are not saved in this session: %1.</source>
        <translation>Настройки в этом сеансе не сохраняются: %1.</translation>
    </message>
    <message>
        <source>Error: The packs cannot be read from %1 (%2). Close Zodi vi 2 and start it again; should this happen again, move that file out of its folder: a fresh copy is then made.</source>
        <translation>Ошибка: не удаётся прочитать наборы из %1 (%2). Закройте Zodi vi 2 и запустите снова; если это повторится, уберите этот файл из его папки: тогда будет создана новая копия.</translation>
    </message>
    <message>
        <source>The puzzle database %1 is in use by another program. The packs appear as soon as it is free; close that program if they do not.</source>
        <translation>База задач %1 занята другой программой. Наборы появятся, как только она освободится; если они не появляются, закройте ту программу.</translation>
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
        <translation>Повторить</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>the page of a pack: &quot;1 of 56&quot;</extracomment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Nothing to retry yet: problems solved but not at the first try, and problems tried but not solved, come here.</source>
        <translation>Повторять пока нечего: сюда попадают задачи, решённые не с первой попытки, и начатые, но не решённые.</translation>
    </message>
    <message>
        <source>Page %1 of %2.</source>
        <translation>Страница %1 из %2.</translation>
    </message>
    <message>
        <source>Retry, no problems.</source>
        <translation>Повторить, задач нет.</translation>
    </message>
    <message>
        <source>Retry. %1</source>
        <translation>Повторить. %1</translation>
    </message>
    <message numerus="yes">
        <source>Retry, %n problem(s).</source>
        <translation>
            <numerusform>Повторить, %n задача.</numerusform>
            <numerusform>Повторить, %n задачи.</numerusform>
            <numerusform>Повторить, %n задач.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, page %3 of %4.</source>
        <translation>%1, %2, страница %3 из %4.</translation>
    </message>
</context>
<context>
    <name>zodi::KnightCheckmateRiddleBehaviour</name>
    <message>
        <source>Back to the start after 1. e4.</source>
        <translation>Снова начальная позиция после 1. e4.</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Решение:</translation>
    </message>
    <message>
        <source>Correct! Mate by the black knight on Black&apos;s fifth move.</source>
        <translation>Верно! Мат чёрным конём пятым ходом чёрных.</translation>
    </message>
    <message>
        <source>Checkmate, but not the one asked for: mate with a black knight on Black&apos;s fifth move. Undo with U.</source>
        <translation>Мат, но не тот: нужен мат чёрным конём пятым ходом чёрных. Отмена — клавиша U.</translation>
    </message>
    <message>
        <source>No black moves left. Undo with U.</source>
        <translation>Ходов чёрных не осталось. Отмена — клавиша U.</translation>
    </message>
    <message>
        <source>Press S for the next move.</source>
        <translation>Нажмите S, чтобы увидеть следующий ход.</translation>
    </message>
    <message numerus="yes">
        <source>Black to move, %n black move(s) left.</source>
        <translation>
            <numerusform>Ход чёрных, остался %n ход чёрных.</numerusform>
            <numerusform>Ход чёрных, осталось %n хода чёрных.</numerusform>
            <numerusform>Ход чёрных, осталось %n ходов чёрных.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>White to move, %n black move(s) left.</source>
        <translation>
            <numerusform>Ход белых, остался %n ход чёрных.</numerusform>
            <numerusform>Ход белых, осталось %n хода чёрных.</numerusform>
            <numerusform>Ход белых, осталось %n ходов чёрных.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checkmate, but not the one asked for.</source>
        <translation>Мат, но не тот, что нужен.</translation>
    </message>
    <message>
        <source>No black moves left.</source>
        <translation>Ходов чёрных не осталось.</translation>
    </message>
</context>
<context>
    <name>zodi::KnightTourRiddleBehaviour</name>
    <message numerus="yes">
        <source>%n square(s) to visit.</source>
        <translation>
            <numerusform>Осталось посетить %n поле.</numerusform>
            <numerusform>Осталось посетить %n поля.</numerusform>
            <numerusform>Осталось посетить %n полей.</numerusform>
        </translation>
    </message>
    <message>
        <source>Knight to %1.</source>
        <translation>Конь на %1.</translation>
    </message>
    <message>
        <source>Solution: knight to %1.</source>
        <translation>Решение: конь на %1.</translation>
    </message>
    <message>
        <source>Knight back on %1.</source>
        <translation>Конь снова на %1.</translation>
    </message>
    <message>
        <source>Knight back on %1, the tour starts again.</source>
        <translation>Конь снова на %1, обход начинается заново.</translation>
    </message>
    <message>
        <source>Correct! The knight has visited all 64 squares.</source>
        <translation>Верно! Конь побывал на всех 64 полях.</translation>
    </message>
    <message>
        <source>No unvisited square is a knight&apos;s jump away: undo with U.</source>
        <translation>Ни одно непосещённое поле не достижимо ходом коня: отмена — клавиша U.</translation>
    </message>
    <message>
        <source>No unvisited square is a knight&apos;s jump away.</source>
        <translation>Ни одно непосещённое поле не достижимо ходом коня.</translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2GroupItem</name>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n задача</numerusform>
            <numerusform>%n задачи</numerusform>
            <numerusform>%n задач</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 solved</source>
        <translation>решено: %1</translation>
    </message>
    <message>
        <source>%1 unaided</source>
        <translation>без помощи: %1</translation>
    </message>
    <message>
        <source>%1 at the first try</source>
        <translation>с первой попытки: %1</translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2GroupsBehavior</name>
    <message>
        <source>%1  /  %2 problems solved</source>
        <translation>Решено задач: %1  /  %2</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n задача</numerusform>
            <numerusform>%n задачи</numerusform>
            <numerusform>%n задач</numerusform>
        </translation>
    </message>
    <message>
        <source>Mate in 2 packs: %1 of %2 problems solved.</source>
        <translation>Наборы «мат в 2 хода»: решено %1 из %2 задач.</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Рейтинг %1</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Тренировка</translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2PreviewItem</name>
    <message>
        <source>No. %1</source>
        <translation>№ %1</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s)</source>
        <translation>
            <numerusform>%n фигура</numerusform>
            <numerusform>%n фигуры</numerusform>
            <numerusform>%n фигур</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be played: its position cannot be read.</source>
        <translation>%1 нельзя сыграть: не удаётся прочитать позицию.</translation>
    </message>
    <message>
        <source>%1, cannot be played</source>
        <translation>%1, нельзя сыграть</translation>
    </message>
    <message>
        <source>%1, tried, not solved</source>
        <translation>%1, начата, не решена</translation>
    </message>
    <message>
        <source>%1, solved with the solution shown</source>
        <translation>%1, решена с показом решения</translation>
    </message>
    <message>
        <source>%1, solved</source>
        <translation>%1, решена</translation>
    </message>
    <message>
        <source>%1, solved at the first try</source>
        <translation>%1, решена с первой попытки</translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2RiddleBehaviour</name>
    <message>
        <source>Solution</source>
        <translation>Решение</translation>
    </message>
    <message>
        <source>The solution ends in mate.</source>
        <translation>Решение заканчивается матом.</translation>
    </message>
    <message>
        <source>Press Solution for the next move.</source>
        <translation>Нажмите «Решение», чтобы увидеть следующий ход.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Верно!</translation>
    </message>
    <message>
        <source>Mate! The problem is solved.</source>
        <translation>Мат! Задача решена.</translation>
    </message>
    <message>
        <source>Stalemate</source>
        <translation>Пат</translation>
    </message>
    <message>
        <source>Black cannot move: a draw. Undo and try another move.</source>
        <translation>Чёрным некуда ходить: ничья. Отмените и попробуйте другой ход.</translation>
    </message>
    <message>
        <source>No mate</source>
        <translation>Мата нет</translation>
    </message>
    <message>
        <source>White&apos;s second move did not mate. Undo and try again.</source>
        <translation>Второй ход белых не дал мата. Отмените и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Black is thinking…</source>
        <translation>Чёрные думают…</translation>
    </message>
    <message>
        <source>Black played %1</source>
        <extracomment>%1 Black&apos;s move in SAN</extracomment>
        <translation>Чёрные сыграли %1</translation>
    </message>
    <message>
        <source>After this defence White has no mate.</source>
        <translation>После этой защиты у белых нет мата.</translation>
    </message>
    <message>
        <source>White to move and mate in 1.</source>
        <translation>Ход белых, мат в 1 ход.</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>Ход белых</translation>
    </message>
    <message>
        <source>Mate in 2 moves.</source>
        <translation>Мат в 2 хода.</translation>
    </message>
    <message>
        <source>Correct, the problem is solved.</source>
        <translation>Верно, задача решена.</translation>
    </message>
    <message>
        <source>Stalemate: Black cannot move. Undo with U.</source>
        <translation>Пат: чёрным некуда ходить. Отмена — клавиша U.</translation>
    </message>
    <message>
        <source>White&apos;s second move did not mate. Undo with U.</source>
        <translation>Второй ход белых не дал мата. Отмена — клавиша U.</translation>
    </message>
    <message>
        <source>Press S for the next move.</source>
        <translation>Нажмите S, чтобы увидеть следующий ход.</translation>
    </message>
    <message>
        <source>White to move, mate in 2.</source>
        <translation>Ход белых, мат в 2 хода.</translation>
    </message>
    <message>
        <source>After this defence White has no mate. Undo with U.</source>
        <translation>После этой защиты у белых нет мата. Отмена — клавиша U.</translation>
    </message>
    <message>
        <source>White to mate in one.</source>
        <translation>Белые ставят мат в один ход.</translation>
    </message>
    <message numerus="yes">
        <source>Full solution: %n line(s) after the Back button.</source>
        <translation>
            <numerusform>Полное решение: %n строка после кнопки «Назад».</numerusform>
            <numerusform>Полное решение: %n строки после кнопки «Назад».</numerusform>
            <numerusform>Полное решение: %n строк после кнопки «Назад».</numerusform>
        </translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Задача %1</translation>
    </message>
    <message>
        <source>Problem %1, Pack %2.</source>
        <translation>Задача %1, набор %2.</translation>
    </message>
    <message>
        <source>Problem %1 from the start.</source>
        <translation>Задача %1 с начала.</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Решение:</translation>
    </message>
    <message>
        <source>Cursor on %1.</source>
        <translation>Курсор на %1.</translation>
    </message>
    <message>
        <source>This is the last problem of the pack.</source>
        <translation>Это последняя задача набора.</translation>
    </message>
    <message>
        <source>Back to the mated position.</source>
        <translation>Снова матовая позиция.</translation>
    </message>
    <message>
        <source>The problem stays solved.</source>
        <translation>Задача остаётся решённой.</translation>
    </message>
    <message>
        <source>The key.</source>
        <translation>Ключевой ход.</translation>
    </message>
    <message>
        <source>The key and a variation.</source>
        <translation>Ключевой ход и вариант.</translation>
    </message>
    <message>
        <source>A try and its refutation.</source>
        <translation>Ложный след и его опровержение.</translation>
    </message>
    <message>
        <source>Full solution</source>
        <translation>Полное решение</translation>
    </message>
    <message>
        <source>Full solution.</source>
        <translation>Полное решение.</translation>
    </message>
    <message>
        <source>Black is thinking.</source>
        <translation>Чёрные думают.</translation>
    </message>
    <message>
        <source>Rating %1 (%2)</source>
        <translation>Рейтинг %1 (%2)</translation>
    </message>
    <message>
        <source>Rating %1, unchanged.</source>
        <translation>Рейтинг %1, без изменений.</translation>
    </message>
    <message>
        <source>Rating %1, up %2.</source>
        <translation>Рейтинг %1, плюс %2.</translation>
    </message>
    <message>
        <source>Rating %1, down %2.</source>
        <translation>Рейтинг %1, минус %2.</translation>
    </message>
    <message>
        <source>Nothing more to train just now.</source>
        <translation>Сейчас тренировать больше нечего.</translation>
    </message>
</context>
<context>
    <name>zodi::ProgressBehaviour</name>
    <message>
        <source>Rating %1: no problem rated yet.</source>
        <translation>Рейтинг %1: пока ни одной оценённой задачи.</translation>
    </message>
    <message>
        <source>Rating %1, up %2 in the last %3 days.</source>
        <translation>Рейтинг %1, плюс %2 за последние %3 дней.</translation>
    </message>
    <message>
        <source>Rating %1, down %2 in the last %3 days.</source>
        <translation>Рейтинг %1, минус %2 за последние %3 дней.</translation>
    </message>
    <message>
        <source>Rating %1, unchanged in the last %2 days.</source>
        <translation>Рейтинг %1, без изменений за последние %2 дней.</translation>
    </message>
    <message>
        <source>Pack %1: %2 of %3 solved, %4 at the first try.</source>
        <translation>Набор %1: решено %2 из %3, с первой попытки %4.</translation>
    </message>
    <message numerus="yes">
        <source>Days played: %1, %2 of them in the last 12 weeks. Current streak: %n days.</source>
        <translation>
            <numerusform>Дней игры: %1, из них %2 за последние 12 недель. Текущая серия: %n день.</numerusform>
            <numerusform>Дней игры: %1, из них %2 за последние 12 недель. Текущая серия: %n дня.</numerusform>
            <numerusform>Дней игры: %1, из них %2 за последние 12 недель. Текущая серия: %n дней.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>Time per problem: nothing solved yet.</source>
        <translation>Время на задачу: пока ничего не решено.</translation>
    </message>
    <message>
        <source>Time per solved problem, the median: %1.</source>
        <translation>Время на решённую задачу, медиана: %1.</translation>
    </message>
    <message>
        <source>Pack %1: %2.</source>
        <translation>Набор %1: %2.</translation>
    </message>
</context>
<context>
    <name>zodi::RiddlePageBehaviour</name>
    <message>
        <source>%1. Correct! %2</source>
        <extracomment>%1 the counter (&quot;Remaining Queens: 0&quot;), %2 what the solution is</extracomment>
        <translation>%1. Верно! %2</translation>
    </message>
    <message>
        <source>Correct! %1</source>
        <translation>Верно! %1</translation>
    </message>
</context>
<context>
    <name>zodi::ScreenshotScript</name>
    <message>
        <source>no target on a window</source>
        <translation>нет цели в окне</translation>
    </message>
    <message>
        <source>the target is gone</source>
        <translation>цель исчезла</translation>
    </message>
    <message>
        <source>the window could not be captured</source>
        <translation>не удалось снять окно</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
</context>
<context>
    <name>zodi::SingleInstance</name>
    <message>
        <source>The data folder %1 holds a folder named zodi.lock where Zodi vi 2 keeps its lock file. Move that folder out of the data folder and start Zodi vi 2 again.</source>
        <translation>В папке данных %1 есть папка zodi.lock там, где Zodi vi 2 хранит свой файл блокировки. Переместите эту папку из папки данных и снова запустите Zodi vi 2.</translation>
    </message>
    <message>
        <source>The lock file %1 is not a file and cannot be removed (%2). Remove it and start Zodi vi 2 again.</source>
        <translation>Файл блокировки %1 не является файлом, и его нельзя удалить (%2). Удалите его и снова запустите Zodi vi 2.</translation>
    </message>
    <message>
        <source>The lock file %1 was left by a Zodi vi 2 that has ended, but it belongs to another user (%2) and cannot be removed here (%3). Remove it as that user or as an administrator, and start Zodi vi 2 again.</source>
        <translation>Файл блокировки %1 оставлен завершившимся Zodi vi 2, но он принадлежит другому пользователю (%2), и удалить его здесь нельзя (%3). Удалите его от имени этого пользователя или администратора и снова запустите Zodi vi 2.</translation>
    </message>
    <message>
        <source>Zodi vi 2 is already running on %1; its window is brought to the front.</source>
        <translation>Zodi vi 2 уже запущен с %1; его окно выводится на передний план.</translation>
    </message>
    <message>
        <source>Zodi vi 2 on the computer %1 is using the data folder %2 (its lock file is %3). Close it there first.</source>
        <translation>Zodi vi 2 на компьютере %1 использует папку данных %2 (его файл блокировки — %3). Сначала закройте его там.</translation>
    </message>
    <message>
        <source>Another Zodi vi 2 is using the data folder %1 (its lock file is zodi.lock). Close it first.</source>
        <translation>Другой Zodi vi 2 использует папку данных %1 (его файл блокировки — zodi.lock). Сначала закройте его.</translation>
    </message>
</context>
<context>
    <name>zodi::Translation</name>
    <message>
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
</context>
</TS>
