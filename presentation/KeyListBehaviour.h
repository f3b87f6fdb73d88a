#pragma once
// The list of the current page's keys, opened with F1 or ? on every page: modal like the dialogs, it
// takes the focus while open and gives it back when closed (its button, Escape, F1 or ? again).

#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "presentation/Keyboard.h"

namespace zodi {

class KeyListBehaviour : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY changed)
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(QQuickItem* defaultButton MEMBER _defaultButton NOTIFY changed)

public:
    explicit KeyListBehaviour(QQuickItem* parent = nullptr);
    ~KeyListBehaviour() override;

    static inline QPointer<KeyListBehaviour> I;

    // The keys of the page named page (its objectName).
    Q_INVOKABLE void Open(const QString& page);
    Q_INVOKABLE void Close();

    [[nodiscard]] QString Title() const { return _title; }
    [[nodiscard]] QVariantList Rows() const { return _rows; }
    [[nodiscard]] bool IsShown() const { return _shown; }

signals:
    void changed();

private:
    QString _title;
    QVariantList _rows;
    bool _shown = false;
    QQuickItem* _defaultButton = nullptr;
    FocusReturn _focus;
};

} // namespace zodi
