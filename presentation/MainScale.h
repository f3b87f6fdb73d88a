#pragma once
// The element that holds the whole user interface: scaled to the physical size of the screen.

#include <QQuickItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace zodi {

class MainScale : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal uiScale READ UiScale NOTIFY adjusted)

public:
    explicit MainScale(QQuickItem* parent = nullptr);

    struct Adjustment {
        QSizeF PhysicalCm; // width and height in centimetres
        QSizeF Size;       // the element's size in interface units
        qreal Scale = 1;   // device-independent pixels per unit
    };
    // Up to 20 cm wide: scale 1, one unit per pixel. Wider: 800 units span 20 cm, and the element
    // takes the whole window at that scale. pixels are device pixels; dpr converts them to Qt's
    // device-independent pixels.
    [[nodiscard]] static Adjustment Compute(QSizeF pixels, qreal dotsPerInch, qreal devicePixelRatio = 1);

    [[nodiscard]] qreal UiScale() const { return _adjustment.Scale; }
    [[nodiscard]] QSizeF LastScreenVector() const { return _lastScreenVector; }

signals:
    void adjusted();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void Update();

    QSizeF _lastScreenVector{0, 0};
    Adjustment _adjustment;
};

} // namespace zodi
