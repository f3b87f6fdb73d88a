#pragma once
// The progress page: the rating over time, solved and at the first try per pack, the days played
// with the current streak, and the time per problem; each picture with a text summary that assistive
// technology reads as the picture's name.

#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <vector>

#include "puzzles/Progress.h"

namespace zodi {

class ProgressBehaviour : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString ratingSummary READ RatingSummaryText NOTIFY loaded)
    // The rating's points scaled into the unit square ({x, y}, y up), and the rating at its bottom and top.
    Q_PROPERTY(QVariantList ratingPoints MEMBER _ratingPoints NOTIFY loaded)
    Q_PROPERTY(int ratingLow MEMBER _ratingLow NOTIFY loaded)
    Q_PROPERTY(int ratingHigh MEMBER _ratingHigh NOTIFY loaded)
    Q_PROPERTY(QString packSummary READ PackSummaryText NOTIFY loaded)
    // {pack, problems, solved, firstTry} for packs 1 to 5.
    Q_PROPERTY(QVariantList packBars MEMBER _packBars NOTIFY loaded)
    Q_PROPERTY(QString daysSummary READ DaysSummaryText NOTIFY loaded)
    // The last kDaysShown days, the oldest first: true where something was played.
    Q_PROPERTY(QVariantList days MEMBER _days NOTIFY loaded)
    Q_PROPERTY(QString timeSummary READ TimeSummaryText NOTIFY loaded)
    // {pack, seconds, fraction of the longest} for packs 1 to 5.
    Q_PROPERTY(QVariantList timeBars MEMBER _timeBars NOTIFY loaded)

public:
    explicit ProgressBehaviour(QQuickItem* parent = nullptr);

    static constexpr int kDaysShown = 12 * 7;
    static constexpr int kTrendDays = 7;

    Q_INVOKABLE void BackCommand();
    // Reads the player's history again.
    Q_INVOKABLE void Load();

    // The summaries, from what the pictures show.
    [[nodiscard]] static QString RatingSummary(const Progress::RatingTrend& trend);
    [[nodiscard]] static QString PackSummary(const std::vector<Progress::PackCount>& packs);
    [[nodiscard]] static QString DaysSummary(const Progress::DaysPlayed& days);
    [[nodiscard]] static QString TimeSummary(const std::vector<Progress::PackTime>& times);
    // "1 min 20 s", "45 s".
    [[nodiscard]] static QString Duration(std::int64_t ms);

    [[nodiscard]] QString RatingSummaryText() const { return _ratingSummary; }
    [[nodiscard]] QString PackSummaryText() const { return _packSummary; }
    [[nodiscard]] QString DaysSummaryText() const { return _daysSummary; }
    [[nodiscard]] QString TimeSummaryText() const { return _timeSummary; }

signals:
    void loaded();

protected:
    void componentComplete() override;

private:
    QString _ratingSummary, _packSummary, _daysSummary, _timeSummary;
    QVariantList _ratingPoints, _packBars, _days, _timeBars;
    int _ratingLow = 1500, _ratingHigh = 1500;
};

} // namespace zodi
