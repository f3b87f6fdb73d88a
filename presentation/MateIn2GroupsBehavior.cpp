#include "presentation/MateIn2GroupsBehavior.h"

#include "core/Global.h"
#include "presentation/GlobalScript.h"
#include "presentation/Navigation.h"

namespace zodi {

MateIn2GroupsBehavior::MateIn2GroupsBehavior(QQuickItem* parent) : QQuickItem(parent) {}

MateIn2GroupsBehavior::~MateIn2GroupsBehavior() {
    if (_subscribed && Global::Instance)
        Global::Instance->TotalProblemsSolved.Unsubscribe(this);
}

QString MateIn2GroupsBehavior::ProgressLine(int solved, int total) {
    return QString::number(solved) + "  /  " + QString::number(total) + " problems solved";
}

void MateIn2GroupsBehavior::componentComplete() {
    QQuickItem::componentComplete();
    if (GlobalScript::I) {
        connect(GlobalScript::I, &GlobalScript::started, this, &MateIn2GroupsBehavior::Start, Qt::SingleShotConnection);
        connect(GlobalScript::I, &GlobalScript::packsReady, this, &MateIn2GroupsBehavior::Start,
                Qt::SingleShotConnection);
    }
}

void MateIn2GroupsBehavior::Start() {
    if (_subscribed)
        return;
    if (!Global::Instance) {
        _problemsSolvedText = ProgressLine(0, 0);
        emit problemsSolvedTextChanged();
        return;
    }
    _subscribed = true;
    Global::Instance->TotalProblemsSolved.Subscribe(this, [this](const int& solved) {
        _problemsSolvedText = ProgressLine(solved, Global::Instance ? Global::Instance->TotalProblems : 0);
        emit problemsSolvedTextChanged();
    });
}

qreal MateIn2GroupsBehavior::RowScale() { return GlobalScript::OnDesktop() ? 0.9 : 1.0; }

void MateIn2GroupsBehavior::BackCommand() {
    if (GlobalScript::I && GlobalScript::I->GetNavigation())
        GlobalScript::I->GetNavigation()->ToMainMenu();
}

} // namespace zodi
