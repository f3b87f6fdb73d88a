import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Zodi

MainMenuBehaviour {
    id: menu
    objectName: "mainMenu"
    anchors.fill: parent
    // The page takes the focus by its first entry, or by the entry of the riddle just left.
    function focusFirst() {
        for (let i = 0; i < riddleEntries.count; ++i)
            if (menu.riddles[i].id === menu.returnFrom)
                return Keyboard.TakeFocus(riddleEntries.itemAt(i))
        Keyboard.TakeFocus(firstEntry)
    }

    // A short window drops the icon and tightens the entries, so that all of them fit down to about
    // 600 units; below that the list scrolls, with a scroll bar. A wide window puts the name beside the
    // entries, both larger.
    readonly property bool wide: width >= 1400 && height >= 640
    readonly property bool compact: height < 800 && !wide
    readonly property real entryHeight: wide ? Math.min(68, (height - 120) / 9.5)
                                             : compact ? Math.max(40, Math.min(52, (height - 230) / 8.7)) : 52

    component Entry: ThemedButton {
        id: entry
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: !sizing.fitsPreferredWidth
        Layout.preferredWidth: sizing.fitsPreferredWidth ? Math.min(sizing.preferredWidth, entries.width) : -1
        Layout.maximumWidth: sizing.fitsPreferredWidth ? Math.min(sizing.preferredWidth, entries.width) : 650
        implicitHeight: menu.entryHeight
        font.pixelSize: menu.wide ? 23 : 19
        // Up and Down step through the entries as Tab and Shift+Tab do.
        Keys.onPressed: event => event.accepted = Keyboard.MoveFocus(entry, event.key)
        MainMenuOptionScript { id: sizing }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ThemedScrollBar { id: scrollBar; flickable: flick }

        GridLayout {
            id: column
            // Clear of the scroll bar while there is one.
            width: menu.wide ? Math.min(parent.width - 80, 560 + columnSpacing + 650)
                             : Math.min(parent.width - (scrollBar.needed ? 44 : 20), 650)
            anchors.centerIn: parent
            columns: menu.wide ? 2 : 1
            columnSpacing: 80
            rowSpacing: menu.compact ? 8 : 12

            // The name of the application, above the entries or beside them.
            ColumnLayout {
                Layout.fillWidth: !menu.wide
                Layout.preferredWidth: menu.wide ? 560 : -1
                Layout.alignment: Qt.AlignCenter
                spacing: menu.compact ? 8 : 12

                Image {
                    visible: !menu.compact
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: menu.wide ? 220 : 96
                    Layout.preferredHeight: Layout.preferredWidth
                    source: "qrc:/zodi/icon.svg"
                    sourceSize: Qt.size(440, 440)
                    smooth: true
                    Accessible.ignored: true
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: "Zodi vi 2"
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: menu.wide ? 72 : 44
                    font.bold: true
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: menu.compact ? 6 : 14
                    text: qsTr("Chess puzzles")
                    color: Theme.muted
                    font.family: Theme.fontFamily
                    font.pixelSize: menu.wide ? 26 : 18
                }
            }

            ColumnLayout {
                id: entries
                Layout.fillWidth: true
                Layout.maximumWidth: 650
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                spacing: menu.compact ? 8 : 12

                Entry { id: firstEntry; text: qsTr("Mate in 2"); primary: true; onClicked: menu.ToMateIn2Groups() }
                Repeater {
                    id: riddleEntries
                    model: menu.riddles
                    Entry { text: qsTranslate("Navigation", modelData.title); onClicked: menu.ToRiddle(modelData.id) }
                }
                Entry { text: qsTr("Settings"); onClicked: menu.ToSettings() }
                Entry { text: qsTr("Privacy Policy"); Layout.topMargin: menu.compact ? 6 : 10; onClicked: menu.PrivacyCommand() }
                Entry { text: qsTr("Facebook Page"); onClicked: menu.FacebookCommand() }
                Entry { text: qsTr("Exit"); onClicked: menu.ExitCommand() }

                Text {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 8
                    opacity: ScreenCapture.active ? 0 : 1 // not in pictures of the window
                    text: Translation.language, PageKeys.line(menu.objectName)
                    color: Theme.muted
                    font.family: Theme.fontFamily
                    font.pixelSize: menu.wide ? 15 : 13
                }
            }
        }
    }
}
