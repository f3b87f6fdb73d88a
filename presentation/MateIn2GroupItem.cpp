/*
 * Shows one pack as display texts and keeps its three counters current. WireModel copies the fixed
 * texts out of the pack, looks up a preview position and then subscribes to the counters, whose
 * handlers rebuild one text each and signal the change. The item holds a plain pointer to the
 * pack, so both rewiring and destruction unsubscribe first, and only while the globals exist.
 */
#include "presentation/MateIn2GroupItem.h"

#include "core/Global.h"
#include "presentation/GlobalScript.h"
#include "presentation/Miniature.h"

namespace zodi {

MateIn2GroupItem::MateIn2GroupItem(QQuickItem* parent) : QQuickItem(parent) {}

MateIn2GroupItem::~MateIn2GroupItem() {
    // The rows belong to the globals, which may already be gone at the end of the run.
    if (_model && Global::Instance) {
        _model->SolvedProblemsCount.Unsubscribe(this);
        _model->SolvedUnaidedCount.Unsubscribe(this);
        _model->SolvedFirstTryCount.Unsubscribe(this);
    }
}

void MateIn2GroupItem::WireModel(PackRow* model) {
    if (_model && Global::Instance) {
        _model->SolvedProblemsCount.Unsubscribe(this);
        _model->SolvedUnaidedCount.Unsubscribe(this);
        _model->SolvedFirstTryCount.Unsubscribe(this);
    }
    // A null model ends here: the old subscriptions are gone, but the texts stay as they were and
    // no signal is sent.
    _model = model;
    if (!model)
        return;
    _title = QString::fromStdString(model->SelectTitle);
    _pieces = QString::fromStdString(model->Description);
    _noOfProblems = QString::number(model->GroupRecord.ProblemsCount) + " problems";

    _previewPieces.clear();
    _previewShown = false;
    if (GlobalScript::I) {
        const QString number = QString::number(model->Index);
        // The first preview whose name contains the pack's index wins. Without a match the piece
        // list stays empty and previewShown false.
        for (const auto& preview : GlobalScript::I->GroupPreviews())
            if (preview.Name.contains(number)) {
                _previewPieces = MiniaturePieces(preview.Fen, preview.Name.toInt());
                _previewShown = true;
                break;
            }
    }
    // This signal covers the fixed texts and the preview; the counter texts have solvedChanged.
    emit wired();

    model->SolvedProblemsCount.Subscribe(this, [this](const int& solved) {
        _solved = QString::number(solved) + " solved";
        emit solvedChanged();
    });
    model->SolvedUnaidedCount.Subscribe(this, [this](const int& unaided) {
        _unaided = QString::number(unaided) + " unaided";
        emit solvedChanged();
    });
    model->SolvedFirstTryCount.Subscribe(this, [this](const int& firstTry) {
        _firstTry = QString::number(firstTry) + " at the first try";
        emit solvedChanged();
    });
}

void MateIn2GroupItem::Clicked() {
    if (_model && _model->SelectCommand)
        GlobalScript::Guard("Opening a pack", [this] { _model->SelectCommand(*_model); });
}

} // namespace zodi
