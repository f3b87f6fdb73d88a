/*
 * Supplies the texts of the packs screen, the total progress and the number of problems to retry,
 * and handles its two commands. The progress follows a subscription that Start makes once the
 * globals exist; the retry count is read from the database whenever the screen becomes visible.
 */
#include "presentation/MateIn2GroupsBehavior.h"

#include <QDebug>

#include "core/Global.h"
#include "core/NavigationService.h"
#include "database/DatabaseService.h"
#include "presentation/GlobalScript.h"
#include "presentation/Navigation.h"
#include "presentation/SpokenMove.h"
#include "puzzles/GroupContentsVM.h"

namespace zodi {

MateIn2GroupsBehavior::MateIn2GroupsBehavior(QQuickItem* parent) : QQuickItem(parent) {}

MateIn2GroupsBehavior::~MateIn2GroupsBehavior() {
    if (_subscribed && Global::Instance)
        Global::Instance->TotalProblemsSolved.Unsubscribe(this);
}

QString MateIn2GroupsBehavior::ProgressLine(int solved, int total) {
    return QString::number(solved) + "  /  " + QString::number(total) + " problems solved";
}

QString MateIn2GroupsBehavior::RetryCountLine(int count) {
    return Counted(count, QStringLiteral("problem"), QStringLiteral("problems"));
}

void MateIn2GroupsBehavior::componentComplete() {
    QQuickItem::componentComplete();
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (isVisible() && Global::Instance)
            CountRetries();
    });
    // Either signal may come first, and each runs Start at most once. The one that comes second
    // finds _subscribed set and changes nothing.
    if (GlobalScript::I) {
        connect(GlobalScript::I, &GlobalScript::started, this, &MateIn2GroupsBehavior::Start, Qt::SingleShotConnection);
        connect(GlobalScript::I, &GlobalScript::packsReady, this, &MateIn2GroupsBehavior::Start,
                Qt::SingleShotConnection);
    }
}

void MateIn2GroupsBehavior::Start() {
    if (_subscribed)
        return;
    // Without globals the line reads "0  /  0 problems solved". _subscribed stays false, so the
    // other signal can still make the subscription.
    if (!Global::Instance) {
        _problemsSolvedText = ProgressLine(0, 0);
        emit problemsSolvedTextChanged();
        return;
    }
    // The visibility handler skips counting while there are no globals, so a screen that is
    // already visible gets its count here.
    _subscribed = true;
    if (isVisible())
        CountRetries();
    Global::Instance->TotalProblemsSolved.Subscribe(this, [this](const int& solved) {
        _problemsSolvedText = ProgressLine(solved, Global::Instance ? Global::Instance->TotalProblems : 0);
        emit problemsSolvedTextChanged();
    });
}

qreal MateIn2GroupsBehavior::RowScale() { return GlobalScript::OnDesktop() ? 0.9 : 1.0; }

void MateIn2GroupsBehavior::CountRetries() {
    QString text;
    // A failed read leaves the text empty, which replaces the old count instead of keeping a stale
    // one.
    try {
        text = RetryCountLine(DatabaseService::GetRetryCount());
    } catch (const std::exception& e) {
        qWarning().noquote() << "Cannot count the problems to retry:" << e.what();
    }
    if (text == _retryCountText)
        return;
    _retryCountText = text;
    emit retryCountTextChanged();
}

void MateIn2GroupsBehavior::RetryCommand() {
    GlobalScript::Guard("Opening the problems to retry", [] {
        NavigationService::ShowGroupContents(std::make_shared<GroupContentsVM>(GroupContentsVM::RetryList{}));
    });
}

void MateIn2GroupsBehavior::BackCommand() {
    if (GlobalScript::I && GlobalScript::I->GetNavigation())
        GlobalScript::I->GetNavigation()->ToMainMenu();
}

} // namespace zodi
