#pragma once
// What the game says to a screen reader: one hidden item with the notification role, which every
// screen uses. Each Say hides the item, gives it the new name and shows it again; a screen reader
// speaks a notification that becomes visible ("notification Black knight a7 to b5."), while it
// ignores name changes of objects that do not have the focus.
//
//     Notifier::Say("White knight c8 to e7.");

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zodi {

class Notifier : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)

public:
    explicit Notifier(QQuickItem* parent = nullptr);
    ~Notifier() override;

    // The one notifier of the window; none before the root is loaded.
    static inline QPointer<Notifier> I;

    // Speaks text through the window's notifier; nothing when there is none or text is empty.
    static void Say(const QString& text);
    Q_INVOKABLE void Announce(const QString& text);

    [[nodiscard]] QString Text() const { return _text; }

signals:
    void textChanged();

private:
    QString _text;
};

} // namespace zodi
