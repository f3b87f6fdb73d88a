pragma Singleton
import QtQuick

// Colours and sizes shared by the templates.
QtObject {
    readonly property color background: "#262320"
    readonly property color surface: "#34302b"
    readonly property color surfaceRaised: "#403b35"
    readonly property color line: "#514a42"
    readonly property color text: "#f2ede5"
    readonly property color muted: "#bcb3a6"
    readonly property color accent: "#6f9a45"
    readonly property color accentText: "#ffffff"
    // The status panel of a solved riddle and of a failed attempt.
    readonly property color solvedPanel: "#3d5a2a"
    readonly property color failedPanel: "#5a3f24"
    readonly property color gold: "#e2b646"
    readonly property color warning: "#d08a3a"
    readonly property color lightSquare: "#eed8b4"
    readonly property color darkSquare: "#b38660"
    readonly property color boardFrame: "#4e3b2b"
    readonly property color coordinate: "#e9d6b4"
    // Dialogs and the promotion chooser darken what is behind them.
    readonly property color backdrop: "#a0000000"
    readonly property color chooserBackdrop: "#c8201c18"
    readonly property color chooserHover: "#f6e6c8"
    readonly property color chooserText: "#2b2016"
    // Buttons that cannot be used.
    readonly property color disabledText: "#857d72"
    readonly property color disabledButton: "#35312c"
    readonly property color disabledBorder: "#3f3a34"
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
}
