#pragma once
// The knight's tour page: its own riddle on the board view, "Remaining Tiles: " and the count, the
// undo, reset, hint and solution buttons, and the correct panel while the tour is complete.

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "presentation/RiddlePageBehaviour.h"

namespace zodi {

class KnighTourVM;

class KnightTourRiddleBehaviour : public RiddlePageBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString remainingTilesText READ CounterText NOTIFY counterTextChanged)

public:
    explicit KnightTourRiddleBehaviour(QQuickItem* parent = nullptr);

    Q_INVOKABLE void UndoCommand() { RunUndo(); }

    // The page's riddle, created with the page.
    [[nodiscard]] KnighTourVM* VM() const { return _vm.get(); }

protected:
    void componentComplete() override;

private:
    std::shared_ptr<KnighTourVM> _vm;
};

} // namespace zodi
