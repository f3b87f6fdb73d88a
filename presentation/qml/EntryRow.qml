import QtQuick
import QtQuick.Layouts
import Zodi

// An entry below the pack rows: a title and a line, what it holds on the right, and whatever more
// the entry puts beside it; Enter, Space or a click activates it.
Item {
    id: entry
    property string title
    property string line
    property string count
    default property alias extra: extras.data
    signal activated()

    height: 72
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: entry.title
    Accessible.description: entry.count.length > 0 ? entry.line + ", " + entry.count : entry.line
    Accessible.onPressAction: entry.activated()
    Keys.onPressed: event => {
        if (Keyboard.IsActivation(event.key) && !event.isAutoRepeat) {
            event.accepted = true
            entry.activated()
        } else {
            event.accepted = Keyboard.MoveFocus(entry, event.key)
        }
    }
    onActiveFocusChanged: if (activeFocus) Keyboard.ShowInFlickable(entry)

    Rectangle {
        anchors.fill: parent
        radius: 10
        antialiasing: true
        color: area.containsMouse ? Qt.lighter(Theme.surface, 1.12) : Theme.surface
        border.color: Theme.line
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: entry.activated()
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 16
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: entry.title
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 20
                font.bold: true
            }
            Text {
                Layout.fillWidth: true
                text: entry.line
                color: Theme.muted
                font.family: Theme.fontFamily
                font.pixelSize: 15
                elide: Text.ElideRight
            }
        }
        RowLayout {
            id: extras
            spacing: 6
        }
        Text {
            visible: entry.count.length > 0
            Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
            text: entry.count
            color: Theme.gold
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.bold: true
        }
    }
    FocusRing {
        control: entry
        radiusOfControl: 10
    }
}
