import QtQuick
import QtQuick.Layouts
import Zodi

// The layout of the puzzle pages (the mate-in-2 problem and the three riddles). Landscape: the board on
// the left; title, status panel and controls on the right, the two centred together. Portrait: title
// above, the board as large as the width allows, then the rest below. The page fills the slots: what
// goes under the title, inside the status panel and under it.
Item {
    id: layout
    anchors.fill: parent

    property string title
    readonly property alias board: board
    // Under the title.
    property alias headerItems: header.data
    // The status panel: its content, height and colours, and what it says to screen readers (its name
    // changes whenever the panel does).
    property alias panelItems: panel.data
    property real panelHeight: 78
    property color panelColor: Theme.surface
    property color panelBorderColor: Theme.line
    property string panelAnnouncement
    // What the page is, said before the square when the focus enters the board.
    property string boardContext
    // Under the status panel: the buttons and the rest, in a column.
    property alias controlItems: controls.data
    // The button rows in portrait, for the room kept below the board.
    property int buttonRows: 2
    // Under the controls, to the foot of the page: what a page adds once a puzzle is done. Portrait
    // keeps extraRoom for it from the start, so that the board does not shrink when it comes.
    property alias extraItems: extra.data
    property real extraRoom: 0

    readonly property real pad: 14
    // Landscape where it gives the larger board. The choice reckons with a header of about 80 units
    // (it cannot wait for the header, whose height follows the choice).
    readonly property real landscapeSide: Math.min(420, Math.max(250, width * 0.34))
    readonly property bool landscape: Math.min(width - landscapeSide - 3 * pad, height - 2 * pad)
                                      >= Math.min(width - 2 * pad, height - 80 - controlsRoom - 5 * pad)
    readonly property real sideWidth: landscape ? landscapeSide : width - 2 * pad
    readonly property real buttonHeight: 46
    readonly property real buttonSpacing: 8

    ColumnLayout {
        id: header
        x: layout.landscape ? boardArea.x + boardArea.width + layout.pad : layout.pad
        y: layout.pad
        width: layout.sideWidth
        spacing: 2

        Text {
            objectName: "titleText"
            Layout.fillWidth: true
            text: layout.title
            Accessible.name: text
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 24
            font.bold: true
            elide: Text.ElideRight
        }
    }

    // Portrait: the room kept for the controls holds the panel and every button, so that the board
    // keeps its size when buttons come and go.
    readonly property real controlsRoom: panelHeight + column.spacing + buttonRows * buttonHeight
                                         + (buttonRows - 1) * buttonSpacing
                                         + (extraRoom > 0 ? extraRoom + column.spacing : 0)
    readonly property real portraitBoard: Math.min(width - 2 * pad, height - header.height - controlsRoom - 5 * pad)

    // Landscape: a square board with the side column beside it, on whole pixels.
    readonly property real landscapeBoard: Math.max(0, Math.floor(Math.min(width - sideWidth - 3 * pad,
                                                                           height - 2 * pad)))
    readonly property real landscapeLeft: Math.max(pad, Math.round((width - landscapeBoard - sideWidth - pad) / 2))

    Item {
        id: boardArea
        x: layout.landscape ? layout.landscapeLeft : layout.pad
        y: layout.landscape ? Math.round((layout.height - layout.landscapeBoard) / 2) : header.y + header.height + layout.pad
        width: layout.landscape ? layout.landscapeBoard : layout.width - 2 * layout.pad
        height: layout.landscape ? layout.landscapeBoard : Math.max(0, layout.portraitBoard)

        ChessBoard {
            id: board
            objectName: "chessboard"
            anchors.fill: parent
            context: layout.boardContext
        }
    }

    ColumnLayout {
        id: column
        x: layout.landscape ? header.x : layout.pad
        y: layout.landscape ? header.y + header.height + 18 : boardArea.y + boardArea.height + layout.pad
        width: layout.sideWidth
        spacing: 12

        Rectangle {
            id: panel
            Layout.fillWidth: true
            Layout.preferredHeight: layout.panelHeight
            radius: 10
            color: layout.panelColor
            border.color: layout.panelBorderColor
            Accessible.role: Accessible.StatusBar
            Accessible.name: layout.panelAnnouncement
        }

        ColumnLayout {
            id: controls
            Layout.fillWidth: true
            spacing: 12
        }
    }

    Item {
        id: extra
        x: column.x
        y: column.y + column.height + column.spacing
        width: layout.sideWidth
        height: Math.max(0, layout.height - layout.pad - y)
    }
}
