/*
 * Turns the program's arguments into a CommandLine record and words the messages around it: help,
 * version, a size beyond the screen and a missing display. AddOptions gives one option list to
 * both the parser that reads arguments and the one that prints the help, so the two agree.
 * ParseCommandLine checks step by step and returns at the first problem with Error set. The pages
 * that --open takes are built from the pack table and the riddle list, in the help as well as in
 * the check. MissingDisplay reaches the environment and the file system through its two callbacks.
 */
#include "presentation/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdlib>
#include <regex>
#include <string>

#include "core/PackDefinitions.h"
#include "presentation/Navigation.h"
#include "presentation/Translation.h"

namespace zodi {

namespace {

// The riddles' ids, as --open takes them, joined by separator; the last one after lastSeparator.
std::string RiddleIds(const std::string& separator, const std::string& lastSeparator) {
    // Each id but the first gets a separator in front of it, and the test for the first comes
    // before the one for the last, so a single id stands alone. Ids a, b and c with ", " and " or
    // " give "a, b or c".
    std::string ids;
    const auto& riddles = Navigation::Riddles();
    for (std::size_t i = 0; i < riddles.size(); ++i)
        ids += (i == 0 ? "" : i + 1 == riddles.size() ? lastSeparator : separator) + riddles[i].Id;
    return ids;
}

// The riddles' ids but the last one, joined by commas.
QString RiddlesButLast() {
    QStringList ids;
    const auto& riddles = Navigation::Riddles();
    // Written as i + 1 < size because size() is unsigned: with an empty list, size() - 1 would
    // wrap to a huge number.
    for (std::size_t i = 0; i + 1 < riddles.size(); ++i)
        ids << QString::fromStdString(riddles[i].Id);
    return ids.join(", ");
}

// The pack numbers --open takes, "1-5": single digits, as the pack table holds them.
std::string PackRange() {
    // The range also goes between the brackets of the page pattern, where a two-digit end would
    // change its meaning: [1-12] matches one character, 1 or 2.
    static_assert(kPackDefinitions.size() <= 9);
    return std::to_string(kPackDefinitions.front().Id) + "-" + std::to_string(kPackDefinitions.back().Id);
}

// The options that take a value, as the help lists them.
const QStringList kValueOptions = {"data-dir", "screenshot", "open", "size", "language"};

// Qt's own options, which QGuiApplication takes off the command line after this parser has seen them.
struct QtOption {
    const char* Name;
    const char* Value; // empty: a switch
    const char* Help;
};
// Declared so that the parser does not reject them as unknown and the help lists them; of their
// values ParseCommandLine keeps just that of platform. The help texts are only marked here and
// translated in AddOptions, since a constant is fixed before any translation can be installed.
constexpr QtOption kQtOptions[] = {
    {"platform", "NAME", QT_TRANSLATE_NOOP("CommandLine", "Qt: the platform plugin (xcb, wayland, offscreen, ...)")},
    {"platformpluginpath", "PATH", QT_TRANSLATE_NOOP("CommandLine", "Qt: where to look for platform plugins")},
    {"platformtheme", "NAME", QT_TRANSLATE_NOOP("CommandLine", "Qt: the platform theme")},
    {"plugin", "NAME", QT_TRANSLATE_NOOP("CommandLine", "Qt: load an extra plugin")},
    {"qwindowgeometry", "GEOMETRY", QT_TRANSLATE_NOOP("CommandLine", "Qt: the first window's geometry (WxH+X+Y)")},
    {"qwindowtitle", "TITLE", QT_TRANSLATE_NOOP("CommandLine", "Qt: the first window's title")},
    {"qwindowicon", "FILE", QT_TRANSLATE_NOOP("CommandLine", "Qt: the first window's icon")},
    {"display", "DISPLAY", QT_TRANSLATE_NOOP("CommandLine", "Qt: the X display to use")},
    {"reverse", "", QT_TRANSLATE_NOOP("CommandLine", "Qt: lay the interface out right to left")},
};

// The headings of Qt's help text, which it translates in its own context.
[[maybe_unused]] constexpr const char* kParserTexts[] = {QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
                                                         QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
                                                         QT_TRANSLATE_NOOP("QCommandLineParser", "Options:")};

// Declares the whole command line on a fresh parser. The texts are translated at the moment of the
// call, so a translation installed later does not reach a parser already set up.
void AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Zodi vi 2: mate-in-2 problems, the eight queens, the knight's tour and a knight checkmate."));
    // Qt writes its own options with one dash: -platform offscreen.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(
        {"data-dir",
         QCoreApplication::translate("CommandLine",
                                     "keep the working database, settings and analytics in DIR (default: the user's "
                                     "application data folder)"),
         "DIR"});
    parser.addOption(
        {"screenshot",
         QCoreApplication::translate("CommandLine", "draw the first screen, save it to FILE as PNG and quit"), "FILE"});
    // The last riddle is a placeholder of its own, so that a translation can put its own word for
    // "or" before it.
    parser.addOption({"open",
                      QCoreApplication::translate(
                          "CommandLine", "start on PAGE: menu, packs, pack:N (%1), retry, train, progress, problem:ID, settings, %2 or %3")
                          .arg(QString::fromStdString(PackRange()), RiddlesButLast(),
                               QString::fromStdString(Navigation::Riddles().back().Id)),
                      "PAGE"});
    parser.addOption(
        {"size", QCoreApplication::translate("CommandLine", "the window's size in pixels"), "WIDTHxHEIGHT"});
    parser.addOption(
        {"language",
         QCoreApplication::translate("CommandLine",
                                     "the interface's language: %1 (default: the Language setting, else the system's)")
             .arg(Translation::Codes().join(", ")),
         "CODE"});
    for (const QtOption& option : kQtOptions) {
        // An option declared with a value name takes the next argument as its value, so a switch
        // must be declared without one: "-reverse" would otherwise swallow what follows it.
        if (*option.Value)
            parser.addOption({option.Name, QCoreApplication::translate("CommandLine", option.Help), option.Value});
        else
            parser.addOption({option.Name, QCoreApplication::translate("CommandLine", option.Help)});
    }
    // Help and version are ordinary options here: ParseCommandLine hands them on as flags, and
    // nothing is printed while parsing.
    parser.addOption({{"h", "help"}, QCoreApplication::translate("CommandLine", "show this text")});
    parser.addOption({{"v", "version"}, QCoreApplication::translate("CommandLine", "show the version")});
}

// The option's name as written: "--data-dir=x" and "-data-dir" are both "data-dir".
QString NameOf(const QString& arg) {
    QString name = arg;
    while (name.startsWith('-'))
        name.remove(0, 1);
    // Without an equals sign the first section is the whole name, so both spellings end up alike:
    // "--size=800x600" and "-size" give "size".
    return name.section('=', 0, 0);
}

// What was wrong with args, in the program's words.
std::string ParseError(const QCommandLineParser& parser, const QStringList& args) {
    // The parser reports unknown names without their dashes. The arguments are searched for the
    // one with that name, so that the message quotes what was typed: "-foo=1" rather than "foo".
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString unknown = parser.unknownOptionNames().first();
        for (const QString& arg : args)
            if (arg.startsWith('-') && NameOf(arg) == unknown)
                return QCoreApplication::translate("CommandLine", "unknown argument '%1'").arg(arg).toStdString();
        // No argument yields the reported name, so the message shows the name with two dashes
        // instead.
        return QCoreApplication::translate("CommandLine", "unknown argument '%1'").arg("--" + unknown).toStdString();
    }
    for (const QString& arg : args)
        if (arg.startsWith('-') && !arg.contains('=') && kValueOptions.contains(NameOf(arg)))
            return QCoreApplication::translate("CommandLine", "option %1 needs a value").arg(arg).toStdString();
    // What is left is said in Qt's words, for example one of Qt's own options without its value,
    // as those are not in kValueOptions.
    return parser.errorText().toStdString();
}

} // namespace

// The checks run in a fixed order: the parser's own errors, stray arguments, empty values, the
// page, the size. The first that fails returns with Error set, and the fields not yet reached keep
// their defaults, so a caller must look at Error before it uses the others. parse() is used rather
// than process(), which needs an application object and ends the program itself on an error.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    QStringList list;
    for (const std::string& arg : args)
        list << QString::fromStdString(arg);
    QCommandLineParser parser;
    AddOptions(parser);
    // The parser skips the first entry as the program's name. Without one put in front, the first
    // real argument would be lost.
    if (!parser.parse(QStringList("zodi") + list)) {
        // The error is said in the language asked for, when that option was read.
        line.Language = parser.value("language").toStdString();
        line.Error = ParseError(parser, list);
        return line;
    }
    // Both flags are set before the remaining checks, so "--help stray" comes back with Help as
    // well as Error.
    line.Help = parser.isSet("help");
    line.Version = parser.isSet("version");
    if (!parser.positionalArguments().isEmpty()) {
        line.Error = QCoreApplication::translate("CommandLine", "unknown argument '%1'")
                         .arg(parser.positionalArguments().first())
                         .toStdString();
        return line;
    }
    // The parser accepts "--open=" as an option with an empty value. It is refused here because an
    // empty field in the result stands for an option that was not given.
    for (const QString& name : kValueOptions) {
        if (parser.isSet(name) && parser.value(name).isEmpty()) {
            line.Error = QCoreApplication::translate("CommandLine", "option %1 needs a value").arg("--" + name).toStdString();
            return line;
        }
    }
    // value() gives an empty string for an option that is absent, so these fields need no isSet
    // test.
    line.DataDir = parser.value("data-dir").toStdString();
    line.Screenshot = parser.value("screenshot").toStdString();
    line.Platform = parser.value("platform").toStdString();
    line.Open = parser.value("open").toStdString();
    line.Language = parser.value("language").toStdString();
    if (parser.isSet("open")) {
        // The whole text has to match: with the range 1-5, "pack:3" passes and "pack:12" does not.
        // Nine digits at most keep a problem number below 2147483647, the largest 32-bit int. The
        // riddle ids go into the pattern unescaped, so an id must not hold characters with a
        // meaning in a regular expression.
        static const std::regex page("menu|packs|pack:[" + PackRange() + "]|retry|train|progress|problem:[0-9]{1,9}|settings|" +
                                     RiddleIds("|", "|"));
        if (!std::regex_match(line.Open, page)) {
            // Both texts are filled in by one arg call. With two calls in a row, a "%2" typed as
            // the page would itself be replaced by the list of riddles.
            line.Error = QCoreApplication::translate("CommandLine",
                                                     "unknown page '%1' (menu, packs, pack:N, retry, train, progress, problem:ID, settings, %2)")
                             .arg(QString::fromStdString(line.Open), QString::fromStdString(RiddleIds(", ", ", ")))
                             .toStdString();
            return line;
        }
    }
    if (parser.isSet("size")) {
        const std::string size = parser.value("size").toStdString();
        // Five digits at most, so that std::stoi below cannot overflow.
        static const std::regex form(R"(([0-9]{2,5})x([0-9]{2,5}))");
        std::smatch match;
        if (!std::regex_match(size, match, form)) {
            line.Error = QCoreApplication::translate("CommandLine", "size '%1' is not WIDTHxHEIGHT")
                             .arg(QString::fromStdString(size))
                             .toStdString();
            return line;
        }
        line.Width = std::stoi(match[1]);
        line.Height = std::stoi(match[2]);
        // Two limits, since either side may be fine while the area is not: 16384x4096 is exactly
        // 67108864 pixels and passes, 16384x8192 is twice that and is refused. Width and Height
        // keep the refused numbers beside the Error.
        if (line.Width > kMaxWindowSide || line.Height > kMaxWindowSide ||
            static_cast<long long>(line.Width) * line.Height > kMaxWindowPixels) {
            // The limit is shown in whole millions: 67108864 / 1000000 gives 67.
            line.Error = QCoreApplication::translate("CommandLine", "size '%1' is too large: a window can be at most %2 "
                                                                    "pixels wide or high and hold at most %3 million pixels")
                             .arg(QString::fromStdString(size))
                             .arg(kMaxWindowSide)
                             .arg(kMaxWindowPixels / 1000000)
                             .toStdString();
            return line;
        }
    }
    return line;
}

std::string UsageText(const std::string& program) {
    // This parser never parses anything; it is set up just to print the same options that
    // ParseCommandLine reads.
    QCommandLineParser parser;
    AddOptions(parser);
    // Without an application object the parser cannot know the program's name.
    return parser.helpText().replace("<executable_name>", QString::fromStdString(program)).toStdString();
}

std::string VersionText(const std::string& program) { return program + " " + ZODI_VERSION + "\n"; }

std::string SizeBeyondScreen(int width, int height, int screenWidth, int screenHeight) {
    // A window exactly as large as the screen fits, and one side too long is enough to refuse:
    // 1920x1200 on a 1920x1080 screen gives the message. Both sizes must be in the same unit.
    if (width <= screenWidth && height <= screenHeight)
        return {};
    return QCoreApplication::translate("CommandLine", "size %1x%2 is larger than the screen (%3x%4)")
        .arg(width)
        .arg(height)
        .arg(screenWidth)
        .arg(screenHeight)
        .toStdString();
}

// Tries the ways to a display in order and returns at the first that looks usable: a chosen Qt
// platform, which is not checked any further, then Wayland, then X. A Wayland name whose socket
// does not exist is no error yet, as DISPLAY may still offer a way.
std::optional<std::string> MissingDisplay(const std::function<const char*(const char*)>& getEnv,
                                          const std::function<bool(const std::string&)>& exists) {
    // A variable set to nothing counts as not set. The value is therefore never empty, which
    // front() below relies on, and it is a copy of its own, independent of later getEnv calls.
    const auto set = [&](const char* name) {
        const char* value = getEnv(name);
        return value && *value ? std::optional<std::string>(value) : std::nullopt;
    };
    if (set("QT_QPA_PLATFORM"))
        return std::nullopt;
    if (const auto wayland = set("WAYLAND_DISPLAY")) {
        const auto runtime = set("XDG_RUNTIME_DIR");
        // A full path, or a name without a runtime directory to look in, is accepted without a
        // check. Otherwise "wayland-0" with the directory "/run/user/1000" is looked for as
        // "/run/user/1000/wayland-0".
        if (wayland->front() == '/' || !runtime || exists(*runtime + "/" + *wayland))
            return std::nullopt;
    }
    if (const auto display = set("DISPLAY")) {
        // A local display ":N" has its socket in /tmp/.X11-unix; remote displays are not checked.
        static const std::regex local(R"(:([0-9]+)(\.[0-9]+)?)");
        std::smatch match;
        // The screen number after the dot plays no part in the socket's name: ":1.0" is looked for
        // as "/tmp/.X11-unix/X1". "host:0" does not match the pattern and passes unchecked.
        if (!std::regex_match(*display, match, local) || exists("/tmp/.X11-unix/X" + match[1].str()))
            return std::nullopt;
        return QCoreApplication::translate("CommandLine", "no X server answers on display %1.")
            .arg(QString::fromStdString(*display))
            .toStdString();
    }
    return QCoreApplication::translate("CommandLine", "no display: neither DISPLAY nor WAYLAND_DISPLAY is set.")
        .toStdString();
}

} // namespace zodi
