/*
 * Keeps a desktop menu entry's preferred width in step with the screen width. Start applies the
 * width already seen and subscribes to later changes; the destructor unsubscribes.
 */
#include "presentation/MainMenuOptionScript.h"

#include <QQuickWindow>

#include <algorithm>

#include "presentation/GlobalScript.h"

namespace zodi {

MainMenuOptionScript::~MainMenuOptionScript() { GlobalScript::UnsubscribeScreenWidthChanged(this); }

// A width of 500 gives 480; from 670 upwards the result stays at 650.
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
    // Has no signal of its own: it is set before the first width is applied, whose
    // preferredWidthChanged announces both properties.
    _fits = true;
    GlobalScript::SubscribeScreenWidthChanged(this, [this](QObject*, int width) { ApplyScreenWidth(width); });
    ApplyScreenWidth(GlobalScript::I->ScreenWidthSeen());
}

void MainMenuOptionScript::ApplyScreenWidth(int screenWidth) {
    // The screen width comes in device pixels, the entry's width is in device-independent ones.
    const QQuickWindow* window = GlobalScript::I ? GlobalScript::I->window() : nullptr;
    const qreal ratio = window ? window->devicePixelRatio() : 1;
    // At a ratio of 2, 1200 device pixels become 600, which gives a width of 580.
    const qreal width = WidthFor(qRound(screenWidth / ratio));
    if (width == _preferredWidth)
        return;
    _preferredWidth = width;
    emit preferredWidthChanged();
}

} // namespace zodi
