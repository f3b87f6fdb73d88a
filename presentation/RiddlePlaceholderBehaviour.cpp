/*
 * Polls the B key through a frame listener and leads back to the main menu. The key acts only
 * while the page is visible and no dialog is open; BackCommand() does nothing without a navigation
 * object.
 */
#include "presentation/RiddlePlaceholderBehaviour.h"

#include "presentation/GlobalScript.h"
#include "presentation/Navigation.h"

namespace zodi {

void RiddlePlaceholderBehaviour::componentComplete() {
    QQuickItem::componentComplete();
    if (!GlobalScript::I)
        return;
    GlobalScript::I->AddFrameListener(this, [this] {
        if (isVisible() && !GlobalScript::DialogOpen() && GlobalScript::I->KeyUp(Qt::Key_B))
            BackCommand();
    });
}

void RiddlePlaceholderBehaviour::BackCommand() {
    if (GlobalScript::I && GlobalScript::I->GetNavigation())
        GlobalScript::I->GetNavigation()->ToMainMenu();
}

} // namespace zodi
