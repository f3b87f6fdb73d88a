#pragma once
// The main menu page: its entries and the P, F and E shortcuts.

#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zodi {

class MainMenuBehaviour : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    // The riddle entries, one per row of the navigator's riddles: {id, title}.
    Q_PROPERTY(QVariantList riddles READ Riddles CONSTANT)
    // The id of the riddle the player comes back from, whose entry takes the focus; empty otherwise.
    Q_PROPERTY(QString returnFrom READ ReturnFrom CONSTANT)

public:
    explicit MainMenuBehaviour(QQuickItem* parent = nullptr);

    Q_INVOKABLE void ToMateIn2Groups();
    // moc cannot read these Greek names; the riddle entries call ToRiddle with the riddle's id.
    void Το8QueensPuzzle();
    void ΤοKnightTourRiddle();
    void ΤοKnightCheckmateRiddle();
    Q_INVOKABLE void ToRiddle(const QString& id);
    Q_INVOKABLE void ToSettings();
    [[nodiscard]] QVariantList Riddles() const;
    [[nodiscard]] QString ReturnFrom() const;
    Q_INVOKABLE void PrivacyCommand();
    Q_INVOKABLE void FacebookCommand();
    Q_INVOKABLE void ExitCommand();

protected:
    void componentComplete() override;

private:
    void Update();
};

} // namespace zodi
