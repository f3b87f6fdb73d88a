#include "presentation/RiddlePageBehaviour.h"

#include "presentation/GlobalScript.h"
#include "presentation/Navigation.h"

namespace zodi {

RiddlePageBehaviour::RiddlePageBehaviour(QQuickItem* parent, Operations operations, QString solvedText)
    : QQuickItem(parent), _operations(std::move(operations)), _solvedText(std::move(solvedText)) {}

QString RiddlePageBehaviour::Announcement() const {
    return _solved ? _counterText + ". Correct! " + _solvedText : _counterText;
}

// A pending promotion: only the chooser acts until a piece is chosen.
bool RiddlePageBehaviour::ChooserOpen() const { return _chessboard && _chessboard->PromotionChooserVisible(); }

void RiddlePageBehaviour::componentComplete() {
    QQuickItem::componentComplete();
    if (GlobalScript::I)
        GlobalScript::I->AddFrameListener(this, [this] { Update(); });
    if (_chessboard)
        connect(_chessboard, &ChessBoardView::promotionChanged, this, &RiddlePageBehaviour::statesChanged);
}

void RiddlePageBehaviour::WireBoard(BoardVM& board, std::shared_ptr<void> owner) {
    if (_chessboard)
        _chessboard->WireModel(&board, std::move(owner));
}

void RiddlePageBehaviour::SetCounter(const char* prefix, int value) {
    const QString text = QString::fromUtf8(prefix) + QString::number(value);
    if (text == _counterText)
        return;
    _counterText = text;
    emit counterTextChanged();
    emit announcementChanged();
}

void RiddlePageBehaviour::SetResetAndUndoUsable(bool usable) {
    if (usable == _resetUsable && usable == _undoUsable)
        return;
    _resetUsable = _undoUsable = usable;
    emit statesChanged();
}

void RiddlePageBehaviour::SetSolved(bool solved) {
    if (solved == _solved)
        return;
    _solved = solved;
    emit statesChanged();
    emit announcementChanged();
}

// Commands

void RiddlePageBehaviour::ResetCommand() {
    if (ChooserOpen())
        return;
    if (_operations.Reset)
        GlobalScript::Guard("Reset", _operations.Reset);
}

void RiddlePageBehaviour::RunUndo() {
    if (ChooserOpen())
        return;
    if (_operations.Undo)
        GlobalScript::Guard("Undo", _operations.Undo);
}

void RiddlePageBehaviour::HintCommand() {
    if (ChooserOpen())
        return;
    if (_operations.Hint)
        GlobalScript::Guard("Hint", _operations.Hint);
}

void RiddlePageBehaviour::SolutionCommand() {
    if (ChooserOpen())
        return;
    if (_operations.Solution)
        GlobalScript::Guard("Solution", _operations.Solution);
}

void RiddlePageBehaviour::BackCommand() {
    if (GlobalScript::I && GlobalScript::I->GetNavigation())
        GlobalScript::I->GetNavigation()->ToMainMenu();
}

void RiddlePageBehaviour::Update() {
    if (!isVisible() || GlobalScript::DialogOpen() || !GlobalScript::I)
        return;
    const GlobalScript& root = *GlobalScript::I;
    // A shortcut does what its button does, and only when the button could be pressed.
    if (root.KeyUp(Qt::Key_R) && ResetUsable())
        ResetCommand();
    if (root.KeyUp(Qt::Key_U) && _operations.Undo && UndoUsable())
        RunUndo();
    if (root.KeyUp(Qt::Key_H) && SolutionAndHintShown() && SolutionAndHintUsable())
        HintCommand();
    // The hint dialog is modal from here on.
    if (GlobalScript::DialogOpen())
        return;
    if (root.KeyUp(Qt::Key_S) && SolutionAndHintShown() && SolutionAndHintUsable())
        SolutionCommand();
    if (root.KeyUp(Qt::Key_B))
        BackCommand();
}

} // namespace zodi
