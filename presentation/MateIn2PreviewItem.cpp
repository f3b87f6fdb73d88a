/*
 * Shows one problem as a tile: WireModel copies what the view needs out of a PgnModel into members
 * and chooses the click action, then one signal makes the bindings read everything again. The
 * standing is such a copy, so a later change in the model shows after the next WireModel.
 */
#include "presentation/MateIn2PreviewItem.h"

#include "core/NavigationService.h"
#include "notation/PgnModel.h"
#include "presentation/Miniature.h"

namespace zodi {

MateIn2PreviewItem::MateIn2PreviewItem(QQuickItem* parent) : QQuickItem(parent) {}

MateIn2PreviewItem::~MateIn2PreviewItem() { _clickHandler = nullptr; }

void MateIn2PreviewItem::WireModel(std::shared_ptr<PgnModel> model, int groupId) {
    _model = std::move(model);
    if (!_model)
        return;
    _title = tr("No. %1").arg(_model->Id);
    _pieces = tr("%n piece(s)", "", _model->PiecesCount);
    _previewShown = true;
    _playable = _model->FEN.has_value();
    _miniature = _playable ? MiniaturePieces(_model->FEN->ToString(), _model->Id) : QVariantList();
    _solvedShown = _model->Solved;
    _unaidedShown = _model->Solved && _model->SolvedUnaided;
    _standing = StandingOf(_model->Solved, _model->SolvedUnaided, _model->FirstTry);
    // One click handler, whatever was wired before.
    if (_playable)
        _clickHandler = [model = _model, groupId] { NavigationService::NavigateToMateIn2(model, groupId).Detach(); };
    else
        _clickHandler = [title = _title] {
            NavigationService::DisplayAlert(
                "Zodi vi 2", tr("%1 cannot be played: its position cannot be read.").arg(title).toStdString(), "OK")
                .Detach();
        };
    emit wired();
}

void MateIn2PreviewItem::Clicked() {
    if (_clickHandler) {
        // Runs a copy, because the handler may lead to this tile being wired again, which would
        // replace the std::function while it is still executing.
        const auto handler = _clickHandler;
        handler();
    }
}

void MateIn2PreviewItem::SetDueText(const QString& text) {
    if (text == _dueText)
        return;
    _dueText = text;
    emit wired();
}

// The due text comes last, after a comma: "7 pieces, tried, not solved, Due in 3 days". Without
// one the standing stands alone.
QString MateIn2PreviewItem::Description() const {
    if (!_dueText.isEmpty())
        return StandingText() + ", " + _dueText;
    return StandingText();
}

QString MateIn2PreviewItem::StandingText() const {
    if (!_playable)
        return tr("%1, cannot be played").arg(_pieces);
    switch (_standing) {
    // An untried problem has nothing to add, so it falls through to the bare piece count.
    case ProblemStanding::Untried: break;
    case ProblemStanding::Tried: return tr("%1, tried, not solved").arg(_pieces);
    case ProblemStanding::SolvedShown: return tr("%1, solved with the solution shown").arg(_pieces);
    case ProblemStanding::Solved: return tr("%1, solved").arg(_pieces);
    case ProblemStanding::SolvedFirstTry: return tr("%1, solved at the first try").arg(_pieces);
    }
    return _pieces;
}

} // namespace zodi
