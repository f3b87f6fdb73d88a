/*
 * Shows one page of problem tiles at a time, for a pack or for the retry list, and takes the
 * commands that turn pages or go back. WireModel hooks Draw into the model's RenderProblems
 * callback, so drawing is reached through the model; page commands go the other way, through Turn.
 * Draw reads _vm without a check and so needs a wired model. It replaces the tiles, updates the
 * page state, settles the focus and then speaks. _drawnIndex, the page drawn last or 0 before the
 * first, tells an opening from a page turn.
 */
#include "presentation/GroupProblemsComponent.h"

#include <QCoreApplication>

#include <QDebug>
#include <QQuickWindow>

#include <map>

#include "core/Global.h"
#include "core/WallClock.h"
#include "database/DatabaseService.h"
#include "presentation/GlobalScript.h"
#include "presentation/Keyboard.h"
#include "presentation/MateIn2PreviewItem.h"
#include "presentation/Navigation.h"
#include "presentation/Notifier.h"
#include "presentation/SpokenMove.h"
#include "presentation/TrainingScreen.h"
#include "puzzles/GroupContentsVM.h"

namespace zodi {

GroupProblemsComponent::GroupProblemsComponent(QQuickItem* parent) : QQuickItem(parent) {}

void GroupProblemsComponent::componentComplete() {
    QQuickItem::componentComplete();
    I = this;
}

// A null model only clears _vm: the titles stay as they were and changed is not emitted.
void GroupProblemsComponent::WireModel(std::shared_ptr<GroupContentsVM> model) {
    _vm = std::move(model);
    if (!_vm)
        return;
    if (_vm->PackRow) {
        //: a pack page's title: "Pack 1 (4-5 pieces)"
        _title = tr("%1 %2").arg(QCoreApplication::translate("Pack", _vm->PackRow->SelectTitle.c_str()),
                                 QCoreApplication::translate("Pack", _vm->PackRow->Description.c_str()));
        _windowTitle = QCoreApplication::translate("Pack", _vm->PackRow->SelectTitle.c_str());
    } else if (_vm->IsRetry()) {
        _title = _windowTitle = tr("Retry");
    }
    // The model is shared and may outlive this item, while its callback holds a bare this. The
    // weak copy of _alive turns a late call into a no-op.
    std::weak_ptr<int> alive = _alive;
    _vm->RenderProblems = [alive, this](const std::vector<std::shared_ptr<PgnModel>>& problems) {
        if (!alive.expired())
            Draw(problems);
    };
    emit changed();
}

// Passes a fresh vector, so the loop in Draw does not depend on VisibleProblems staying unchanged
// meanwhile.
void GroupProblemsComponent::RenderProblems() {
    if (_vm && _vm->RenderProblems)
        _vm->RenderProblems(std::vector<std::shared_ptr<PgnModel>>(_vm->VisibleProblems));
}

void GroupProblemsComponent::Draw(const std::vector<std::shared_ptr<PgnModel>>& problems) {
    if (_tilesContainer) {
        // childItems returns a list of its own, so detaching tiles inside the loop does not upset
        // the iteration.
        const auto old = _tilesContainer->childItems();
        for (QQuickItem* tile : old) {
            // Detaching takes effect at once, so FocusFirst finds only new tiles below. Deletion
            // waits for the event loop, since an old tile may still be handling the event that led
            // here.
            tile->setVisible(false);
            tile->setParentItem(nullptr);
            tile->deleteLater();
        }
        QQmlComponent* tileTemplate = GlobalScript::I ? GlobalScript::I->ProblemTileTemplate() : nullptr;
        // The retry page says when training brings each problem back.
        Training::RetrySchedule schedule;
        // On a pack page, or when reading fails, the schedule stays empty and the tiles are drawn
        // without a due line.
        if (_vm->IsRetry()) {
            try {
                schedule = Training::Schedule(DatabaseService::GetAttempts(), DatabaseService::GetTrainingProblems());
            } catch (const std::exception& e) {
                qWarning().noquote() << "Cannot read when the problems to retry are due:" << e.what();
            }
        }
        // Taken once, so that all due lines on the page are measured from the same moment.
        const std::int64_t now = WallClock::NowMs();
        for (const auto& problem : problems) {
            GlobalScript::CreateItem(tileTemplate, _tilesContainer, [&](QQuickItem* created) {
                if (auto* tile = qobject_cast<MateIn2PreviewItem*>(created)) {
                    tile->WireModel(problem, _vm->GroupOf(*problem));
                    if (const auto retry = schedule.find(problem->Id); retry != schedule.end())
                        tile->SetDueText(TrainingScreen::DueLine(retry->second, now));
                }
            });
        }
    }
    const int index = _vm->Index.Value();
    const int pages = _vm->TotalPages.Value();
    //: the page of a pack: "1 of 56"
    _pageText = tr("%1 of %2").arg(index).arg(pages);
    // Pages count from 1: of 56 pages, page 1 turns off only Previous and page 56 only Next.
    _previousUsable = index > 1;
    _nextUsable = index < pages;
    _emptyText = !problems.empty() ? QString()
                 : _vm->IsRetry()  ? tr("Nothing to retry yet: problems solved but not at the first try, "
                                         "and problems tried but not solved, come here.")
                                   : QString();
    // Emitted before the focus is settled, so that bindings on the page state have caught up when
    // the focus is checked.
    emit changed();
    // A page turned by the keyboard keeps the focus on its button while that stays usable.
    if (!Keyboard::HoldsFocus(this) || window()->activeFocusItem() == this)
        FocusFirst();
    // The retry page says what it holds: its tiles alone do not tell it from a pack page.
    if (_drawnIndex == 0 && _vm->IsRetry()) {
        // problems holds this page alone, so the total comes from the database; the page's own
        // count stands in if that read fails.
        int count = static_cast<int>(problems.size());
        try {
            count = DatabaseService::GetRetryCount();
        } catch (const std::exception& e) {
            qWarning().noquote() << "Cannot count the problems to retry:" << e.what();
        }
        Notifier::Say(RetryOpening(count, index, pages, _emptyText));
    }
    // A pack page says what it is when it opens: "Pack 1, 4-5 pieces, page 1 of 15."
    if (_drawnIndex == 0 && _vm->PackRow) {
        QString pieces = QString::fromStdString(_vm->PackRow->Description);
        pieces.remove('(').remove(')');
        Notifier::Say(tr("%1, %2, page %3 of %4.")
                          .arg(QString::fromStdString(_vm->PackRow->SelectTitle), pieces)
                          .arg(index)
                          .arg(pages));
    }
    // A page turned is heard; the problem that takes the focus is said by the focus itself.
    if (_drawnIndex != 0 && _drawnIndex != index)
        Notifier::Say(tr("Page %1 of %2.").arg(index).arg(pages));
    // Set last, because the announcements above compare with the previous page. Drawing page 2
    // again is silent; going from 2 to 3 is spoken.
    _drawnIndex = index;
}

// Works from its arguments alone. With 12 problems on page 1 of 2 the source text gives "Retry, 12
// problem(s). Page 1 of 2."; a translation supplies the plural form.
QString GroupProblemsComponent::RetryOpening(int problems, int index, int pages, const QString& emptyText) {
    if (problems <= 0)
        return emptyText.isEmpty() ? tr("Retry, no problems.") : tr("Retry. %1").arg(emptyText);
    QString text = tr("Retry, %n problem(s).", "", problems);
    if (pages > 1)
        text += ' ' + tr("Page %1 of %2.").arg(index).arg(pages);
    return text;
}

// Order of choice: the tile of the problem just left, the first unsolved tile, the first visible
// tile, the Back button.
void GroupProblemsComponent::FocusFirst() {
    if (!_tilesContainer)
        return;
    QQuickItem* first = nullptr;
    // Back from a problem: its tile, when it is on the page.
    const Navigation* navigation = GlobalScript::I ? GlobalScript::I->GetNavigation() : nullptr;
    // 0 stands for no problem to return to, and the loop below then matches nothing.
    const int back = navigation ? navigation->ReturnProblem() : 0;
    for (QQuickItem* item : _tilesContainer->childItems()) {
        auto* tile = qobject_cast<MateIn2PreviewItem*>(item);
        if (tile && tile->isVisible() && back != 0 && tile->Model() && tile->Model()->Id == back)
            return Keyboard::TakeFocus(tile);
    }
    for (QQuickItem* item : _tilesContainer->childItems()) {
        auto* tile = qobject_cast<MateIn2PreviewItem*>(item);
        if (!tile || !tile->isVisible())
            continue;
        // Kept as the fallback for a page where every tile is solved; an unsolved tile further on
        // replaces it.
        if (!first)
            first = tile;
        if (!tile->SolvedShown()) {
            first = tile;
            break;
        }
    }
    // A page without a tile (nothing to retry yet) gives the focus to its Back button.
    if (!first)
        first = findChild<QQuickItem*>(QStringLiteral("backButton"));
    Keyboard::TakeFocus(first);
}

// Without a model the callers pass an empty function, so a page command before wiring does
// nothing. Guard reports a failing command instead of letting it reach the key or button handler.
void GroupProblemsComponent::Turn(const std::function<void(GroupContentsVM&)>& command) {
    if (_vm && command)
        GlobalScript::Guard("Turning the page", [&] { command(*_vm); });
}

void GroupProblemsComponent::NextPage() { Turn(_vm ? _vm->NextCommand : nullptr); }

void GroupProblemsComponent::PreviousPage() { Turn(_vm ? _vm->PreviousCommand : nullptr); }

void GroupProblemsComponent::FirstPage() { Turn(_vm ? _vm->FirstCommand : nullptr); }

void GroupProblemsComponent::LastPage() { Turn(_vm ? _vm->LastCommand : nullptr); }

// True means the key is a page key, even if no page was turned, as with Page Down on the last
// page.
bool GroupProblemsComponent::PageKey(int key) {
    switch (key) {
    case Qt::Key_Home: FirstPage(); return true;
    case Qt::Key_End: LastPage(); return true;
    case Qt::Key_PageUp: PreviousPage(); return true;
    case Qt::Key_PageDown: NextPage(); return true;
    default: return false;
    }
}

void GroupProblemsComponent::BackCommand() {
    if (GlobalScript::I && GlobalScript::I->GetNavigation())
        GlobalScript::I->GetNavigation()->ToMateIn2Groups();
}

} // namespace zodi
