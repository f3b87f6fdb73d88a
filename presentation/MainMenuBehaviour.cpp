/*
 * Carries out the main menu's commands, which end in the navigator, an opened link or quitting.
 * Once complete, the page registers Update as a frame listener, and Update polls three letter keys
 * and runs the matching command. The navigation methods look the navigator up at each call and do
 * nothing while there is none.
 */
#include "presentation/MainMenuBehaviour.h"

#include "core/AppLinks.h"
#include "presentation/GlobalScript.h"
#include "presentation/Navigation.h"
#include "presentation/host/AnalyticsTracker.h"

namespace zodi {

namespace {

Navigation* Navigator() { return GlobalScript::I ? GlobalScript::I->GetNavigation() : nullptr; }

} // namespace

MainMenuBehaviour::MainMenuBehaviour(QQuickItem* parent) : QQuickItem(parent) {}

void MainMenuBehaviour::componentComplete() {
    QQuickItem::componentComplete();
    // Registration is tried only here: without a GlobalScript by now, the letter shortcuts do not
    // work.
    if (GlobalScript::I)
        GlobalScript::I->AddFrameListener(this, [this] { Update(); });
}

void MainMenuBehaviour::Update() {
    // The listener is registered whether or not the page is visible, so a hidden menu has to
    // ignore the letters itself, as does one under an open dialog.
    if (!isVisible() || GlobalScript::DialogOpen())
        return;
    const GlobalScript& root = *GlobalScript::I;
    if (root.KeyUp(Qt::Key_P))
        PrivacyCommand();
    if (root.KeyUp(Qt::Key_F))
        FacebookCommand();
    if (root.KeyUp(Qt::Key_E))
        ExitCommand();
}

void MainMenuBehaviour::ToMateIn2Groups() {
    if (auto* navigation = Navigator())
        navigation->ToMateIn2Groups();
}

void MainMenuBehaviour::Το8QueensPuzzle() {
    if (auto* navigation = Navigator())
        navigation->Το8QueensPuzzle();
}

void MainMenuBehaviour::ΤοKnightTourRiddle() {
    if (auto* navigation = Navigator())
        navigation->ΤοKnightTourRiddle();
}

void MainMenuBehaviour::ΤοKnightCheckmateRiddle() {
    if (auto* navigation = Navigator())
        navigation->ΤοKnightCheckmateRiddle();
}

QString MainMenuBehaviour::ReturnFrom() const {
    const Navigation* navigation = GlobalScript::I ? GlobalScript::I->GetNavigation() : nullptr;
    return navigation ? navigation->LastRiddle() : QString();
}

void MainMenuBehaviour::ToSettings() {
    if (Navigation* navigation = GlobalScript::I ? GlobalScript::I->GetNavigation() : nullptr)
        navigation->ToSettings();
}

void MainMenuBehaviour::ToRiddle(const QString& id) {
    if (auto* navigation = Navigator())
        navigation->ToRiddle(id);
}

QVariantList MainMenuBehaviour::Riddles() const { return Navigation::RiddleMenu(); }

void MainMenuBehaviour::PrivacyCommand() { GlobalScript::OpenLink(AppLinks::PrivacyPolicyLink); }

void MainMenuBehaviour::FacebookCommand() {
    // A missing tracker skips only the logging; the link opens either way.
    if (GlobalScript::I && GlobalScript::I->Tracker())
        GlobalScript::I->Tracker()->LogSocial("Facebook", "Visit", QString::fromStdString(AppLinks::SocialPageLink));
    GlobalScript::OpenLink(AppLinks::SocialPageLink);
}

void MainMenuBehaviour::ExitCommand() { GlobalScript::Quit(); }

} // namespace zodi
