import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Zodi

// The settings: board colours, piece set, theme, sound and its volume, coordinates, animations, the
// language and figurines. Each change is stored in settings.ini and applies at once.
SettingsPageBehaviour {
    id: page
    objectName: "settingsPage"
    anchors.fill: parent
    readonly property string windowTitle: qsTr("Settings")
    function focusFirst() { boardRow.currentButton.forceActiveFocus() }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ThemedScrollBar { flickable: flick }

        ColumnLayout {
            id: column
            x: Math.max(20, (flick.width - width) / 2)
            y: 20
            width: Math.min(flick.width - 40, 720)
            spacing: 18

            RowLayout {
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Settings")
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 28
                    font.bold: true
                }
                ThemedButton {
                    objectName: "backButton"
                    text: qsTr("Back")
                    onClicked: page.BackCommand()
                }
            }

            ChoiceRow {
                id: boardRow
                label: qsTr("Board colours")
                choices: Settings.boardColourChoices
                current: Settings.boardColours
                nameOf: choice => (Translation.language, Settings.nameOf(choice))
                onChosen: choice => Settings.boardColours = choice
            }
            // The board colours and the piece set, as they look now.
            Row {
                spacing: 0
                Accessible.ignored: true
                Repeater {
                    model: ["RW", "NB", "BW", "QB", "KW", "PB"]
                    Rectangle {
                        required property string modelData
                        required property int index
                        width: 44
                        height: 44
                        color: index % 2 === 0 ? Theme.lightSquare : Theme.darkSquare
                        Image {
                            anchors.fill: parent
                            anchors.margins: 2
                            source: "qrc:/zodi/pieces/" + (Settings.pieceSet === "classic" ? "" : Settings.pieceSet + "/")
                                    + parent.modelData + ".svg"
                            sourceSize: Qt.size(80, 80)
                            smooth: true
                        }
                    }
                }
            }
            ChoiceRow {
                label: qsTr("Pieces")
                choices: Settings.pieceSetChoices
                current: Settings.pieceSet
                nameOf: choice => (Translation.language, Settings.nameOf(choice))
                onChosen: choice => Settings.pieceSet = choice
            }
            ChoiceRow {
                label: qsTr("Colours of the pages")
                choices: Settings.themeChoices
                current: Settings.theme
                nameOf: choice => (Translation.language, Settings.nameOf(choice))
                onChosen: choice => Settings.theme = choice
            }
            ChoiceRow {
                label: qsTr("Language")
                choices: Translation.choices
                current: Translation.setting
                nameOf: choice => (Translation.language, Translation.nameOf(choice))
                onChosen: choice => Translation.setting = choice
            }

            SettingSwitch {
                text: qsTr("Sound")
                checked: Settings.sound
                onToggled: Settings.sound = checked
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Text {
                    text: qsTr("Volume")
                    Accessible.ignored: true
                    color: Settings.sound ? Theme.text : Theme.disabledText
                    font.family: Theme.fontFamily
                    font.pixelSize: 17
                }
                Slider {
                    id: volume
                    Layout.fillWidth: true
                    from: 0
                    to: 100
                    stepSize: 10
                    snapMode: Slider.SnapAlways
                    enabled: Settings.sound
                    value: Settings.volume
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: qsTr("Volume")
                    onMoved: Settings.volume = Math.round(value)
                    FocusRing { control: volume }
                }
                Text {
                    text: Settings.volume + " %"
                    Accessible.ignored: true
                    color: Theme.muted
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                }
            }
            SettingSwitch {
                text: qsTr("Coordinates on the board")
                checked: Settings.coordinates
                onToggled: Settings.coordinates = checked
            }
            SettingSwitch {
                text: qsTr("Animations (without them a move jumps to its square)")
                checked: Settings.animations
                onToggled: Settings.animations = checked
            }
            SettingSwitch {
                text: qsTr("Moves with figurines (♘f3 for Nf3)")
                checked: Translation.figurines
                onToggled: Translation.figurines = checked
            }
        }
    }
}
