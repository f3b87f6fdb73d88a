import QtQuick
import QtQuick.Layouts
import Zodi

// One pack on the packs screen; the whole row opens the pack, by a click, Return, Enter or Space, or
// the press action. Tab and the arrow keys move between the rows.
MateIn2GroupItem {
    id: row
    width: parent ? parent.width : 0
    height: parent && parent.rowHeight ? parent.rowHeight : 132
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: row.title
    Accessible.description: row.pieces + ", " + row.noOfProblems + ", " + row.solved + ", " + row.unaided + ", " + row.firstTry
    Accessible.onPressAction: row.Clicked()
    Keys.onPressed: event => {
        if (Keyboard.IsActivation(event.key) && !event.isAutoRepeat) {
            event.accepted = true
            row.Clicked()
        } else {
            event.accepted = Keyboard.MoveFocus(row, event.key)
        }
    }
    onActiveFocusChanged: if (activeFocus) Keyboard.ShowInFlickable(row)
    // The texts grow with a row taller than the usual.
    readonly property real textScale: Math.max(1, Math.min(1.6, height / 140))

    Rectangle {
        anchors.fill: parent
        radius: 10
        antialiasing: true
        color: area.containsMouse ? Qt.lighter(Theme.surface, 1.12) : Theme.surface
        border.color: Theme.line
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 16

        MiniBoard {
            Layout.preferredWidth: row.height - 20
            Layout.preferredHeight: row.height - 20
            visible: row.previewShown
            pieces: row.previewPieces
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: row.title
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 22 * row.textScale
                font.bold: true
            }
            Text {
                Layout.fillWidth: true
                text: row.pieces
                color: Theme.muted
                font.family: Theme.fontFamily
                font.pixelSize: 16 * row.textScale
            }
            Text {
                Layout.fillWidth: true
                text: row.noOfProblems
                color: Theme.muted
                font.family: Theme.fontFamily
                font.pixelSize: 15 * row.textScale
            }
        }

        Column {
            Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
            Text {
                objectName: "solvedText"
                anchors.right: parent.right
                text: row.solved
                color: Theme.gold
                font.family: Theme.fontFamily
                font.pixelSize: 18 * row.textScale
                font.bold: true
            }
            Text {
                objectName: "unaidedText"
                anchors.right: parent.right
                text: row.unaided
                color: Theme.muted
                font.family: Theme.fontFamily
                font.pixelSize: 14 * row.textScale
            }
            Text {
                objectName: "firstTryText"
                anchors.right: parent.right
                text: row.firstTry
                color: Theme.muted
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.Clicked()
    }

    FocusRing {
        control: row
        radiusOfControl: 10
    }
}
