#pragma once
// Stand-in page for a riddle whose screen is not built yet: its title and the way back (button or B).

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace zodi {

class RiddlePlaceholderBehaviour : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RiddlePlaceholderBehaviour(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    Q_INVOKABLE void BackCommand();

protected:
    void componentComplete() override;
};

} // namespace zodi
