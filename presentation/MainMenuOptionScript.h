#pragma once
// Sizes one main menu entry on the desktop build: its preferred width follows the screen width.

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace zodi {

class MainMenuOptionScript : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // -1 while the entry keeps the width its layout gives it.
    Q_PROPERTY(qreal preferredWidth READ PreferredWidth NOTIFY preferredWidthChanged)
    Q_PROPERTY(bool fitsPreferredWidth READ FitsPreferredWidth NOTIFY preferredWidthChanged)

public:
    explicit MainMenuOptionScript(QObject* parent = nullptr) : QObject(parent) {}
    ~MainMenuOptionScript() override;

    [[nodiscard]] qreal PreferredWidth() const { return _preferredWidth; }
    [[nodiscard]] bool FitsPreferredWidth() const { return _fits; }

    // The smaller of w - 20 and 650.
    [[nodiscard]] static qreal WidthFor(int screenWidth);
    void ApplyScreenWidth(int screenWidth);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void preferredWidthChanged();

private:
    void Start();

    qreal _preferredWidth = -1;
    bool _fits = false;
};

} // namespace zodi
