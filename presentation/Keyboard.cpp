/*
 * Moves the keyboard focus between controls, pages and dialogs, and scrolls the focused control
 * into view. Arrow keys become an index step over the focusable children of one parent, so rows
 * follow child order and not the positions on screen. The page helpers build on HoldsFocus and
 * TakeFocus and stand back while a dialog is open. FocusReturn carries state from Take to
 * GiveBack: the control focused before the dialog, and whether a return is still owed.
 */
#include "presentation/Keyboard.h"

#include <QQuickWindow>

#include <algorithm>
#include <utility>

#include "presentation/GlobalScript.h"
#include "presentation/Navigation.h"

namespace zodi {

namespace {

constexpr qreal kRingRoom = 8; // the focus ring is drawn around the control

bool TakesTabFocus(const QQuickItem* item) {
    return item->isVisible() && item->isEnabled() && item->activeFocusOnTab();
}

// The controls among item's parent's children that take the focus by Tab, in order.
QList<QQuickItem*> FocusableSiblings(const QQuickItem* item) {
    QList<QQuickItem*> controls;
    if (!item || !item->parentItem())
        return controls;
    for (QQuickItem* sibling : item->parentItem()->childItems())
        if (TakesTabFocus(sibling))
            controls << sibling;
    return controls;
}

} // namespace

bool Keyboard::IsActivation(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space; }

bool Keyboard::MoveFocus(QQuickItem* from, int key, int columns) {
    // A count below 1 is treated as a list, which also keeps the row division below from dividing
    // by zero.
    columns = std::max(1, columns);
    const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
    int step = 0;
    switch (key) {
    case Qt::Key_Up: step = -columns; break;
    case Qt::Key_Down: step = columns; break;
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Right: step = 1; break;
    default: return false;
    }
    // A list has no neighbours to the side.
    if (across && columns == 1)
        return false;
    const QList<QQuickItem*> controls = FocusableSiblings(from);
    const qsizetype at = controls.indexOf(from);
    // A null control, or one that is hidden, disabled or outside the Tab order, is not in the
    // list, so there is no place to step from.
    if (at < 0)
        return false;
    // With 3 columns, Right from index 2 gives 3; row 3 / 3 = 1 differs from row 2 / 3 = 0, so the
    // focus stays. Down from 2 gives 5, taken if that control exists.
    const qsizetype to = at + step;
    // Left and Right do not wrap to the neighbouring row.
    if (to < 0 || to >= controls.size() || (across && to / columns != at / columns))
        return false;
    controls[to]->forceActiveFocus(Qt::TabFocusReason);
    return true;
}

void Keyboard::ShowInFlickable(QQuickItem* item) {
    if (!item)
        return;
    QQuickItem* flickable = item->parentItem();
    while (flickable && !flickable->inherits("QQuickFlickable"))
        flickable = flickable->parentItem();
    if (!flickable)
        return;
    auto* content = flickable->property("contentItem").value<QQuickItem*>();
    if (!content)
        return;
    // Mapped into the content item so that the rectangle and contentY share one coordinate system.
    const QRectF rect =
        item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()).adjusted(0, -kRingRoom, 0, kRingRoom));
    const qreal height = flickable->height();
    const qreal maxY = std::max<qreal>(0, flickable->property("contentHeight").toReal() - height);
    qreal y = flickable->property("contentY").toReal();
    // The bottom edge is handled first so that the top edge wins when the item is taller than the
    // view. With a height of 100 and y at 0, a rectangle from 150 to 190 moves y to 90.
    if (rect.bottom() > y + height)
        y = rect.bottom() - height;
    if (rect.top() < y)
        y = rect.top();
    flickable->setProperty("contentY", std::clamp<qreal>(y, 0, maxY));
}

bool Keyboard::HoldsFocus(QQuickItem* item) {
    const QQuickWindow* window = item ? item->window() : nullptr;
    const QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    return focused && (focused == item || item->isAncestorOf(focused));
}

void Keyboard::RecoverFocus(QQuickItem* page, QQuickItem* target) {
    const QQuickWindow* window = page ? page->window() : nullptr;
    if (!target || !window || !page->isVisible() || GlobalScript::DialogOpen() || HoldsFocus(page))
        return;
    // No focus, the window's root or an ancestor of the page all count as focus left behind; a
    // control elsewhere keeps it.
    const QQuickItem* focus = window->activeFocusItem();
    if (focus && focus != window->contentItem() && !focus->isAncestorOf(page))
        return;
    TakeFocus(target);
}

void Keyboard::TakeFocus(QQuickItem* item) {
    if (item && !GlobalScript::DialogOpen())
        item->forceActiveFocus(Qt::OtherFocusReason);
}

void Keyboard::FocusPage(QQuickItem* page) {
    if (!page || !page->isVisible() || HoldsFocus(page) || GlobalScript::DialogOpen())
        return;
    if (page->metaObject()->indexOfMethod("focusFirst()") >= 0)
        QMetaObject::invokeMethod(page, "focusFirst");
    // focusFirst may be absent or find nothing to focus; the page then takes the focus itself.
    if (!HoldsFocus(page))
        TakeFocus(page);
}

void FocusReturn::Take(QQuickItem* dialog, QQuickItem* target) {
    const QQuickWindow* window = dialog ? dialog->window() : nullptr;
    QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    // The window's own root holds the focus when no control has it.
    if (!_taken || !Keyboard::HoldsFocus(dialog))
        _before = window && focused != window->contentItem() ? focused : nullptr;
    _taken = true;
    if (target)
        target->forceActiveFocus(Qt::PopupFocusReason);
}

void FocusReturn::GiveBack() {
    // Clearing the flag first makes a second GiveBack without a new Take do nothing.
    if (!std::exchange(_taken, false))
        return;
    QQuickItem* before = std::exchange(_before, nullptr);
    if (before && before->window() && before->isVisible() && before->isEnabled()) {
        before->forceActiveFocus(Qt::PopupFocusReason);
        return;
    }
    const Navigation* navigation = GlobalScript::I ? GlobalScript::I->GetNavigation() : nullptr;
    if (navigation)
        Keyboard::FocusPage(navigation->CurrentPage());
}

} // namespace zodi
