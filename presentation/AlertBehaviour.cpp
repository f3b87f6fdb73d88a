#include "presentation/AlertBehaviour.h"

namespace zodi {

AlertBehaviour::AlertBehaviour(QQuickItem* parent) : QQuickItem(parent) {
    I = this;
    setVisible(false);
}

AlertBehaviour::~AlertBehaviour() {
    if (I == this)
        I = nullptr;
}

void AlertBehaviour::Display(const std::string& title, const std::string& message, const std::string& ok,
                             Completion<bool> callback) {
    if (auto earlier = std::exchange(_callback, std::nullopt); earlier && !earlier->IsCompleted())
        earlier->SetResult(true);
    _callback = std::move(callback);
    _title = QString::fromStdString(title);
    _message = QString::fromStdString(message);
    _ok = QString::fromStdString(ok);
    _shown = true;
    setVisible(true);
    emit changed();
    _focus.Take(this, _defaultButton);
}

void AlertBehaviour::OnOk() {
    _shown = false;
    setVisible(false);
    emit changed();
    _focus.GiveBack();
    // Whoever waits may show the next dialog at once.
    if (auto callback = std::exchange(_callback, std::nullopt); callback && !callback->IsCompleted())
        callback->SetResult(true);
}

} // namespace zodi
