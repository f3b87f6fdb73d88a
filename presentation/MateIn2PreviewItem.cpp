/*
 * Turns one problem into the texts, marks and miniature of a tile. WireModel computes them all
 * once and picks the click handler: a readable position navigates to the problem, an unreadable
 * one shows an alert. A later change of the problem shows only after WireModel is called again.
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
    _title = "No. " + QString::number(_model->Id);
    _pieces = QString::number(_model->PiecesCount) + " pieces";
    _previewShown = true;
    _playable = _model->FEN.has_value();
    _miniature = _playable ? MiniaturePieces(_model->FEN->ToString(), _model->Id) : QVariantList();
    _solvedShown = _model->Solved;
    _unaidedShown = _model->Solved && _model->SolvedUnaided;
    // The standing feeds the star mark and Description, while the two flags above are taken from
    // the problem directly.
    _standing = StandingOf(_model->Solved, _model->SolvedUnaided, _model->FirstTry);
    // One click handler, whatever was wired before.
    if (_playable)
        _clickHandler = [model = _model, groupId] { NavigationService::NavigateToMateIn2(model, groupId).Detach(); };
    else
        _clickHandler = [title = _title.toStdString()] {
            NavigationService::DisplayAlert("Zodi vi 2", title + " cannot be played: its position cannot be read.", "OK")
                .Detach();
        };
    emit wired();
}

void MateIn2PreviewItem::Clicked() {
    if (_clickHandler) {
        // The call runs on a copy, so the handler and what it captured stay alive even if the
        // click rewires or destroys this tile.
        const auto handler = _clickHandler;
        handler();
    }
}

QString MateIn2PreviewItem::Description() const {
    if (!_playable)
        return _pieces + ", cannot be played";
    switch (_standing) {
    // An untried problem gets the piece count alone, from the return below the switch.
    case ProblemStanding::Untried: break;
    case ProblemStanding::Tried: return _pieces + ", tried, not solved";
    case ProblemStanding::SolvedShown: return _pieces + ", solved with the solution shown";
    case ProblemStanding::Solved: return _pieces + ", solved";
    case ProblemStanding::SolvedFirstTry: return _pieces + ", solved at the first try";
    }
    return _pieces;
}

} // namespace zodi
