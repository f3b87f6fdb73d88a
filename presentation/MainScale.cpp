#include "presentation/MainScale.h"

#include <QDebug>
#include <QQuickWindow>
#include <QScreen>

#include <cmath>

#include "presentation/GlobalScript.h"

namespace zodi {

namespace {

constexpr qreal kCmPerInch = 2.54;
constexpr qreal kWideScreenCm = 20;
constexpr qreal kDesignWidthUnits = 800;

} // namespace

MainScale::MainScale(QQuickItem* parent) : QQuickItem(parent) { setTransformOrigin(TopLeft); }

MainScale::Adjustment MainScale::Compute(QSizeF pixels, qreal dotsPerInch, qreal devicePixelRatio) {
    Adjustment a;
    if (dotsPerInch <= 0)
        dotsPerInch = 96;
    if (devicePixelRatio <= 0)
        devicePixelRatio = 1;
    a.PhysicalCm = QSizeF(pixels.width() / dotsPerInch * kCmPerInch, pixels.height() / dotsPerInch * kCmPerInch);
    const QSizeF logical = pixels / devicePixelRatio;
    if (a.PhysicalCm.width() > kWideScreenCm) {
        const qreal devicePixelsPerUnit = dotsPerInch / kCmPerInch * kWideScreenCm / kDesignWidthUnits;
        a.Scale = devicePixelsPerUnit / devicePixelRatio;
        a.Size = logical / a.Scale;
    } else {
        a.Scale = 1;
        a.Size = logical;
    }
    return a;
}

void MainScale::componentComplete() {
    QQuickItem::componentComplete();
    if (GlobalScript::I)
        GlobalScript::I->AddFrameListener(this, [this] { Update(); });
}

void MainScale::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // Besides the per-frame check, follow a resize at once so that no frame shows a stale layout.
    if (change == ItemSceneChange && value.window) {
        connect(value.window, &QWindow::widthChanged, this, &MainScale::Update, Qt::UniqueConnection);
        connect(value.window, &QWindow::heightChanged, this, &MainScale::Update, Qt::UniqueConnection);
        Update();
    }
}

void MainScale::Update() {
    QQuickWindow* w = window();
    if (!w)
        return;
    const qreal dpr = w->devicePixelRatio();
    const QSizeF screen(w->width() * dpr, w->height() * dpr);
    if (std::abs(screen.width() - _lastScreenVector.width()) <= 0.1 &&
        std::abs(screen.height() - _lastScreenVector.height()) <= 0.1)
        return;
    _lastScreenVector = screen;
    // A device pixel ratio (QT_SCALE_FACTOR=2, a high-density screen) must not change the look: the
    // interface is laid out in device-independent pixels as at ratio 1, where the screen's dots per
    // inch (which Qt counts in device-independent pixels) are dpr times what it reports now.
    const qreal dpi = (w->screen() ? w->screen()->physicalDotsPerInch() : 96) * dpr;
    _adjustment = Compute(screen / dpr, dpi, 1);
    qDebug().noquote() << QString::number(_adjustment.PhysicalCm.width()) + " x " +
                              QString::number(_adjustment.PhysicalCm.height());
    setScale(_adjustment.Scale);
    setSize(_adjustment.Size);
    emit adjusted();
}

} // namespace zodi
