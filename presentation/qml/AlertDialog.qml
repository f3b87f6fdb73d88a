import QtQuick
import Zodi

// The alert dialog, modal over the current page. Its button has the focus while it is open; Return,
// Enter, Space and Escape close it.
AlertBehaviour {
    id: dialog
    objectName: "alertDialog"
    defaultButton: okButton
    Keys.onEscapePressed: dialog.OnOk()

    DialogCard {
        dialog: dialog
        ThemedButton {
            id: okButton
            // Tab stays inside the dialog.
            KeyNavigation.tab: okButton
            KeyNavigation.backtab: okButton
            text: dialog.ok
            primary: true
            onClicked: dialog.OnOk()
        }
    }
}
