import QtQuick
import Zodi

// The board area: a square frame with the coordinates, the 64 squares and the promotion chooser. The
// board is one Tab stop; the view takes the pointer and the keys and turns them into taps.
ChessBoardView {
    id: view
    // A list of its squares (a panel whose first child is a list item is not spoken as their context).
    Accessible.role: Accessible.List
    Accessible.name: context ? qsTr("%1 Chess board").arg(context) : qsTr("Chess board")
    // The pieces of each side, as L says them.
    Accessible.description: view.positionText
    // What the page is, said when the focus enters the board: "Problem 1001, Pack 1. White to move,
    // mate in 2."
    property string context
    // A chess board reads the same in every writing direction: a1 stays bottom left.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    tilesContainer: grid
    promotionChooserContainer: chooser
    promotionPiecesContainer: choices

    readonly property real margin: (side - 8 * cellSize) / 2

    Rectangle {
        id: frame
        width: view.side
        height: view.side
        anchors.centerIn: parent
        radius: 4
        color: Theme.boardFrame
    }

    Grid {
        id: grid
        objectName: "boardSquares"
        columns: 8
        x: frame.x + view.margin + view.tilesOffset.x
        y: frame.y + view.margin + view.tilesOffset.y
    }

    Repeater {
        model: Settings.coordinates ? 8 : 0
        Text {
            x: grid.x + index * view.cellSize
            y: grid.y + 8 * view.cellSize
            width: view.cellSize
            height: view.margin
            text: "abcdefgh"[index]
            color: Theme.coordinate
            font.family: Theme.fontFamily
            font.pixelSize: Math.max(8, view.margin * 0.7)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }
    Repeater {
        model: Settings.coordinates ? 8 : 0
        Text {
            x: frame.x
            y: grid.y + index * view.cellSize
            width: view.margin
            height: view.cellSize
            text: 8 - index
            color: Theme.coordinate
            font.family: Theme.fontFamily
            font.pixelSize: Math.max(8, view.margin * 0.7)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        cursorShape: view.hoverSelectable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: (mouse) => view.PointerPressed(mouse.x, mouse.y)
        onPositionChanged: (mouse) => view.PointerMoved(mouse.x, mouse.y, pressed)
        // The pointer that comes in onto a square takes its border at once.
        onEntered: view.PointerMoved(mouseX, mouseY, pressed)
        onReleased: (mouse) => view.PointerReleased(mouse.x, mouse.y)
        onCanceled: view.PointerCanceled()
        onExited: view.PointerExited()
    }

    // A piece carried by a drag, or sliding to its square.
    Image {
        objectName: "floatingPiece"
        visible: view.floatingVisible
        width: view.cellSize
        height: view.cellSize
        x: view.floatingPos.x - width / 2
        y: view.floatingPos.y - height / 2
        z: 1
        source: view.floatingPiece
        sourceSize: Qt.size(Math.ceil(width * 2), Math.ceil(height * 2))
        smooth: true
        mipmap: true
        Accessible.ignored: true
    }

    // While open, the chooser holds the focus: arrows, Tab and Shift+Tab move between the pieces and
    // never out of it, Enter or Space picks one, Escape goes back to the pawn's selection. Screen
    // readers hear it as a dialog with its title before the piece that has the focus.
    FocusScope {
        id: chooser
        objectName: "promotionChooser"
        x: frame.x
        y: frame.y
        z: 2
        visible: false
        property int current: 0
        onVisibleChanged: if (visible) current = 0

        function choose(index) {
            switch (index) {
            case 0: view.PromoteToQueen(); break
            case 1: view.PromoteToRook(); break
            case 2: view.PromoteToKnight(); break
            case 3: view.PromoteToBishop(); break
            }
        }
        Keys.onPressed: (event) => {
            switch (event.key) {
            case Qt.Key_Left:
            case Qt.Key_Right: current = current ^ 1; break
            case Qt.Key_Up:
            case Qt.Key_Down: current = current ^ 2; break
            case Qt.Key_Tab: current = (current + 1) % 4; break
            case Qt.Key_Backtab: current = (current + 3) % 4; break
            case Qt.Key_Return:
            case Qt.Key_Enter:
            case Qt.Key_Space: choose(current); break
            case Qt.Key_Escape: view.CancelPromotion(); break
            default: return
            }
            event.accepted = true
        }

        // The dialog a screen reader finds; not the scope, which would report the focus beside its piece.
        Rectangle {
            anchors.fill: parent
            radius: 4
            color: Theme.chooserBackdrop
            Accessible.role: Accessible.Dialog
            Accessible.name: chooserTitle.text
            Accessible.description: qsTr("Choose the piece the pawn becomes.")

            MouseArea {
                anchors.fill: parent
            }
            Text {
                id: chooserTitle
                anchors.bottom: choices.top
                anchors.bottomMargin: view.cellSize * 0.2
                anchors.horizontalCenter: parent.horizontalCenter
                Accessible.ignored: true
                text: qsTr("Promote to")
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Math.max(12, view.cellSize * 0.35)
            }
            Grid {
                id: choices
                anchors.centerIn: parent
                columns: 2
                spacing: view.cellSize * 0.1

                Repeater {
                    model: [
                        { name: qsTr("Queen"), index: 0 },
                        { name: qsTr("Rook"), index: 1 },
                        { name: qsTr("Knight"), index: 2 },
                        { name: qsTr("Bishop"), index: 3 }
                    ]
                    Rectangle {
                        id: choice
                        width: view.promotionCellSize
                        height: view.promotionCellSize
                        radius: 8
                        focus: chooser.current === modelData.index
                        color: pick.pressed ? Theme.darkSquare : (pick.containsMouse ? Theme.chooserHover : Theme.lightSquare)
                        border.color: Theme.boardFrame
                        border.width: 2
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.name
                        Accessible.focusable: true
                        Accessible.onPressAction: chooser.choose(modelData.index)

                        // The focused piece: a dark ring around a light one.
                        Rectangle {
                            visible: choice.activeFocus
                            anchors.fill: parent
                            anchors.margins: -6
                            radius: 12
                            color: "transparent"
                            border.width: 3
                            border.color: Theme.focusLight
                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: -3
                                radius: 14
                                color: "transparent"
                                border.width: 3
                                border.color: Theme.cursorDark
                            }
                        }

                        Image {
                            anchors.fill: parent
                            anchors.margins: parent.width * 0.12
                            anchors.bottomMargin: parent.width * 0.24
                            source: view.promotionImages[modelData.index] || ""
                            sourceSize: Qt.size(width * 2, height * 2)
                            smooth: true
                            mipmap: true
                        }
                        Text {
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: parent.height * 0.04
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.name
                            color: Theme.chooserText
                            font.family: Theme.fontFamily
                            font.pixelSize: Math.max(10, parent.height * 0.14)
                        }
                        MouseArea {
                            id: pick
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: chooser.choose(modelData.index)
                        }
                    }
                }
            }
        }
    }
}
