import QtQuick
import QtQuick.Layouts
import Zodi

// Stands in for a riddle page until that riddle's screen is built.
RiddlePlaceholderBehaviour {
    id: page
    objectName: "riddlePlaceholderPage"
    anchors.fill: parent
    property string title

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            ZButton { text: "Back"; onClicked: page.BackCommand() }
            Text {
                Layout.fillWidth: true
                text: page.title
                Accessible.name: text
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 26
                font.bold: true
                elide: Text.ElideRight
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "This riddle is on its way."
            color: Theme.muted
            font.family: Theme.fontFamily
            font.pixelSize: 20
            wrapMode: Text.Wrap
        }
    }
}
