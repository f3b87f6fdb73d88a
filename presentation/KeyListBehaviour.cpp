/*
 * Fills and shows the modal key list, with the focus taken last on opening and given back last on
 * closing.
 */
#include "presentation/KeyListBehaviour.h"

#include "presentation/PageKeys.h"

namespace zodi {

KeyListBehaviour::KeyListBehaviour(QQuickItem* parent) : QQuickItem(parent) {
    I = this;
    setVisible(false);
}

KeyListBehaviour::~KeyListBehaviour() {
    if (I == this)
        I = nullptr;
}

void KeyListBehaviour::Open(const QString& page) {
    _title = PageKeys::title(page);
    _rows = PageKeys::rows(page);
    _shown = true;
    setVisible(true);
    emit changed();
    _focus.Take(this, _defaultButton ? _defaultButton : this);
}

void KeyListBehaviour::Close() {
    // Closing a list that is not open must not touch the focus.
    if (!_shown)
        return;
    _shown = false;
    setVisible(false);
    emit changed();
    _focus.GiveBack();
}

} // namespace zodi
