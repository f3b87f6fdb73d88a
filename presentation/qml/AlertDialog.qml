import QtQuick
import QtQuick.Layouts
import Zodi

// The alert dialog, modal over the current page. Its button has the focus while it is open; Return,
// Enter, Space and Escape close it.
AlertBehaviour {
    id: dialog
    objectName: "alertDialog"
    defaultButton: okButton
    Keys.onEscapePressed: dialog.OnOk()

    Rectangle {
        anchors.fill: parent
        color: "#a0000000"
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

        ColumnLayout {
            id: content
            anchors.fill: parent
            anchors.margins: 20
            spacing: 14
            Text {
                Layout.fillWidth: true
                text: dialog.title
                Accessible.name: text
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 22
                font.bold: true
                wrapMode: Text.Wrap
            }
            Text {
                Layout.fillWidth: true
                text: dialog.message
                Accessible.name: text
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 18
                wrapMode: Text.Wrap
            }
            ZButton {
                id: okButton
                Layout.alignment: Qt.AlignRight
                // Tab stays inside the dialog.
                KeyNavigation.tab: okButton
                KeyNavigation.backtab: okButton
                text: dialog.ok
                primary: true
                onClicked: dialog.OnOk()
            }
        }
    }
}
