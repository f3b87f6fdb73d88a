/*
 * Holds the keys of each page in one static table and turns a page's rows into the F1 list, its
 * title and the keys line. Rows that several pages share are constants, copied into each page's
 * vector; rows and line both read them through Of. The texts stay untranslated in the table and
 * pass through Tr only when one of the three is built. Nothing here reacts to a key press, so a
 * row has to be kept in step with the page that handles the key.
 */
#include "presentation/PageKeys.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <QVariantMap>

namespace zodi {

namespace {

// Has to equal the context written in each QT_TRANSLATE_NOOP below: the macro only marks a text
// for extraction, and a lookup under another context would find no translation and give back the
// English source.
const char* const kContext = "PageKeys";

// Rows that several pages share.
constexpr PageKey kTab{"Tab, Shift+Tab", QT_TRANSLATE_NOOP("PageKeys", "The next or previous control"), ""};
// The key names here are not marked for extraction, yet rows passes them through Tr as well;
// translate returns the source text when it has no translation.
constexpr PageKey kPress{"Enter, Space", QT_TRANSLATE_NOOP("PageKeys", "Press the focused control"), ""};
constexpr PageKey kList{"F1, ?", QT_TRANSLATE_NOOP("PageKeys", "This list of keys"), ""};
constexpr PageKey kPicture{"F12", QT_TRANSLATE_NOOP("PageKeys", "Save a picture of the window"), ""};
// For pages where Escape goes back at once. Pages where it first drops a selected piece take
// kEscapeBoard instead.
constexpr PageKey kEscapeBack{"Escape", QT_TRANSLATE_NOOP("PageKeys", "Back"), ""};

// On a board: the cursor, the tap, Escape, and the letter keys of the page.
constexpr PageKey kArrowsBoard{QT_TRANSLATE_NOOP("PageKeys", "Arrow keys"),
                               QT_TRANSLATE_NOOP("PageKeys", "Move the square cursor on the board"), ""};
constexpr PageKey kTapBoard{"Enter, Space",
                            QT_TRANSLATE_NOOP("PageKeys", "On the board: tap the square under the cursor"), ""};
constexpr PageKey kEscapeBoard{"Escape",
                               QT_TRANSLATE_NOOP("PageKeys", "Drop the selected piece; without one, back"), ""};
// A row with a third text is shown in the list and in the keys line; with an empty one, as in
// kTapBoard, it is shown in the list alone.
constexpr PageKey kReset{"R", QT_TRANSLATE_NOOP("PageKeys", "Start again"), QT_TRANSLATE_NOOP("PageKeys", "R reset")};
// The eight queens page leaves this row out; the other three board pages have it.
constexpr PageKey kUndo{"U", QT_TRANSLATE_NOOP("PageKeys", "Take back the last move"),
                        QT_TRANSLATE_NOOP("PageKeys", "U undo")};
constexpr PageKey kHint{"H", QT_TRANSLATE_NOOP("PageKeys", "A hint"), QT_TRANSLATE_NOOP("PageKeys", "H hint")};
constexpr PageKey kSolution{"S", QT_TRANSLATE_NOOP("PageKeys", "Show the solution, a step at a time"),
                            QT_TRANSLATE_NOOP("PageKeys", "S solution")};
// Same key and same short text as kSolution, so the keys line reads alike and only the list tells
// the two apart. A page takes one or the other.
constexpr PageKey kWholeSolution{"S", QT_TRANSLATE_NOOP("PageKeys", "Show the whole solution"),
                                 QT_TRANSLATE_NOOP("PageKeys", "S solution")};
constexpr PageKey kBack{"B", QT_TRANSLATE_NOOP("PageKeys", "Back"), QT_TRANSLATE_NOOP("PageKeys", "B back")};
// The move field and the position in words.
constexpr PageKey kMoveField{"M", QT_TRANSLATE_NOOP("PageKeys", "Type a move (SAN or two squares); Escape closes the field"),
                             ""};
constexpr PageKey kPosition{"L", QT_TRANSLATE_NOOP("PageKeys", "Say the whole position"),
                            ""};
constexpr PageKey kRanks{QT_TRANSLATE_NOOP("PageKeys", "1 to 8, Shift+1 to 8"),
                         QT_TRANSLATE_NOOP("PageKeys", "Say a rank, or with Shift a file"), ""};

// Built on the first call and kept until the program ends, so references into it stay valid. The
// rows hold pointers rather than copies of their texts, which works because they point at string
// literals. The order of a page's rows is the order on the screen.
const QHash<QString, std::vector<PageKey>>& Table() {
    static const QHash<QString, std::vector<PageKey>> table = {
        {"mainMenu",
         {{QT_TRANSLATE_NOOP("PageKeys", "Up, Down"), QT_TRANSLATE_NOOP("PageKeys", "The next or previous entry"), ""},
          kPress,
          kTab,
          {"P", QT_TRANSLATE_NOOP("PageKeys", "Privacy policy"), QT_TRANSLATE_NOOP("PageKeys", "P privacy policy")},
          {"F", QT_TRANSLATE_NOOP("PageKeys", "Facebook page"), QT_TRANSLATE_NOOP("PageKeys", "F Facebook page")},
          {"E", QT_TRANSLATE_NOOP("PageKeys", "Exit"), QT_TRANSLATE_NOOP("PageKeys", "E exit")},
          kList,
          kPicture}},
        {"packsScreen",
         {{QT_TRANSLATE_NOOP("PageKeys", "Up, Down"), QT_TRANSLATE_NOOP("PageKeys", "The next or previous pack"), ""},
          kPress,
          kTab,
          kEscapeBack,
          kList,
          kPicture}},
        {"groupPuzzlesPage",
         {{QT_TRANSLATE_NOOP("PageKeys", "Arrow keys"), QT_TRANSLATE_NOOP("PageKeys", "Move between the problems"), ""},
          {"Home, End", QT_TRANSLATE_NOOP("PageKeys", "The first or last page"), ""},
          {"Page Up, Page Down", QT_TRANSLATE_NOOP("PageKeys", "The previous or next page"), ""},
          kPress,
          kTab,
          kEscapeBack,
          kList,
          kPicture}},
        {"mateIn2RiddlePage",
         {kArrowsBoard, kTapBoard, kEscapeBoard, kReset, kUndo, kHint, kSolution, kBack, kMoveField, kPosition, kRanks, kTab, kList, kPicture}},
        {"eightQueensRiddlePage",
         {kArrowsBoard, kTapBoard, kEscapeBack, kReset, kHint, kWholeSolution, kBack, kMoveField, kPosition, kRanks, kTab, kList, kPicture}},
        {"knightTourRiddlePage",
         {kArrowsBoard, kTapBoard, kEscapeBack, kReset, kUndo, kHint, kSolution, kBack, kMoveField, kPosition, kRanks, kTab, kList, kPicture}},
        {"knightCheckmateRiddlePage",
         {kArrowsBoard, kTapBoard, kEscapeBoard, kReset, kUndo, kHint, kSolution, kBack, kMoveField, kPosition, kRanks, kTab, kList, kPicture}},
        {"settingsPage", {{QT_TRANSLATE_NOOP("PageKeys", "Up, Down"), QT_TRANSLATE_NOOP("PageKeys", "The next or previous setting"), ""},
                          {QT_TRANSLATE_NOOP("PageKeys", "Left, Right"), QT_TRANSLATE_NOOP("PageKeys", "Change the setting"), ""},
                          kPress,
                          kTab,
                          kEscapeBack,
                          kList,
                          kPicture}},
    };
    return table;
}

// Looks the text up at each call, so what is built after a language change is in the new language
// without rebuilding the table.
QString Tr(const char* text) { return QCoreApplication::translate(kContext, text); }

} // namespace

const std::vector<PageKey>& PageKeys::Of(const QString& page) {
    // Of returns a reference, so a page that is not in the table needs an empty vector that
    // outlives the call.
    static const std::vector<PageKey> none;
    const auto found = Table().constFind(page);
    return found == Table().constEnd() ? none : *found;
}

QVariantList PageKeys::rows(const QString& page) {
    QVariantList rows;
    // The names "keys" and "action" are what QML reads from a row, so renaming them here breaks
    // the list there. An unknown page gives an empty list.
    for (const PageKey& key : Of(page))
        rows.push_back(QVariantMap{{"keys", Tr(key.Keys)}, {"action", Tr(key.Action)}});
    return rows;
}

QString PageKeys::line(const QString& page) {
    QStringList parts;
    // Short is an empty string rather than null in rows without one, so its first character
    // decides. For eightQueensRiddlePage this leaves R reset, H hint, S solution and B back.
    for (const PageKey& key : Of(page))
        if (*key.Short)
            parts << Tr(key.Short);
    // Added whatever the page, so the line is never bare: packsScreen has no short parts and gives
    // "Keys: F1 all keys".
    parts << Tr(QT_TRANSLATE_NOOP("PageKeys", "F1 all keys"));
    return Tr(QT_TRANSLATE_NOOP("PageKeys", "Keys: %1")).arg(parts.join(QStringLiteral(" · ")));
}

QString PageKeys::title(const QString& page) {
    static const QHash<QString, const char*> names = {
        {"mainMenu", QT_TRANSLATE_NOOP("PageKeys", "Keys of the main menu")},
        {"packsScreen", QT_TRANSLATE_NOOP("PageKeys", "Keys of the packs")},
        {"groupPuzzlesPage", QT_TRANSLATE_NOOP("PageKeys", "Keys of the pack page")},
        {"mateIn2RiddlePage", QT_TRANSLATE_NOOP("PageKeys", "Keys of the problem")},
        {"eightQueensRiddlePage", QT_TRANSLATE_NOOP("PageKeys", "Keys of the riddle")},
        {"knightTourRiddlePage", QT_TRANSLATE_NOOP("PageKeys", "Keys of the riddle")},
        {"knightCheckmateRiddlePage", QT_TRANSLATE_NOOP("PageKeys", "Keys of the riddle")},
        {"settingsPage", QT_TRANSLATE_NOOP("PageKeys", "Keys of the settings")},
    };
    // A page with no entry above gets the plain "Keys". A page added to Table needs its own entry
    // in names to have a fuller title.
    return Tr(names.value(page, QT_TRANSLATE_NOOP("PageKeys", "Keys")));
}

} // namespace zodi
