import QtQuick
import Zodi

// The keyboard focus: a thick light ring with a dark edge a little outside the control, so that it
// shows on every background and by its shape, not by a colour change of the control.
Rectangle {
    required property Item control
    property real radiusOfControl: 8

    anchors.fill: parent
    anchors.margins: -6
    visible: control.activeFocus
    radius: radiusOfControl + 6
    color: "transparent"
    border.width: 4
    border.color: Theme.focusLight
    z: 10
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        anchors.margins: -1.5
        radius: parent.radius + 1.5
        color: "transparent"
        border.width: 1.5
        border.color: Theme.focusDark
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: Math.max(0, parent.radius - 4)
        color: "transparent"
        border.width: 1.5
        border.color: Theme.focusDark
    }
}
