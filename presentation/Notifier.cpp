#include "presentation/Notifier.h"

namespace zodi {

Notifier::Notifier(QQuickItem* parent) : QQuickItem(parent) {
    setVisible(false);
    I = this;
}

Notifier::~Notifier() {
    if (I == this)
        I = nullptr;
}

void Notifier::Say(const QString& text) {
    if (I)
        I->Announce(text);
}

void Notifier::Announce(const QString& text) {
    if (text.isEmpty())
        return;
    // Hidden first, so that the same sentence twice is spoken twice.
    setVisible(false);
    if (_text != text) {
        _text = text;
        emit textChanged();
    }
    setVisible(true);
}

} // namespace zodi
