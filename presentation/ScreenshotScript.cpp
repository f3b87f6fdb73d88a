#include "presentation/ScreenshotScript.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QStandardPaths>

#include <cfenv>
#include <cmath>

#include "presentation/GlobalScript.h"
#include "presentation/ScreenCapture.h"
#include "presentation/host/OwnFile.h"

namespace zodi {

namespace {

// To the nearest whole number, a value exactly halfway to the even neighbour.
int RoundHalfEven(double value) {
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(mode);
    return static_cast<int>(rounded);
}

} // namespace

ScreenshotScript::ScreenshotScript(QObject* parent) : QObject(parent) {}

void ScreenshotScript::SetTarget(QQuickItem* target) {
    if (_target == target)
        return;
    _target = target;
    emit targetChanged();
}

QString ScreenshotScript::FilePath() {
    QString folder = GlobalScript::Options().DataDir;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Inside the data folder: the name run straight onto the folder's path would land beside it.
    return QDir(folder).filePath(QStringLiteral("ScreenShot.png"));
}

QRect ScreenshotScript::CaptureRect(QPointF position, QSizeF size, int windowHeight) {
    const int width = RoundHalfEven(size.width());
    const int height = RoundHalfEven(size.height());
    // The halves are whole numbers: the fraction is dropped.
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    const double left = position.x() - halfWidth;
    const double bottom = position.y() - halfHeight;
    // With y up the area spans bottom .. bottom + height; Qt counts rows from the top.
    const double top = windowHeight - (bottom + height);
    return {RoundHalfEven(left), RoundHalfEven(top), width, height};
}

void ScreenshotScript::TakeScreenShot() {
    QQuickWindow* window = _target ? _target->window() : nullptr;
    if (!window) {
        Fail(tr("no target on a window"));
        return;
    }
    // Capture once the frame being prepared has been drawn and shown.
    connect(window, &QQuickWindow::frameSwapped, this, &ScreenshotScript::Capture,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    window->update();
}

void ScreenshotScript::Capture() {
    QQuickWindow* window = _target ? _target->window() : nullptr;
    if (!window) {
        Fail(tr("the target is gone"));
        return;
    }
    // In window pixels: the target's rectangle as drawn, its centre as its position, y turned up.
    const qreal ratio = window->devicePixelRatio();
    const QRectF drawn = _target->mapRectToScene(QRectF(0, 0, _target->width(), _target->height()));
    const qreal windowHeight = window->height() * ratio;
    const QPointF position(drawn.center().x() * ratio, windowHeight - drawn.center().y() * ratio);
    const QRect area = CaptureRect(position, drawn.size() * ratio, RoundHalfEven(windowHeight));

    QByteArray png;
    {
        // Pixels outside the window stay black.
        const QImage image = ScreenCapture::Grab(window).copy(area).convertToFormat(QImage::Format_RGB888);
        QBuffer buffer(&png);
        if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
            Fail(tr("the window could not be captured"));
            return;
        }
    }

    const QString path = FilePath();
    if (const QString error = OwnFile::Replace(path, png); !error.isEmpty()) {
        Fail(tr("cannot write %1: %2").arg(path, error));
        return;
    }
    emit saved(path);
}

void ScreenshotScript::Fail(const QString& message) {
    qWarning().noquote() << "Screenshot failed:" << message;
    emit failed(message);
}

} // namespace zodi
