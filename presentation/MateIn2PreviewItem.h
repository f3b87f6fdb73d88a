#pragma once
// One problem tile of a pack page: "No. " and the Id, the piece count, the solved mark and the
// miniature board; a click opens the problem, or says that it cannot be played.

#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

#include "database/ProblemStanding.h"

namespace zodi {

class PgnModel;

class MateIn2PreviewItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ Title NOTIFY wired)
    Q_PROPERTY(QString pieces READ Pieces NOTIFY wired)
    Q_PROPERTY(bool solvedShown READ SolvedShown NOTIFY wired)
    Q_PROPERTY(bool unaidedShown READ UnaidedShown NOTIFY wired)
    Q_PROPERTY(bool firstTryShown READ FirstTryShown NOTIFY wired)
    // What assistive technology says besides the title: the piece count and how it was solved.
    Q_PROPERTY(QString description READ Description NOTIFY wired)
    Q_PROPERTY(bool previewShown READ PreviewShown NOTIFY wired)
    // False when the problem's position cannot be read: the tile says so, and a click tells why.
    Q_PROPERTY(bool playable READ Playable NOTIFY wired)
    Q_PROPERTY(QVariantList miniature READ Miniature NOTIFY wired)
    // On the retry page: when the problem comes back in training ("Due in 3 days"); else empty.
    Q_PROPERTY(QString dueText READ DueText NOTIFY wired)

public:
    explicit MateIn2PreviewItem(QQuickItem* parent = nullptr);
    ~MateIn2PreviewItem() override;

    void WireModel(std::shared_ptr<PgnModel> model, int groupId);
    [[nodiscard]] const std::shared_ptr<PgnModel>& Model() const { return _model; }

    Q_INVOKABLE void Clicked();

    [[nodiscard]] QString Title() const { return _title; }
    [[nodiscard]] QString Pieces() const { return _pieces; }
    [[nodiscard]] bool SolvedShown() const { return _solvedShown; }
    // Solved without the solution display: the full mark; else the outline mark.
    [[nodiscard]] bool UnaidedShown() const { return _unaidedShown; }
    // Solved at the first try: the star mark.
    [[nodiscard]] bool FirstTryShown() const { return _standing == ProblemStanding::SolvedFirstTry; }
    [[nodiscard]] bool PreviewShown() const { return _previewShown; }
    [[nodiscard]] bool Playable() const { return _playable; }
    [[nodiscard]] QString Description() const;
    [[nodiscard]] QVariantList Miniature() const { return _miniature; }
    [[nodiscard]] QString DueText() const { return _dueText; }
    void SetDueText(const QString& text);

signals:
    void wired();

private:
    [[nodiscard]] QString StandingText() const;

    std::shared_ptr<PgnModel> _model;
    std::function<void()> _clickHandler;
    QString _title;
    QString _pieces;
    bool _solvedShown = false;
    bool _unaidedShown = false;
    ProblemStanding _standing = ProblemStanding::Untried;
    bool _previewShown = false;
    bool _playable = true;
    QVariantList _miniature;
    QString _dueText;
};

} // namespace zodi
