#pragma once
// The one confirm dialog: a title, a message, OK and cancel, modal over the current page.

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

#include "core/Completion.h"
#include "presentation/Keyboard.h"

namespace zodi {

class ConfirmBehaviour : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(QString ok READ Ok NOTIFY changed)
    Q_PROPERTY(QString cancel READ Cancel NOTIFY changed)
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    // The button that takes the keyboard focus when the dialog opens.
    Q_PROPERTY(QQuickItem* defaultButton MEMBER _defaultButton NOTIFY defaultButtonChanged)

public:
    explicit ConfirmBehaviour(QQuickItem* parent = nullptr);
    ~ConfirmBehaviour() override;

    static inline QPointer<ConfirmBehaviour> I;

    // Sets the texts, keeps callback and shows the dialog. A confirmation still open is cancelled first.
    void Display(const std::string& title, const std::string& message, const std::string& ok, const std::string& cancel,
                 Completion<bool> callback);
    // Hide the dialog, then complete the pending confirmation with true or false.
    Q_INVOKABLE void OkCallback();
    Q_INVOKABLE void CancelCallback();

    [[nodiscard]] QString Title() const { return _title; }
    [[nodiscard]] QString Message() const { return _message; }
    [[nodiscard]] QString Ok() const { return _ok; }
    [[nodiscard]] QString Cancel() const { return _cancel; }
    [[nodiscard]] bool IsShown() const { return _shown; }

signals:
    void changed();
    void defaultButtonChanged();

private:
    void Answer(bool ok);

    QString _title;
    QString _message;
    QString _ok;
    QString _cancel;
    bool _shown = false;
    QQuickItem* _defaultButton = nullptr;
    FocusReturn _focus;
    std::optional<Completion<bool>> _callback;
};

} // namespace zodi
