/*
 * Adds a cancel text and a yes-or-no answer to the shared dialog: Display opens it, answering a
 * confirmation still open with false, and both buttons end in Close, which completes the pending
 * answer.
 */
#include "presentation/ConfirmBehaviour.h"

namespace zodi {

ConfirmBehaviour::ConfirmBehaviour(QQuickItem* parent) : DialogBehaviour(parent) { I = this; }

ConfirmBehaviour::~ConfirmBehaviour() {
    if (I == this)
        I = nullptr;
}

void ConfirmBehaviour::Display(const std::string& title, const std::string& message, const std::string& ok,
                               const std::string& cancel, Completion<bool> callback) {
    // Set before Open, whose changed signal makes the bindings read this text along with the
    // others.
    _cancel = Translated(cancel);
    Open(title, message, ok, std::move(callback), false);
}

void ConfirmBehaviour::OkCallback() { Close(true); }

void ConfirmBehaviour::CancelCallback() { Close(false); }

} // namespace zodi
