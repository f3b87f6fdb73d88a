import QtQuick
import QtQuick.Layouts
import Zodi

// What the two dialogs show: a backdrop that takes every click and wheel turn from the page, and a
// card with the dialog's title, its message and the buttons given as children.
Item {
    id: card
    required property DialogBehaviour dialog
    default property alias buttons: buttonRow.data

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.backdrop
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 460)
        height: content.implicitHeight + 40
        radius: 12
        color: Theme.surface
        border.color: Theme.line
        // Read by screen readers before the button that takes the focus: "Hint dialog. Begin by moving
        // Knight."
        Accessible.role: Accessible.Dialog
        Accessible.name: card.dialog.title
        Accessible.description: card.dialog.message

        ColumnLayout {
            id: content
            anchors.fill: parent
            anchors.margins: 20
            spacing: 14
            Text {
                Layout.fillWidth: true
                text: card.dialog.title
                Accessible.ignored: true
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 22
                font.bold: true
                wrapMode: Text.Wrap
            }
            Text {
                Layout.fillWidth: true
                text: card.dialog.message
                Accessible.ignored: true
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 18
                wrapMode: Text.Wrap
            }
            RowLayout {
                id: buttonRow
                Layout.alignment: Qt.AlignRight
                spacing: 10
            }
        }
    }
}
