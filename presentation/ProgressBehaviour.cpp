/*
 * Turns the player's stored history into the numbers and sentences of the progress page. Load
 * reads ratings, attempts and problems from the database, hands them to the Progress functions,
 * and fills a summary and a list for each picture from the same result, so that text and picture
 * agree. It runs once when the item is complete and again whenever it is called. The loaded signal
 * comes last and covers all the properties together.
 */
#include "presentation/ProgressBehaviour.h"

#include <QDebug>
#include <QPointF>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

#include "core/WallClock.h"
#include "database/DatabaseService.h"
#include "presentation/GlobalScript.h"
#include "presentation/Navigation.h"

namespace zodi {

ProgressBehaviour::ProgressBehaviour(QQuickItem* parent) : QQuickItem(parent) {}

void ProgressBehaviour::componentComplete() {
    QQuickItem::componentComplete();
    Load();
}

// Goes back to the packs screen, not to the main menu; without a root or a navigator it does
// nothing.
void ProgressBehaviour::BackCommand() {
    if (GlobalScript::I && GlobalScript::I->GetNavigation())
        GlobalScript::I->GetNavigation()->ToMateIn2Groups();
}

QString ProgressBehaviour::RatingSummary(const Progress::RatingTrend& trend) {
    if (!trend.Rated)
        return tr("Rating %1: no problem rated yet.").arg(trend.Rating);
    if (trend.Change > 0)
        return tr("Rating %1, up %2 in the last %3 days.").arg(trend.Rating).arg(trend.Change).arg(kTrendDays);
    // The word "down" carries the sign, so the change is negated: -12 reads "down 12".
    if (trend.Change < 0)
        return tr("Rating %1, down %2 in the last %3 days.").arg(trend.Rating).arg(-trend.Change).arg(kTrendDays);
    return tr("Rating %1, unchanged in the last %2 days.").arg(trend.Rating).arg(kTrendDays);
}

QString ProgressBehaviour::PackSummary(const std::vector<Progress::PackCount>& packs) {
    QStringList parts;
    for (const Progress::PackCount& pack : packs)
        parts << tr("Pack %1: %2 of %3 solved, %4 at the first try.")
                     .arg(pack.Pack)
                     .arg(pack.Solved)
                     .arg(pack.Problems)
                     .arg(pack.FirstTry);
    return parts.join(' ');
}

QString ProgressBehaviour::DaysSummary(const Progress::DaysPlayed& days) {
    // Days holds one flag per day shown, and the sentence below says 12 weeks in words. That
    // matches kDaysShown (84 days), which Load passes in; a change to one needs a change to the
    // other.
    const auto recent = static_cast<int>(std::count(days.Days.begin(), days.Days.end(), true));
    // %n is filled by tr itself from the streak and picks the plural form; the two arg calls fill
    // %1 and %2.
    return tr("Days played: %1, %2 of them in the last 12 weeks. Current streak: %n days.", "", days.Streak)
        .arg(days.Total)
        .arg(recent);
}

QString ProgressBehaviour::Duration(std::int64_t ms) {
    // Rounded to whole seconds before the split into minutes, so "60 s" cannot appear: 59,499 ms
    // gives "59 s" and 59,500 ms gives "1 min 0 s".
    const auto seconds = static_cast<int>((ms + 500) / 1000);
    if (seconds < 60)
        return tr("%1 s").arg(seconds);
    return tr("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
}

QString ProgressBehaviour::TimeSummary(const std::vector<Progress::PackTime>& times) {
    // The first entry stands for all packs together and the later ones for single packs, which is
    // why the loops over times start at 1.
    if (times.empty() || times.front().Solved == 0)
        return tr("Time per problem: nothing solved yet.");
    QStringList parts{tr("Time per solved problem, the median: %1.").arg(Duration(times.front().MedianMs))};
    for (std::size_t i = 1; i < times.size(); ++i)
        if (times[i].Solved > 0)
            parts << tr("Pack %1: %2.").arg(times[i].Pack).arg(Duration(times[i].MedianMs));
    return parts.join(' ');
}

void ProgressBehaviour::Load() {
    std::vector<RatingRecord> ratings;
    std::vector<AttemptRecord> attempts;
    std::vector<TrainingProblem> problems;
    try {
        ratings = DatabaseService::GetRatingHistory();
        attempts = DatabaseService::GetAttempts();
        problems = DatabaseService::GetTrainingProblems();
    } catch (const std::exception& e) {
        // A failed read does not stop the page: whatever was read before the exception is kept,
        // the rest stays empty, and the summaries are built from that.
        qWarning().noquote() << "Cannot read the player's history:" << e.what();
    }
    // Taken once, so the rating trend and the days played are measured back from the same moment.
    const std::int64_t now = WallClock::NowMs();

    const Progress::RatingTrend trend = Progress::Trend(ratings, now, kTrendDays);
    _ratingSummary = RatingSummary(trend);
    const std::vector<Progress::RatingPoint> series = Progress::RatingSeries(ratings);
    _ratingPoints.clear();
    if (!series.empty()) {
        const auto [low, high] = std::minmax_element(series.begin(), series.end(), [](const auto& a, const auto& b) {
            return a.Rating < b.Rating;
        });
        // Whole fifties around the points, at least a hundred apart.
        _ratingLow = static_cast<int>(std::floor(low->Rating / 50) * 50);
        // The minimum height keeps a nearly flat curve from filling the picture and the divisor
        // below from being zero. Ratings from 1510 to 1520 give a low of 1500 and a high of
        // max(1600, 1550) = 1600.
        _ratingHigh = std::max(_ratingLow + 100, static_cast<int>(std::ceil(high->Rating / 50) * 50));
        // Evenly by result: the shape of the curve rather than the gaps between days.
        const auto last = static_cast<double>(std::max<std::size_t>(1, series.size() - 1));
        // Three results land at x 0, 0.5 and 1. A single one lands at 0, since last is at least 1.
        for (std::size_t i = 0; i < series.size(); ++i)
            _ratingPoints << QPointF(static_cast<double>(i) / last,
                                     (series[i].Rating - _ratingLow) / (_ratingHigh - _ratingLow));
    } else {
        // With no results there are no points, and both ends of the scale show the current rating.
        _ratingLow = _ratingHigh = trend.Rating;
    }

    const std::vector<Progress::PackCount> packs = Progress::PackCounts(problems);
    _packSummary = PackSummary(packs);
    _packBars.clear();
    for (const Progress::PackCount& pack : packs)
        _packBars << QVariantMap{{"pack", pack.Pack}, {"problems", pack.Problems}, {"solved", pack.Solved},
                                 {"firstTry", pack.FirstTry}};

    const Progress::DaysPlayed days = Progress::Days(attempts, now, kDaysShown);
    _daysSummary = DaysSummary(days);
    _days.clear();
    for (const bool played : days.Days)
        _days << played;

    const std::vector<Progress::PackTime> times = Progress::TimePerProblem(attempts);
    _timeSummary = TimeSummary(times);
    _timeBars.clear();
    // Starts at 1 so that the fractions never divide by zero when no pack has a time. Medians of
    // 30 s and 60 s give fractions 0.5 and 1.
    std::int64_t longest = 1;
    for (std::size_t i = 1; i < times.size(); ++i)
        longest = std::max(longest, times[i].MedianMs);
    for (std::size_t i = 1; i < times.size(); ++i)
        _timeBars << QVariantMap{{"pack", times[i].Pack},
                                 {"seconds", static_cast<int>((times[i].MedianMs + 500) / 1000)},
                                 {"label", times[i].Solved > 0 ? Duration(times[i].MedianMs) : QString("–")},
                                 {"fraction", static_cast<double>(times[i].MedianMs) / static_cast<double>(longest)}};
    // Emitted after the last list is filled, so bindings that read several properties see one
    // consistent set.
    emit loaded();
}

} // namespace zodi
