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
    _title = "No. " + QString::number(_model->Id);
    _pieces = QString::number(_model->PiecesCount) + " pieces";
    _previewShown = true;
    _miniature = _model->FEN ? MiniaturePieces(_model->FEN->ToString(), _model->Id) : QVariantList();
    _solvedShown = _model->Solved;
    _unaidedShown = _model->Solved && _model->SolvedUnaided;
    _standing = StandingOf(_model->Solved, _model->SolvedUnaided, _model->FirstTry);
    // One click handler, whatever was wired before.
    _clickHandler = [model = _model, groupId] { NavigationService::NavigateToMateIn2(model, groupId).Detach(); };
    emit wired();
}

void MateIn2PreviewItem::Clicked() {
    if (_clickHandler) {
        const auto handler = _clickHandler;
        handler();
    }
}

QString MateIn2PreviewItem::Description() const {
    switch (_standing) {
    case ProblemStanding::Untried: break;
    case ProblemStanding::Tried: return _pieces + ", tried, not solved";
    case ProblemStanding::SolvedShown: return _pieces + ", solved with the solution shown";
    case ProblemStanding::Solved: return _pieces + ", solved";
    case ProblemStanding::SolvedFirstTry: return _pieces + ", solved at the first try";
    }
    return _pieces;
}

} // namespace zodi
