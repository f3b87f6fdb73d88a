#pragma once
// A local analytics tracker: screen views, events, exceptions and social hits are appended as JSON
// lines to one file in the data folder. Nothing is sent anywhere. The file is capped: past MaxBytes it
// becomes the one old file (the name with ".1" added) and a new one begins.

#include <QString>

class QJsonObject;

namespace zodi {

class AnalyticsTracker {
public:
    static constexpr qint64 MaxBytes = 1024 * 1024;

    explicit AnalyticsTracker(QString filePath);

    [[nodiscard]] const QString& FilePath() const { return _filePath; }
    [[nodiscard]] QString OldFilePath() const { return _filePath + ".1"; }

    void LogScreen(const QString& screenName);
    void LogEvent(const QString& category, const QString& action, const QString& label, qint64 value);
    void LogException(const QString& description, bool fatal);
    void LogSocial(const QString& network, const QString& action, const QString& target);

private:
    // Appends one line; a file that cannot be written, or that is not a regular file (a pipe would
    // block), is reported once on the log and skipped.
    void Write(QJsonObject hit);
    void ReportOnce(const QString& problem);

    QString _filePath;
    bool _reportedFailure = false;
};

} // namespace zodi
