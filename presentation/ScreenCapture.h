#pragma once
// While a picture of the window is taken, transient texts (key help, notices, "Taking a screenshot…")
// hide: QML binds their opacity to ScreenCapture.active. Grab() renders the window with them hidden
// and shows them again before anything else is drawn.

#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class QQuickWindow;

namespace zodi {

class ScreenCapture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool active READ Active NOTIFY activeChanged)

public:
    // The one instance, shared by QML and C++.
    static ScreenCapture* Instance();
    static ScreenCapture* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] bool Active() const { return _active; }

    // The window's picture without the transient texts.
    static QImage Grab(QQuickWindow* window);

signals:
    void activeChanged();

private:
    ScreenCapture() = default;
    void SetActive(bool active);

    bool _active = false;
};

} // namespace zodi
