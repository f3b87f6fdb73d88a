/*
 * Shows a one-button alert through the shared dialog base and publishes the latest instance as I.
 */
#include "presentation/AlertBehaviour.h"

namespace zodi {

AlertBehaviour::AlertBehaviour(QQuickItem* parent) : DialogBehaviour(parent) { I = this; }

AlertBehaviour::~AlertBehaviour() {
    // A newer instance may have replaced this one in I.
    if (I == this)
        I = nullptr;
}

void AlertBehaviour::Display(const std::string& title, const std::string& message, const std::string& ok,
                             Completion<bool> callback) {
    Open(title, message, ok, std::move(callback), true);
}

void AlertBehaviour::OnOk() { Close(true); }

} // namespace zodi
