import QtQuick
import Zodi

// The eight queens page.
EightQueensRiddleBehaviour {
    id: page
    objectName: "eightQueensRiddlePage"
    anchors.fill: parent
    readonly property string windowTitle: layout.title
    chessboard: layout.board

    RiddlePageLayout {
        id: layout
        riddle: page
        title: qsTr("Eight Queens")
        instruction: qsTr("Place eight queens on the board so that no two attack each other. Tap a queen to take it away.")
        counterText: page.remainingQueensText
    }
}
