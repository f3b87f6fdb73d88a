#pragma once
// The player's settings of look and sound, kept in settings.ini beside "RateAccepted" and applied at
// once: every property notifies, and C++ listeners connect to changed(). The Language and Figurines
// settings are the translation's (Translation); the settings page shows them with these.
//
//     SettingsController::Instance().Animations()            // read anywhere in presentation
//     connect(&SettingsController::Instance(), &SettingsController::changed, this, ...);

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QJSEngine;
class QQmlEngine;

namespace zodi {

class HostSettings;

class SettingsController : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Settings)
    QML_SINGLETON
    Q_PROPERTY(QString boardColours READ BoardColours WRITE SetBoardColours NOTIFY changed)
    Q_PROPERTY(QString pieceSet READ PieceSet WRITE SetPieceSet NOTIFY changed)
    Q_PROPERTY(QString theme READ Theme WRITE SetTheme NOTIFY changed)
    // The theme in use: dark for "dark", and for "system" when the desktop's colours are dark.
    Q_PROPERTY(bool dark READ Dark NOTIFY changed)
    Q_PROPERTY(bool sound READ Sound WRITE SetSound NOTIFY changed)
    Q_PROPERTY(int volume READ Volume WRITE SetVolume NOTIFY changed)
    Q_PROPERTY(bool coordinates READ Coordinates WRITE SetCoordinates NOTIFY changed)
    Q_PROPERTY(bool animations READ Animations WRITE SetAnimations NOTIFY changed)
    Q_PROPERTY(QStringList boardColourChoices READ BoardColourChoices CONSTANT)
    Q_PROPERTY(QStringList pieceSetChoices READ PieceSetChoices CONSTANT)
    Q_PROPERTY(QStringList themeChoices READ ThemeChoices CONSTANT)

public:
    // The keys in settings.ini.
    static constexpr const char* kBoardColoursKey = "BoardColours";
    static constexpr const char* kPieceSetKey = "PieceSet";
    static constexpr const char* kThemeKey = "Theme";
    static constexpr const char* kSoundKey = "Sound";
    static constexpr const char* kVolumeKey = "Volume";
    static constexpr const char* kCoordinatesKey = "Coordinates";
    static constexpr const char* kAnimationsKey = "Animations";

    static SettingsController& Instance();
    static SettingsController* create(QQmlEngine*, QJSEngine*);

    // Reads and keeps the store; until then (and after Stop) every setting has its default.
    void Start(std::shared_ptr<HostSettings> settings);
    void Stop();

    [[nodiscard]] QString BoardColours() const;
    void SetBoardColours(const QString& choice);
    [[nodiscard]] QString PieceSet() const;
    void SetPieceSet(const QString& choice);
    [[nodiscard]] QString Theme() const;
    void SetTheme(const QString& choice);
    [[nodiscard]] bool Dark() const;
    [[nodiscard]] bool Sound() const;
    void SetSound(bool on);
    [[nodiscard]] int Volume() const;
    void SetVolume(int percent);
    [[nodiscard]] bool Coordinates() const;
    void SetCoordinates(bool on);
    [[nodiscard]] bool Animations() const;
    void SetAnimations(bool on);

    [[nodiscard]] static QStringList BoardColourChoices();
    [[nodiscard]] static QStringList PieceSetChoices();
    [[nodiscard]] static QStringList ThemeChoices();
    // A choice's name, translated: "Green", "Letters", "Follow the desktop".
    Q_INVOKABLE static QString nameOf(const QString& choice);

signals:
    void changed();

private:
    // The one instance, which QML's singleton is too.
    SettingsController() = default;
    [[nodiscard]] QString Value(const char* key, const QString& fallback) const;
    [[nodiscard]] bool Flag(const char* key, bool fallback) const;
    void Store(const char* key, const QString& value);
    // value when it is one of choices, else nothing is stored.
    void StoreChoice(const char* key, const QString& value, const QStringList& choices);

    std::shared_ptr<HostSettings> _settings;
};

} // namespace zodi
