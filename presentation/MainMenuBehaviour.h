#pragma once
// The main menu page: its entries and the P, F and E shortcuts.

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace zodi {

class MainMenuBehaviour : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MainMenuBehaviour(QQuickItem* parent = nullptr);

    Q_INVOKABLE void ToMateIn2Groups();
    // The riddle entries; the navigator's operations carry Greek names that moc cannot read, so QML
    // calls them through these.
    Q_INVOKABLE void To8QueensPuzzle() { Το8QueensPuzzle(); }
    Q_INVOKABLE void ToKnightTourRiddle() { ΤοKnightTourRiddle(); }
    Q_INVOKABLE void ToKnightCheckmateRiddle() { ΤοKnightCheckmateRiddle(); }
    void Το8QueensPuzzle();
    void ΤοKnightTourRiddle();
    void ΤοKnightCheckmateRiddle();
    Q_INVOKABLE void PrivacyCommand();
    Q_INVOKABLE void FacebookCommand();
    Q_INVOKABLE void ExitCommand();

protected:
    void componentComplete() override;

private:
    void Update();
};

} // namespace zodi
