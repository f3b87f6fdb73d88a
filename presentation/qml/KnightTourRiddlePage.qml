import QtQuick
import Zodi

// The knight's tour page.
KnightTourRiddleBehaviour {
    id: page
    objectName: "knightTourRiddlePage"
    anchors.fill: parent
    readonly property string windowTitle: layout.title
    chessboard: layout.board

    RiddlePageLayout {
        id: layout
        riddle: page
        title: qsTr("Knight's Tour")
        instruction: qsTr("Move the knight from a1 so that it visits every square of the board exactly once.")
        counterText: page.remainingTilesText
    }
}
