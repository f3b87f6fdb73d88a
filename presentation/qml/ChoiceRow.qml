import QtQuick
import QtQuick.Layouts
import Zodi

// One setting with a few choices: its name, then a button per choice, the chosen one marked (filled,
// and checked for screen readers). Left and Right move between the choices.
ColumnLayout {
    id: row
    property string label
    property var choices: []
    property string current
    // The name shown for a choice.
    property var nameOf: choice => choice
    signal chosen(string choice)
    readonly property Item firstButton: buttons.count > 0 ? buttons.itemAt(0) : null
    readonly property Item currentButton: {
        for (let i = 0; i < buttons.count; ++i)
            if (row.choices[i] === row.current)
                return buttons.itemAt(i)
        return firstButton
    }
    spacing: 6
    Layout.fillWidth: true

    Text {
        text: row.label
        Accessible.ignored: true
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 17
        font.bold: true
    }
    Flow {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            id: buttons
            model: row.choices
            ThemedButton {
                id: choiceButton
                required property var modelData
                required property int index
                readonly property bool selected: modelData === row.current
                text: row.nameOf(modelData)
                primary: selected
                implicitHeight: 40
                font.pixelSize: 15
                // Heard with the setting's name, and whether it is the chosen one.
                checkable: true
                checked: selected
                Accessible.description: selected ? qsTr("%1, chosen").arg(row.label) : row.label
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Left || event.key === Qt.Key_Right) {
                        const next = buttons.itemAt(index + (event.key === Qt.Key_Right ? 1 : -1))
                        if (next)
                            next.forceActiveFocus(Qt.TabFocusReason)
                        event.accepted = true
                    }
                }
                onClicked: {
                    row.chosen(modelData)
                    checked = Qt.binding(() => choiceButton.selected)
                }
            }
        }
    }
}
