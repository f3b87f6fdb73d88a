import QtQuick
import Zodi

// One square: base colour, state colour, the piece or the marker, and beside the colour a shape for
// each state: a dot on an empty target, corner triangles on a capture, a thick outline on the selected piece, a
// small ring on the last move's start and corner brackets on its end, a red ring round a king in check
// (doubled when mated), and a double ring for the keyboard cursor. The board takes the pointer; the
// square only draws.
ChessBoardTileView {
    id: square
    // A list item: spoken by its name and states, without "push button" after every square.
    Accessible.role: Accessible.ListItem
    Accessible.name: square.accessibleName
    Accessible.description: square.accessibleDescription
    Accessible.focusable: true
    Accessible.focused: square.focused
    Accessible.onPressAction: square.Clicked()

    // The base and the two layers over it run one pixel over the right and bottom edges, which the
    // next square covers: squares on fractional positions leave no seam between them.
    Rectangle {
        anchors.fill: parent
        anchors.rightMargin: -1
        anchors.bottomMargin: -1
        color: square.dark ? Theme.darkSquare : Theme.lightSquare
    }
    // The last move of each side: a warm tint, stronger where the piece arrived.
    Rectangle {
        visible: square.lastFrom || square.lastTo
        anchors.fill: parent
        anchors.rightMargin: -1
        anchors.bottomMargin: -1
        color: square.lastTo ? Theme.lastMoveToTint : Theme.lastMoveTint
    }
    // The state colour of the tile.
    Rectangle {
        anchors.fill: parent
        anchors.rightMargin: -1
        anchors.bottomMargin: -1
        color: square.stateColor
    }
    readonly property real outlineWidth: Math.max(2, square.width * 0.055)

    Rectangle {
        visible: square.outline || square.thinOutline
        anchors.fill: parent
        color: "transparent"
        border.width: square.outline ? square.outlineWidth : Math.max(1, square.width * 0.025)
        border.color: Theme.selection
    }
    // Where the last move started: a small open ring, unless the marker shows there.
    Rectangle {
        visible: square.lastFrom && !square.pieceVisible
        width: Math.round(square.width * 0.36)
        height: width
        x: Math.round((square.width - width) / 2)
        y: Math.round((square.height - height) / 2)
        radius: width / 2
        antialiasing: true
        color: "transparent"
        border.width: Math.max(2, square.width * 0.045)
        border.color: Theme.lastMoveMark
    }
    // Where it ended: four corner brackets.
    Repeater {
        model: square.lastTo ? 4 : 0
        Item {
            readonly property real arm: square.width * 0.26
            readonly property real thick: Math.max(2, square.width * 0.05)
            width: arm
            height: arm
            x: index % 2 === 0 ? 0 : square.width - arm
            y: index < 2 ? 0 : square.height - arm
            Rectangle {
                width: parent.arm
                height: parent.thick
                y: index < 2 ? 0 : parent.arm - height
                color: Theme.lastMoveMark
            }
            Rectangle {
                width: parent.thick
                height: parent.arm
                x: index % 2 === 0 ? 0 : parent.arm - width
                color: Theme.lastMoveMark
            }
        }
    }
    // A king in check: a red disc under it.
    Rectangle {
        visible: square.inCheck
        anchors.fill: parent
        anchors.margins: Math.round(square.width * 0.02)
        radius: width / 2
        antialiasing: true
        color: Theme.checkDisc
    }
    // A tour's order of visits: large on a square the knight has left, small in the corner of its own.
    Text {
        visible: square.number > 0
        anchors.fill: parent
        anchors.margins: square.pieceVisible ? square.width * 0.06 : 0
        text: square.number
        horizontalAlignment: square.pieceVisible ? Text.AlignLeft : Text.AlignHCenter
        verticalAlignment: square.pieceVisible ? Text.AlignTop : Text.AlignVCenter
        color: Theme.chooserText
        // Beside the knight, an edge in the light square colour keeps it apart from the piece.
        style: square.pieceVisible ? Text.Outline : Text.Normal
        styleColor: Theme.lightSquare
        font.family: Theme.fontFamily
        font.pixelSize: Math.max(8, square.width * (square.pieceVisible ? 0.22 : 0.36))
        font.bold: true
        z: 1 // over the knight
        Accessible.ignored: true
    }
    Image {
        visible: square.pieceVisible
        anchors.fill: parent
        anchors.margins: square.width * 0.03
        source: square.pieceSource
        sourceSize: Qt.size(Math.ceil(width * 2), Math.ceil(height * 2))
        smooth: true
        mipmap: true
    }
    Rectangle {
        visible: square.targetDot
        width: Math.round(square.width * 0.3)
        height: width
        x: Math.round((square.width - width) / 2)
        y: Math.round((square.height - height) / 2)
        radius: width / 2
        antialiasing: true
        color: Theme.targetDot
    }
    // A piece that can be taken: a solid triangle in each corner, a shape no ring of a check resembles.
    Repeater {
        model: square.captureMark ? 4 : 0
        Item {
            readonly property real leg: Math.round(square.width * 0.21)
            width: leg
            height: leg
            x: index % 2 === 0 ? 0 : square.width - leg
            y: index < 2 ? 0 : square.height - leg
            clip: true
            // A square turned by 45 degrees round the corner leaves the triangle inside the square.
            Rectangle {
                width: parent.leg * Math.SQRT2
                height: width
                x: (index % 2 === 0 ? 0 : parent.leg) - width / 2
                y: (index < 2 ? 0 : parent.leg) - height / 2
                rotation: 45
                antialiasing: true
                color: Theme.captureMark
            }
        }
    }
    // Round a king in check, a ring; round a mated king, a second one inside it.
    Repeater {
        model: square.inCheck ? (square.mated ? 2 : 1) : 0
        Rectangle {
            readonly property real stroke: Math.max(2, square.width * 0.06)
            anchors.fill: parent
            anchors.margins: Math.round(square.width * 0.02) + index * stroke * 1.8
            radius: width / 2
            antialiasing: true
            color: "transparent"
            border.width: stroke
            border.color: Theme.check
        }
    }
    Rectangle {
        visible: square.borderVisible
        anchors.fill: parent
        anchors.margins: square.outline ? square.outlineWidth : 0
        color: "transparent"
        border.width: Math.max(2, square.width * 0.04)
        border.color: Theme.hoverBorder
    }
    // The keyboard cursor: a light ring inside a dark one, seen on every square colour.
    Rectangle {
        visible: square.cursorShown
        anchors.fill: parent
        anchors.margins: Math.round(square.width * 0.1)
        radius: square.width * 0.08
        color: "transparent"
        border.width: Math.max(2, square.width * 0.045)
        border.color: Theme.cursorDark
        Rectangle {
            anchors.fill: parent
            anchors.margins: parent.border.width
            radius: parent.radius
            color: "transparent"
            border.width: Math.max(2, square.width * 0.04)
            border.color: Theme.focusLight
        }
    }
}
