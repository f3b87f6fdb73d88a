import QtQuick
import Zodi

// One square: base colour, state colour, and beside the colour a shape for each state (a dot on an
// empty target, a ring on a capture, an outline on the selected and the last-move squares).
ChessBoardTileView {
    id: square
    Accessible.role: Accessible.Button
    Accessible.name: square.accessibleName
    Accessible.description: square.accessibleDescription
    Accessible.onPressAction: square.Clicked()

    Rectangle {
        anchors.fill: parent
        color: square.dark ? Theme.darkSquare : Theme.lightSquare
    }
    Rectangle {
        anchors.fill: parent
        color: square.stateColor
    }
    readonly property real outlineWidth: square.thinOutline ? Math.max(1, square.width * 0.025)
                                                            : Math.max(2, square.width * 0.055)

    Rectangle {
        visible: square.outline
        anchors.fill: parent
        color: "transparent"
        border.width: square.outlineWidth
        border.color: "#2d5f8f"
    }
    Image {
        visible: square.pieceVisible
        anchors.fill: parent
        anchors.margins: square.markerShown ? square.width * 0.2 : square.width * 0.03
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
        color: "#a62d5f8f"
    }
    Rectangle {
        visible: square.captureRing
        anchors.fill: parent
        anchors.margins: Math.round(square.width * 0.04)
        radius: width / 2
        antialiasing: true
        color: "transparent"
        border.width: Math.max(2, square.width * 0.075)
        border.color: "#c8b22a2a"
    }
    Rectangle {
        visible: square.borderVisible
        anchors.fill: parent
        anchors.margins: square.outline ? square.outlineWidth : 0
        color: "transparent"
        border.width: Math.max(2, square.width * 0.04)
        border.color: "#fff6d0"
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: square.selectable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: square.Clicked()
        onEntered: square.PointerEnter()
        onExited: square.PointerExit()
    }
}
