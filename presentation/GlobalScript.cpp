/*
 * The root item of the interface: it starts the services, fills the tables through which the core
 * reaches dialogs and pages, reads the packs and runs the frame clock. componentComplete sets up
 * navigation and settings first, then the services and the packs, then asks for the first frame. A
 * locked database does not hold this up: a timer tries again after that frame and announces the
 * packs with packsReady. Key releases are queued by eventFilter and acted on in Frame, which then
 * runs the width handlers, the frame listeners and the postponed tasks, in that order. Much of the
 * state is static, and the destructor takes it back.
 */
#include "presentation/GlobalScript.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QStandardPaths>

#include <algorithm>

#include "core/AnalyticsService.h"
#include "core/AppSettings.h"
#include "core/Completion.h"
#include "core/CrossService.h"
#include "core/Global.h"
#include "core/NavigationService.h"
#include "core/ProblemId.h"
#include "core/Text.h"
#include "database/DatabaseService.h"
#include "database/WorkingCopy.h"
#include "presentation/AlertBehaviour.h"
#include "presentation/ConfirmBehaviour.h"
#include "presentation/KeyListBehaviour.h"
#include "presentation/SettingsController.h"
#include "presentation/MateIn2GroupItem.h"
#include "presentation/MateIn2GroupsBehavior.h"
#include "presentation/Navigation.h"
#include "presentation/QtScheduler.h"
#include "presentation/Translation.h"
#include "presentation/host/AnalyticsTracker.h"
#include "presentation/host/HostAnalyticsService.h"
#include "presentation/host/HostCrossService.h"
#include "presentation/host/HostDatabaseService.h"
#include "presentation/host/HostSettings.h"
#include "presentation/host/Platform.h"
#include "puzzles/GroupContentsVM.h"
#include "puzzles/PgnMateRiddleVM.h"
#include "puzzles/PuzzlePackService.h"

namespace zodi {

namespace {

constexpr int kFirstSecondFrameMs = 16; // about 60 frames per second until the rate is set
constexpr int kFrameMs = 40;            // 25 frames per second
// Start-up waits for another connection's lock no longer than this; a database that another program
// keeps locked is tried again every kPacksRetryMs once frames run, and said to be in use after
// kInUseNoticeMs.
constexpr int kStartupBusyMs = 100;
constexpr int kPacksRetryMs = 500;
// Has to be a multiple of kPacksRetryMs, because WaitForPacks compares its count for equality:
// 2000 is met at the fourth try, 1900 would never be.
constexpr int kInUseNoticeMs = 2000;

// Short waits for database locks while it lives.
class ShortWaits {
public:
    // Keeps the earlier timeout for the destructor, which also runs when an exception leaves the
    // scope. Nested objects therefore restore in the right order, and copying is ruled out because
    // a copy would restore a second time.
    ShortWaits() : _previous(std::exchange(DatabaseService::BusyTimeoutMs, kStartupBusyMs)) {}
    ~ShortWaits() { DatabaseService::BusyTimeoutMs = _previous; }
    ShortWaits(const ShortWaits&) = delete;
    ShortWaits& operator=(const ShortWaits&) = delete;

private:
    int _previous;
};

// Built at the first call, so the options can be set before a GlobalScript exists. They have to be
// set before componentComplete, which reads the data folder, the asset folder and the language
// from them.
GlobalScript::StartOptions& StoredOptions() {
    static GlobalScript::StartOptions options;
    return options;
}

// Looked up again at each link, so a replacement takes effect at once, also for services already
// started. An empty function turns links off, as OpenLink tests for it.
std::function<void(const QString&)>& LinkOpener() {
    static std::function<void(const QString&)> opener = [](const QString& url) {
        QDesktopServices::openUrl(QUrl(url));
    };
    return opener;
}

// Replaceable like the link opener; with an empty function Quit does nothing.
std::function<void()>& QuitHandler() {
    static std::function<void()> handler = [] { QCoreApplication::quit(); };
    return handler;
}

// Takes the completion by value: the coroutine's frame then keeps it alive after the function that
// showed the alert has returned.
Task<> WaitForAlert(Completion<bool> answer) { co_await answer; }

Task<bool> WaitForConfirm(Completion<bool> answer) { co_return co_await answer; }

// A folder given in the start options wins over the platform's own place for application data.
QString DataDir() {
    if (!StoredOptions().DataDir.isEmpty())
        return StoredOptions().DataDir;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

// Options and platform

void GlobalScript::Configure(StartOptions options) { StoredOptions() = std::move(options); }

const GlobalScript::StartOptions& GlobalScript::Options() { return StoredOptions(); }

bool GlobalScript::OnDesktop() { return IsDesktop(CurrentPlatform()); }

void GlobalScript::OpenLink(const std::string& url) {
    if (LinkOpener())
        LinkOpener()(QString::fromStdString(url));
}

void GlobalScript::SetLinkOpener(std::function<void(const QString&)> opener) { LinkOpener() = std::move(opener); }

void GlobalScript::Quit() {
    if (QuitHandler())
        QuitHandler()();
}

void GlobalScript::SetQuitHandler(std::function<void()> handler) { QuitHandler() = std::move(handler); }

void GlobalScript::Guard(const char* what, const std::function<void()>& f) {
    // The rest of f is skipped after an exception, but the caller carries on as if f had returned.
    // The user sees a general message, while the details go to the log and to the analytics. The
    // alert is detached, so nobody waits for it. What is not a std::exception passes through.
    try {
        f();
    } catch (const std::exception& e) {
        qWarning().noquote() << what << "failed:" << e.what();
        AnalyticsService::Exception(std::string(what) + ": " + e.what(), false);
        NavigationService::DisplayAlert("Zodi vi 2", ZODI_TR("Dialog", "Error"), ZODI_TR("Dialog", "OK")).Detach();
    }
}

// Construction

GlobalScript::GlobalScript(QQuickItem* parent) : QQuickItem(parent) {
    I = this;
    _xImage = QUrl("qrc:/zodi/marker.svg");
    _solvedImage = QUrl("qrc:/zodi/solved.svg");
    LoadPieces();
    // Any change of the settings rebuilds the list of images, not just a change of the piece set.
    connect(&SettingsController::Instance(), &SettingsController::changed, this, &GlobalScript::LoadPieces);
    _frameTimer.setTimerType(Qt::PreciseTimer);
    // Single shot: each tick has to be asked for through RequestFrame, which is what lets an idle
    // window rest.
    _frameTimer.setSingleShot(true);
    _frameTimer.setInterval(kFirstSecondFrameMs);
    connect(&_frameTimer, &QTimer::timeout, this, &GlobalScript::Frame);
}

GlobalScript::~GlobalScript() {
    // Stopped first, so that no further tick is due while the parts a frame uses are taken down.
    _frameTimer.stop();
    if (_watchedWindow)
        _watchedWindow->removeEventFilter(this);
    // The bindings capture this root and its settings store.
    NavigationService::Fill({});
    AppSettings::Fill({});
    Translation::Instance().Stop();
    SettingsController::Instance().Stop();
    Navigation::CurrentGroup.reset();
    AnalyticsService::Instance.reset();
    CrossService::Initialize(nullptr);
    _global.reset();
    if (I == this)
        I = nullptr;
}

void GlobalScript::SetNavigation(Navigation* navigation) {
    if (_navigation == navigation)
        return;
    _navigation = navigation;
    emit navigationChanged();
}

void GlobalScript::componentComplete() {
    QQuickItem::componentComplete();
    qDebug().noquote() << "Initializing Global Script";
    // A scheduler registered earlier is kept.
    if (!Scheduler::IsRegistered())
        Scheduler::Register(std::make_shared<QtScheduler>());
    // This order is needed: StartServices uses the settings store made here, and its notices go
    // out through the navigation table filled here.
    InitNavService();
    StartServices();
    // The packs screen is hidden at the start: its rows and their previews follow the first frame.
    if (QQuickWindow* w = window())
        connect(w, &QQuickWindow::frameSwapped, this, &GlobalScript::BuildPackRows,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    // The first tick comes at once, so that the first frame drawn shows the main menu.
    _frameTimer.start(0);
}

void GlobalScript::InitNavService() {
    const QString dataDir = DataDir();
    // The folder has to exist before the settings store is opened in it. Translation and
    // SettingsController then share that one store with the AppSettings table.
    QDir().mkpath(dataDir);
    _settings = std::make_shared<HostSettings>(dataDir);
    _settings->LoadLinks();
    AppSettings::Fill(_settings->Table());
    Translation::Instance().Start(StoredOptions().Language, _settings, StoredOptions().AssetDir, qmlEngine(this));
    SettingsController::Instance().Start(_settings);

    NavigationService::Table table;
    table.NavigateToMateIn2 = [this](std::shared_ptr<PgnModel> model, int groupId) -> Task<> {
        qDebug().noquote() << "NavigateToMateIn2" << groupId << model->Id;
        Guard("Opening a problem", [&] {
            // The riddle gets its own copy: the pack page's model is marked solved when the riddle is
            // solved, and the riddle must still see that this was the problem's first solution.
            auto vm = std::make_shared<PgnMateRiddleVM>(std::make_shared<PgnModel>(*model), groupId);
            if (_navigation)
                _navigation->ToMateIn2Puzzle(std::move(vm));
        });
        // Opening a page leaves nothing to wait for, so the task is already complete, also when
        // Guard has caught a failure.
        return Task<>::Completed();
    };
    // Without an alert dialog the answer is set at once; a caller awaiting the task would
    // otherwise wait forever.
    table.DisplayAlert = [](const std::string& title, const std::string& message, const std::string& okText) -> Task<> {
        Completion<bool> answer;
        if (AlertBehaviour::I)
            AlertBehaviour::I->Display(title, message, okText, answer);
        else
            answer.SetResult(true);
        return WaitForAlert(answer);
    };
    // Without a confirm dialog the answer is no, so nothing that needs consent goes ahead unasked.
    table.ConfirmAlert = [](const std::string& title, const std::string& message, const std::string& okText,
                            const std::string& cancelText) -> Task<bool> {
        Completion<bool> answer;
        if (ConfirmBehaviour::I)
            ConfirmBehaviour::I->Display(title, message, okText, cancelText, answer);
        else
            answer.SetResult(false);
        return WaitForConfirm(answer);
    };
    table.ShowGroupContents = [this](const std::shared_ptr<GroupContentsVM>& vm) {
        if (_navigation)
            _navigation->ToMateIn2GroupPuzzles(vm);
    };
    NavigationService::Fill(std::move(table));
}

void GlobalScript::StartServices() {
    // Covers everything down to the end of the function, so the check and the reading of the packs
    // below both run with the short timeout.
    const ShortWaits shortWaits;
    const QString dataDir = DataDir();
    // What start-up has to say goes into one alert, shown once the globals are built; later alerts at once.
    auto startup = std::make_shared<std::optional<std::vector<std::string>>>(std::in_place);
    // While the optional holds a list, a message is collected and its title and button are
    // dropped; once the list has been taken out, each message becomes an alert of its own. The
    // list is held through a shared pointer, so copies of this function notice the switch and stay
    // valid after StartServices has returned.
    auto alert = [startup](const std::string& title, const std::string& message, const std::string& button) {
        if (*startup)
            (*startup)->push_back(message);
        else
            NavigationService::DisplayAlert(title, message, button).Detach();
    };
    if (!_settings->Problem().isEmpty())
        alert("Zodi vi 2", tr("Settings are not saved in this session: %1.").arg(_settings->Problem()).toStdString(),
              "OK");
    _database = std::make_shared<HostDatabaseService>(alert, dataDir.toStdString(),
                                                      StoredOptions().AssetDir.toStdString(), _settings);
    DatabaseService::Initialise(_database);
    PackService::Initialize(std::make_shared<PuzzlePackService>());
    // Runs on every way out of the function, an exception included, so a collected notice is not
    // lost. Taking the list out comes first: from then on alert shows messages directly.
    const auto showStartupNotices = qScopeGuard([startup] {
        const std::vector<std::string> notices =
            std::exchange(*startup, std::nullopt).value_or(std::vector<std::string>{});
        std::string text;
        // Skips a notice that equals an earlier one, keeping the order of first appearance: A, B,
        // A becomes A and B with an empty line between them.
        for (std::size_t i = 0; i < notices.size(); ++i)
            if (std::find(notices.begin(), notices.begin() + i, notices[i]) == notices.begin() + i)
                text += (text.empty() ? "" : "\n\n") + notices[i];
        if (!text.empty())
            NavigationService::DisplayAlert("Zodi vi 2", text, "OK").Detach();
    });

    CrossService::Initialize(std::make_shared<HostCrossService>([](const std::string& url) { OpenLink(url); }));
    _tracker = std::make_shared<AnalyticsTracker>(QDir(dataDir).filePath("analytics.jsonl"));
    AnalyticsService::Instance = std::make_shared<HostAnalyticsService>(_tracker);

    if (_database->CheckWhenFree())
        ReadPacks(alert);
    // Covers both ways of having no packs: the database was not free, or ReadPacks failed.
    // WaitForPacks itself leaves again when the failure is final.
    if (!_global)
        WaitForPacks();
}

// Has three outcomes. True means that _global is built. False with _packsFailed still unset means
// that the file is in use and another try makes sense. False with _packsFailed set means that the
// packs are given up for this session.
bool GlobalScript::ReadPacks(const HostDatabaseService::AlertCallback& alert) {
    _database->WriteKeptSolves();
    try {
        _global = std::make_unique<Global>();
        return true;
    } catch (const std::exception& e) {
        // The constructor names itself the instance before it reads the packs: a failure leaves that dangling.
        Global::Instance = nullptr;
        const std::string path = DatabaseService::GetPath();
        qWarning().noquote() << "Cannot read the puzzle database" << QString::fromStdString(path) << "-" << e.what();
        // Has to come before _packsFailed is set, since that flag ends the retries for good.
        if (WorkingCopy::InUse(path))
            return false; // read again once it is free
        // From here on the failure is final: neither WaitForPacks nor its timer tries again.
        _packsFailed = true;
        AnalyticsService::Exception(std::string("Start-up: ") + e.what(), false);
        if (!QFileInfo(QString::fromStdString(path)).isFile() || !WorkingCopy::PathTooLong(path).empty())
            return false; // no usable working copy: making it failed, and said why
        alert("Zodi vi 2",
              tr("Error: The packs cannot be read from %1 (%2). Close Zodi vi 2 and start it again; should this "
                 "happen again, move that file out of its folder: a fresh copy is then made.")
                  .arg(QString::fromStdString(path), QString::fromUtf8(e.what()))
                  .toStdString(),
              "OK");
        return false;
    }
}

void GlobalScript::WaitForPacks() {
    if (_packsFailed)
        return;
    // Another program holds the database: it is tried again once frames run, never waited for.
    connect(
        this, &GlobalScript::started, this, [this] { _packsRetry.start(kPacksRetryMs); }, Qt::SingleShotConnection);
    // The timer is only prepared here. It begins to run with the started signal, which the first
    // frame emits.
    _packsRetry.setInterval(kPacksRetryMs);
    connect(&_packsRetry, &QTimer::timeout, this, [this] {
        // Each try blocks the event loop for as long as it waits on a lock, so the short timeout
        // is set anew for every tick.
        const ShortWaits shortWaits;
        const auto alert = [](const std::string& title, const std::string& message, const std::string& button) {
            NavigationService::DisplayAlert(title, message, button).Detach();
        };
        // Counts ticks rather than measured time, so the sum is exact and the comparison with
        // kInUseNoticeMs below can succeed.
        _packsWaitedMs += kPacksRetryMs;
        if (_database->CheckWhenFree() && ReadPacks(alert)) {
            _packsRetry.stop();
            qDebug().noquote() << "The packs are read" << _packsWaitedMs << "ms after the first frame";
            // The call after the first drawn frame may have come too early and returned without
            // building anything, so the rows are made here; if that call is still to come, the
            // flag in BuildPackRows stops it.
            BuildPackRows();
            emit packsReady();
            return;
        }
        if (_packsFailed) {
            _packsRetry.stop();
            return;
        }
        // Equality rather than "at least" shows the notice once, while the tries go on.
        if (_packsWaitedMs == kInUseNoticeMs)
            alert("Zodi vi 2",
                  tr("The puzzle database %1 is in use by another program. The packs appear as soon as it is "
                     "free; close that program if they do not.")
                      .arg(QString::fromStdString(DatabaseService::GetPath()))
                      .toStdString(),
                  "OK");
    });
}

void GlobalScript::BuildPackRows() {
    // Leaves the flag unset when the packs or the container are not there yet, so that a later
    // call can still build the rows. Once it is set, further calls do nothing.
    if (_packRowsBuilt || !Global::Instance || !_mateIn2GroupsContainer)
        return;
    _packRowsBuilt = true;
    for (const auto& row : Global::Instance->PackRows) {
        const int first = ProblemId{row->Index, 1}.Value();
        // A pack whose first problem cannot be read goes without a preview; its row is still made
        // below, and the other packs are not affected.
        try {
            _groupPreviews.push_back({QString::number(first), DatabaseService::GetRandom(first).FEN->ToString()});
        } catch (const std::exception& e) {
            qWarning().noquote() << "No preview for pack" << row->Index << "-" << e.what();
        }
    }
    // What the screen's layout put into the container (the retry entry) stays after the pack rows.
    const QList<QQuickItem*> own = _mateIn2GroupsContainer->childItems();
    // The items already in the container were noted before this loop, as afterwards they could not
    // be told from the new rows.
    for (const auto& row : Global::Instance->PackRows) {
        // A plain pointer, captured by the function that wires the row before its creation is
        // completed; the rows belong to the Global instance.
        PackRow* model = row.get();
        QQuickItem* item = CreateItem(_packRowTemplate, _mateIn2GroupsContainer, [model](QQuickItem* created) {
            if (auto* view = qobject_cast<MateIn2GroupItem*>(created))
                view->WireModel(model);
        });
        if (item && OnDesktop())
            item->setScale(MateIn2GroupsBehavior::RowScale());
    }
    // Moves each noted item behind the one that is last at that moment, which keeps their own
    // order: a, b, row1, row2 becomes b, row1, row2, a and then row1, row2, a, b. An item that is
    // already last is left alone, since it cannot be stacked after itself.
    for (QQuickItem* item : own)
        if (QQuickItem* last = _mateIn2GroupsContainer->childItems().constLast(); last != item)
            item->stackAfter(last);
}

// Creates in two steps, so that beforeComplete can set up the item, its model for instance, before
// its completion handlers run. Returns null when the component or the parent is missing or when
// the result is not a visual item.
QQuickItem* GlobalScript::CreateItem(QQmlComponent* component, QQuickItem* parent,
                                     const std::function<void(QQuickItem*)>& beforeComplete) {
    if (!component || !parent)
        return nullptr;
    // A component without a context of its own is created in that of its parent item.
    QQmlContext* context = component->creationContext();
    if (!context)
        context = qmlContext(parent);
    QObject* object = component->beginCreate(context);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        qWarning() << "Cannot create an item from" << component->url() << component->errorString();
        // The object may be null, which delete allows, or of a type that is not a QQuickItem.
        delete object;
        return nullptr;
    }
    // Keeps the QML garbage collector away from the item. The QObject parent set next deletes it
    // in the end, while the parent item decides where it is drawn.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(parent);
    item->setParentItem(parent);
    if (beforeComplete)
        beforeComplete(item);
    component->completeCreate();
    return item;
}

void GlobalScript::LoadPieces() {
    // Today's set in pieces/, the others in a folder of their own.
    const QString set = SettingsController::Instance().PieceSet();
    // The first of the choices has its images directly in "pieces/"; any other set adds its name
    // as a folder below that.
    const QString folder = set == SettingsController::PieceSetChoices().front() ? "pieces/" : "pieces/" + set + "/";
    _pieces.clear();
    // PieceImage finds an image by the start of its file name, so these names have to agree with
    // what a piece's ToString gives.
    for (const char* name : {"KW", "QW", "RW", "BW", "NW", "PW", "KB", "QB", "RB", "BB", "NB", "PB"})
        _pieces.emplace_back(QString("qrc:/zodi/%1%2.svg").arg(folder, name));
}

// Compares the piece's text with the file names: "KW" finds "KW.svg". A piece without an image
// gives an empty URL.
QUrl GlobalScript::PieceImage(const PgnChessPieceModel& piece) const {
    const QString text = QString::fromStdString(piece.ToString());
    for (const QUrl& url : _pieces)
        if (url.fileName().startsWith(text))
            return url;
    return {};
}

// Frames

void GlobalScript::AddFrameListener(QObject* owner, std::function<void()> action) {
    if (!owner || !action)
        return;
    // An owner has one listener at most: adding again replaces the earlier one. The new one is due
    // from the next frame on, so when it is added during frame 7 it first runs in frame 8.
    RemoveFrameListener(owner);
    _frameListeners.push_back({owner, std::move(action), _frameCount + 1});
    RequestFrame();
}

void GlobalScript::RemoveFrameListener(QObject* owner) {
    // Marks the entry rather than erasing it, because Frame may be walking through this list right
    // now; Frame drops the marked entries after its loop.
    for (FrameListener& listener : _frameListeners)
        if (listener.Owner == owner)
            listener.Owner = nullptr;
}

bool GlobalScript::DialogOpen() {
    return (AlertBehaviour::I && AlertBehaviour::I->IsShown()) ||
           (ConfirmBehaviour::I && ConfirmBehaviour::I->IsShown()) ||
           (KeyListBehaviour::I && KeyListBehaviour::I->IsShown());
}

// Puts the task off to the end of the frame in progress or, if there is none, of the next one. A
// task added by another such task waits one frame more.
void GlobalScript::RunOnMain(std::function<void()> task) {
    if (!task)
        return;
    _endOfFrame.push_back(std::move(task));
    RequestFrame();
}

void GlobalScript::RequestFrame() {
    // A frame in progress decides at its end whether another one is due.
    if (!_inFrame && !_frameTimer.isActive())
        _frameTimer.start();
}

bool GlobalScript::FrameWorkPending() const {
    if (!_keysPending.isEmpty() || !_endOfFrame.empty())
        return true;
    // A listener asks for a frame only until its first one. After that it runs along with frames
    // that something else has requested.
    return std::any_of(_frameListeners.begin(), _frameListeners.end(),
                       [this](const FrameListener& l) { return l.Owner && l.FromFrame > _frameCount; });
}

int GlobalScript::CurrentScreenWidth() const {
    const QQuickWindow* w = window();
    // In device pixels, so a move to a screen with another pixel ratio counts as a change too: 800
    // wide at a ratio of 1.5 gives 1200. Without a window it is 0.
    return w ? qRound(w->width() * w->devicePixelRatio()) : 0;
}

// The clock ticks only while there is per-frame work: a key release to act on, a size change to
// check, a task waiting for the end of a frame, or a listener's first frame. An idle window gets no
// frames at all.
void GlobalScript::Frame() {
    _inFrame = true;
    ++_frameCount;
    _keysUp.clear();
    QList<int> later;
    // A key shows as released at most once per frame, so a second release of the same key is kept
    // for the next one. With 1, 1, 2 pending, this frame gets 1 and 2, and the next gets the other
    // 1.
    for (const int key : std::exchange(_keysPending, {})) {
        if (_keysUp.contains(key))
            later.push_back(key);
        else
            _keysUp.insert(key);
    }
    _keysPending = std::move(later);
    if (!_firstFrameDone) {
        _firstFrameDone = true;
        // The first tick was started with 0, which also became the timer's interval, so the
        // regular one is set again here.
        _frameTimer.setInterval(kFirstSecondFrameMs);
        // Lower the frame rate one second after the start.
        QTimer::singleShot(1000, this, [this] {
            _frameTimer.setInterval(kFrameMs);
            emit frameIntervalChanged();
        });
        // Noted before the comparison below, so that the first frame does not report a change of
        // width.
        _screenWidth = CurrentScreenWidth();
        emit started();
    }

    const int width = CurrentScreenWidth();
    if (width != _screenWidth) {
        _screenWidth = width;
        // Walks through the list as it was when loaded. A handler may subscribe or unsubscribe
        // meanwhile; that makes a new list and takes effect at the next change of width.
        if (const auto handlers = WidthHandlers().load())
            for (const WidthEntry& entry : *handlers)
                entry.Handler(this, width);
    }

    // Listeners added meanwhile start with the next frame; removed ones are dropped.
    const qint64 frame = _frameCount;
    // Goes by index and reads the size anew each time, because an action may add listeners and so
    // move the vector's contents.
    for (std::size_t i = 0; i < _frameListeners.size(); ++i) {
        if (_frameListeners[i].Owner && _frameListeners[i].FromFrame <= frame) {
            // A copy, since the entry it comes from may be moved in memory while the action runs.
            const auto action = _frameListeners[i].Action;
            action();
        }
    }
    std::erase_if(_frameListeners, [](const FrameListener& l) { return !l.Owner; });

    // F1 or ? on every page: the page's keys.
    if ((KeyUp(Qt::Key_F1) || KeyUp(Qt::Key_Question)) && !DialogOpen() && KeyListBehaviour::I) {
        const QQuickItem* page = _navigation ? _navigation->CurrentPage() : nullptr;
        if (page)
            KeyListBehaviour::I->Open(page->objectName());
    }

    _keysUp.clear();
    // The list is taken out before it is run, so tasks that add tasks fill a new list and cannot
    // keep this frame from ending.
    const auto tasks = std::exchange(_endOfFrame, {});
    for (const auto& task : tasks)
        task();
    // Has to be cleared before RequestFrame, which does nothing while a frame is in progress.
    _inFrame = false;
    if (FrameWorkPending())
        RequestFrame();
}

void GlobalScript::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    // Moves the event filter and the size signals from the old window to the new one. The new
    // window is null when the item leaves its scene, and then nothing is watched.
    if (_watchedWindow) {
        _watchedWindow->removeEventFilter(this);
        // Drops all connections from the old window to this item, not just the three made below.
        disconnect(_watchedWindow, nullptr, this, nullptr);
    }
    _watchedWindow = value.window;
    if (_watchedWindow) {
        _watchedWindow->installEventFilter(this);
        // The per-frame size checks need a frame after every change of size or pixel ratio.
        connect(_watchedWindow, &QWindow::widthChanged, this, &GlobalScript::RequestFrame);
        connect(_watchedWindow, &QWindow::heightChanged, this, &GlobalScript::RequestFrame);
        connect(_watchedWindow, &QWindow::screenChanged, this, &GlobalScript::RequestFrame);
    }
}

int GlobalScript::BoardKey(int key, Qt::KeyboardModifiers modifiers, quint32 scanCode) {
    // Shift with a digit gives the symbol above it on the layout: the key's place tells the digit
    // (X11 key codes 10 to 17 are the main row's 1 to 8), else the US symbols do.
    static constexpr int kShifted[] = {Qt::Key_Exclam,  Qt::Key_At,         Qt::Key_NumberSign, Qt::Key_Dollar,
                                       Qt::Key_Percent, Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk};
    // Stays 0 when the key is no board key. Three ways are tried in turn: the digit itself, the
    // symbol's place in the table, the key's place on the keyboard. "#" is at index 2 and gives 3;
    // a key in neither list with scan code 12 gives 12 - 9, also 3.
    int digit = 0;
    bool shifted = modifiers.testFlag(Qt::ShiftModifier);
    if (key >= Qt::Key_1 && key <= Qt::Key_8) {
        digit = key - Qt::Key_0;
    } else if (const auto* at = std::find(std::begin(kShifted), std::end(kShifted), key); at != std::end(kShifted)) {
        digit = static_cast<int>(at - std::begin(kShifted)) + 1;
        // The symbol itself tells that Shift was involved, even if the event no longer carries the
        // modifier.
        shifted = true;
    } else if (scanCode >= 10 && scanCode <= 17) {
        digit = static_cast<int>(scanCode) - 9;
    }
    // Digits combined with Ctrl, Alt or Meta are left to shortcuts. Otherwise the digit with Shift
    // names a file and without it a rank.
    if (digit == 0 || modifiers.testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    return shifted ? FileKey(digit) : RankKey(digit);
}

bool GlobalScript::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _watchedWindow && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Remembers the latest press, 0 when it was no board key, for the release below to compare
        // with.
        _boardKeyPressed = BoardKey(key->key(), key->modifiers(), key->nativeScanCode());
    }
    if (watched == _watchedWindow && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // What is typed into a text field is text.
        const auto* quickWindow = qobject_cast<QQuickWindow*>(_watchedWindow.data());
        const QQuickItem* focus = quickWindow ? quickWindow->activeFocusItem() : nullptr;
        const bool typing = focus && (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit"));
        // A key held down sends repeated releases as well; leaving those out makes one long press
        // count once.
        if (!key->isAutoRepeat() && !typing) {
            _keysPending.push_back(key->key());
            // A board key is queued in addition to the plain key, so a page can ask for either. If
            // Shift is let go before the 3, the release alone would mean rank 3 although file 3
            // was pressed; the remembered press then decides.
            if (int board = BoardKey(key->key(), key->modifiers(), key->nativeScanCode())) {
                // The same digit pressed with Shift is a file, whatever the release says.
                if (_boardKeyPressed != 0 && (_boardKeyPressed - kBoardKeys) % 16 == (board - kBoardKeys) % 16)
                    board = _boardKeyPressed;
                _keysPending.push_back(board);
            }
            RequestFrame();
        }
    }
    // The event is not consumed: the window still handles the key in its usual way.
    return QQuickItem::eventFilter(watched, event);
}

// Screen width event

std::atomic<std::shared_ptr<const GlobalScript::WidthList>>& GlobalScript::WidthHandlers() {
    // Holds an immutable list that is replaced as a whole, so a reader keeps a consistent one
    // without a lock. Null stands for no handlers.
    static std::atomic<std::shared_ptr<const WidthList>> handlers;
    return handlers;
}

// Keeps one handler per owner: an earlier one is removed and the new one goes to the end. The
// owner serves just as a key for comparison and is never dereferenced.
void GlobalScript::SubscribeScreenWidthChanged(const void* owner, const ScreenWidthHandler& handler) {
    if (!owner || !handler)
        return;
    auto& handlers = WidthHandlers();
    auto current = handlers.load();
    for (;;) {
        auto next = current ? std::make_shared<WidthList>(*current) : std::make_shared<WidthList>();
        std::erase_if(*next, [&](const WidthEntry& e) { return e.Owner == owner; });
        next->push_back({owner, handler});
        // When another change came in between, or the weak exchange failed without cause, current
        // now holds the latest list and the loop builds its copy again from that.
        if (handlers.compare_exchange_weak(current, std::shared_ptr<const WidthList>(std::move(next))))
            return;
    }
}

void GlobalScript::UnsubscribeScreenWidthChanged(const void* owner) {
    auto& handlers = WidthHandlers();
    auto current = handlers.load();
    for (;;) {
        if (!current)
            return;
        auto next = std::make_shared<WidthList>(*current);
        std::erase_if(*next, [&](const WidthEntry& e) { return e.Owner == owner; });
        std::shared_ptr<const WidthList> replacement;
        // An emptied list is stored as null, the same state as before the first subscription.
        if (!next->empty())
            replacement = std::move(next);
        if (handlers.compare_exchange_weak(current, replacement))
            return;
    }
}

} // namespace zodi
