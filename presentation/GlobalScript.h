#pragma once
// The root component: fills the callback tables, creates the host services, the database and the
// application globals, puts the pack rows on the packs screen, and drives the frame clock that the
// screens use for their per-frame checks and keyboard shortcuts.

#include <QElapsedTimer>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "notation/pieces/PgnChessPieceModel.h"
#include "presentation/Navigation.h"
#include "presentation/host/HostDatabaseService.h"

namespace zodi {

class AnalyticsTracker;
class Global;

class GlobalScript : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zodi::Navigation* navigation READ GetNavigation WRITE SetNavigation NOTIFY navigationChanged)
    // QML property names begin in lower case: the field MateIn2GroupsContainer.
    Q_PROPERTY(QQuickItem* mateIn2GroupsContainer MEMBER _mateIn2GroupsContainer NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* packRowTemplate MEMBER _packRowTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* problemTileTemplate MEMBER _problemTileTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* squareTemplate MEMBER _squareTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QUrl xImage READ XImage CONSTANT)
    Q_PROPERTY(QUrl solvedImage READ SolvedImage CONSTANT)
    Q_PROPERTY(bool desktop READ OnDesktop CONSTANT)
    Q_PROPERTY(int frameInterval READ FrameInterval NOTIFY frameIntervalChanged)

public:
    // Set by the host before the root is created.
    struct StartOptions {
        QString DataDir;  // persistent data: the working database, settings, analytics
        QString AssetDir; // read-only assets with the shipped database; empty: next to the program
        QString Language; // --language: wins over the Language setting and the system's language
    };
    static void Configure(StartOptions options);
    [[nodiscard]] static const StartOptions& Options();

    explicit GlobalScript(QQuickItem* parent = nullptr);
    ~GlobalScript() override;

    // The one root; set when it is created.
    static inline QPointer<GlobalScript> I;

    // Platform
    [[nodiscard]] static bool OnDesktop();
    // Opens a link in the system's browser (replaceable, so that tests open nothing).
    static void OpenLink(const std::string& url);
    static void SetLinkOpener(std::function<void(const QString& url)> opener);
    static void Quit();
    static void SetQuitHandler(std::function<void()> handler);

    // Images
    [[nodiscard]] QUrl XImage() const { return _xImage; }
    [[nodiscard]] QUrl SolvedImage() const { return _solvedImage; }
    [[nodiscard]] const std::vector<QUrl>& Pieces() const { return _pieces; }
    // The first piece image whose name begins with the piece's text form ("NB"); empty when none does.
    [[nodiscard]] QUrl PieceImage(const PgnChessPieceModel& piece) const;
    // Pack previews: the position of the pack's first problem, named by its Id.
    struct GroupPreview {
        QString Name;
        std::string Fen;
    };
    [[nodiscard]] const std::vector<GroupPreview>& GroupPreviews() const { return _groupPreviews; }

    // Templates and containers
    [[nodiscard]] Navigation* GetNavigation() const { return _navigation; }
    void SetNavigation(Navigation* navigation);
    [[nodiscard]] QQmlComponent* ProblemTileTemplate() const { return _problemTileTemplate; }
    [[nodiscard]] QQmlComponent* SquareTemplate() const { return _squareTemplate; }
    [[nodiscard]] QQuickItem* MateIn2GroupsContainer() const { return _mateIn2GroupsContainer; }
    // The analytics tracker that the host analytics service and the main menu use.
    [[nodiscard]] AnalyticsTracker* Tracker() const { return _tracker.get(); }
    // Creates an item from a template under parent, in the template's own context; null on failure.
    static QQuickItem* CreateItem(QQmlComponent* component, QQuickItem* parent,
                                  const std::function<void(QQuickItem*)>& beforeComplete = {});

    // Puts one row per pack on the packs screen, once; start-up does it after the first frame.
    void BuildPackRows();

    // Frames
    // action runs once per frame from the next frame on, until owner is destroyed or removed.
    void AddFrameListener(QObject* owner, std::function<void()> action);
    void RemoveFrameListener(QObject* owner);
    // The key was released since the previous frame. Keys typed into a text field are no shortcuts.
    [[nodiscard]] bool KeyUp(int key) const { return _keysUp.contains(key); }
    // The digit keys 1 to 8 of the main row or the keypad, and the same with Shift, for KeyUp: a rank
    // and a file of the board.
    [[nodiscard]] static constexpr int RankKey(int n) { return kBoardKeys + n; }
    [[nodiscard]] static constexpr int FileKey(int n) { return kBoardKeys + 16 + n; }
    // The board key that a key event is, or 0.
    [[nodiscard]] static int BoardKey(int key, Qt::KeyboardModifiers modifiers, quint32 scanCode);
    // A modal dialog is open: the screens below take no shortcuts.
    [[nodiscard]] static bool DialogOpen();
    // Runs task on the presentation thread after the end of the current frame.
    void RunOnMain(std::function<void()> task);
    [[nodiscard]] qint64 FrameCount() const { return _frameCount; }
    [[nodiscard]] int FrameInterval() const { return _frameTimer.interval(); }
    // A frame is due: the clock is waiting to tick.
    [[nodiscard]] bool FramePending() const { return _frameTimer.isActive(); }
    // Asks for one frame at the frame rate; frames run only while someone asks.
    void RequestFrame();
    [[nodiscard]] int ScreenWidthSeen() const { return _screenWidth; }

    // Screen width in pixels: callbacks taking the sender and the new width. The list is replaced
    // atomically on every change.
    using ScreenWidthHandler = std::function<void(QObject* sender, int width)>;
    static void SubscribeScreenWidthChanged(const void* owner, const ScreenWidthHandler& handler);
    static void UnsubscribeScreenWidthChanged(const void* owner);

    // Runs f; a failure is logged, reported to analytics and shown as the error alert.
    static void Guard(const char* what, const std::function<void()>& f);

signals:
    void navigationChanged();
    void templatesChanged();
    void frameIntervalChanged();
    void started();
    // The packs were read after the first frame (the database was in use by another program before).
    void packsReady();

protected:
    void componentComplete() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Beyond every key code Qt has.
    static constexpr int kBoardKeys = 0x7e000000;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void InitNavService();
    // The piece images of the chosen set.
    void LoadPieces();
    void StartServices();
    // Writes the kept solves and builds the globals; false when the packs cannot be read now.
    bool ReadPacks(const HostDatabaseService::AlertCallback& alert);
    void WaitForPacks();
    void Frame();
    [[nodiscard]] bool FrameWorkPending() const;
    [[nodiscard]] int CurrentScreenWidth() const;

    struct FrameListener {
        QPointer<QObject> Owner;
        std::function<void()> Action;
        qint64 FromFrame;
    };
    struct WidthEntry {
        const void* Owner;
        ScreenWidthHandler Handler;
    };
    using WidthList = std::vector<WidthEntry>;
    static std::atomic<std::shared_ptr<const WidthList>>& WidthHandlers();

    QPointer<Navigation> _navigation;
    // Objects of the root's own QML file: they live as long as the root.
    QQuickItem* _mateIn2GroupsContainer = nullptr;
    QQmlComponent* _packRowTemplate = nullptr;
    QQmlComponent* _problemTileTemplate = nullptr;
    QQmlComponent* _squareTemplate = nullptr;
    QUrl _xImage;
    QUrl _solvedImage;
    std::vector<QUrl> _pieces;
    std::vector<GroupPreview> _groupPreviews;

    std::shared_ptr<HostSettings> _settings;
    std::shared_ptr<HostDatabaseService> _database;
    QTimer _packsRetry;
    int _packsWaitedMs = 0;
    bool _packsFailed = false;
    std::shared_ptr<AnalyticsTracker> _tracker;
    std::unique_ptr<Global> _global;

    QTimer _frameTimer;
    qint64 _frameCount = 0;
    bool _firstFrameDone = false;
    bool _inFrame = false;
    bool _packRowsBuilt = false;
    std::vector<FrameListener> _frameListeners;
    QSet<int> _keysUp;
    // Releases not yet acted on, in order: a frame takes one of each key, and a key released again
    // before its frame (the thread was busy) is left for the next one, so that every press counts.
    QList<int> _keysPending;
    // The board key of the last digit pressed: a release may come after Shift was let go.
    int _boardKeyPressed = 0;
    std::vector<std::function<void()>> _endOfFrame;
    QPointer<QWindow> _watchedWindow;
    int _screenWidth = 0;
};

} // namespace zodi
