<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ChessBoard</name>
    <message>
        <source>Choose the piece the pawn becomes.</source>
        <translation>Выберите фигуру, в которую превращается пешка.</translation>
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
        <source>start on PAGE: menu, packs, pack:N (%1), retry, problem:ID, %2 or %3</source>
        <translation>начать со страницы PAGE: menu, packs, pack:N (%1), retry, problem:ID, %2 или %3</translation>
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
</context>
<context>
    <name>KeyListDialog</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
</context>
<context>
    <name>MateIn2RiddlePage</name>
    <message>
        <source>Problem %1</source>
        <translation>Задача %1</translation>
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
    <name>PacksScreen</name>
    <message>
        <source>Packs</source>
        <translation>Наборы</translation>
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
    <name>zodi::MateIn2RiddleBehaviour</name>
    <message>
        <source>Full solution: the key</source>
        <translation>Полное решение: ключевой ход</translation>
    </message>
    <message>
        <source>Full solution: the key and a variation</source>
        <translation>Полное решение: ключевой ход и вариант</translation>
    </message>
    <message>
        <source>Full solution: a try and its refutation</source>
        <translation>Полное решение: ложный след и его опровержение</translation>
    </message>
    <message>
        <source>The problem stays solved.</source>
        <translation>Задача остаётся решённой.</translation>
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
</context>
<context>
    <name>zodi::Translation</name>
    <message>
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
</context>
</TS>
