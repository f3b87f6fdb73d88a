#pragma once
// The settings page: its controls bind to SettingsController and Translation; Back and Escape return
// to the main menu.

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace zodi {

class SettingsPageBehaviour : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SettingsPageBehaviour(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    Q_INVOKABLE void BackCommand();
};

} // namespace zodi
