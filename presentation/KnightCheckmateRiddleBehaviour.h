#pragma once
// The knight checkmate page: its own riddle on the board view, "Remaining Black's Moves: " and the
// count, the undo, reset, hint and solution buttons (undo and reset once Black has moved), and the
// correct panel while the mate stands.

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "presentation/RiddlePageBehaviour.h"

namespace zodi {

class WhiteAndKnightMove5RiddleVM;

class KnightCheckmateRiddleBehaviour : public RiddlePageBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString remainingTilesText READ CounterText NOTIFY counterTextChanged)

public:
    explicit KnightCheckmateRiddleBehaviour(QQuickItem* parent = nullptr);

    Q_INVOKABLE void UndoCommand() { RunUndo(); }

    // The page's riddle, created with the page.
    [[nodiscard]] WhiteAndKnightMove5RiddleVM* VM() const { return _vm.get(); }

protected:
    void componentComplete() override;

private:
    std::shared_ptr<WhiteAndKnightMove5RiddleVM> _vm;
};

} // namespace zodi
