#include "presentation/MainMenuOptionScript.h"

#include <algorithm>

#include "presentation/GlobalScript.h"

namespace zodi {

MainMenuOptionScript::~MainMenuOptionScript() { GlobalScript::UnsubscribeScreenWidthChanged(this); }

qreal MainMenuOptionScript::WidthFor(int screenWidth) { return std::min<qreal>(screenWidth - 20, 650); }

void MainMenuOptionScript::componentComplete() {
    if (!GlobalScript::I || !GlobalScript::OnDesktop())
        return;
    // Ready for frames: the next frame.
    GlobalScript::I->AddFrameListener(this, [this] {
        GlobalScript::I->RemoveFrameListener(this);
        Start();
    });
}

void MainMenuOptionScript::Start() {
    _fits = true;
    GlobalScript::SubscribeScreenWidthChanged(this, [this](QObject*, int width) { ApplyScreenWidth(width); });
    ApplyScreenWidth(GlobalScript::I->ScreenWidthSeen());
}

void MainMenuOptionScript::ApplyScreenWidth(int screenWidth) {
    const qreal width = WidthFor(screenWidth);
    if (width == _preferredWidth)
        return;
    _preferredWidth = width;
    emit preferredWidthChanged();
}

} // namespace zodi
