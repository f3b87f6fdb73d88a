import QtQuick
import Zodi

// A miniature board drawn from a position: pieces is a list of { source, col, row, name }.
Item {
    id: board
    property var pieces: []
    readonly property real cell: width / 8

    Rectangle {
        anchors.fill: parent
        color: Theme.lightSquare
    }
    Repeater {
        model: 32
        Rectangle {
            readonly property int row: Math.floor(index / 4)
            readonly property int col: (index % 4) * 2 + (row % 2 === 0 ? 1 : 0)
            x: col * board.cell
            y: row * board.cell
            width: board.cell
            height: board.cell
            color: Theme.darkSquare
        }
    }
    Repeater {
        model: board.pieces
        Image {
            objectName: modelData.name
            x: (modelData.col - 1) * board.cell
            y: (8 - modelData.row) * board.cell
            width: board.cell
            height: board.cell
            source: modelData.source
            sourceSize: Qt.size(Math.ceil(board.cell * 2), Math.ceil(board.cell * 2))
            smooth: true
            mipmap: true
        }
    }
}
