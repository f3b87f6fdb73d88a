/*
 * Turns the text values of a settings store into typed settings with defaults, and writes changes
 * back. Getters read the store on every call and keep no copy, so unusable text is replaced only
 * in what they return and stays stored until a setter overwrites it. Setters end in Store, which
 * saves at once and emits changed. Start hands over the store and Stop drops it; outside that span
 * getters give defaults and setters keep nothing.
 */
#include "presentation/SettingsController.h"

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <QQmlEngine>

#include <algorithm>

#include "presentation/host/HostSettings.h"

namespace zodi {

// Created on first use and never deleted, so references to it stay valid until the process ends.
SettingsController& SettingsController::Instance() {
    static SettingsController* instance = new SettingsController;
    return *instance;
}

SettingsController* SettingsController::create(QQmlEngine*, QJSEngine*) {
    SettingsController* instance = &Instance();
    // Without this the QML engine would own the object and delete it at its end, while C++ still
    // uses the same instance.
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

void SettingsController::Start(std::shared_ptr<HostSettings> settings) {
    _settings = std::move(settings);
    // Bindings evaluated before the store arrived saw defaults; the signal makes them read again.
    emit changed();
}

void SettingsController::Stop() {
    _settings.reset();
    emit changed();
}

// An empty stored value counts as missing, so no setting can have the empty string as a real
// value.
QString SettingsController::Value(const char* key, const QString& fallback) const {
    const QString value = _settings ? _settings->Value(key) : QString();
    return value.isEmpty() ? fallback : value;
}

bool SettingsController::Flag(const char* key, bool fallback) const {
    const QString value = Value(key, {});
    // Just the exact text "true" counts as true: "1" or "True" reads as false even where the
    // fallback is true.
    return value.isEmpty() ? fallback : value == "true";
}

void SettingsController::Store(const char* key, const QString& value) {
    // An unchanged value causes neither a write nor a signal. Without a store the signal still
    // goes out, so a bound control reads the default again.
    if (_settings && _settings->Value(key) == value)
        return;
    if (_settings) {
        _settings->Add(key, value.toStdString());
        _settings->Save();
    }
    emit changed();
}

void SettingsController::StoreChoice(const char* key, const QString& value, const QStringList& choices) {
    if (choices.contains(value))
        Store(key, value);
}

// A stored value that is no choice (an older or edited file) reads as the first choice.
QString SettingsController::BoardColours() const {
    const QString value = Value(kBoardColoursKey, {});
    return BoardColourChoices().contains(value) ? value : BoardColourChoices().front();
}
void SettingsController::SetBoardColours(const QString& choice) {
    StoreChoice(kBoardColoursKey, choice, BoardColourChoices());
}

QString SettingsController::PieceSet() const {
    const QString value = Value(kPieceSetKey, {});
    return PieceSetChoices().contains(value) ? value : PieceSetChoices().front();
}
void SettingsController::SetPieceSet(const QString& choice) { StoreChoice(kPieceSetKey, choice, PieceSetChoices()); }

QString SettingsController::Theme() const {
    const QString value = Value(kThemeKey, {});
    return ThemeChoices().contains(value) ? value : ThemeChoices().front();
}
void SettingsController::SetTheme(const QString& choice) { StoreChoice(kThemeKey, choice, ThemeChoices()); }

// For "system" the lightness, from 0 to 255, decides: a window colour of #303030 has 48 and gives
// dark, #f0f0f0 has 240 and gives light.
bool SettingsController::Dark() const {
    const QString theme = Theme();
    if (theme != "system")
        return theme == "dark";
    // Qt 6.4 has no colour scheme of its own: the desktop's window colour tells.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

bool SettingsController::Sound() const { return Flag(kSoundKey, true); }
void SettingsController::SetSound(bool on) { Store(kSoundKey, on ? "true" : "false"); }

int SettingsController::Volume() const {
    bool ok = false;
    const int value = Value(kVolumeKey, {}).toInt(&ok);
    // Missing or non-numeric text gives 70, while a stored "150" parses and reads as 100.
    return ok ? std::clamp(value, 0, 100) : 70;
}
void SettingsController::SetVolume(int percent) { Store(kVolumeKey, QString::number(std::clamp(percent, 0, 100))); }

bool SettingsController::Coordinates() const { return Flag(kCoordinatesKey, true); }
void SettingsController::SetCoordinates(bool on) { Store(kCoordinatesKey, on ? "true" : "false"); }

bool SettingsController::Animations() const { return Flag(kAnimationsKey, true); }
void SettingsController::SetAnimations(bool on) { Store(kAnimationsKey, on ? "true" : "false"); }

// The first choice of each is the default: today's look.
QStringList SettingsController::BoardColourChoices() { return {"brown", "green", "blue", "contrast"}; }
QStringList SettingsController::PieceSetChoices() { return {"classic", "geometric", "letters"}; }
QStringList SettingsController::ThemeChoices() { return {"dark", "light", "system"}; }

// The table keeps the source texts and translates on each call, so the current language applies. A
// choice without an entry here is returned as it is.
QString SettingsController::nameOf(const QString& choice) {
    static const QHash<QString, const char*> names = {
        {"brown", QT_TRANSLATE_NOOP("Settings", "Brown")},
        {"green", QT_TRANSLATE_NOOP("Settings", "Green")},
        {"blue", QT_TRANSLATE_NOOP("Settings", "Blue")},
        {"contrast", QT_TRANSLATE_NOOP("Settings", "High contrast")},
        {"classic", QT_TRANSLATE_NOOP("Settings", "Classic")},
        {"geometric", QT_TRANSLATE_NOOP("Settings", "Geometric")},
        {"letters", QT_TRANSLATE_NOOP("Settings", "Letters")},
        {"dark", QT_TRANSLATE_NOOP("Settings", "Dark")},
        {"light", QT_TRANSLATE_NOOP("Settings", "Light")},
        {"system", QT_TRANSLATE_NOOP("Settings", "Follow the desktop")},
    };
    const auto found = names.constFind(choice);
    return found == names.constEnd() ? choice : QCoreApplication::translate("Settings", *found);
}

} // namespace zodi
