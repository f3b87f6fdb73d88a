import QtQuick
import Zodi

// One problem on a pack page: its number, the miniature of its position, its piece count and the
// solved mark.
MateIn2PreviewItem {
    id: tile
    width: parent && parent.tileSize ? parent.tileSize : 120
    height: width
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: tile.title
    Accessible.description: tile.description
    Accessible.onPressAction: tile.Clicked()
    // Return, Enter or Space open the problem; the arrow keys move through the grid.
    Keys.onPressed: event => {
        if (Keyboard.IsActivation(event.key) && !event.isAutoRepeat) {
            event.accepted = true
            tile.Clicked()
        } else {
            event.accepted = Keyboard.MoveFocus(tile, event.key, parent && parent.columns ? parent.columns : 1)
        }
    }

    readonly property real band: Math.max(14, height * 0.13)
    // The piece count stands beside the title where both fit, else on a line of its own below it.
    readonly property bool piecesBeside: titleText.implicitWidth + piecesBesideTitle.advanceWidth + 6 <= width - 16
    TextMetrics {
        id: piecesBesideTitle
        text: tile.pieces
        font.family: Theme.fontFamily
        font.pixelSize: Math.max(10, tile.band * 0.58)
    }
    readonly property real head: piecesBeside ? band : band + Math.round(Math.max(11, band * 0.8))

    Rectangle {
        anchors.fill: parent
        radius: 8
        antialiasing: true
        color: area.containsMouse ? Qt.lighter(Theme.surface, 1.15) : Theme.surface
        border.color: tile.solvedShown ? Theme.gold : Theme.line
        border.width: tile.solvedShown ? 2 : 1
    }

    Text {
        id: titleText
        objectName: "titleText"
        x: 8
        y: 3
        width: parent.width - 16
        height: tile.band
        text: tile.title
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: tile.band * 0.72
        font.bold: true
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    Text {
        id: piecesText
        objectName: "piecesText"
        x: 8
        y: tile.piecesBeside ? 3 : 3 + tile.band
        width: parent.width - 16
        height: tile.piecesBeside ? tile.band : Math.round(Math.max(11, tile.band * 0.8))
        text: tile.pieces
        color: Theme.muted
        font.family: Theme.fontFamily
        font.pixelSize: tile.piecesBeside ? piecesBesideTitle.font.pixelSize : Math.max(10, tile.band * 0.62)
        horizontalAlignment: tile.piecesBeside ? Text.AlignRight : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    MiniBoard {
        id: mini
        objectName: "miniature"
        visible: tile.previewShown && tile.playable
        readonly property real side: Math.floor(Math.min(parent.width - 12, parent.height - tile.head - 12))
        width: side
        height: side
        x: Math.round((parent.width - side) / 2)
        y: Math.round(tile.head + 6)
        pieces: tile.miniature
    }

    // On the retry page: when training brings it back.
    Rectangle {
        visible: tile.dueText.length > 0
        anchors.horizontalCenter: mini.horizontalCenter
        anchors.bottom: mini.bottom
        anchors.bottomMargin: 4
        width: Math.min(mini.width - 8, dueLabel.implicitWidth + 12)
        height: dueLabel.implicitHeight + 4
        radius: 4
        color: Theme.surface
        opacity: 0.92
        Text {
            id: dueLabel
            anchors.centerIn: parent
            width: parent.width - 8
            text: tile.dueText
            color: Theme.gold
            font.family: Theme.fontFamily
            font.pixelSize: Math.max(11, tile.band * 0.6)
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }

    Text {
        visible: !tile.playable
        anchors.fill: mini
        text: qsTr("cannot be played")
        color: Theme.muted
        font.family: Theme.fontFamily
        font.pixelSize: tile.band * 0.62
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }

    Image {
        objectName: "solvedImage"
        visible: tile.solvedShown
        width: tile.band * 1.7
        height: width
        anchors.right: mini.right
        anchors.bottom: mini.bottom
        anchors.margins: 2
        source: tile.firstTryShown ? "qrc:/zodi/solved-first.svg"
                                   : tile.unaidedShown ? "qrc:/zodi/solved.svg" : "qrc:/zodi/solved-shown.svg"
        sourceSize: Qt.size(width * 2, height * 2)
        smooth: true
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.Clicked()
    }

    FocusRing {
        control: tile
    }
}
