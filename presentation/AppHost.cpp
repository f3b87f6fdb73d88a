#include "presentation/AppHost.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>

#include <iostream>

#include "core/Global.h"
#include "core/NavigationService.h"
#include "core/ProblemId.h"
#include "database/DatabaseService.h"
#include "presentation/AlertBehaviour.h"
#include "presentation/ConfirmBehaviour.h"
#include "presentation/GlobalScript.h"
#include "presentation/Navigation.h"
#include "presentation/RefusalWindow.h"
#include "presentation/Translation.h"
#include "presentation/host/DataFolder.h"
#include "presentation/host/Signals.h"
#include "presentation/TrainingScreen.h"
#include "presentation/host/SingleInstance.h"
#include "puzzles/GroupContentsVM.h"

namespace zodi {

namespace {

// Started with the program's static objects, just before main.
const QElapsedTimer& ProcessClock() {
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock;
}
const QElapsedTimer& processClockAtStart = ProcessClock();

// How long the start took; off unless asked for (QT_LOGGING_RULES="zodi.startup.debug=true").
Q_LOGGING_CATEGORY(lcStartup, "zodi.startup", QtInfoMsg)

} // namespace

AppHost::AppHost() = default;

AppHost::~AppHost() {
    // A dialog left open would keep whoever waits on it suspended past the end: answer it as the
    // player closing it would, so that every wait ends.
    if (AlertBehaviour::I && AlertBehaviour::I->IsShown())
        AlertBehaviour::I->OnOk();
    if (ConfirmBehaviour::I && ConfirmBehaviour::I->IsShown())
        ConfirmBehaviour::I->CancelCallback();
    // The root and its pages go before the engine.
    _engine.reset();
}

bool AppHost::Load() {
    _engine = std::make_unique<QQmlApplicationEngine>();
    _engine->addImportPath(QStringLiteral("qrc:/"));
    _engine->load(QUrl(QStringLiteral("qrc:/Zodi/Main.qml")));
    const auto roots = _engine->rootObjects();
    _window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (!_window) {
        qWarning() << "The main window did not load";
        return false;
    }
    return true;
}

GlobalScript* AppHost::Root() const { return GlobalScript::I.data(); }

QString AppHost::Open(const QString& page) {
    GlobalScript* root = GlobalScript::I.data();
    Navigation* navigation = root ? root->GetNavigation() : nullptr;
    if (!navigation)
        return QCoreApplication::translate("AppHost", "the application has not started");
    if (page == "menu") {
        navigation->ToMainMenu();
        return {};
    }
    if (page == "packs") {
        navigation->ToMateIn2Groups();
        return {};
    }
    if (page == "settings") {
        navigation->ToSettings();
        return {};
    }
    if (page == "retry") {
        try {
            NavigationService::ShowGroupContents(std::make_shared<GroupContentsVM>(GroupContentsVM::RetryList{}));
        } catch (const std::exception& e) {
            return QString::fromStdString(e.what());
        }
        return {};
    }
    if (page == "train") {
        try {
            return TrainingScreen::Open();
        } catch (const std::exception& e) {
            return QString::fromStdString(e.what());
        }
    }
    if (page == "progress") {
        navigation->ToProgress();
        return {};
    }
    if (navigation->ToRiddle(page))
        return {};
    const auto openPack = [](int pack) -> QString {
        if (!Global::Instance || pack < 1 || pack > static_cast<int>(Global::Instance->PackRows.size()))
            return QCoreApplication::translate("AppHost", "there is no pack %1").arg(pack);
        PackRow& row = *Global::Instance->PackRows[pack - 1];
        row.SelectCommand(row);
        return {};
    };
    try {
        if (page.startsWith("pack:"))
            return openPack(page.mid(5).toInt());
        if (page.startsWith("problem:")) {
            const int id = page.mid(8).toInt();
            std::optional<PgnModel> found = DatabaseService::FindProblem(id);
            if (!found)
                return QCoreApplication::translate("AppHost", "No problem %1 in the puzzle database").arg(id);
            auto model = std::make_shared<PgnModel>(std::move(*found));
            const int pack = ProblemId::FromValue(id).Pack;
            if (QString error = openPack(pack); !error.isEmpty())
                return error;
            NavigationService::NavigateToMateIn2(model, pack).Detach();
            return {};
        }
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    }
    return QCoreApplication::translate("AppHost", "unknown page %1").arg(page);
}

bool AppHost::SaveScreenshot(const QString& file) const {
    if (!_window)
        return false;
    const QImage image = _window->grabWindow();
    // Encoded in memory and then written: Qt's PNG writer loses a row buffer when the file refuses
    // its bytes midway (a full disk, /dev/full).
    QByteArray png;
    QBuffer buffer(&png);
    const bool encoded = !image.isNull() && buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG");
    QFile out(file);
    if (!encoded || !QDir().mkpath(QFileInfo(file).absolutePath()) || !out.open(QIODevice::WriteOnly) ||
        out.write(png) != png.size() || !out.flush()) {
        qWarning().noquote() << "Cannot write the screenshot" << file << "-" << out.errorString();
        return false;
    }
    return true;
}

namespace {

// A refused start speaks the language the running one would: the option, the setting, the system's.
void SpeakTheLanguage(const GlobalScript::StartOptions& options) {
    const QString folder =
        options.DataDir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : options.DataDir;
    const QSettings settings(QDir(folder).filePath("settings.ini"), QSettings::IniFormat);
    Translation::Instance().Apply(Translation::Resolve(options.Language,
                                                       settings.value(Translation::kLanguageKey).toString(),
                                                       Translation::SystemVariable));
}

// The window comes to the front when a later start hands over to this one.
void RaiseOnHandOver(SingleInstance& instance, QQuickWindow* window) {
    instance.OnRaise([window = QPointer<QQuickWindow>(window)] {
        if (!window)
            return;
        window->show();
        window->raise();
        window->requestActivate();
    });
}

// The first frame that shows a page: the one after the navigator's first tick.
void LogFirstFrame(const AppHost& host) {
    QQuickWindow* window = host.Window();
    QObject::connect(
        host.Root(), &GlobalScript::started, window,
        [window] {
            QObject::connect(
                window, &QQuickWindow::frameSwapped, window,
                [] {
                    qCDebug(lcStartup).noquote() << "First frame" << ProcessClock().elapsed() << "ms after the start";
                },
                Qt::SingleShotConnection);
        },
        Qt::SingleShotConnection);
}

// Opens the page and takes the screenshot that the command line asks for, once the root has started;
// a failure sets exitCode.
void OpenAndCapture(AppHost& host, const QString& page, const QString& screenshot, int& exitCode) {
    if (page.isEmpty() && screenshot.isEmpty())
        return;
    GlobalScript* root = host.Root();
    QObject::connect(
        root, &GlobalScript::started, root,
        [&host, root, page, screenshot, &exitCode] {
            // The navigator shows the main menu in the first frame; the page follows at its end.
            root->RunOnMain([&host, page, screenshot, &exitCode] {
                if (!page.isEmpty()) {
                    if (const QString error = AppHost::Open(page); !error.isEmpty()) {
                        std::cerr << "zodi: "
                                  << QCoreApplication::translate("AppHost", "cannot open %1: %2").arg(page, error).toStdString()
                                  << '\n';
                        exitCode = 1;
                    }
                }
                if (screenshot.isEmpty())
                    return;
                // Let the page lay out and draw before taking its picture.
                QTimer::singleShot(400, [&host, screenshot, &exitCode] {
                    if (!host.SaveScreenshot(screenshot))
                        exitCode = 1;
                    QCoreApplication::exit(exitCode);
                });
            });
        },
        Qt::SingleShotConnection);
}

// A last chance for writes that could not be made during the run, with a longer wait for another's
// lock than in play; the next start tries again.
void WritePendingAtExit() {
    constexpr int kExitWaitMs = 1000;
    try {
        if (const auto reason = DatabaseService::WritePending(kExitWaitMs))
            qWarning().noquote() << "Unsaved writes are kept for the next start:" << QString::fromStdString(*reason);
    } catch (const std::exception&) {
        // the start ended before a database was registered
    }
}

} // namespace

int AppHost::Run(const CommandLine& line) {
    HandleSignals();
    GlobalScript::StartOptions options;
    options.DataDir = QString::fromStdString(line.DataDir);
    options.Language = QString::fromStdString(line.Language);
    if (!options.DataDir.isEmpty())
        options.DataDir = QDir(options.DataDir).absolutePath();
    else
        options.DataDir = DataFolderByBytes();
    GlobalScript::Configure(options);

    SpeakTheLanguage(options); // a refusal is said in it
    // One instance per data folder. A plain start hands over to the running one; a start that is to
    // open a page or take a screenshot cannot, and says so.
    SingleInstance instance(options.DataDir.isEmpty()
                                ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                : options.DataDir);
    const bool plainStart = line.Open.empty() && line.Screenshot.empty();
    if (const auto claim = instance.Take(plainStart); claim != SingleInstance::Claim::First) {
        const QString message = instance.Message(claim);
        (claim == SingleInstance::Claim::HandedOver ? std::cout : std::cerr) << "zodi: " << message.toStdString() << '\n';
        if (claim == SingleInstance::Claim::HandedOver)
            return 0;
        if (RefusalWindow::HasDisplay(QGuiApplication::platformName()))
            RefusalWindow::Show(message);
        return 1;
    }

    // A window larger than the screens is refused, where there are screens to show it: offscreen
    // the picture is only limited by what the graphics draw (the command line's own limit).
    if (line.Width > 0 && QGuiApplication::platformName() != "offscreen" && QGuiApplication::primaryScreen()) {
        const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
        if (const std::string beyond = SizeBeyondScreen(line.Width, line.Height, desktop.width(), desktop.height());
            !beyond.empty()) {
            std::cerr << "zodi: " << beyond << "\n";
            return 2;
        }
    }

    AppHost host;
    if (!host.Load())
        return 1;
    RaiseOnHandOver(instance, host.Window());
    if (line.Width > 0 && line.Height > 0)
        host.Window()->resize(line.Width, line.Height);
    LogFirstFrame(host);
    int exitCode = 0;
    OpenAndCapture(host, QString::fromStdString(line.Open), QString::fromStdString(line.Screenshot), exitCode);
    const int code = QCoreApplication::exec();
    WritePendingAtExit();
    return code != 0 ? code : exitCode;
}

} // namespace zodi
