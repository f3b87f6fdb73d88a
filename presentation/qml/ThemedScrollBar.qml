import QtQuick
import QtQuick.Controls.Basic
import Zodi

// The vertical scroll bar of a list that may not fit: always drawn while the list is longer than its
// flickable, so that the rest is seen to be there.
ScrollBar {
    required property Flickable flickable
    readonly property bool needed: flickable.contentHeight > flickable.height + 1
    policy: needed ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    contentItem: Rectangle {
        implicitWidth: 8
        radius: 4
        color: Theme.muted
    }
}
