#include "presentation/host/AnalyticsTracker.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace zodi {

AnalyticsTracker::AnalyticsTracker(QString filePath) : _filePath(std::move(filePath)) {}

void AnalyticsTracker::LogScreen(const QString& screenName) { Write({{"hit", "screenview"}, {"screen", screenName}}); }

void AnalyticsTracker::LogEvent(const QString& category, const QString& action, const QString& label, qint64 value) {
    Write({{"hit", "event"}, {"category", category}, {"action", action}, {"label", label}, {"value", value}});
}

void AnalyticsTracker::LogException(const QString& description, bool fatal) {
    Write({{"hit", "exception"}, {"description", description}, {"fatal", fatal}});
}

void AnalyticsTracker::LogSocial(const QString& network, const QString& action, const QString& target) {
    Write({{"hit", "social"}, {"network", network}, {"action", action}, {"target", target}});
}

void AnalyticsTracker::Write(QJsonObject hit) {
    hit.insert("time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    QFile file(_filePath);
    const QByteArray line = QJsonDocument(hit).toJson(QJsonDocument::Compact) + '\n';
    if (file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(line) == line.size())
        return;
    if (!_reportedFailure) {
        _reportedFailure = true;
        qWarning().noquote() << "Analytics: cannot write" << _filePath << "-" << file.errorString();
    }
}

} // namespace zodi
