import QtQuick
import QtQuick.Layouts
import Zodi

// The current page's keys, over the page: a table of keys and what each does, and a Close button that
// has the focus. Escape, Return, F1 and ? close it.
KeyListBehaviour {
    id: list
    objectName: "keyListDialog"
    defaultButton: closeButton
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape || event.key === Qt.Key_F1 || event.key === Qt.Key_Question) {
            list.Close()
            event.accepted = true
        }
    }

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
        width: Math.min(parent.width - 40, 560)
        height: Math.min(parent.height - 40, content.implicitHeight + 40)
        radius: 12
        color: Theme.surface
        border.color: Theme.line
        Accessible.role: Accessible.Dialog
        Accessible.name: list.title

        ColumnLayout {
            id: content
            anchors.fill: parent
            anchors.margins: 20
            spacing: 12

            Text {
                Layout.fillWidth: true
                text: list.title
                Accessible.ignored: true
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 22
                font.bold: true
                wrapMode: Text.Wrap
            }

            Flickable {
                id: flick
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: table.implicitHeight
                contentHeight: table.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                GridLayout {
                    id: table
                    width: flick.width
                    columns: 2
                    columnSpacing: 16
                    rowSpacing: 6

                    Repeater {
                        model: list.rows
                        delegate: Text {
                            required property var modelData
                            required property int index
                            Layout.row: index
                            Layout.column: 0
                            text: modelData.keys
                            // Each row is heard once, as "R: Start again".
                            Accessible.role: Accessible.StaticText
                            Accessible.name: modelData.keys + ": " + modelData.action
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: 16
                            font.bold: true
                        }
                    }
                    Repeater {
                        model: list.rows
                        delegate: Text {
                            required property var modelData
                            required property int index
                            Layout.row: index
                            Layout.column: 1
                            Layout.fillWidth: true
                            text: modelData.action
                            Accessible.ignored: true
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: 16
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            ThemedButton {
                id: closeButton
                Layout.alignment: Qt.AlignRight
                KeyNavigation.tab: closeButton
                KeyNavigation.backtab: closeButton
                text: qsTr("Close")
                primary: true
                onClicked: list.Close()
            }
        }
    }
}
