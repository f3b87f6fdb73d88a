#include "presentation/host/HostSettings.h"

#include <algorithm>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

#include "core/AppLinks.h"
#include "core/PackDefinitions.h"

namespace zodi {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Kept writes, one encoded line each (PendingWrite.h).
const char* const kPendingKey = "Progress/UnsavedWrites";
// Solves kept by earlier versions, as "1004:1:1,2017:0": the Id, whether it was unaided and, when it
// was, whether at the first try.
const char* const kOldPendingKey = "Progress/UnsavedSolves";

// A link may point at any file; only one that reads as settings (empty, or sections, comments and
// key=value lines with plain keys) is written through it.
bool IsIniFile(const QString& file) {
    QFile in(file);
    if (!QFileInfo(file).isFile() || !in.open(QIODevice::ReadOnly))
        return false;
    static const QRegularExpression line(R"(^\s*(|[;#].*|\[[^\]]*\]|[A-Za-z0-9_%./\\-]+\s*=.*)\s*$)");
    const QString text = QString::fromUtf8(in.readAll());
    const QStringList lines = text.split('\n');
    return std::all_of(lines.begin(), lines.end(), [](const QString& l) { return line.match(l).hasMatch(); });
}

// Why the settings file cannot be used as such; empty when it can.
QString Unusable(const QString& fileName) {
    const QFileInfo info(fileName);
    if (info.isSymLink() && !IsIniFile(info.symLinkTarget()))
        return fileName + " links to " + info.symLinkTarget() + ", which is not a settings file";
    // Reading a pipe would wait for a writer for good.
    if (info.exists() && !info.isFile())
        return fileName + " is not a regular file";
    return {};
}

} // namespace

HostSettings::HostSettings(const QString& dataDir) {
    if (dataDir.isEmpty()) {
        _settings = std::make_unique<QSettings>();
        _fileName = _settings->fileName();
        return;
    }
    _fileName = QDir(dataDir).filePath("settings.ini");
    _problem = Unusable(_fileName);
    if (!_problem.isEmpty()) {
        qWarning().noquote() << "Settings:" << _problem << "- settings are kept in memory for this run";
        return;
    }
    _settings = std::make_unique<QSettings>(_fileName, QSettings::IniFormat);
}

HostSettings::~HostSettings() = default;

bool HostSettings::ContainsKey(const std::string& key) const {
    return _settings ? _settings->contains(Q(key)) : _memory.contains(Q(key));
}

void HostSettings::Add(const std::string& key, const std::string& value) { Set(Q(key), Q(value)); }

void HostSettings::Set(const QString& key, const QString& value) {
    if (_settings)
        _settings->setValue(key, value);
    else
        _memory.insert(key, value);
}

bool HostSettings::Save() {
    if (!_settings)
        return false;
    if (!LockFree()) {
        qWarning().noquote() << "Settings: another process is writing" << _fileName << "- saved later";
        return false;
    }
    _settings->sync();
    const QSettings::Status status = _settings->status();
    if (status == QSettings::FormatError) {
        // The status keeps the first error, here that of reading a file that was not settings: it is
        // written now when it reads back as settings.
        auto reread = std::make_unique<QSettings>(_fileName, QSettings::IniFormat);
        if (reread->status() == QSettings::NoError) {
            _settings = std::move(reread);
            return true;
        }
    }
    if (status == QSettings::NoError)
        return true;
    qWarning().noquote() << "Settings: cannot write" << _settings->fileName();
    return false;
}

bool HostSettings::LockFree() const {
    // QSettings waits for this lock until it is 30 s old. One of a process that is gone is stale at
    // once; one that names no process (a kill while the settings were written) too, unless someone
    // holds it; a live writer's is not waited for.
    QLockFile lock(_fileName + ".lock");
    lock.setStaleLockTime(0);
    if (lock.tryLock(0)) {
        lock.unlock();
        return true;
    }
    if (lock.error() != QLockFile::LockFailedError)
        return true; // no lock can be made: the write fails at once and says so
    qint64 pid = 0;
    QString host, application;
    if (lock.getLockInfo(&pid, &host, &application) || !lock.removeStaleLockFile())
        return false;
    qWarning().noquote() << "Settings: removed a lock file that named no process:" << lock.fileName();
    return true;
}

QString HostSettings::Value(const QString& key) const {
    return (_settings ? _settings->value(key) : _memory.value(key)).toString();
}

QString HostSettings::FileName() const { return _fileName; }

std::vector<PendingWrite> HostSettings::PendingWrites() const {
    // No more solves can be kept than there are problems, and no more writes than a player makes in
    // a long while: a longer list is forged or broken, and its rest is not read.
    constexpr std::size_t problems = kPackDefinitions.size() * DatabaseService::MaxProblemsPerGroup;
    std::vector<PendingWrite> writes;
    const auto full = [&](std::size_t most) {
        if (writes.size() < most)
            return false;
        qWarning().noquote() << "Settings: more unsaved writes than can be; only the first" << most << "are read";
        return true;
    };
    const QString old = Value(kOldPendingKey);
    for (const QStringView entry : QStringView(old).tokenize(u',', Qt::SkipEmptyParts)) {
        if (full(problems))
            break;
        // "1004:1:1": the Id, unaided, at the first try.
        const qsizetype colon = entry.indexOf(u':');
        const QStringView id = colon < 0 ? entry : entry.left(colon);
        const QStringView rest = colon < 0 ? QStringView() : entry.mid(colon + 1);
        const qsizetype second = rest.indexOf(u':');
        const bool unaided = (second < 0 ? rest : rest.left(second)) == u"1";
        const bool firstTry = second >= 0 && rest.mid(second + 1) == u"1";
        bool ok = false;
        const int value = id.toInt(&ok);
        if (ok && value > 0)
            writes.push_back({"solve", value, {}, {{"unaided", unaided ? "1" : "0"}, {"firstTry", firstTry ? "1" : "0"}}});
    }
    const QStringList lines = _settings ? _settings->value(kPendingKey).toStringList()
                                        : _memory.value(kPendingKey).toStringList();
    const std::size_t most = writes.size() + 4 * problems;
    for (const QString& line : lines) {
        if (full(most))
            break;
        if (auto write = Decode(line.toStdString()))
            writes.push_back(std::move(*write));
        else
            qWarning().noquote() << "Settings: an unsaved write that cannot be read is passed over:" << line.left(80);
    }
    return writes;
}

bool HostSettings::SetPendingWrites(const std::vector<PendingWrite>& writes) {
    QStringList lines;
    for (const PendingWrite& write : writes)
        lines.push_back(QString::fromStdString(Encode(write)));
    if (_settings) {
        _settings->remove(kOldPendingKey);
        if (lines.isEmpty())
            _settings->remove(kPendingKey);
        else
            _settings->setValue(kPendingKey, lines);
    } else {
        _memory.remove(kOldPendingKey);
        _memory.insert(kPendingKey, lines);
    }
    return Save();
}

AppSettings::Table HostSettings::Table() {
    return AppSettings::Table{
        [this](const std::string& key) { return ContainsKey(key); },
        [this](const std::string& key, const std::string& value) { Add(key, value); },
        [this]() {
            Save();
            return Task<>::Completed();
        },
    };
}

void HostSettings::LoadLinks() {
    struct Link {
        const char* Key;
        std::string* Value;
    };
    const Link links[] = {
        {"Links/ApplicationId", &AppLinks::ApplicationId},
        {"Links/AndroidStoreDetailsAddress", &AppLinks::AndroidStoreDetailsAddress},
        {"Links/WindowsStoreReviewLink", &AppLinks::WindowsStoreReviewLink},
        {"Links/PrivacyPolicyLink", &AppLinks::PrivacyPolicyLink},
        {"Links/SocialPageLink", &AppLinks::SocialPageLink},
        {"Links/SharedLink", &AppLinks::SharedLink},
        {"Links/AnalyticsTrackingId", &AppLinks::AnalyticsTrackingId},
    };
    bool added = false;
    for (const Link& link : links) {
        const QString stored = Value(link.Key);
        if (stored.isEmpty()) {
            Set(link.Key, Q(*link.Value));
            added = true;
        } else {
            *link.Value = stored.toStdString();
        }
    }
    if (added)
        Save();
}

} // namespace zodi
