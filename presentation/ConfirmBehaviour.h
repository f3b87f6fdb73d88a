#pragma once
// The one confirm dialog: a title, a message, OK and cancel, modal over the current page.

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "presentation/DialogBehaviour.h"

namespace zodi {

class ConfirmBehaviour : public DialogBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString cancel READ Cancel NOTIFY changed)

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

    [[nodiscard]] QString Cancel() const { return _cancel; }

private:
    QString _cancel;
};

} // namespace zodi
