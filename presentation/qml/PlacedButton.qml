import QtQuick
import QtQuick.Layouts
import Zodi

// A button of a page's button grid that keeps its cell while it is hidden: the cell stays empty, so
// that no other button moves into it. The grid's columns are equal, whatever the labels.
Item {
    id: place
    property alias text: button.text
    property alias primary: button.primary
    property bool shown: true
    property bool usable: true
    signal clicked()

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    ThemedButton {
        id: button
        anchors.fill: parent
        narrow: true
        visible: place.shown
        enabled: place.usable
        onClicked: place.clicked()
    }
}
