import QtQuick
import QtQuick.Window
import Zodi

Window {
    id: window
    width: 1000
    height: 720
    minimumWidth: 320
    minimumHeight: 420
    visible: true
    title: "Zodi vi 2"
    color: Theme.background


    GlobalScript {
        id: root
        anchors.fill: parent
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
        }

        Navigation {
            id: navigator
            activePageContainer: pageContainer
            mateIn2Groups: packs
            mainMenuTemplate: Component { MainMenuPage {} }
            groupPuzzlesTemplate: Component { GroupPuzzlesPage {} }
            mateIn2PuzzleTemplate: Component { MateIn2RiddlePage {} }
            queensTemplate: Component { EightQueensRiddlePage {} }
            knightTourTemplate: Component { KnightTourRiddlePage {} }
            knightCheckmateTemplate: Component { KnightCheckmateRiddlePage {} }
        }
    }
}
