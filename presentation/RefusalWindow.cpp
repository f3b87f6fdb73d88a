/*
 * Builds a small message window from QML text held in the program and can block until it is
 * closed. Open compiles the text with an engine of its own and returns both objects; Show calls
 * Open and then runs a local event loop that ends when the window is hidden. HasDisplay judges by
 * the platform name alone and is left for the caller to ask first.
 */
#include "presentation/RefusalWindow.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace zodi {

namespace {

// The window of the refusal; its texts come from C++, already translated.
const char* const kQml = R"QML(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ApplicationWindow {
    id: window
    property string message
    property string okText
    width: 560
    height: Math.min(480, column.implicitHeight + 48)
    minimumWidth: 320
    visible: true
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 20
        Accessible.role: Accessible.Dialog
        Accessible.name: window.title
        Accessible.description: window.message
        Label {
            text: window.message
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Accessible.name: text
        }
        Button {
            id: ok
            objectName: "refusalOk"
            text: window.okText
            focus: true
            Layout.alignment: Qt.AlignRight
            onClicked: window.close()
            Accessible.name: text
            Accessible.onPressAction: window.close()
        }
    }
    Shortcut {
        sequences: [StandardKey.Cancel, "Return", "Enter"]
        onActivated: window.close()
    }
    Component.onCompleted: ok.forceActiveFocus()
}
)QML";

} // namespace

bool RefusalWindow::HasDisplay(const QString& platformName) {
    return !platformName.isEmpty() && platformName != "offscreen" && platformName != "minimal";
}

RefusalWindow::Shown RefusalWindow::Open(const QString& message) {
    Shown shown;
    shown.Engine = std::make_unique<QQmlEngine>();
    QQmlComponent component(shown.Engine.get());
    // The URL names the text in error messages and serves as its base address; the QML itself
    // comes from kQml.
    component.setData(kQml, QUrl(QStringLiteral("qrc:/zodi/RefusalWindow.qml")));
    // Initial properties are set before creation completes, so the window has its title and texts
    // by the time Component.onCompleted runs.
    QObject* made = component.createWithInitialProperties(
        {{"message", message},
         {"okText", QCoreApplication::translate("RefusalWindow", "OK")},
         {"title", QCoreApplication::translate("RefusalWindow", "Zodi vi 2")}});
    shown.Window.reset(qobject_cast<QQuickWindow*>(made));
    if (!shown.Window) {
        // Reached when creation failed, where made is null and delete does nothing, or when the
        // root object is no window and would otherwise leak.
        delete made;
        qWarning().noquote() << "The refusal window cannot be made:" << component.errorString();
    }
    return shown;
}

void RefusalWindow::Show(const QString& message) {
    const Shown shown = Open(message);
    if (!shown.Window)
        return;
    // Declared after shown, so it is destroyed first. As the context object of the connection it
    // takes the connection with it, and destroying the window afterwards cannot call into a loop
    // that is gone.
    QEventLoop loop;
    QObject::connect(shown.Window.get(), &QWindow::visibleChanged, &loop, [&loop](bool visible) {
        if (!visible)
            loop.quit();
    });
    shown.Window->requestActivate();
    loop.exec();
}

} // namespace zodi
