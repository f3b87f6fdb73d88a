#pragma once
// The knight checkmate page: its own riddle on the board view, "Remaining Black's Moves: " and the
// count, the undo, reset, hint and solution buttons (undo and reset once Black has moved), and the
// correct panel while the mate stands.

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <QStringList>

#include <memory>
#include <vector>

#include "board/BoardVM.h"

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

    // What a listener hears: the moves played since the last announcement in words, Black's moves
    // left, whose turn it is, and a mate, the solution or the end of Black's moves.
    struct SpokenInput {
        RiddleEvent Event = RiddleEvent::Change;
        QStringList Moves;
        int Remaining = 5;
        bool BlackToMove = true, Mate = false, Solved = false, Solving = false;
    };
    [[nodiscard]] static QString ComputeSpoken(const SpokenInput& input);
    [[nodiscard]] QString CounterSentence() const override;
    [[nodiscard]] QString NoteText() const override;

    // The page's riddle, created with the page.
    [[nodiscard]] WhiteAndKnightMove5RiddleVM* VM() const { return _vm.get(); }

protected:
    void componentComplete() override;
    QString Describe(RiddleEvent event) override;

private:
    std::shared_ptr<WhiteAndKnightMove5RiddleVM> _vm;
    // The moves as last told.
    std::vector<HistoryEntry> _told;
};

} // namespace zodi
