import QtQuick
import QtQuick.Layouts
import Zodi

// The layout the three riddle pages share: the puzzle page layout with an instruction under the title,
// the counter with the correct panel beside it, and the riddle's buttons. The riddle page (its
// behaviour) holds the states and the commands.
PuzzlePageLayout {
    id: layout

    required property Item riddle
    property string instruction
    property string counterText
    readonly property bool hasUndo: riddle.hasUndo

    buttonCount: hasUndo ? 5 : 4
    portraitHeaderHeight: 30 + 2 + instructionMeasure.height

    // The instruction as it wraps above the board in portrait.
    Text {
        id: instructionMeasure
        visible: false
        width: layout.width - 2 * layout.pad
        text: layout.instruction
        font.family: Theme.fontFamily
        font.pixelSize: 15
        wrapMode: Text.Wrap
        maximumLineCount: 3
    }
    // Written again when the language changes.
    keysText: Translation.language, PageKeys.line(riddle.objectName)
    panelColor: riddle.correctPanelShown ? Theme.solvedPanel : Theme.surface
    panelBorderColor: riddle.correctPanelShown ? Qt.lighter(panelColor, 1.3) : Theme.line
    panelAnnouncement: riddle.announcement
    boardContext: title + ". " + instruction + " " + riddle.counterSentence

    headerItems: Text {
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

    // The counter, and while the riddle is solved the correct panel beside it.
    panelItems: RowLayout {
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
            // A mate that is no solution, a knight with nowhere to go.
            Text {
                objectName: "noteText"
                Layout.fillWidth: true
                visible: !layout.riddle.correctPanelShown && text.length > 0
                text: layout.riddle.noteText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 14
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                objectName: "correctPanel"
                Layout.fillWidth: true
                visible: layout.riddle.correctPanelShown
                text: "<b>" + qsTr("Correct!") + "</b> " + layout.riddle.solvedText
                textFormat: Text.StyledText
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Correct!")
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

    controlItems: [
        GridLayout {
            Layout.fillWidth: true
            columns: layout.buttonColumns
            columnSpacing: layout.buttonSpacing
            rowSpacing: layout.buttonSpacing

            ThemedButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1 // equal columns, whatever the labels
                narrow: true
                text: qsTr("Undo")
                visible: layout.hasUndo
                enabled: layout.riddle.undoUsable
                onClicked: layout.riddle.UndoCommand()
            }
            ThemedButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1 // equal columns, whatever the labels
                narrow: true
                text: qsTr("Reset")
                enabled: layout.riddle.resetUsable
                onClicked: layout.riddle.ResetCommand()
            }
            PlacedButton {
                text: qsTr("Hint")
                shown: layout.riddle.solutionAndHintShown
                usable: layout.riddle.solutionAndHintUsable
                onClicked: layout.riddle.HintCommand()
            }
            PlacedButton {
                text: qsTr("Solution")
                shown: layout.riddle.solutionAndHintShown
                usable: layout.riddle.solutionAndHintUsable
                onClicked: layout.riddle.SolutionCommand()
            }
            ThemedButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1 // equal columns, whatever the labels
                narrow: true
                text: qsTr("Back")
                onClicked: layout.riddle.BackCommand()
            }
        }
    ]
}
