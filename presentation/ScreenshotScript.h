#pragma once
// Saves the picture of one element of the interface, once the current frame is drawn, as PNG at the
// data folder's path followed by "ScreenShot.png".

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zodi {

class ScreenshotScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // QML property names begin in lower case: the field Target.
    Q_PROPERTY(QQuickItem* target READ Target WRITE SetTarget NOTIFY targetChanged)

public:
    explicit ScreenshotScript(QObject* parent = nullptr);

    [[nodiscard]] QQuickItem* Target() const { return _target; }
    void SetTarget(QQuickItem* target);

    // Starts the capture and returns at once; saved or failed follows after the frame.
    Q_INVOKABLE void TakeScreenShot();

    // The file written: the data folder's path with "ScreenShot.png" right after it.
    [[nodiscard]] static QString FilePath();

    // The window pixels to copy, in Qt's window coordinates (origin top left, y down), for a target
    // whose position (its centre) is at position in screen coordinates (origin bottom left, y up).
    // The size is rounded to whole pixels, halves to the even neighbour; the lower-left corner is the
    // position less half the rounded size, halved in whole numbers.
    [[nodiscard]] static QRect CaptureRect(QPointF position, QSizeF size, int windowHeight);

signals:
    void targetChanged();
    void saved(const QString& path);
    void failed(const QString& message);

private:
    void Capture();
    void Fail(const QString& message);

    QPointer<QQuickItem> _target;
};

} // namespace zodi
