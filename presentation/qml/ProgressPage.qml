import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Shapes
import Zodi

// The player's progress in four pictures. Each card is one Tab stop named by its summary, so that a
// screen reader hears what the picture shows.
ProgressBehaviour {
    id: page
    objectName: "progressPage"
    anchors.fill: parent

    component Card: Rectangle {
        id: card
        property string heading
        property string summary
        default property alias content: body.data
        Layout.fillWidth: true
        Layout.preferredHeight: 190
        radius: 10
        color: Theme.surface
        border.color: Theme.line
        activeFocusOnTab: true
        Accessible.role: Accessible.Chart
        Accessible.name: heading + ". " + summary
        onActiveFocusChanged: if (activeFocus) Keyboard.ShowInFlickable(card)
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 4
            Text {
                text: card.heading
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 17
                font.bold: true
                Accessible.ignored: true
            }
            Item {
                id: body
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            Text {
                Layout.fillWidth: true
                text: card.summary
                color: Theme.muted
                font.family: Theme.fontFamily
                font.pixelSize: 14
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
        FocusRing {
            control: card
            radiusOfControl: 10
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            ThemedButton {
                id: back
                text: qsTr("Back")
                onClicked: page.BackCommand()
                Component.onCompleted: Keyboard.TakeFocus(back)
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("Progress")
                Accessible.name: text
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 26
                font.bold: true
                elide: Text.ElideRight
            }
        }

        Flickable {
            id: flick
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: cards.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ThemedScrollBar { id: scrollBar; flickable: flick }

            GridLayout {
                id: cards
                width: parent.width - (scrollBar.needed ? 14 : 0)
                columns: width >= 900 ? 2 : 1
                columnSpacing: 12
                rowSpacing: 12

                Card {
                    objectName: "ratingChart"
                    heading: qsTr("Rating over time")
                    summary: page.ratingSummary
                    Text {
                        id: highLabel
                        text: page.ratingHigh
                        color: Theme.muted
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                    }
                    Text {
                        anchors.bottom: parent.bottom
                        text: page.ratingLow
                        color: Theme.muted
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                    }
                    Rectangle {
                        id: plot
                        x: 44
                        width: parent.width - x
                        height: parent.height
                        color: "transparent"
                        border.color: Theme.line
                        Shape {
                            anchors.fill: parent
                            visible: page.ratingPoints.length > 1
                            ShapePath {
                                strokeColor: Theme.gold
                                strokeWidth: 2
                                fillColor: "transparent"
                                PathPolyline {
                                    path: page.ratingPoints.map(p => Qt.point(p.x * plot.width,
                                                                              (1 - p.y) * plot.height))
                                }
                            }
                        }
                    }
                }

                Card {
                    objectName: "packChart"
                    heading: qsTr("Solved and at the first try, per pack")
                    summary: page.packSummary
                    Row {
                        anchors.fill: parent
                        spacing: 8
                        Repeater {
                            model: page.packBars
                            Item {
                                width: (parent.width - 4 * 8) / 5
                                height: parent.height
                                readonly property real room: height - 18
                                Rectangle {
                                    x: 0
                                    width: parent.width / 2 - 2
                                    height: Math.max(1, parent.room * (modelData.problems ? modelData.solved / modelData.problems : 0))
                                    anchors.bottom: packLabel.top
                                    color: Theme.accent
                                }
                                Rectangle {
                                    x: parent.width / 2
                                    width: parent.width / 2 - 2
                                    height: Math.max(1, parent.room * (modelData.problems ? modelData.firstTry / modelData.problems : 0))
                                    anchors.bottom: packLabel.top
                                    color: Theme.gold
                                }
                                Text {
                                    id: packLabel
                                    anchors.bottom: parent.bottom
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    text: modelData.pack
                                    color: Theme.muted
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 12
                                }
                            }
                        }
                    }
                }

                Card {
                    objectName: "daysChart"
                    heading: qsTr("Days played")
                    summary: page.daysSummary
                    Grid {
                        anchors.centerIn: parent
                        readonly property real cell: Math.floor(Math.min((parent.width - 11 * 3) / 12, (parent.height - 6 * 3) / 7))
                        rows: 7
                        flow: Grid.TopToBottom
                        spacing: 3
                        Repeater {
                            model: page.days
                            Rectangle {
                                width: parent.cell
                                height: parent.cell
                                radius: 2
                                color: modelData ? Theme.gold : Theme.surfaceRaised
                                border.color: index === page.days.length - 1 ? Theme.text : "transparent"
                            }
                        }
                    }
                }

                Card {
                    objectName: "timeChart"
                    heading: qsTr("Time per problem")
                    summary: page.timeSummary
                    Row {
                        anchors.fill: parent
                        spacing: 8
                        Repeater {
                            model: page.timeBars
                            Item {
                                width: (parent.width - 4 * 8) / 5
                                height: parent.height
                                Rectangle {
                                    width: parent.width
                                    height: Math.max(1, (parent.height - 36) * modelData.fraction)
                                    anchors.bottom: timeLabel.top
                                    color: Theme.accent
                                }
                                Text {
                                    id: timeLabel
                                    anchors.bottom: parent.bottom
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    text: qsTr("Pack %1").arg(modelData.pack) + "\n" + modelData.label
                                    color: Theme.muted
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 12
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
