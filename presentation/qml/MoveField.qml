import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Zodi

// The move field under the status panel, opened by M: a move typed as SAN in any case or as its two
// squares, played with Return as the taps would play it. It stays open for the next move; Escape closes
// it and gives the board the focus. A move that cannot be played stays in the field, with the reason
// under it.
ColumnLayout {
    id: moveField
    required property ChessBoardView board
    property string reason
    visible: board.moveFieldOpen
    spacing: 4

    TextField {
        id: input
        objectName: "moveField"
        Layout.fillWidth: true
        Layout.preferredHeight: 40
        placeholderText: qsTr("Move: Rh2, e8=Q, O-O or f2h2")
        placeholderTextColor: Theme.muted
        color: Theme.text
        selectionColor: Theme.selection
        selectedTextColor: Theme.accentText
        font.family: Theme.fontFamily
        font.pixelSize: 16
        leftPadding: 10
        Accessible.name: qsTr("Move")
        Accessible.description: qsTr("Type a move and press Return; Escape closes the field.")
        background: Rectangle {
            radius: 6
            color: Theme.surface
            border.color: Theme.line
        }
        FocusRing {
            control: input
            radiusOfControl: 6
        }
        onAccepted: moveField.play()
        Keys.onEscapePressed: event => {
            moveField.reason = ""
            input.clear()
            moveField.board.CloseMoveField()
            event.accepted = true
        }
    }
    Text {
        objectName: "moveFieldReason"
        Layout.fillWidth: true
        visible: text.length > 0
        text: moveField.reason
        Accessible.ignored: true // said when it comes
        color: Theme.warning
        font.family: Theme.fontFamily
        font.pixelSize: 13
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    Connections {
        target: moveField.board
        function onMoveFieldFocusRequested() { input.forceActiveFocus(Qt.ShortcutFocusReason) }
    }

    function play() {
        const why = board.PlayTyped(input.text)
        reason = why
        if (why.length === 0)
            input.clear()
        else
            input.selectAll()
        // A promotion written in full opened and closed the chooser, which gave the board the focus.
        if (!board.promotionChooserVisible && !input.activeFocus)
            input.forceActiveFocus()
    }
}
