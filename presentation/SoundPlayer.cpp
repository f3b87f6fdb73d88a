/*
 * Each sound gets one QSoundEffect, created on the first Play that the settings allow. Play counts
 * the sound, loads if needed, then stops if a reason for silence is set. BeSilent sets that
 * reason, from Load or from a later status signal, and nothing clears it.
 */
#include "presentation/SoundPlayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDebug>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "presentation/SettingsController.h"

namespace zodi {

// The application owns the player, so it must exist before the first call of Instance.
SoundPlayer::SoundPlayer() : QObject(QCoreApplication::instance()) {}

SoundPlayer& SoundPlayer::Instance() {
    static SoundPlayer* player = new SoundPlayer;
    return *player;
}

QString SoundPlayer::NameOf(Sound sound) {
    static const char* const names[kSounds] = {"move", "capture", "check", "solve", "refuted"};
    return names[static_cast<int>(sound)];
}

void SoundPlayer::BeSilent(const QString& why) {
    // The first reason stays, so several failing effects log one line.
    if (!_silence.isEmpty())
        return;
    _silence = why;
    qInfo().noquote() << "Sound:" << why << "- the game is silent";
}

void SoundPlayer::Load() {
    // Set before the device check, so a failed load is not tried again.
    _loaded = true;
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        BeSilent("no audio device");
        return;
    }
    for (int i = 0; i < kSounds; ++i) {
        auto* effect = new QSoundEffect(this);
        effect->setSource(QUrl("qrc:/zodi/sounds/" + NameOf(static_cast<Sound>(i)) + ".wav"));
        connect(effect, &QSoundEffect::statusChanged, this, [this, effect] {
            if (effect->status() == QSoundEffect::Error)
                BeSilent("cannot play " + effect->source().fileName());
        });
        _effects[i] = effect;
    }
}

void SoundPlayer::Play(Sound sound) {
    SoundPlayer& player = Instance();
    const SettingsController& settings = SettingsController::Instance();
    if (!settings.Sound())
        return;
    // Counted before loading and the silence check, so the count also works without an audio
    // device.
    ++player._played[static_cast<int>(sound)];
    if (!player._loaded)
        player.Load();
    QSoundEffect* effect = player._effects[static_cast<int>(sound)];
    if (!player._silence.isEmpty() || !effect)
        return;
    // The setting is a percentage: 70 gives 0.7.
    effect->setVolume(settings.Volume() / 100.0);
    effect->play();
}

QString SoundPlayer::Silence() { return Instance()._silence; }

int SoundPlayer::Played(Sound sound) { return Instance()._played[static_cast<int>(sound)]; }

} // namespace zodi
