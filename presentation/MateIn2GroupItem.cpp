/*
 * Fills one pack row with ready-made display strings taken from a PackRow and keeps them current.
 * Wiring writes the fixed texts and picks the miniature, then subscribes to the pack's three
 * counters, whose callbacks rewrite the count strings; a change of language rewrites both kinds.
 * The strings are cached in members, so a rewrite has to be followed by its signal before the
 * bindings read them again.
 */
#include "presentation/MateIn2GroupItem.h"

#include "core/Global.h"
#include "presentation/GlobalScript.h"
#include "presentation/Miniature.h"
#include "presentation/Translation.h"

#include <QCoreApplication>

namespace zodi {

MateIn2GroupItem::MateIn2GroupItem(QQuickItem* parent) : QQuickItem(parent) {
    // The packs screen stays for the whole run: its rows follow a change of language.
    connect(&Translation::Instance(), &Translation::languageChanged, this, [this] {
        if (!_model)
            return;
        WriteTexts();
        WriteCounts();
        emit wired();
        emit solvedChanged();
    });
}

MateIn2GroupItem::~MateIn2GroupItem() {
    // The rows belong to the globals, which may already be gone at the end of the run.
    if (_model && Global::Instance) {
        _model->SolvedProblemsCount.Unsubscribe(this);
        _model->SolvedUnaidedCount.Unsubscribe(this);
        _model->SolvedFirstTryCount.Unsubscribe(this);
    }
}

// The old pack's subscriptions go first, so that a row wired again does not react to the counters
// of a pack it has left.
void MateIn2GroupItem::WireModel(PackRow* model) {
    if (_model && Global::Instance) {
        _model->SolvedProblemsCount.Unsubscribe(this);
        _model->SolvedUnaidedCount.Unsubscribe(this);
        _model->SolvedFirstTryCount.Unsubscribe(this);
    }
    _model = model;
    if (!model)
        return;
    WriteTexts();

    _previewPieces.clear();
    _previewShown = false;
    if (GlobalScript::I) {
        const QString number = QString::number(model->Index);
        // Matched by text: for Index 3 the first preview with a "3" in its name wins, and its
        // name, read as a number, goes to the miniature. Without a match the row keeps an empty
        // miniature and previewShown stays false.
        for (const auto& preview : GlobalScript::I->GroupPreviews())
            if (preview.Name.contains(number)) {
                _previewPieces = MiniaturePieces(preview.Fen, preview.Name.toInt());
                _previewShown = true;
                break;
            }
    }
    emit wired();

    const auto counted = [this](const int&) {
        WriteCounts();
        emit solvedChanged();
    };
    model->SolvedProblemsCount.Subscribe(this, counted);
    model->SolvedUnaidedCount.Subscribe(this, counted);
    model->SolvedFirstTryCount.Subscribe(this, counted);
}

void MateIn2GroupItem::WriteTexts() {
    _title = QCoreApplication::translate("Pack", _model->SelectTitle.c_str());
    _pieces = QCoreApplication::translate("Pack", _model->Description.c_str());
    _noOfProblems = tr("%n problem(s)", "", _model->GroupRecord.ProblemsCount);
}

void MateIn2GroupItem::WriteCounts() {
    _solved = tr("%1 solved").arg(_model->SolvedProblemsCount.Value());
    _unaided = tr("%1 unaided").arg(_model->SolvedUnaidedCount.Value());
    _firstTry = tr("%1 at the first try").arg(_model->SolvedFirstTryCount.Value());
}

void MateIn2GroupItem::Clicked() {
    if (_model && _model->SelectCommand)
        GlobalScript::Guard("Opening a pack", [this] { _model->SelectCommand(*_model); });
}

} // namespace zodi
