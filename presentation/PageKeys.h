#pragma once
// The keys of every page and what each does, in one table: the F1 (or ?) list and the keys line under
// a page's controls are made from it. A key added to a page goes into its rows in PageKeys.cpp.
//
//     PageKeys.line("mateIn2RiddlePage")   // "Keys: R reset · U undo · ... · F1 all keys"
//     PageKeys.rows("mateIn2RiddlePage")   // [{keys: "R", action: "Reset the problem"}, ...]

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace zodi {

struct PageKey {
    const char* Keys;   // as written on the keyboard: "R", "Shift+Tab", "F1, ?"
    const char* Action; // what it does, for the list
    const char* Short;  // its part of the keys line ("R reset"); empty: not in the line
};

class PageKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PageKeys(QObject* parent = nullptr) : QObject(parent) {}

    // The rows of a page, named by its objectName; none for a page without keys of its own.
    [[nodiscard]] static const std::vector<PageKey>& Of(const QString& page);
    // The rows as the list shows them, translated: {keys, action}.
    Q_INVOKABLE static QVariantList rows(const QString& page);
    // The keys line: the rows with a short part, translated, and F1 for the whole list.
    Q_INVOKABLE static QString line(const QString& page);
    // The list's title and the page's name in it ("Keys of the puzzle page").
    Q_INVOKABLE static QString title(const QString& page);
};

} // namespace zodi
