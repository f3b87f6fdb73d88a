#pragma once
// The packs screen: the total progress line above the five pack rows, and the entry that opens the
// problems to retry.

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace zodi {

class MateIn2GroupsBehavior : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString problemsSolvedText READ ProblemsSolvedText NOTIFY problemsSolvedTextChanged)
    // The scale of the pack rows: 0.9 on the desktop build, so that the header lines up with them.
    Q_PROPERTY(qreal rowScale READ RowScale CONSTANT)
    // "12 problems": how many the retry entry opens; read again each time the screen is shown.
    Q_PROPERTY(QString retryCountText READ RetryCountText NOTIFY retryCountTextChanged)
    // "Rating 1512": the player's rating; read again each time the screen is shown.
    Q_PROPERTY(QString ratingText READ RatingText NOTIFY ratingTextChanged)
    // Training's difficulty: 0 easier, 1 normal, 2 harder (about 300 points below, at, above the rating).
    Q_PROPERTY(int difficulty READ Difficulty WRITE SetDifficulty NOTIFY difficultyChanged)

public:
    explicit MateIn2GroupsBehavior(QQuickItem* parent = nullptr);
    ~MateIn2GroupsBehavior() override;

    [[nodiscard]] QString ProblemsSolvedText() const { return _problemsSolvedText; }
    [[nodiscard]] static qreal RowScale();
    // solved, "  /  ", total, " problems solved".
    [[nodiscard]] static QString ProgressLine(int solved, int total);

    Q_INVOKABLE void BackCommand();
    // Opens the problems solved but not at the first try, and those tried but not solved.
    Q_INVOKABLE void RetryCommand();
    // The next problem for the player: due retries first, then one near the rating.
    Q_INVOKABLE void TrainCommand();
    // The pictures of the player's progress.
    Q_INVOKABLE void ProgressCommand();
    [[nodiscard]] static int Difficulty();
    void SetDifficulty(int difficulty);

    [[nodiscard]] QString RetryCountText() const { return _retryCountText; }
    // Says what the screen is when it is shown: "Mate in 2 packs: 37 of 2895 problems solved."
    void SayOpened();
    // The row that takes the focus: the pack whose page Back came from (1 to 5), the retry entry (-1),
    // or 0 for the first pack.
    Q_INVOKABLE int ReturnRow() const;
    [[nodiscard]] static QString RetryCountLine(int count);
    [[nodiscard]] QString RatingText() const { return _ratingText; }

signals:
    void problemsSolvedTextChanged();
    void retryCountTextChanged();
    void ratingTextChanged();
    void difficultyChanged();

protected:
    void componentComplete() override;

private:
    void Start();
    void CountRetries();

    QString _problemsSolvedText;
    QString _retryCountText;
    QString _ratingText;
    bool _subscribed = false;
};

} // namespace zodi
