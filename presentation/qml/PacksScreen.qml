import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Zodi

// The packs screen: created once, only shown and hidden.
MateIn2GroupsBehavior {
    id: screen
    property alias rowsContainer: rows
    // Shown, the first pack takes the focus, also when the rows come after the screen.
    function focusFirst() {
        if (rows.children.length > 0)
            Keyboard.TakeFocus(rows.children[0])
    }

    // A wide window takes wider and taller rows.
    readonly property bool wide: width >= 1400 && height >= 640

    ColumnLayout {
        id: column
        width: Math.min(parent.width - 32, screen.wide ? 1240 : 760)
        height: parent.height - 32
        anchors.centerIn: parent
        spacing: 12
        readonly property real inset: width * (1 - screen.rowScale) / 2

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: column.inset
            Layout.rightMargin: column.inset
            spacing: 12
            ThemedButton { text: "Back"; onClicked: screen.BackCommand() }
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
            Layout.leftMargin: column.inset
            text: screen.problemsSolvedText
            Accessible.name: text
            color: Theme.muted
            font.family: Theme.fontFamily
            font.pixelSize: 17
        }

        Flickable {
            id: flick
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: rows.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ThemedScrollBar { id: scrollBar; flickable: flick }

            Column {
                id: rows
                objectName: "packRows"
                onChildrenChanged: if (screen.visible && (screen.activeFocus || !Keyboard.HoldsFocus(screen)))
                                       screen.focusFirst()
                // Clear of the scroll bar while there is one.
                width: parent.width - (scrollBar.needed ? 14 : 0)
                spacing: 8
                // Room for the focus ring above the first row and below the last.
                topPadding: 8
                bottomPadding: 8
                // Five rows fill the height while they can, within limits; below that the list scrolls.
                property real rowHeight: Math.floor(Math.max(84, Math.min(screen.wide ? 240 : 160, (flick.height - 4 * spacing
                                                                              - topPadding - bottomPadding) / 5)))
            }
        }
    }
}
