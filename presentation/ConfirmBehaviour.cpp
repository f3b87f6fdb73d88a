#include "presentation/ConfirmBehaviour.h"

namespace zodi {

ConfirmBehaviour::ConfirmBehaviour(QQuickItem* parent) : QQuickItem(parent) {
    I = this;
    setVisible(false);
}

ConfirmBehaviour::~ConfirmBehaviour() {
    if (I == this)
        I = nullptr;
}

void ConfirmBehaviour::Display(const std::string& title, const std::string& message, const std::string& ok,
                               const std::string& cancel, Completion<bool> callback) {
    if (auto earlier = std::exchange(_callback, std::nullopt); earlier && !earlier->IsCompleted())
        earlier->SetResult(false);
    _title = QString::fromStdString(title);
    _message = QString::fromStdString(message);
    _ok = QString::fromStdString(ok);
    _cancel = QString::fromStdString(cancel);
    _callback = std::move(callback);
    _shown = true;
    setVisible(true);
    emit changed();
    _focus.Take(this, _defaultButton);
}

void ConfirmBehaviour::OkCallback() { Answer(true); }

void ConfirmBehaviour::CancelCallback() { Answer(false); }

void ConfirmBehaviour::Answer(bool ok) {
    _shown = false;
    setVisible(false);
    emit changed();
    _focus.GiveBack();
    if (auto callback = std::exchange(_callback, std::nullopt); callback && !callback->IsCompleted())
        callback->SetResult(ok);
}

} // namespace zodi
