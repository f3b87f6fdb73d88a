import QtQuick
import QtQuick.Controls.Basic
import Zodi

// A setting that is on or off: a check box with its name; Space, Enter or a click turn it.
CheckBox {
    id: box
    focusPolicy: Qt.StrongFocus
    font.family: Theme.fontFamily
    font.pixelSize: 17
    Accessible.name: text
    Accessible.onPressAction: box.toggle(), box.toggled()
    Keys.onReturnPressed: event => { if (!event.isAutoRepeat) { box.toggle(); box.toggled() } }
    Keys.onEnterPressed: event => { if (!event.isAutoRepeat) { box.toggle(); box.toggled() } }
    onActiveFocusChanged: if (activeFocus) Keyboard.ShowInFlickable(box)

    contentItem: Text {
        leftPadding: box.indicator.width + box.spacing
        text: box.text
        font: box.font
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }
    indicator: Rectangle {
        x: box.leftPadding
        y: (box.height - height) / 2
        implicitWidth: 26
        implicitHeight: 26
        radius: 5
        color: box.checked ? Theme.accent : Theme.surface
        border.width: 2
        border.color: box.checked ? Theme.accent : Theme.muted
        Text {
            anchors.centerIn: parent
            visible: box.checked
            text: "✓"
            color: Theme.accentText
            font.pixelSize: 18
            font.bold: true
        }
    }
    FocusRing { control: box }
}
