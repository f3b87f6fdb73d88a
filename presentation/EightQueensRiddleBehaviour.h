#pragma once
// The eight queens page: its own riddle on the board view, "Remaining Queens: " and the count, the
// reset, hint and solution buttons, and the correct panel while the riddle is solved.

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <QStringList>

#include <array>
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

    // What a listener hears: the queens placed and taken away (squares, "a1"), the queens still to
    // place, how many stand attacked, and whether the riddle is solved.
    struct SpokenInput {
        RiddleEvent Event = RiddleEvent::Change;
        QStringList Placed, Removed;
        int Remaining = 8, Attacked = 0;
        bool Solved = false;
        // The one queen placed stands attacked.
        bool PlacedAttacked = false;
    };
    [[nodiscard]] static QString ComputeSpoken(const SpokenInput& input);
    [[nodiscard]] QString CounterSentence() const override;

protected:
    void componentComplete() override;
    QString Describe(RiddleEvent event) override;

private:
    std::shared_ptr<QueensRiddleVM> _vm;
    // The queens as last told.
    std::array<bool, 64> _told{};
};

} // namespace zodi
