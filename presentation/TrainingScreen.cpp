#include "presentation/TrainingScreen.h"

#include <QCoreApplication>

#include <memory>
#include <set>

#include "core/AnalyticsService.h"
#include "core/ProblemId.h"
#include "core/WallClock.h"
#include "database/DatabaseService.h"
#include "presentation/GlobalScript.h"
#include "presentation/MateIn2RiddleBehaviour.h"
#include "presentation/Navigation.h"
#include "puzzles/PgnMateRiddleVM.h"

namespace zodi {

namespace {

QString Tr(const char* text, int n = -1) { return QCoreApplication::translate("TrainingScreen", text, nullptr, n); }

// The next problem to train that is not in skip, taken into skip; none when nothing is left.
std::shared_ptr<PgnModel> Take(std::set<int>& skip) {
    for (;;) {
        const std::optional<Training::Choice> choice = Training::NextFromDatabase(TrainingScreen::Difficulty(), skip);
        if (!choice)
            return nullptr;
        skip.insert(choice->ProblemId);
        if (std::optional<PgnModel> found = DatabaseService::FindProblem(choice->ProblemId); found && found->FEN)
            return std::make_shared<PgnModel>(std::move(*found));
    }
}

} // namespace

QString TrainingScreen::Open() {
    Navigation* navigation = GlobalScript::I ? GlobalScript::I->GetNavigation() : nullptr;
    if (!navigation)
        return Tr(QT_TRANSLATE_NOOP("TrainingScreen", "The application has not started."));
    // The problems offered in this run of training, so that Next moves on from one left untouched.
    auto offered = std::make_shared<std::set<int>>();
    std::shared_ptr<PgnModel> first = Take(*offered);
    if (!first)
        return Tr(QT_TRANSLATE_NOOP("TrainingScreen", "Nothing to train: every problem has been tried, and no retry is due yet."));
    auto vm = std::make_shared<PgnMateRiddleVM>(first, ProblemId::FromValue(first->Id).Pack);
    vm->NextProblemCommand = [offered](PgnMateRiddleVM& riddle) {
        // The attempt is written first, so that its schedule counts in the choice.
        riddle.LeaveAttempt();
        std::shared_ptr<PgnModel> next = Take(*offered);
        if (!next)
            return;
        riddle.GroupId = ProblemId::FromValue(next->Id).Pack;
        riddle.LoadModel(next);
        AnalyticsService::Page("MateIn2Problem" + std::to_string(next->Id));
    };
    // Back returns to the packs screen.
    Navigation::CurrentGroup = nullptr;
    navigation->ToMateIn2Puzzle(vm);
    if (QQuickItem* page = navigation->CurrentPage()) {
        auto* behaviour = qobject_cast<MateIn2RiddleBehaviour*>(page);
        if (!behaviour)
            behaviour = page->findChild<MateIn2RiddleBehaviour*>();
        if (behaviour)
            behaviour->SetTraining(true);
    }
    return {};
}

QString TrainingScreen::DueLine(const Training::Retry& retry, std::int64_t now) {
    if (retry.Learnt)
        return Tr(QT_TRANSLATE_NOOP("TrainingScreen", "Learnt"));
    if (retry.Due <= now)
        return Tr(QT_TRANSLATE_NOOP("TrainingScreen", "Due now"));
    const auto days = static_cast<int>(WallClock::DayOf(retry.Due) - WallClock::DayOf(now));
    if (days <= 1)
        return Tr(QT_TRANSLATE_NOOP("TrainingScreen", "Due tomorrow"));
    return Tr(QT_TRANSLATE_N_NOOP("TrainingScreen", "Due in %n days"), days);
}

} // namespace zodi
