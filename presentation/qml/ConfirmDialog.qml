import QtQuick
import Zodi

// The confirm dialog, modal over the current page. OK has the focus when it opens; Tab and the arrow
// keys move between the two buttons and stay inside the dialog; Escape answers cancel.
ConfirmBehaviour {
    id: dialog
    objectName: "confirmDialog"
    defaultButton: okButton
    Keys.onEscapePressed: dialog.CancelCallback()

    DialogCard {
        dialog: dialog
        ThemedButton {
            id: cancelButton
            KeyNavigation.tab: okButton
            KeyNavigation.backtab: okButton
            KeyNavigation.right: okButton
            text: dialog.cancel
            onClicked: dialog.CancelCallback()
        }
        ThemedButton {
            id: okButton
            KeyNavigation.tab: cancelButton
            KeyNavigation.backtab: cancelButton
            KeyNavigation.left: cancelButton
            text: dialog.ok
            primary: true
            onClicked: dialog.OkCallback()
        }
    }
}
