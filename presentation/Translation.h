#pragma once
// The interface's language. It is chosen by --language, then by the Language setting, then by the
// system (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); a language without a translation is English, the
// texts' source. The translations are share/zodi/translations/zodi_<code>.qm, installed beside the
// database. A change applies at once: QML's qsTr bindings are evaluated again, and the controllers
// that write texts in C++ write them again on languageChanged.
//
//     Translation::Instance().Start(option, settings, assetDir, engine); // at start-up
//     Translation::Instance().SetSetting("fr");         // the settings page: French from now on, and stored

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QJSEngine;
class QQmlEngine;
class QTranslator;

namespace zodi {

class HostSettings;

class Translation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The language in use: one of Codes().
    Q_PROPERTY(QString language READ Language NOTIFY languageChanged)
    // The Language setting: empty for the system's language, else one of Codes().
    Q_PROPERTY(QString setting READ Setting WRITE SetSetting NOTIFY languageChanged)
    // The setting's choices, the system's language first (empty).
    Q_PROPERTY(QStringList choices READ Choices CONSTANT)
    // The Figurines setting: moves are written with piece symbols (♘f3) instead of letters (Nf3).
    Q_PROPERTY(bool figurines READ Figurines WRITE SetFigurines NOTIFY figurinesChanged)

public:
    static constexpr const char* kLanguageKey = "Language";
    static constexpr const char* kFigurinesKey = "Figurines";

    // The languages the interface speaks, English (the source) first.
    [[nodiscard]] static const QStringList& Codes();
    // The language a locale name stands for ("de_AT.UTF-8" is de, "pt" and "pt_PT" are pt_BR); empty
    // when the interface does not speak it ("it_IT", "C").
    [[nodiscard]] static QString FromLocale(const QString& name);
    // The language to use: the option, else the setting, else the first of the environment's variables
    // that is set (LANGUAGE may list several, "fr:de"). A choice the interface does not speak is English.
    [[nodiscard]] static QString Resolve(const QString& option, const QString& setting,
                                         const std::function<QString(const char*)>& environment);
    // The system's own environment, for Resolve.
    [[nodiscard]] static QString SystemVariable(const char* name);
    // Where the .qm files are: the assets folder given, else share/zodi/translations beside the program.
    [[nodiscard]] static QString Folder(const QString& assetDir = {});

    static Translation& Instance();
    static Translation* create(QQmlEngine*, QJSEngine*);

    // Chooses the language from option, the settings' Language and the system, and applies it; settings
    // are kept for later changes, and engine's texts are translated again on each.
    void Start(const QString& option, std::shared_ptr<HostSettings> settings, const QString& assetDir,
               QQmlEngine* engine);
    // Installs code's translation in the application (none for English) and retranslates; false when
    // its file cannot be read (the interface is then English).
    bool Apply(const QString& code);
    // The settings are let go (the root that owns them goes); the language stays.
    void Stop();

    [[nodiscard]] QString Language() const { return _language; }
    [[nodiscard]] QString Setting() const;
    void SetSetting(const QString& setting);
    [[nodiscard]] static QStringList Choices();
    // A choice's name in its own language ("Deutsch"); the system's choice in the language in use.
    Q_INVOKABLE QString nameOf(const QString& choice) const;

    [[nodiscard]] bool Figurines() const;
    void SetFigurines(bool on);
    // A move or a line of moves in SAN, with the piece letters as symbols when Figurines is on:
    // "1. Nf3 e5 2. e8=Q#" is "1. ♘f3 e5 2. e8=♕#". Only SAN goes through here, never words.
    [[nodiscard]] QString Moves(const QString& san) const;
    [[nodiscard]] static QString WithFigurines(const QString& san);

signals:
    void languageChanged();
    void figurinesChanged();

private:
    Translation();
    ~Translation() override;
    void Store(const char* key, const QString& value);

    std::shared_ptr<HostSettings> _settings;
    std::unique_ptr<QTranslator> _translator;
    QString _folder;
    QString _language = "en";
};

} // namespace zodi
