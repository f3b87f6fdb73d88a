import QtQuick
import QtQuick.Layouts
import Zodi

// The layout of the puzzle pages (the mate-in-2 problem and the three riddles). Landscape: the board on
// the left; title, status panel, controls, the keys line and what a page adds once a puzzle is done on
// the right, the two centred together. Portrait: title above, the board as large as the width allows,
// the controls and the keys line under it, then the status panel and what the page adds, to the foot.
// The page fills the slots: what goes under the title, inside the status panel and under it.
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
    // Portrait: the panel is wider and may need fewer lines.
    property real portraitPanelHeight: panelHeight
    // Portrait, while the page adds something below: the panel keeps only this much, one line.
    property real compactPanelHeight: panelHeight
    property bool compactPanel: false
    property color panelColor: Theme.surface
    property color panelBorderColor: Theme.line
    property string panelAnnouncement
    // What the page is, said before the square when the focus enters the board.
    property string boardContext
    // Under the status panel in landscape, under the board in portrait: the buttons and the rest, in a
    // column.
    property alias controlItems: controls.data
    // The buttons of the page's grid (hidden ones keep their cells), for the columns and rows it takes.
    property int buttonCount: 4
    // The page's keys, in one line; F1 lists them all.
    property string keysText
    // Under the status panel, to the foot of the page: what a page adds once a puzzle is done.
    property alias extraItems: extra.data

    readonly property real pad: 14
    readonly property real gap: 10
    readonly property real buttonHeight: 46
    readonly property real buttonSpacing: 8
    // A button's least width: its label at the smallest size still fits.
    readonly property real buttonMinWidth: 68

    // The side column in landscape: wide enough for two buttons a row, more where the window is wide.
    readonly property real landscapeSide: Math.min(420, Math.max(232, width * 0.33))
    function columnsFor(room, most) {
        return Math.max(2, Math.min(most, Math.floor((room + buttonSpacing) / (buttonMinWidth + buttonSpacing))))
    }
    function rowsOf(columns) { return Math.ceil(buttonCount / columns) }
    function gridHeight(rows) { return rows * buttonHeight + (rows - 1) * buttonSpacing }

    // Portrait: header, board, buttons and keys line, the status panel at its full height.
    readonly property int portraitColumns: columnsFor(width - 2 * pad, Math.max(2, buttonCount))
    // The header's height above the board, which the page knows (the header follows the choice).
    property real portraitHeaderHeight: 30
    readonly property real portraitRoom: portraitHeaderHeight + gridHeight(rowsOf(portraitColumns))
                                         + (keysText.length > 0 ? keysMeasure.height + 8 : 0) + portraitPanelHeight
                                         + moveFieldRoom + 2 * pad + 4 * gap
    readonly property real portraitBoard: Math.max(0, Math.floor(Math.min(width - 2 * pad, height - portraitRoom)))
    readonly property real landscapeBoard: Math.max(0, Math.floor(Math.min(width - landscapeSide - 3 * pad,
                                                                           height - 2 * pad)))
    // Landscape where it gives the larger board.
    readonly property bool landscape: landscapeBoard > portraitBoard
    readonly property real sideWidth: landscape ? landscapeSide : width - 2 * pad
    readonly property int buttonColumns: landscape ? columnsFor(landscapeSide, Math.min(4, buttonCount)) : portraitColumns
    readonly property int buttonRows: rowsOf(buttonColumns)

    // The move field, while it is open: under the panel in landscape, under the board in portrait.
    readonly property real moveFieldRoom: moveField.visible ? moveField.implicitHeight + gap : 0

    readonly property real boardSide: landscape ? landscapeBoard : portraitBoard
    readonly property real landscapeLeft: Math.max(pad, Math.round((width - landscapeBoard - sideWidth - pad) / 2))

    ColumnLayout {
        id: header
        x: !layout.landscape ? layout.pad
           : layout.LayoutMirroring.enabled ? layout.landscapeLeft : boardArea.x + boardArea.width + layout.pad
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

    Item {
        id: boardArea
        // Right to left, the side column comes first.
        x: !layout.landscape ? Math.round((layout.width - layout.boardSide) / 2)
           : layout.LayoutMirroring.enabled ? layout.landscapeLeft + layout.sideWidth + layout.pad : layout.landscapeLeft
        y: layout.landscape ? Math.round((layout.height - layout.landscapeBoard) / 2) : header.y + header.height + layout.gap
        width: layout.boardSide
        height: layout.boardSide

        ChessBoard {
            id: board
            objectName: "chessboard"
            anchors.fill: parent
            context: layout.boardContext
        }
    }

    Rectangle {
        id: panel
        x: header.x
        y: layout.landscape ? header.y + header.height + 16 : keysLine.y + keysLine.height + layout.gap
        width: layout.sideWidth
        height: layout.landscape ? layout.panelHeight
                                 : layout.compactPanel ? layout.compactPanelHeight : layout.portraitPanelHeight
        radius: 10
        color: layout.panelColor
        border.color: layout.panelBorderColor
        Accessible.role: Accessible.StatusBar
        Accessible.name: layout.panelAnnouncement
    }

    MoveField {
        id: moveField
        x: header.x
        y: layout.landscape ? header.y + header.height + 16 + layout.panelHeight + 12
                            : boardArea.y + boardArea.height + layout.gap
        width: layout.sideWidth
        board: board
    }

    ColumnLayout {
        id: controls
        x: header.x
        y: (layout.landscape ? header.y + header.height + 16 + layout.panelHeight + 12
                             : boardArea.y + boardArea.height + layout.gap) + layout.moveFieldRoom
        width: layout.sideWidth
        spacing: 10
    }

    Text {
        id: keysLine
        objectName: "keysLine"
        x: header.x
        y: controls.y + controls.height + 8
        width: layout.sideWidth
        visible: text.length > 0
        opacity: ScreenCapture.active ? 0 : 1 // not in pictures of the window
        text: layout.keysText
        color: Theme.muted
        font.family: Theme.fontFamily
        font.pixelSize: 13
        wrapMode: Text.Wrap
    }

    // The keys line as it wraps across the page in portrait.
    Text {
        id: keysMeasure
        visible: false
        width: layout.width - 2 * layout.pad
        text: layout.keysText
        font: keysLine.font
        wrapMode: Text.Wrap
    }

    Item {
        id: extra
        x: header.x
        y: (layout.landscape ? keysLine.y + keysLine.height : panel.y + panel.height) + layout.gap
        width: layout.sideWidth
        height: Math.max(0, layout.height - layout.pad - y)
    }
}
