#pragma once
// What the alert and the confirm dialog share: the texts, the shown state, the pending completion and
// the keyboard focus, which the dialog takes when it opens and gives back when it closes.

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

#include "core/Completion.h"
#include "presentation/Keyboard.h"

namespace zodi {

class DialogBehaviour : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of AlertBehaviour and ConfirmBehaviour")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(QString ok READ Ok NOTIFY changed)
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    // The button that takes the keyboard focus when the dialog opens.
    Q_PROPERTY(QQuickItem* defaultButton MEMBER _defaultButton NOTIFY defaultButtonChanged)

public:
    explicit DialogBehaviour(QQuickItem* parent = nullptr);

    [[nodiscard]] QString Title() const { return _title; }
    [[nodiscard]] QString Message() const { return _message; }
    [[nodiscard]] QString Ok() const { return _ok; }
    [[nodiscard]] bool IsShown() const { return _shown; }

signals:
    void changed();
    void defaultButtonChanged();

protected:
    // A text of the core, marked ZODI_TR("Dialog", ...), in the interface's language; any other text as it is.
    [[nodiscard]] static QString Translated(const std::string& text);
    // Answers a dialog still open with earlierAnswer, keeps callback, sets the texts and shows the dialog.
    void Open(const std::string& title, const std::string& message, const std::string& ok, Completion<bool> callback,
              bool earlierAnswer);
    // Hides the dialog, gives the focus back, then completes the pending answer: whoever waits may
    // show the next dialog at once.
    void Close(bool answer);

private:
    QString _title;
    QString _message;
    QString _ok;
    bool _shown = false;
    QQuickItem* _defaultButton = nullptr;
    FocusReturn _focus;
    std::optional<Completion<bool>> _callback;
    // Closed in the current turn of the event loop: an Open now shows the dialog again.
    bool _reopening = false;
};

} // namespace zodi
