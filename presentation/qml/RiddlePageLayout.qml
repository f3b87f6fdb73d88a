import QtQuick
import QtQuick.Layouts
import Zodi

// The layout the three riddle pages share, as the mate-in-2 puzzle page has it. Landscape: the board on
// the left, title, counter, correct panel and buttons on the right. Portrait: title above, the board,
// then the rest below. The riddle page (its behaviour) holds the states and the commands.
Item {
    id: layout
    anchors.fill: parent

    required property Item riddle
    property string title
    property string instruction
    property string counterText
    property string solvedText
    property bool hasUndo: false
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

    Item {
        id: boardArea
        x: layout.pad
        y: layout.landscape ? layout.pad : header.y + header.height + 8
        width: layout.landscape ? layout.width - layout.sideWidth - 3 * layout.pad : layout.width - 2 * layout.pad
        height: layout.landscape ? layout.height - 2 * layout.pad : layout.height - y - controls.height - 2 * layout.pad

        ChessBoard {
            id: board
            objectName: "chessboard"
            anchors.fill: parent
        }
    }

    ColumnLayout {
        id: controls
        x: layout.landscape ? header.x : layout.pad
        y: layout.landscape ? header.y + header.height + 18 : layout.height - height - layout.pad
        width: layout.sideWidth
        spacing: 12

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            radius: 10
            color: Theme.surface
            border.color: Theme.line

            Text {
                objectName: "counterText"
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                verticalAlignment: Text.AlignVCenter
                text: layout.counterText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 19
                font.bold: true
                elide: Text.ElideRight
            }
        }

        Rectangle {
            objectName: "correctPanel"
            Layout.fillWidth: true
            Layout.preferredHeight: 78
            visible: layout.riddle.correctPanelShown
            radius: 10
            color: "#3d5a2a"
            border.color: Qt.lighter(color, 1.3)
            Accessible.role: Accessible.StaticText
            Accessible.name: "Correct!"
            Accessible.description: layout.solvedText

            RowLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 12

                Image {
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
                        Layout.fillWidth: true
                        text: "Correct!"
                        Accessible.ignored: true
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 19
                        font.bold: true
                    }
                    Text {
                        Layout.fillWidth: true
                        text: layout.solvedText
                        Accessible.ignored: true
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
            Layout.fillWidth: true
            columns: layout.landscape ? 2 : Math.max(2, Math.min(5, Math.floor(layout.sideWidth / 120)))
            columnSpacing: 8
            rowSpacing: 8

            ZButton {
                Layout.fillWidth: true
                text: "Undo"
                visible: layout.hasUndo
                enabled: layout.riddle.undoUsable
                onClicked: layout.riddle.UndoCommand()
            }
            ZButton {
                Layout.fillWidth: true
                text: "Reset"
                enabled: layout.riddle.resetUsable
                onClicked: layout.riddle.ResetCommand()
            }
            ZButton {
                Layout.fillWidth: true
                text: "Hint"
                visible: layout.riddle.solutionAndHintShown
                onClicked: layout.riddle.HintCommand()
            }
            ZButton {
                Layout.fillWidth: true
                text: "Solution"
                visible: layout.riddle.solutionAndHintShown
                onClicked: layout.riddle.SolutionCommand()
            }
            ZButton {
                Layout.fillWidth: true
                text: "Back"
                onClicked: layout.riddle.BackCommand()
            }
        }

        Text {
            Layout.fillWidth: true
            visible: layout.landscape
            text: layout.hasUndo ? "Keys: R reset · U undo · H hint · S solution · B back"
                                 : "Keys: R reset · H hint · S solution · B back"
            color: Theme.muted
            font.family: Theme.fontFamily
            font.pixelSize: 13
            wrapMode: Text.Wrap
        }
    }
}
