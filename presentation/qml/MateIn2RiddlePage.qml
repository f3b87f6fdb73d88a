import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Zodi

// The mate-in-2 puzzle page, on the puzzle page layout: the credit under the title, the status panel
// with Black's thinking and the result, and the buttons with the share footer.
MateIn2RiddleBehaviour {
    id: page
    objectName: "mateIn2RiddlePage"
    anchors.fill: parent
    mateIn2RiddleChessboard: layout.board
    readonly property string windowTitle: qsTr("Problem %1").arg(page.problemId)

    FontMetrics {
        id: fontMetrics
        font.family: Theme.fontFamily
        font.pixelSize: 15
    }

    PuzzlePageLayout {
        id: layout
        title: page.title
        buttonCount: 7
        portraitHeaderHeight: 30 + 2 + Math.ceil(fontMetrics.lineSpacing) + 2
        // Written again when the language changes.
        keysText: Translation.language, PageKeys.line(page.objectName)
        compactPanel: page.fullSolutionShown
        compactPanelHeight: 40
        // Room for every text the panel may hold, so that the buttons below never move.
        panelHeight: 24 + statusTitle.font.pixelSize * 1.25 + statusMoves.font.pixelSize * 1.3
                     + statusDetail.font.pixelSize * 2.6 + 6
        portraitPanelHeight: panelHeight - statusDetail.font.pixelSize * 1.3
        panelColor: page.correctPanelShown ? Theme.solvedPanel
                                           : (page.drawPanelShown || page.noMovesPanelShown) ? Theme.failedPanel
                                                                                            : Theme.surface
        panelAnnouncement: page.announcement
        boardContext: page.summary

        headerItems: Text {
            objectName: "creditText"
            Layout.fillWidth: true
            // Room for two lines beside the board, one above it, whether the credit wraps or not, so
            // that the controls below stay put from one problem to the next.
            Layout.preferredHeight: Math.ceil((layout.landscape ? 2 : 1) * fontMetrics.lineSpacing) + 2
            verticalAlignment: Text.AlignTop
            text: page.credit
            Accessible.name: text
            color: Theme.muted
            font.family: Theme.fontFamily
            font.pixelSize: 15
            wrapMode: Text.Wrap
            maximumLineCount: layout.landscape ? 2 : 1
            elide: Text.ElideRight
        }

        panelItems: [
            RowLayout {
                // One line under the board while the full solution shows below it.
                id: statusRow
                readonly property bool compact: layout.compactPanel && !layout.landscape
                anchors.fill: parent
                anchors.margins: statusRow.compact ? 6 : 12
                spacing: 12

                // The control sets its own role (indicator, which screen readers do not name): the
                // item around it says what it is.
                Item {
                    objectName: "workingImage"
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    visible: page.working
                    Accessible.role: Accessible.ProgressBar
                    Accessible.name: qsTr("Black is thinking")

                    BusyIndicator {
                        anchors.fill: parent
                        running: page.working
                        palette.dark: Theme.text
                        Accessible.ignored: true
                    }
                }
                Image {
                    visible: page.correctPanelShown && !statusRow.compact
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    source: "qrc:/zodi/solved.svg"
                    sourceSize: Qt.size(88, 88)
                    smooth: true
                    Accessible.ignored: true
                }

                GridLayout {
                    id: statusGrid
                    Layout.fillWidth: true
                    Layout.alignment: statusRow.compact ? Qt.AlignVCenter : Qt.AlignTop
                    // The rating, once the problem is over, beside the title where it fits whole,
                    // else at the end of the detail.
                    readonly property bool ratingBesideTitle: statusRow.compact
                        || statusTitle.implicitWidth + 10 + ratingMetrics.advanceWidth <= width
                    TextMetrics {
                        id: ratingMetrics
                        font: ratingText.font
                        text: page.ratingText
                    }
                    columns: statusRow.compact ? 2 : 1
                    columnSpacing: 10
                    rowSpacing: 2

                    // The status object above speaks for these three. The rating, once the problem
                    // is over, shares the title's line (heard through the notifier then).
                    RowLayout {
                        Layout.fillWidth: !statusRow.compact
                        spacing: 10
                        Text {
                            id: statusTitle
                            objectName: "statusTitle"
                            // The title whole; the rating takes what is left.
                            Layout.fillWidth: true
                            text: page.statusTitle
                            Accessible.ignored: true
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: 19
                            font.bold: true
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 12
                            elide: Text.ElideRight
                        }
                        Text {
                            id: ratingText
                            objectName: "ratingText"
                            visible: text.length > 0 && statusGrid.ratingBesideTitle
                            text: page.ratingText
                            Accessible.name: text
                            color: Theme.gold
                            font.family: Theme.fontFamily
                            font.pixelSize: 16
                            font.bold: true
                        }
                    }
                    Text {
                        id: statusMoves
                        objectName: "statusMoves"
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: page.statusMoves
                        Accessible.ignored: true
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                        elide: Text.ElideRight
                    }
                    Text {
                        id: statusDetail
                        objectName: "statusDetail"
                        Layout.fillWidth: true
                        visible: !statusRow.compact
                        text: statusGrid.ratingBesideTitle || !page.ratingText
                              ? Theme.escaped(page.statusDetail)
                              : Theme.escaped(page.statusDetail) + " <font color=\"" + Theme.gold + "\"><b>"
                                + Theme.escaped(page.ratingText) + "</b></font>"
                        textFormat: Text.StyledText
                        Accessible.ignored: true
                        color: Theme.muted
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        wrapMode: Text.Wrap
                        maximumLineCount: layout.landscape ? (statusGrid.ratingBesideTitle || !page.ratingText ? 2 : 3) : 1
                        elide: Text.ElideRight
                    }
                }
            },

            // The three result panels, named for the tests and for assistive technology.
            Item {
                objectName: "correctPanel"
                visible: page.correctPanelShown
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Correct!")
            },
            Item {
                objectName: "drawPanel"
                visible: page.drawPanelShown
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Stalemate")
            },
            Item {
                objectName: "noMovesPanel"
                visible: page.noMovesPanelShown
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("No mate")
            }
        ]

        controlItems: [
            // The button grid, and in its place while a screenshot is taken the share footer: the
            // controls below keep their places.
            Item {
                Layout.fillWidth: true
                readonly property int rows: layout.buttonRows
                implicitHeight: rows * layout.buttonHeight + (rows - 1) * buttons.rowSpacing

                Text {
                    objectName: "shareFooter"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: page.sharing
                    opacity: ScreenCapture.active ? 0 : 1 // not in pictures of the window
                    text: qsTr("Taking a screenshot…")
                    Accessible.name: text
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                }

                GridLayout {
                    id: buttons
                    visible: !page.sharing
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    columns: layout.buttonColumns
                    columnSpacing: layout.buttonSpacing
                    rowSpacing: layout.buttonSpacing

                    PlacedButton {
                        text: qsTr("Undo")
                        shown: page.undoShown
                        usable: page.undoUsable
                        onClicked: page.UndoCommand()
                    }
                    ThemedButton {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1 // equal columns, whatever the labels
                narrow: true
                        text: qsTr("Reset")
                        enabled: page.resetUsable
                        onClicked: page.ResetCommand()
                    }
                    PlacedButton {
                        text: qsTr("Hint")
                        shown: page.solutionAndHintShown
                        usable: page.hintUsable
                        onClicked: page.HintCommand()
                    }
                    PlacedButton {
                        text: qsTr("Solution")
                        shown: page.solutionAndHintShown
                        usable: page.solutionUsable
                        onClicked: page.SolutionCommand()
                    }
                    ThemedButton {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1 // equal columns, whatever the labels
                narrow: true
                        text: qsTr("Next")
                        primary: page.correctPanelShown
                        enabled: page.nextUsable
                        onClicked: page.NextProblemCommand()
                    }
                    ThemedButton {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1 // equal columns, whatever the labels
                narrow: true
                        text: qsTr("Share")
                        enabled: page.shareUsable
                        onClicked: page.ShareCommand()
                    }
                    ThemedButton {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1 // equal columns, whatever the labels
                narrow: true
                        text: qsTr("Back")
                        onClicked: page.BackCommand()
                    }
                }
            },

            Text {
                objectName: "shareNotice"
                Layout.fillWidth: true
                visible: text.length > 0 && !page.sharing
                opacity: ScreenCapture.active ? 0 : 1 // not in pictures of the window
                text: page.shareNotice
                Accessible.name: text
                color: Theme.muted
                font.family: Theme.fontFamily
                font.pixelSize: 13
                wrapMode: Text.Wrap
            }
        ]

        // Once solved: the problem's whole content as a book prints it; a line shows on the board.
        extraItems: ColumnLayout {
            anchors.fill: parent
            visible: page.fullSolutionShown
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Text {
                    objectName: "fullSolutionHeading"
                    Layout.fillWidth: true
                    Layout.minimumWidth: implicitWidth // the heading is never cut
                    text: qsTr("Full solution")
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    Accessible.description: page.fullSolution
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 17
                    font.bold: true
                }

                // Usable once a line stands on the board in place of the solved position.
                ThemedButton {
                    id: backToMate
                    objectName: "backToMatedPosition"
                    text: qsTr("Back to the mate")
                    Accessible.name: qsTr("Back to the mated position")
                    enabled: page.lineShown
                    // no taller than the heading, so the list keeps its room
                    Layout.preferredHeight: 22
                    font.pixelSize: 12
                    topPadding: 0
                    bottomPadding: 0
                    leftPadding: 8
                    rightPadding: 8
                    onClicked: page.BackToMatedPosition()
                }
            }

            Flickable {
                id: solutionFlick
                objectName: "fullSolutionList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentHeight: solutionLines.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ThemedScrollBar { flickable: solutionFlick }

                Column {
                    id: solutionLines
                    width: solutionFlick.width - 12 // room for the scroll bar
                    spacing: 2

                    Repeater {
                        model: page.fullSolutionLines

                        delegate: Item {
                            id: line
                            required property var modelData
                            required property int index
                            width: solutionLines.width
                            implicitHeight: modelData.playable ? lineButton.implicitHeight : heading.implicitHeight + 4

                            Text {
                                id: heading
                                visible: !line.modelData.playable
                                anchors.bottom: parent.bottom
                                text: line.modelData.text
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                color: Theme.muted
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                            }

                            Button {
                                id: lineButton
                                visible: line.modelData.playable
                                width: parent.width
                                text: line.modelData.text
                                font.family: Theme.fontFamily
                                font.pixelSize: 15
                                font.bold: line.modelData.kind === "key"
                                leftPadding: line.modelData.kind === "variation" ? 18 : 6
                                rightPadding: 6
                                topPadding: 3
                                bottomPadding: 3
                                focusPolicy: Qt.StrongFocus
                                // Heard once, in words; the notation is on the screen.
                                Accessible.name: line.modelData.spoken
                                Accessible.description: qsTr("Plays it on the board.")
                                Accessible.onPressAction: line.play()
                                Keys.onReturnPressed: event => { if (!event.isAutoRepeat) line.play() }
                                Keys.onEnterPressed: event => { if (!event.isAutoRepeat) line.play() }
                                onClicked: line.play()
                                onActiveFocusChanged: if (activeFocus) Keyboard.ShowInFlickable(lineButton)

                                contentItem: Text {
                                    text: lineButton.text
                                    font: lineButton.font
                                    color: line.modelData.kind === "try" ? Theme.muted : Theme.text
                                    horizontalAlignment: Text.AlignLeft
                                    verticalAlignment: Text.AlignVCenter
                                    wrapMode: Text.Wrap
                                }
                                background: Rectangle {
                                    radius: 6
                                    color: lineButton.down ? Qt.darker(Theme.surfaceRaised, 1.2)
                                                           : lineButton.hovered ? Theme.surfaceRaised : "transparent"
                                }

                                FocusRing {
                                    control: lineButton
                                    radiusOfControl: 6
                                }
                            }

                            function play() { page.PlayLine(line.index) }
                        }
                    }
                }
            }
        }
    }
}
