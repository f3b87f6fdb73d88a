#pragma once
// Keyboard focus outside the board: the arrow keys between sibling controls, the keys that activate
// a control, scrolling the focused control into view, and a dialog's hold on the focus.
//
// QML reaches the helpers through the singleton:
//
//     Keys.onPressed: event => event.accepted = Keyboard.MoveFocus(tile, event.key, parent.columns)
//     onActiveFocusChanged: if (activeFocus) Keyboard.ShowInFlickable(tile)

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace zodi {

class Keyboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Keyboard(QObject* parent = nullptr) : QObject(parent) {}

    // Return, Enter and Space activate the focused control.
    Q_INVOKABLE static bool IsActivation(int key);
    // Moves the focus from `from` to a sibling control laid out in `columns` columns (1: a list):
    // Left and Right step by one, Up and Down by a row. False when the key is no arrow or the step
    // leaves the controls; the focus then stays.
    Q_INVOKABLE static bool MoveFocus(QQuickItem* from, int key, int columns = 1);
    // Scrolls the nearest flickable around item so that item and its focus ring are in view.
    Q_INVOKABLE static void ShowInFlickable(QQuickItem* item);
    // The item has the keyboard focus or holds the control that has it.
    Q_INVOKABLE static bool HoldsFocus(QQuickItem* item);
    // A screen that opens gives item the focus, unless an open dialog holds it.
    Q_INVOKABLE static void TakeFocus(QQuickItem* item);
    // A page shown gives the focus to its first control, by its focusFirst() when it has one, else
    // takes it itself, so that keys reach it; nothing when one of its controls has the focus already.
    static void FocusPage(QQuickItem* page);
    // A control of page that had the focus and went away or became unusable left the focus with the
    // window: target takes it. Nothing while a dialog is open or the focus is anywhere else.
    static void RecoverFocus(QQuickItem* page, QQuickItem* target);
};

// A dialog takes the focus when it opens and gives it back when it closes: to the control that had
// it, when that one can still take it.
class FocusReturn {
public:
    // Focuses target, remembering what had the focus unless that is inside dialog (an open dialog
    // shown again).
    void Take(QQuickItem* dialog, QQuickItem* target);
    // Back to what had the focus; when that is gone, to the current page.
    void GiveBack();

private:
    QPointer<QQuickItem> _before;
    bool _taken = false;
};

} // namespace zodi
