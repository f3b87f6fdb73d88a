/*
 * Turns a language choice into one of six codes and keeps the application, the default QLocale and
 * the QML engine in step with it. Start and SetSetting pass the choices through Resolve and hand
 * the code to Apply, which swaps the translator, retranslates the QML texts and signals a change.
 * The stored choices live in the shared settings object: before Start and after Stop they read as
 * empty and new ones are not stored. Figurines are a separate switch in the same settings, read
 * again for each move text.
 */
#include "presentation/Translation.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJSEngine>
#include <QLocale>
#include <QPointer>
#include <QQmlEngine>
#include <QTranslator>

#include <cstdlib>

#include "presentation/host/HostSettings.h"

namespace zodi {

namespace {

// A QPointer turns null by itself when the engine is destroyed, so Apply's null check also covers
// a change of language after the engine has gone.
QPointer<QQmlEngine>& Engine() {
    static QPointer<QQmlEngine> engine;
    return engine;
}

} // namespace

const QStringList& Translation::Codes() {
    static const QStringList codes = {"en", "de", "fr", "es", "ru", "pt_BR"};
    return codes;
}

QString Translation::FromLocale(const QString& name) {
    // language[_territory][.codeset][@modifier]
    QString locale = name.section('.', 0, 0).section('@', 0, 0);
    // "pt-BR" and "pt_BR" are split the same way from here on.
    locale.replace('-', '_');
    const QString language = locale.section('_', 0, 0).toLower();
    // The list holds "pt_BR" and no plain "pt", so the lookup below would find no Portuguese at
    // all without this case.
    if (language == "pt")
        return "pt_BR";
    return Codes().contains(language) ? language : QString();
}

// The first choice that is not empty settles the matter, even when it is not spoken: option "it"
// with setting "fr" gives "en", and the setting is not looked at. A full locale name works as
// well, so "de_AT" gives "de".
QString Translation::Resolve(const QString& option, const QString& setting,
                             const std::function<QString(const char*)>& environment) {
    for (const QString& chosen : {option, setting})
        if (!chosen.isEmpty())
            return Codes().contains(chosen) ? chosen : FromLocale(chosen).isEmpty() ? "en" : FromLocale(chosen);
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment(name);
        if (value.isEmpty())
            continue;
        // Entries that are not spoken are passed over within one variable: "it:fr" gives "fr".
        for (const QString& entry : value.split(':', Qt::SkipEmptyParts))
            if (const QString code = FromLocale(entry); !code.isEmpty())
                return code;
        // A variable that is set ends the search: LC_ALL "it_IT" with LANG "de_DE" gives English,
        // not German.
        return "en";
    }
    return "en";
}

// An unset variable comes from getenv as a null pointer, which turns into a null QString, and
// Resolve counts that as empty.
QString Translation::SystemVariable(const char* name) { return QString::fromLocal8Bit(std::getenv(name)); }

QString Translation::Folder(const QString& assetDir) {
    const QString assets = assetDir.isEmpty() ? QCoreApplication::applicationDirPath() + "/../share/zodi" : assetDir;
    return QDir::cleanPath(assets + "/translations");
}

Translation::Translation() = default;
Translation::~Translation() = default;

Translation& Translation::Instance() {
    static Translation* instance = new Translation; // lives as long as the program
    return *instance;
}

Translation* Translation::create(QQmlEngine* engine, QJSEngine*) {
    Engine() = engine;
    // The instance belongs to the program and outlives the engine; without this the engine could
    // delete it as an object of its own.
    QJSEngine::setObjectOwnership(&Instance(), QJSEngine::CppOwnership);
    return &Instance();
}

void Translation::Start(const QString& option, std::shared_ptr<HostSettings> settings, const QString& assetDir,
                        QQmlEngine* engine) {
    // Engine, settings and folder are set before Apply and Setting below read them.
    Engine() = engine;
    _settings = std::move(settings);
    _folder = Folder(assetDir);
    if (!option.isEmpty() && !Codes().contains(option))
        qWarning().noquote() << "No translation for" << option << "- the interface is in English";
    Apply(Resolve(option, Setting(), SystemVariable));
    // The settings have only just arrived, so bindings read earlier saw the switch as off.
    emit figurinesChanged();
}

void Translation::Stop() { _settings.reset(); }

bool Translation::Apply(const QString& code) {
    // The old translator goes before the new file is tried, so a failed load leaves the source
    // texts and not a mix with the earlier language.
    if (_translator) {
        QCoreApplication::removeTranslator(_translator.get());
        _translator.reset();
    }
    // English needs its file only for the plural forms: without it, counts read "2 line(s)".
    const QString folder = _folder.isEmpty() ? Folder() : _folder;
    auto translator = std::make_unique<QTranslator>();
    const bool loaded = translator->load("zodi_" + code, folder);
    if (loaded) {
        QCoreApplication::installTranslator(translator.get());
        _translator = std::move(translator);
    } else {
        qWarning().noquote() << "Cannot read the translation" << QDir(folder).filePath("zodi_" + code + ".qm")
                             << (code == "en" ? "" : "- the interface is in English");
    }
    // From here on the language is the one really loaded: "fr" without its file sets the locale
    // and the property to "en".
    const QString language = loaded ? code : QString("en");
    QLocale::setDefault(QLocale(language));
    const bool changed = language != _language;
    _language = language;
    // The new language is stored first, so texts evaluated again during retranslate already read
    // it.
    if (QQmlEngine* engine = Engine())
        engine->retranslate();
    if (changed)
        emit languageChanged();
    return loaded;
}

QString Translation::Setting() const { return _settings ? _settings->Value(kLanguageKey) : QString(); }

void Translation::Store(const char* key, const QString& value) {
    if (!_settings)
        return;
    _settings->Add(key, value.toStdString());
    _settings->Save();
}

void Translation::SetSetting(const QString& setting) {
    if (!setting.isEmpty() && !Codes().contains(setting))
        return;
    // Stored before the signal, since Setting() reads the value back from the settings.
    Store(kLanguageKey, setting);
    // The player's choice now wins over the command line's.
    Apply(Resolve({}, setting, SystemVariable));
    // Apply signals only a change of language, but the setting shares this signal: going from "de"
    // to the system's choice on a German system changes the setting alone.
    emit languageChanged();
}

QStringList Translation::Choices() { return QStringList{QString()} + Codes(); }

QString Translation::nameOf(const QString& choice) const {
    static const QHash<QString, QString> names = {{"en", "English"},
                                                  {"de", "Deutsch"},
                                                  {"fr", QString::fromUtf8("Français")},
                                                  {"es", QString::fromUtf8("Español")},
                                                  {"ru", QString::fromUtf8("Русский")},
                                                  {"pt_BR", QString::fromUtf8("Português (Brasil)")}};
    if (choice.isEmpty())
        return tr("System language");
    return names.value(choice, choice);
}

// Any value other than exactly "true", a missing one included, means off.
bool Translation::Figurines() const { return _settings && _settings->Value(kFigurinesKey) == "true"; }

void Translation::SetFigurines(bool on) {
    if (on == Figurines())
        return;
    Store(kFigurinesKey, on ? "true" : "false");
    emit figurinesChanged();
}

QString Translation::WithFigurines(const QString& san) {
    static const QHash<QChar, QString> symbols = {{'K', QString::fromUtf8("♔")},
                                                  {'Q', QString::fromUtf8("♕")},
                                                  {'R', QString::fromUtf8("♖")},
                                                  {'B', QString::fromUtf8("♗")},
                                                  {'N', QString::fromUtf8("♘")}};
    QString out;
    out.reserve(san.size());
    // The match is by capital letter, so files and castling stay as they are: "Bxb5" becomes
    // "♗xb5" and "O-O" is unchanged.
    for (const QChar c : san)
        out += symbols.value(c, QString(c));
    return out;
}

QString Translation::Moves(const QString& san) const { return Figurines() ? WithFigurines(san) : san; }

} // namespace zodi
