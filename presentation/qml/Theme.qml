pragma Singleton
import QtQuick
import Zodi

// Colours and sizes shared by the templates: the page colours of the light or the dark theme and the
// board colours that the settings choose.
QtObject {
    readonly property bool dark: Settings.dark
    readonly property color background: dark ? "#262320" : "#f4f0e8"
    readonly property color surface: dark ? "#34302b" : "#ffffff"
    readonly property color surfaceRaised: dark ? "#403b35" : "#e8e1d5"
    readonly property color line: dark ? "#514a42" : "#bdb2a0"
    readonly property color text: dark ? "#f2ede5" : "#221d17"
    readonly property color muted: dark ? "#bcb3a6" : "#5c5448"
    readonly property color accent: dark ? "#6f9a45" : "#4a7526"
    readonly property color accentText: "#ffffff"
    // The status panel of a solved riddle and of a failed attempt.
    readonly property color solvedPanel: dark ? "#3d5a2a" : "#d3e7c0"
    readonly property color failedPanel: dark ? "#5a3f24" : "#f2dcc2"
    readonly property color gold: dark ? "#e2b646" : "#9a7210"
    readonly property color warning: dark ? "#d08a3a" : "#a15a12"
    // Board colours: light square, dark square, frame, coordinates.
    readonly property var boardSets: ({
        "brown": ["#eed8b4", "#b38660", "#4e3b2b", "#e9d6b4"],
        "green": ["#eeeed2", "#7a9a5a", "#3a4a2c", "#e6ead0"],
        "blue": ["#dfe6ea", "#8aa3b0", "#33444e", "#e0e8ec"],
        "contrast": ["#ffffff", "#8a8a8a", "#000000", "#ffffff"]
    })
    readonly property var boardSet: boardSets[Settings.boardColours] || boardSets["brown"]
    readonly property color lightSquare: boardSet[0]
    readonly property color darkSquare: boardSet[1]
    readonly property color boardFrame: boardSet[2]
    readonly property color coordinate: boardSet[3]
    // Dialogs and the promotion chooser darken what is behind them.
    readonly property color backdrop: "#a0000000"
    readonly property color chooserBackdrop: "#c8201c18"
    readonly property color chooserHover: "#f6e6c8"
    readonly property color chooserText: "#2b2016"
    // Buttons that cannot be used.
    readonly property color disabledText: dark ? "#857d72" : "#8a8276"
    readonly property color disabledButton: dark ? "#35312c" : "#eee9e1"
    readonly property color disabledBorder: dark ? "#3f3a34" : "#dcd4c7"
    // The focus ring and the board cursor: light inside dark, seen on every background.
    readonly property color focusLight: "#ffffff"
    readonly property color focusDark: "#000000"
    readonly property color cursorDark: "#111111"
    // Square marks: the last move, the selection outline, targets, captures, the hover border and a
    // king in check. Each shape is dark enough for 3:1 against every square colour and state colour
    // it can sit on; the tints under them are part of the square.
    readonly property color lastMoveTint: "#5ce0c24a"
    readonly property color lastMoveToTint: "#8ce0c24a"
    readonly property color lastMoveMark: "#45300a"
    readonly property color selection: "#1a365a"
    readonly property color targetDot: "#1a365a"
    readonly property color captureMark: "#701010"
    readonly property color hoverBorder: "#2b2016"
    readonly property color check: "#740808"
    readonly property color checkDisc: "#66e03a3a"
    readonly property string fontFamily: "DejaVu Sans"

    // Plain text made safe to put inside styled text.
    function escaped(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
}
