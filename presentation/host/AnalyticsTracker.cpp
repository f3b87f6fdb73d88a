/*
 * Turns each hit into one JSON line with a UTC time and appends it to a size-capped file. The Log
 * methods differ only in the fields they hand to Write, which checks the file, moves a full one
 * aside, and opens and flushes it anew for each hit. Failures go to ReportOnce and the hit is
 * dropped.
 */
#include "presentation/host/AnalyticsTracker.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "presentation/host/OwnFile.h"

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
    const QByteArray line = QJsonDocument(hit).toJson(QJsonDocument::Compact) + '\n';
    const QFileInfo info(_filePath);
    // A symbolic link passes this check and the size check below; it is left to OpenForAppend.
    if (!info.isSymLink() && info.exists() && !info.isFile())
        return ReportOnce("not a regular file");
    // The new line is counted in: 1048500 bytes plus a line of 100 exceed 1048576, so the file is
    // moved first.
    if (info.isFile() && !info.isSymLink() && info.size() + line.size() > MaxBytes) {
        const QFileInfo old(OldFilePath());
        // QFile::rename does not overwrite, so the earlier old file has to be removed first.
        if ((old.exists() && (!old.isFile() || !QFile::remove(OldFilePath()))) ||
            !QFile::rename(_filePath, OldFilePath()))
            return ReportOnce("cannot make room for new lines in " + OldFilePath());
    }
    QFile file;
    if (const QString error = OwnFile::OpenForAppend(_filePath, file); !error.isEmpty())
        return ReportOnce(error);
    // write may only fill a buffer; flush brings out an error such as a full disk while it can
    // still be reported.
    if (file.write(line) == line.size() && file.flush())
        return;
    ReportOnce(file.errorString());
}

void AnalyticsTracker::ReportOnce(const QString& problem) {
    if (!_reportedFailure) {
        _reportedFailure = true;
        qWarning().noquote() << "Analytics: cannot write" << _filePath << "-" << problem;
    }
}

} // namespace zodi
