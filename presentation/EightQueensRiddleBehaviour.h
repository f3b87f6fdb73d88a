#pragma once
// The eight queens page: its own riddle on the board view, "Remaining Queens: " and the count, the
// reset, hint and solution buttons, and the correct panel while the riddle is solved.

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "presentation/RiddlePageBehaviour.h"

namespace zodi {

class QueensRiddleVM;

class EightQueensRiddleBehaviour : public RiddlePageBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString remainingQueensText READ CounterText NOTIFY counterTextChanged)

public:
    explicit EightQueensRiddleBehaviour(QQuickItem* parent = nullptr);

    // The page's riddle, created with the page.
    [[nodiscard]] QueensRiddleVM* VM() const { return _vm.get(); }

protected:
    void componentComplete() override;

private:
    std::shared_ptr<QueensRiddleVM> _vm;
};

} // namespace zodi
