import QtQuick
import QtQuick.Window
import Zodi

Window {
    id: window
    width: 1000
    height: 720
    // The smallest window in which a puzzle's board keeps squares of 32 pixels and every button its
    // whole label.
    minimumWidth: 570
    minimumHeight: 640
    visible: true
    // The product, and the page after a dash: "Zodi vi 2 - Problem 1001".
    title: navigator.currentPage && navigator.currentPage.windowTitle
           ? "Zodi vi 2 - " + navigator.currentPage.windowTitle : "Zodi vi 2"
    color: Theme.background


    GlobalScript {
        id: root
        anchors.fill: parent
        // Right to left (-reverse): the pages mirror their layouts; the board keeps a1 bottom left.
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
        // Escape that no dialog or control took: back, as the page's back control does.
        Keys.onEscapePressed: event => event.accepted = navigator.Back()
        navigation: navigator
        mateIn2GroupsContainer: packs.rowsContainer
        packRowTemplate: Component { PackRow {} }
        problemTileTemplate: Component { ProblemTile {} }
        squareTemplate: Component { BoardSquare {} }

        MainScale {
            id: ui

            Item {
                id: pageContainer
                objectName: "pageContainer"
                anchors.fill: parent
                visible: false
            }

            PacksScreen {
                id: packs
                objectName: "packsScreen"
                anchors.fill: parent
                visible: false
            }

            AlertDialog {
                anchors.fill: parent
                z: 100
            }

            ConfirmDialog {
                anchors.fill: parent
                z: 101
            }

            KeyListDialog {
                anchors.fill: parent
                z: 102
            }
        }

        // F12 on every page: a picture of the whole interface in the data folder.
        ScreenshotScript {
            id: screenshotTool
            target: ui
            // The path is shown, not said.
            onSaved: (path) => screenshotNotice.show(qsTr("Screenshot saved to %1").arg(path), qsTr("Screenshot saved."))
            onFailed: (message) => screenshotNotice.show(qsTr("No screenshot: %1").arg(message))
        }
        Shortcut {
            sequence: "F12"
            context: Qt.ApplicationShortcut
            onActivated: screenshotTool.TakeScreenShot()
        }
        Rectangle {
            id: screenshotNotice
            objectName: "screenshotNotice"
            function show(message, spoken) {
                notifier.Announce(spoken || message)
                noticeText.text = message
                visible = true
                noticeTimer.restart()
            }
            visible: false
            opacity: ScreenCapture.active ? 0 : 1 // not in pictures of the window
            z: 200
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            width: Math.min(parent.width - 24, noticeText.implicitWidth + 24)
            height: noticeText.implicitHeight + 12
            radius: 6
            color: Theme.surfaceRaised
            border.color: Theme.line
            Accessible.role: Accessible.StatusBar
            Accessible.name: noticeText.text
            Text {
                id: noticeText
                anchors.fill: parent
                anchors.margins: 6
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideMiddle
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
            Timer {
                id: noticeTimer
                interval: 4000
                onTriggered: screenshotNotice.visible = false
            }
        }

        // What the game says to screen readers: hidden, shown again with each new sentence.
        Notifier {
            id: notifier
            objectName: "notifier"
            width: 1
            height: 1
            Accessible.role: Accessible.Notification
            Accessible.name: text
        }

        Navigation {
            id: navigator
            activePageContainer: pageContainer
            mateIn2Groups: packs
            mainMenuTemplate: Component { MainMenuPage {} }
            groupPuzzlesTemplate: Component { GroupPuzzlesPage {} }
            mateIn2PuzzleTemplate: Component { MateIn2RiddlePage {} }
        }
    }
}
