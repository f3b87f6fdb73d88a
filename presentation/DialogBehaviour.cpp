#include "presentation/DialogBehaviour.h"

#include <QCoreApplication>
#include <QTimer>

#include "presentation/Notifier.h"

namespace zodi {

DialogBehaviour::DialogBehaviour(QQuickItem* parent) : QQuickItem(parent) { setVisible(false); }

QString DialogBehaviour::Translated(const std::string& text) {
    return QCoreApplication::translate("Dialog", text.c_str());
}

void DialogBehaviour::Open(const std::string& title, const std::string& message, const std::string& ok,
                           Completion<bool> callback, bool earlierAnswer) {
    if (auto earlier = std::exchange(_callback, std::nullopt); earlier && !earlier->IsCompleted())
        earlier->SetResult(earlierAnswer);
    _callback = std::move(callback);
    _title = Translated(title);
    _message = Translated(message);
    _ok = Translated(ok);
    _shown = true;
    setVisible(true);
    emit changed();
    _focus.Take(this, _defaultButton);
    // Shown again at once with new texts (the next hint), the dialog keeps the focus where it was, and
    // a screen reader would not read it again.
    if (_reopening)
        Notifier::Say(_title + ". " + _message);
}

void DialogBehaviour::Close(bool answer) {
    _shown = false;
    setVisible(false);
    emit changed();
    _focus.GiveBack();
    _reopening = true;
    QTimer::singleShot(0, this, [this] { _reopening = false; });
    if (auto callback = std::exchange(_callback, std::nullopt); callback && !callback->IsCompleted())
        callback->SetResult(answer);
}

} // namespace zodi
