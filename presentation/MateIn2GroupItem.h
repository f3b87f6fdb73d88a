#pragma once
// One row of the packs screen: a pack's title, piece range, size, solved counter and the miniature of
// its first problem; a click opens the pack.

#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zodi {

class PackRow;

class MateIn2GroupItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ Title NOTIFY wired)
    Q_PROPERTY(QString pieces READ Pieces NOTIFY wired)
    Q_PROPERTY(QString noOfProblems READ NoOfProblems NOTIFY wired)
    Q_PROPERTY(QString solved READ Solved NOTIFY solvedChanged)
    Q_PROPERTY(QString unaided READ Unaided NOTIFY solvedChanged)
    Q_PROPERTY(QString firstTry READ FirstTry NOTIFY solvedChanged)
    Q_PROPERTY(QVariantList previewPieces READ PreviewPieces NOTIFY wired)
    Q_PROPERTY(bool previewShown READ PreviewShown NOTIFY wired)

public:
    explicit MateIn2GroupItem(QQuickItem* parent = nullptr);
    ~MateIn2GroupItem() override;

    // Binds the row to a pack of the globals: once per row at start-up.
    void WireModel(PackRow* model);
    [[nodiscard]] PackRow* Model() const { return _model; }

    Q_INVOKABLE void Clicked();

    [[nodiscard]] QString Title() const { return _title; }
    [[nodiscard]] QString Pieces() const { return _pieces; }
    [[nodiscard]] QString NoOfProblems() const { return _noOfProblems; }
    [[nodiscard]] QString Solved() const { return _solved; }
    // How many of the solved problems were solved without the solution display.
    [[nodiscard]] QString Unaided() const { return _unaided; }
    // How many were solved at the first try.
    [[nodiscard]] QString FirstTry() const { return _firstTry; }
    [[nodiscard]] QVariantList PreviewPieces() const { return _previewPieces; }
    [[nodiscard]] bool PreviewShown() const { return _previewShown; }

signals:
    void wired();
    void solvedChanged();

private:
    // The pack's texts and its counts, in the interface's language.
    void WriteTexts();
    void WriteCounts();
    PackRow* _model = nullptr;
    QString _title;
    QString _pieces;
    QString _noOfProblems;
    QString _solved;
    QString _unaided;
    QString _firstTry;
    QVariantList _previewPieces;
    bool _previewShown = false;
};

} // namespace zodi
