import QtQuick
import QtQuick.Layouts
import Zodi

// The layout the three riddle pages share, as the mate-in-2 puzzle page has it. Landscape: the board
// on the left; title, counter with the correct panel, and buttons on the right. Portrait: title above,
// the board, then the rest below. The riddle page (its behaviour) holds the states and the commands.
Item {
    id: layout
    anchors.fill: parent

    required property Item riddle
    property string title
    property string instruction
    property string counterText
    readonly property bool hasUndo: riddle.hasUndo
    property bool markSelectableSquares: false
    readonly property alias board: board

    readonly property real pad: 14
    readonly property bool landscape: width > height * 1.05
    readonly property real sideWidth: landscape ? Math.min(420, Math.max(250, width * 0.34)) : width - 2 * pad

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
        Text {
            Layout.fillWidth: true
            text: layout.instruction
            Accessible.name: text
            color: Theme.muted
            font.family: Theme.fontFamily
            font.pixelSize: 15
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }

    // Portrait: the board as large as the width allows, the controls right below it. The room kept for
    // them holds every button, so that the board keeps its size when buttons come and go.
    readonly property int buttonColumns: landscape ? 2 : Math.max(2, Math.min(5, Math.floor(sideWidth / 120)))
    readonly property int buttonRows: Math.ceil((hasUndo ? 5 : 4) / buttonColumns)
    readonly property real controlsRoom: statusPanel.Layout.preferredHeight + controls.spacing
                                         + buttonRows * 46 + (buttonRows - 1) * buttons.rowSpacing
    readonly property real portraitBoard: Math.min(width - 2 * pad, height - header.height - controlsRoom - 5 * pad)

    // Landscape: a square board with the side column beside it, the two centred together, on whole
    // pixels.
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
            markSelectableSquares: layout.markSelectableSquares
        }
    }

    ColumnLayout {
        id: controls
        x: layout.landscape ? header.x : layout.pad
        y: layout.landscape ? header.y + header.height + 18 : boardArea.y + boardArea.height + layout.pad
        width: layout.sideWidth
        spacing: 12

        // The counter, and while the riddle is solved the correct panel beside it.
        Rectangle {
            id: statusPanel
            Layout.fillWidth: true
            Layout.preferredHeight: 78
            radius: 10
            color: layout.riddle.correctPanelShown ? Theme.solvedPanel : Theme.surface
            border.color: layout.riddle.correctPanelShown ? Qt.lighter(color, 1.3) : Theme.line

            // What the panel says, for screen readers: its name changes whenever the panel does.
            Accessible.role: Accessible.StatusBar
            Accessible.name: layout.riddle.announcement

            RowLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 12

                Image {
                    visible: layout.riddle.correctPanelShown
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    source: "qrc:/zodi/solved.svg"
                    sourceSize: Qt.size(88, 88)
                    smooth: true
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Text {
                        objectName: "counterText"
                        Layout.fillWidth: true
                        text: layout.counterText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 19
                        font.bold: true
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "correctPanel"
                        Layout.fillWidth: true
                        visible: layout.riddle.correctPanelShown
                        text: "<b>Correct!</b> " + layout.riddle.solvedText
                        textFormat: Text.StyledText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: "Correct!"
                        Accessible.description: layout.riddle.solvedText
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
            }
        }

        GridLayout {
            id: buttons
            Layout.fillWidth: true
            columns: layout.buttonColumns
            columnSpacing: 8
            rowSpacing: 8

            ZButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1 // equal columns, whatever the labels
                text: "Undo"
                visible: layout.hasUndo
                enabled: layout.riddle.undoUsable
                onClicked: layout.riddle.UndoCommand()
            }
            ZButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1 // equal columns, whatever the labels
                text: "Reset"
                enabled: layout.riddle.resetUsable
                onClicked: layout.riddle.ResetCommand()
            }
            ZButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1 // equal columns, whatever the labels
                text: "Hint"
                visible: layout.riddle.solutionAndHintShown
                enabled: layout.riddle.solutionAndHintUsable
                onClicked: layout.riddle.HintCommand()
            }
            ZButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1 // equal columns, whatever the labels
                text: "Solution"
                visible: layout.riddle.solutionAndHintShown
                enabled: layout.riddle.solutionAndHintUsable
                onClicked: layout.riddle.SolutionCommand()
            }
            ZButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1 // equal columns, whatever the labels
                text: "Back"
                onClicked: layout.riddle.BackCommand()
            }
        }

        Text {
            Layout.fillWidth: true
            visible: layout.landscape
            opacity: ScreenCapture.active ? 0 : 1 // not in pictures of the window
            text: layout.riddle.keysText
            color: Theme.muted
            font.family: Theme.fontFamily
            font.pixelSize: 13
            wrapMode: Text.Wrap
        }
    }
}
