#pragma once
// The game's sounds (assets/sounds, made by scripts/make-sounds), played through Qt Multimedia at the
// volume of the settings, and not at all while the settings turn sound off. Without an audio device,
// or when a sound cannot be loaded, the game is silent: one log line says why, nothing else changes.
//
//     SoundPlayer::Play(SoundPlayer::Sound::Capture);

#include <QObject>
#include <QString>

#include <array>
#include <memory>

class QSoundEffect;

namespace zodi {

class SoundPlayer : public QObject {
    Q_OBJECT

public:
    enum class Sound { Move, Capture, Check, Solve, Refuted };
    static constexpr int kSounds = 5;

    // Plays sound, or nothing (see above).
    static void Play(Sound sound);
    // The sound's file name without ".wav": "capture".
    [[nodiscard]] static QString NameOf(Sound sound);
    // Why the game is silent; empty while it can play.
    [[nodiscard]] static QString Silence();
    // The sounds played since the start, for tests: how many of each.
    [[nodiscard]] static int Played(Sound sound);

private:
    SoundPlayer();
    static SoundPlayer& Instance();
    void Load();
    void BeSilent(const QString& why);

    std::array<QSoundEffect*, kSounds> _effects{};
    std::array<int, kSounds> _played{};
    bool _loaded = false;
    QString _silence;
};

} // namespace zodi
