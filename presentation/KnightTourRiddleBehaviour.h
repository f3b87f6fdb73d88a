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

    // What a listener hears: where the knight went (a square, "c2"), the squares still to visit, and
    // whether it is stuck or the tour is complete.
    struct SpokenInput {
        RiddleEvent Event = RiddleEvent::Change;
        QString Square;
        int Remaining = 63;
        bool Stuck = false, Solved = false, Solving = false;
    };
    [[nodiscard]] static QString ComputeSpoken(const SpokenInput& input);
    [[nodiscard]] QString CounterSentence() const override;
    [[nodiscard]] QString NoteText() const override;

    // The page's riddle, created with the page.
    [[nodiscard]] KnighTourVM* VM() const { return _vm.get(); }

protected:
    void componentComplete() override;
    QString Describe(RiddleEvent event) override;

private:
    std::shared_ptr<KnighTourVM> _vm;
    // The knight's square as last told.
    int _told = 0;
};

} // namespace zodi
