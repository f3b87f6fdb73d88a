import QtQuick
import QtQuick.Layouts
import Zodi

// The confirm dialog, modal over the current page. OK has the focus when it opens; Tab and the arrow
// keys move between the two buttons and stay inside the dialog; Escape answers cancel.
ConfirmBehaviour {
    id: dialog
    objectName: "confirmDialog"
    defaultButton: okButton
    Keys.onEscapePressed: dialog.CancelCallback()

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
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 10
                ZButton {
                    id: cancelButton
                    KeyNavigation.tab: okButton
                    KeyNavigation.backtab: okButton
                    KeyNavigation.right: okButton
                    text: dialog.cancel
                    onClicked: dialog.CancelCallback()
                }
                ZButton {
                    id: okButton
                    KeyNavigation.tab: cancelButton
                    KeyNavigation.backtab: cancelButton
                    KeyNavigation.left: cancelButton
                    text: dialog.ok
                    primary: true
                    onClicked: dialog.OkCallback()
                }
            }
        }
    }
}
