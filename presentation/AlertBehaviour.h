#pragma once
// The one alert dialog: a title, a message and one button, modal over the current page.

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "presentation/DialogBehaviour.h"

namespace zodi {

class AlertBehaviour : public DialogBehaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AlertBehaviour(QQuickItem* parent = nullptr);
    ~AlertBehaviour() override;

    static inline QPointer<AlertBehaviour> I;

    // Keeps callback, sets the texts and shows the dialog. An alert still open is answered first.
    void Display(const std::string& title, const std::string& message, const std::string& ok,
                 Completion<bool> callback);
    // The button: hides the dialog and completes the pending alert with true.
    Q_INVOKABLE void OnOk();
};

} // namespace zodi
