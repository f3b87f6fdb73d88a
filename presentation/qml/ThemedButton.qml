import QtQuick
import QtQuick.Controls.Basic
import Zodi

// A button of the application: its visible text is its accessible name. Tab reaches it, Return, Enter
// and Space press it, and so does the accessibility press action.
Button {
    id: control
    property bool primary: false
    // A button of a page's grid, which may be narrow: it keeps its room for the label.
    property bool narrow: false

    font.family: Theme.fontFamily
    font.pixelSize: 17
    implicitHeight: 46
    leftPadding: narrow ? 6 : 16
    rightPadding: leftPadding
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
    // Qt 6.4's buttons ignore the press action of assistive technology.
    Accessible.onPressAction: if (control.enabled) control.clicked()
    Keys.onReturnPressed: event => { if (!event.isAutoRepeat) control.clicked() }
    Keys.onEnterPressed: event => { if (!event.isAutoRepeat) control.clicked() }
    onActiveFocusChanged: if (activeFocus) Keyboard.ShowInFlickable(control)
    // Qt 6.4 does not pass a disabled control's state on to assistive technology.
    Accessible.description: enabled ? "" : qsTr("unavailable")

    contentItem: Text {
        text: control.text
        font: control.font
        color: !control.enabled ? Theme.disabledText : (control.primary ? Theme.accentText : Theme.text)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // A narrow button sets its label a little smaller rather than cut it.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        elide: Text.ElideRight
    }

    background: Rectangle {
        readonly property color base: control.primary ? Theme.accent : Theme.surfaceRaised
        radius: 8
        color: !control.enabled ? Theme.disabledButton : control.down ? Qt.darker(base, 1.25)
                                              : control.hovered ? Qt.lighter(base, 1.12) : base
        border.width: 1
        border.color: control.enabled ? Qt.lighter(base, 1.25) : Theme.disabledBorder
    }

    FocusRing {
        control: control
    }
}
