#pragma once
// A local analytics tracker: screen views, events, exceptions and social hits are appended as JSON
// lines to one file in the data folder. Nothing is sent anywhere.

#include <QString>

class QJsonObject;

namespace zodi {

class AnalyticsTracker {
public:
    explicit AnalyticsTracker(QString filePath);

    [[nodiscard]] const QString& FilePath() const { return _filePath; }

    void LogScreen(const QString& screenName);
    void LogEvent(const QString& category, const QString& action, const QString& label, qint64 value);
    void LogException(const QString& description, bool fatal);
    void LogSocial(const QString& network, const QString& action, const QString& target);

private:
    // Appends one line; a file that cannot be written is reported once on the log and skipped.
    void Write(QJsonObject hit);

    QString _filePath;
    bool _reportedFailure = false;
};

} // namespace zodi
