#pragma once
// The one alert dialog: a title, a message and one button, modal over the current page.

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

#include "core/Completion.h"
#include "presentation/Keyboard.h"

namespace zodi {

class AlertBehaviour : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(QString ok READ Ok NOTIFY changed)
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    // The button that takes the keyboard focus when the dialog opens.
    Q_PROPERTY(QQuickItem* defaultButton MEMBER _defaultButton NOTIFY defaultButtonChanged)

public:
    explicit AlertBehaviour(QQuickItem* parent = nullptr);
    ~AlertBehaviour() override;

    static inline QPointer<AlertBehaviour> I;

    // Keeps callback, sets the texts and shows the dialog. An alert still open is answered first.
    void Display(const std::string& title, const std::string& message, const std::string& ok,
                 Completion<bool> callback);
    // The button: hides the dialog and completes the pending alert with true.
    Q_INVOKABLE void OnOk();

    [[nodiscard]] QString Title() const { return _title; }
    [[nodiscard]] QString Message() const { return _message; }
    [[nodiscard]] QString Ok() const { return _ok; }
    [[nodiscard]] bool IsShown() const { return _shown; }

signals:
    void changed();
    void defaultButtonChanged();

private:
    QString _title;
    QString _message;
    QString _ok;
    bool _shown = false;
    QQuickItem* _defaultButton = nullptr;
    FocusReturn _focus;
    std::optional<Completion<bool>> _callback;
};

} // namespace zodi
