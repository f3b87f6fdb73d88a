import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Zodi

// The packs screen: created once, only shown and hidden. Below the pack rows, the entry of the
// problems to retry.
MateIn2GroupsBehavior {
    id: screen
    property alias rowsContainer: rows
    readonly property string windowTitle: qsTr("Packs")
    // Shown, the pack whose page Back came from takes the focus (or the retry entry), else the first
    // pack; also when the rows come after the screen.
    function focusFirst() {
        const back = screen.ReturnRow()
        if (back < 0)
            return Keyboard.TakeFocus(retry)
        let pack = 0
        let first = null
        for (let i = 0; i < rows.children.length; ++i)
            if (rows.children[i] !== retry) {
                first = first || rows.children[i]
                if (++pack === back)
                    return Keyboard.TakeFocus(rows.children[i])
            }
        if (first)
            Keyboard.TakeFocus(first)
    }

    // A wide window takes wider and taller rows.
    readonly property bool wide: width >= 1400 && height >= 640

    ColumnLayout {
        id: column
        width: Math.min(parent.width - 32, screen.wide ? 1240 : 760)
        height: parent.height - 32
        anchors.centerIn: parent
        spacing: 12
        readonly property real inset: width * (1 - screen.rowScale) / 2

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: column.inset
            Layout.rightMargin: column.inset
            spacing: 12
            ThemedButton { text: qsTr("Back"); onClicked: screen.BackCommand() }
            Text {
                Layout.fillWidth: true
                text: qsTr("Mate in 2")
                Accessible.name: text
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 26
                font.bold: true
                elide: Text.ElideRight
            }
        }

        Text {
            objectName: "problemsSolvedText"
            Layout.fillWidth: true
            Layout.leftMargin: column.inset
            text: screen.problemsSolvedText
            Accessible.name: text
            color: Theme.muted
            font.family: Theme.fontFamily
            font.pixelSize: 17
        }

        Flickable {
            id: flick
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: rows.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ThemedScrollBar { id: scrollBar; flickable: flick }

            Column {
                id: rows
                objectName: "packRows"
                // The pack rows come at start-up, before the retry entry.
                onChildrenChanged: if (screen.visible && (screen.activeFocus || !Keyboard.HoldsFocus(screen)))
                                       screen.focusFirst()
                // Clear of the scroll bar while there is one.
                width: parent.width - (scrollBar.needed ? 14 : 0)
                spacing: 8
                // Room for the focus ring above the first row and below the last.
                topPadding: 8
                bottomPadding: 8
                // Five rows fill the height while they can, within limits; below that the list scrolls.
                property real rowHeight: Math.floor(Math.max(84, Math.min(screen.wide ? 240 : 160, (flick.height - 7 * spacing - 3 * retry.height
                                                                              - topPadding - bottomPadding) / 5)))

                Item {
                    id: retry
                    objectName: "retryEntry"
                    width: parent.width
                    height: 72
                    scale: screen.rowScale
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Retry")
                    Accessible.description: retryLine.text + ", " + retryCount.text
                    Accessible.onPressAction: screen.RetryCommand()
                    Keys.onPressed: event => {
                        if (Keyboard.IsActivation(event.key) && !event.isAutoRepeat) {
                            event.accepted = true
                            screen.RetryCommand()
                        } else {
                            event.accepted = Keyboard.MoveFocus(retry, event.key)
                        }
                    }
                    onActiveFocusChanged: if (activeFocus) Keyboard.ShowInFlickable(retry)

                    Rectangle {
                        anchors.fill: parent
                        radius: 10
                        antialiasing: true
                        color: retryArea.containsMouse ? Qt.lighter(Theme.surface, 1.12) : Theme.surface
                        border.color: Theme.line
                    }
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 16
                        anchors.rightMargin: 16
                        spacing: 16
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                Layout.fillWidth: true
                                text: qsTr("Retry")
                                color: Theme.text
                                font.family: Theme.fontFamily
                                font.pixelSize: 20
                                font.bold: true
                            }
                            Text {
                                id: retryLine
                                Layout.fillWidth: true
                                text: qsTr("Solved but not at the first try, or tried and not solved")
                                color: Theme.muted
                                font.family: Theme.fontFamily
                                font.pixelSize: 15
                                elide: Text.ElideRight
                            }
                        }
                        Text {
                            id: retryCount
                            objectName: "retryCountText"
                            Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
                            text: screen.retryCountText
                            color: Theme.gold
                            font.family: Theme.fontFamily
                            font.pixelSize: 18
                            font.bold: true
                        }
                    }
                    MouseArea {
                        id: retryArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: screen.RetryCommand()
                    }
                    FocusRing {
                        control: retry
                        radiusOfControl: 10
                    }
                }

                // Training: due retries first, then new problems near the rating, at the difficulty
                // chosen beside it.
                EntryRow {
                    objectName: "trainEntry"
                    width: parent.width
                    scale: screen.rowScale
                    title: qsTr("Train")
                    line: qsTr("Retries that are due, then new problems near your rating")
                    onActivated: screen.TrainCommand()
                    Repeater {
                        model: [qsTr("Easier"), qsTr("Normal"), qsTr("Harder")]
                        ThemedButton {
                            required property int index
                            required property string modelData
                            text: modelData
                            checkable: true
                            checked: screen.difficulty === index
                            Accessible.name: qsTr("Difficulty: %1").arg(modelData)
                            Accessible.checkable: true
                            Accessible.checked: checked
                            onClicked: screen.difficulty = index
                        }
                    }
                }
                EntryRow {
                    objectName: "progressEntry"
                    width: parent.width
                    scale: screen.rowScale
                    title: qsTr("Progress")
                    line: qsTr("Your rating, solved problems, days played and time per problem")
                    count: screen.ratingText
                    onActivated: screen.ProgressCommand()
                }
            }
        }
    }
}
