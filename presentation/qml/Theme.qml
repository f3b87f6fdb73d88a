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
    readonly property string fontFamily: "DejaVu Sans"
}
