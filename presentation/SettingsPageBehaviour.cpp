/*
 * Returns from the settings page to the main menu, doing nothing when no navigation exists.
 */
#include "presentation/SettingsPageBehaviour.h"

#include "presentation/GlobalScript.h"

namespace zodi {

void SettingsPageBehaviour::BackCommand() {
    if (Navigation* navigation = GlobalScript::I ? GlobalScript::I->GetNavigation() : nullptr)
        navigation->ToMainMenu();
}

} // namespace zodi
