import QtQuick
import Zodi

// The knight checkmate page.
KnightCheckmateRiddleBehaviour {
    id: page
    objectName: "knightCheckmateRiddlePage"
    anchors.fill: parent
    readonly property string windowTitle: layout.title
    chessboard: layout.board

    RiddlePageLayout {
        id: layout
        riddle: page
        title: qsTr("Knight Checkmate")
        instruction: qsTr("After 1. e4, play both sides, Black first, and mate with a black knight on Black's fifth move.")
        counterText: page.remainingTilesText
    }
}
