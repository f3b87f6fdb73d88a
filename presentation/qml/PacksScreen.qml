import QtQuick
import QtQuick.Layouts
import Zodi

// The packs screen: created once, only shown and hidden.
MateIn2GroupsBehavior {
    id: screen
    property alias rowsContainer: rows

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            ZButton { text: "Back"; onClicked: screen.BackCommand() }
            Text {
                Layout.fillWidth: true
                text: "Mate in 2"
                Accessible.name: text
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 26
                font.bold: true
                elide: Text.ElideRight
            }
        }

        Text {
            objectName: "problemsSolvedText"
            Layout.fillWidth: true
            text: screen.problemsSolvedText
            Accessible.name: text
            color: Theme.muted
            font.family: Theme.fontFamily
            font.pixelSize: 17
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: rows.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: rows
                objectName: "packRows"
                width: Math.min(parent.width, 760)
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
            }
        }
    }
}
