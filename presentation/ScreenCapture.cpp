/*
 * Turns a flag on around one synchronous window grab, so that QML bound to it can change for the
 * picture and change back right after.
 */
#include "presentation/ScreenCapture.h"

#include <QQmlEngine>
#include <QQuickWindow>

namespace zodi {

ScreenCapture* ScreenCapture::Instance() {
    static ScreenCapture* instance = [] {
        auto* capture = new ScreenCapture;
        // Keeps a QML engine from deleting the instance that C++ goes on using after the engine is
        // gone.
        QQmlEngine::setObjectOwnership(capture, QQmlEngine::CppOwnership);
        return capture;
    }();
    return instance;
}

ScreenCapture* ScreenCapture::create(QQmlEngine*, QJSEngine*) { return Instance(); }

QImage ScreenCapture::Grab(QQuickWindow* window) {
    if (!window)
        return {};
    // The bindings follow at once; grabWindow() renders the scene as it is now.
    Instance()->SetActive(true);
    QImage image = window->grabWindow();
    Instance()->SetActive(false);
    return image;
}

void ScreenCapture::SetActive(bool active) {
    if (_active == active)
        return;
    _active = active;
    emit activeChanged();
}

} // namespace zodi
