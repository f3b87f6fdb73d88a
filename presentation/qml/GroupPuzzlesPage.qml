import QtQuick
import QtQuick.Layouts
import Zodi

// A pack's contents: 18 problems to a page.
GroupProblemsComponent {
    id: page
    objectName: "groupPuzzlesPage"
    anchors.fill: parent
    tilesContainer: tiles
    // The page takes the focus by its first unsolved problem.
    function focusFirst() { page.FocusFirst() }
    // Home, End, Page Up and Page Down from any control of the page.
    Keys.onPressed: event => event.accepted = page.PageKey(event.key)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            ThemedButton { text: "Back"; onClicked: page.BackCommand() }
            Text {
                Layout.fillWidth: true
                text: page.title
                Accessible.name: text
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 24
                font.bold: true
                elide: Text.ElideRight
            }
        }

        Item {
            id: area
            Layout.fillWidth: true
            Layout.fillHeight: true

            readonly property int columns: width >= height * 1.3 ? 6 : (width >= height * 0.75 ? 4 : 3)
            readonly property int rows: Math.ceil(18 / columns)
            readonly property real spacing: 10
            readonly property real tileSize: Math.max(40, Math.min((width - (columns - 1) * spacing) / columns,
                                                                   (height - (rows - 1) * spacing) / rows))

            Grid {
                id: tiles
                objectName: "problemTiles"
                anchors.centerIn: parent
                columns: area.columns
                spacing: area.spacing
                property real tileSize: area.tileSize
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            ThemedButton {
                text: "First"
                enabled: page.previousUsable
                onClicked: page.FirstPage()
            }
            ThemedButton {
                text: "Previous"
                enabled: page.previousUsable
                onClicked: page.PreviousPage()
            }
            Text {
                objectName: "pageText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: page.pageText
                Accessible.name: text
                color: Theme.muted
                font.family: Theme.fontFamily
                font.pixelSize: 17
            }
            ThemedButton {
                text: "Next"
                enabled: page.nextUsable
                onClicked: page.NextPage()
            }
            ThemedButton {
                text: "Last"
                enabled: page.nextUsable
                onClicked: page.LastPage()
            }
        }
    }
}
