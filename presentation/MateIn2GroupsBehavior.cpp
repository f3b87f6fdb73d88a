/*
 * Keeps the texts of the packs screen (total progress, number of problems to retry, rating) and
 * hands its commands to navigation and training. Start hangs on two GlobalScript signals and
 * subscribes once to the solved total, whose callback rewrites the progress line. The retry count
 * and the rating have no subscription here: CountRetries reads them again when the screen becomes
 * visible, when Start finds it visible, and after a change of language.
 */
#include "presentation/MateIn2GroupsBehavior.h"

#include <QDebug>

#include "core/Global.h"
#include "core/NavigationService.h"
#include "database/DatabaseService.h"
#include "presentation/GlobalScript.h"
#include "presentation/Navigation.h"
#include "presentation/Notifier.h"
#include "presentation/SpokenMove.h"
#include "presentation/Translation.h"
#include "presentation/TrainingScreen.h"
#include "puzzles/GroupContentsVM.h"
#include "puzzles/PlayerRating.h"

namespace zodi {

MateIn2GroupsBehavior::MateIn2GroupsBehavior(QQuickItem* parent) : QQuickItem(parent) {}

MateIn2GroupsBehavior::~MateIn2GroupsBehavior() {
    if (_subscribed && Global::Instance)
        Global::Instance->TotalProblemsSolved.Unsubscribe(this);
}

QString MateIn2GroupsBehavior::ProgressLine(int solved, int total) {
    return tr("%1  /  %2 problems solved").arg(solved).arg(total);
}

QString MateIn2GroupsBehavior::RetryCountLine(int count) { return tr("%n problem(s)", "", count); }

void MateIn2GroupsBehavior::componentComplete() {
    QQuickItem::componentComplete();
    connect(&Translation::Instance(), &Translation::languageChanged, this, [this] {
        _problemsSolvedText = ProgressLine(Global::Instance ? Global::Instance->TotalProblemsSolved.Value() : 0,
                                           Global::Instance ? Global::Instance->TotalProblems : 0);
        emit problemsSolvedTextChanged();
        if (Global::Instance)
            CountRetries();
    });
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (isVisible() && Global::Instance)
            CountRetries();
    });
    // Either signal may find the globals ready. If they are missing at the first one, Start shows
    // a line with 0 of 0 and leaves _subscribed false, so the other signal can still do the real
    // work.
    if (GlobalScript::I) {
        connect(GlobalScript::I, &GlobalScript::started, this, &MateIn2GroupsBehavior::Start, Qt::SingleShotConnection);
        connect(GlobalScript::I, &GlobalScript::packsReady, this, &MateIn2GroupsBehavior::Start,
                Qt::SingleShotConnection);
    }
}

void MateIn2GroupsBehavior::Start() {
    // Both signals can arrive with the globals present; the second call must not subscribe again.
    if (_subscribed)
        return;
    if (!Global::Instance) {
        _problemsSolvedText = ProgressLine(0, 0);
        emit problemsSolvedTextChanged();
        return;
    }
    _subscribed = true;
    if (isVisible())
        CountRetries();
    Global::Instance->TotalProblemsSolved.Subscribe(this, [this](const int& solved) {
        _problemsSolvedText = ProgressLine(solved, Global::Instance ? Global::Instance->TotalProblems : 0);
        emit problemsSolvedTextChanged();
    });
}

qreal MateIn2GroupsBehavior::RowScale() { return GlobalScript::OnDesktop() ? 0.9 : 1.0; }

// Emits a signal only for a text that differs, so showing the screen again with the same numbers
// disturbs no binding. If the count cannot be read, text stays empty and the retry entry shows no
// number rather than an old one.
void MateIn2GroupsBehavior::CountRetries() {
    QString text;
    try {
        text = RetryCountLine(DatabaseService::GetRetryCount());
    } catch (const std::exception& e) {
        qWarning().noquote() << "Cannot count the problems to retry:" << e.what();
    }
    if (text != _retryCountText) {
        _retryCountText = text;
        emit retryCountTextChanged();
    }
    const QString rating = tr("Rating %1").arg(PlayerRating::Shown(PlayerRating::Current().Rating));
    if (rating != _ratingText) {
        _ratingText = rating;
        emit ratingTextChanged();
    }
}

void MateIn2GroupsBehavior::RetryCommand() {
    GlobalScript::Guard("Opening the problems to retry", [] {
        NavigationService::ShowGroupContents(std::make_shared<GroupContentsVM>(GroupContentsVM::RetryList{}));
    });
}

void MateIn2GroupsBehavior::SayOpened() {
    if (!Global::Instance)
        return;
    Notifier::Say(tr("Mate in 2 packs: %1 of %2 problems solved.")
                      .arg(Global::Instance->TotalProblemsSolved.Value())
                      .arg(Global::Instance->TotalProblems));
}

int MateIn2GroupsBehavior::ReturnRow() const {
    const Navigation* navigation = GlobalScript::I ? GlobalScript::I->GetNavigation() : nullptr;
    // 0 stands for the first pack, which also serves when there is no navigation to ask.
    return navigation ? navigation->ReturnPack() : 0;
}

void MateIn2GroupsBehavior::TrainCommand() {
    GlobalScript::Guard("Opening training", [] {
        // Open returns an empty string when there is nothing to tell; otherwise the string is the
        // reason, shown in a dialog.
        if (const QString why = TrainingScreen::Open(); !why.isEmpty())
            NavigationService::DisplayAlert(tr("Train").toStdString(), why.toStdString(), "OK").Detach();
    });
}

void MateIn2GroupsBehavior::ProgressCommand() {
    if (GlobalScript::I && GlobalScript::I->GetNavigation())
        GlobalScript::I->GetNavigation()->ToProgress();
}

int MateIn2GroupsBehavior::Difficulty() { return static_cast<int>(TrainingScreen::Difficulty()); }

void MateIn2GroupsBehavior::SetDifficulty(int difficulty) {
    // The range test protects the cast to the enum below, whose values 0 to 2 are the ones the
    // view uses. Setting the present value again is dropped too, so a binding that writes back
    // what it read causes no further signal.
    if (difficulty < 0 || difficulty > 2 || difficulty == Difficulty())
        return;
    TrainingScreen::SetDifficulty(static_cast<Training::Difficulty>(difficulty));
    emit difficultyChanged();
}

void MateIn2GroupsBehavior::BackCommand() {
    if (GlobalScript::I && GlobalScript::I->GetNavigation())
        GlobalScript::I->GetNavigation()->ToMainMenu();
}

} // namespace zodi
