import QtQuick
import QtQuick.Layouts
import Zodi

MainMenuBehaviour {
    id: menu
    objectName: "mainMenu"
    anchors.fill: parent


    component Entry: ZButton {
        id: entry
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: !sizing.fitsPreferredWidth
        Layout.preferredWidth: sizing.fitsPreferredWidth ? sizing.preferredWidth : -1
        Layout.maximumWidth: sizing.fitsPreferredWidth ? sizing.preferredWidth : 650
        implicitHeight: 52
        font.pixelSize: 19
        MainMenuOptionScript { id: sizing }
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 40, 650)
            anchors.centerIn: parent
            spacing: 12

            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 96
                Layout.preferredHeight: 96
                source: "qrc:/zodi/icon.svg"
                sourceSize: Qt.size(192, 192)
                smooth: true
                Accessible.ignored: true
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: "Zodi vi 2"
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 44
                font.bold: true
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 14
                text: "Chess puzzles"
                color: Theme.muted
                font.family: Theme.fontFamily
                font.pixelSize: 18
            }

            Entry { text: "Mate in 2"; primary: true; onClicked: menu.ToMateIn2Groups() }
            Entry { text: "Eight Queens"; onClicked: menu.To8QueensPuzzle() }
            Entry { text: "Knight's Tour"; onClicked: menu.ToKnightTourRiddle() }
            Entry { text: "Knight Checkmate"; onClicked: menu.ToKnightCheckmateRiddle() }
            Entry { text: "Privacy Policy"; Layout.topMargin: 10; onClicked: menu.PrivacyCommand() }
            Entry { text: "Facebook Page"; onClicked: menu.FacebookCommand() }
            Entry { text: "Exit"; onClicked: menu.ExitCommand() }

            Text {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                opacity: ScreenCapture.active ? 0 : 1 // not in pictures of the window
                text: "Keys: P privacy policy · F Facebook page · E exit"
                color: Theme.muted
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
        }
    }
}
