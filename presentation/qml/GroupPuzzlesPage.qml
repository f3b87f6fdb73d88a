import QtQuick
import QtQuick.Layouts
import Zodi

// A pack's contents, a page of problems at a time.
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
            ThemedButton { objectName: "backButton"; text: "Back"; onClicked: page.BackCommand() }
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
            readonly property int rows: Math.ceil(page.pageSize / columns)
            readonly property real spacing: 10
            readonly property real tileSize: Math.max(40, Math.min((width - (columns - 1) * spacing) / columns,
                                                                   (height - (rows - 1) * spacing) / rows))

            Text {
                objectName: "emptyText"
                anchors.centerIn: parent
                width: Math.min(parent.width, 560)
                visible: text !== ""
                text: page.emptyText
                Accessible.name: text
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.muted
                font.family: Theme.fontFamily
                font.pixelSize: 18
            }

            Grid {
                id: tiles
                objectName: "problemTiles"
                anchors.centerIn: parent
                columns: area.columns
                spacing: area.spacing
                property real tileSize: area.tileSize
            }
        }

        // The page line between the buttons; where the width does not hold all five, the line above
        // and the buttons in two rows: Previous and Next, then First and Last.
        GridLayout {
            id: pager
            Layout.fillWidth: true
            readonly property bool narrow: width < 520
            columns: narrow ? 2 : 5
            columnSpacing: 12
            rowSpacing: 8
            ThemedButton {
                Layout.row: pager.narrow ? 2 : 0
                Layout.column: 0
                Layout.fillWidth: pager.narrow
                Layout.preferredWidth: pager.narrow ? 1 : -1
                text: qsTr("First")
                enabled: page.previousUsable
                onClicked: page.FirstPage()
            }
            ThemedButton {
                Layout.row: pager.narrow ? 1 : 0
                Layout.column: pager.narrow ? 0 : 1
                Layout.fillWidth: pager.narrow
                Layout.preferredWidth: pager.narrow ? 1 : -1
                text: qsTr("Previous")
                enabled: page.previousUsable
                onClicked: page.PreviousPage()
            }
            Text {
                objectName: "pageText"
                Layout.row: 0
                Layout.column: pager.narrow ? 0 : 2
                Layout.columnSpan: pager.narrow ? 2 : 1
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: page.pageText
                Accessible.name: text
                color: Theme.muted
                font.family: Theme.fontFamily
                font.pixelSize: 17
            }
            ThemedButton {
                Layout.row: pager.narrow ? 1 : 0
                Layout.column: pager.narrow ? 1 : 3
                Layout.fillWidth: pager.narrow
                Layout.preferredWidth: pager.narrow ? 1 : -1
                text: qsTr("Next")
                enabled: page.nextUsable
                onClicked: page.NextPage()
            }
            ThemedButton {
                Layout.row: pager.narrow ? 2 : 0
                Layout.column: pager.narrow ? 1 : 4
                Layout.fillWidth: pager.narrow
                Layout.preferredWidth: pager.narrow ? 1 : -1
                text: qsTr("Last")
                enabled: page.nextUsable
                onClicked: page.LastPage()
            }
        }
    }
}
