#pragma once
// The screen navigator: exactly one page at a time in the page container, created from its template
// and destroyed when left; the packs screen is created once and only shown and hidden.

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <vector>

namespace zodi {

class GroupContentsVM;
class PgnMateRiddleVM;

class Navigation : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // QML property names begin in lower case: the fields ActivePageContainer and MateIn2Groups.
    Q_PROPERTY(QQuickItem* activePageContainer MEMBER _activePageContainer NOTIFY templatesChanged)
    Q_PROPERTY(QQuickItem* mateIn2Groups MEMBER _mateIn2Groups NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* mainMenuTemplate MEMBER _mainMenuTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* groupPuzzlesTemplate MEMBER _groupPuzzlesTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* mateIn2PuzzleTemplate MEMBER _mateIn2PuzzleTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQuickItem* currentPage READ CurrentPage NOTIFY currentPageChanged)

public:
    // One row per riddle: its id (as --open names it), its main menu title and its page (a QML file of
    // the module). A new riddle is a view-model, a controller, a page and one row.
    struct Riddle {
        const char* Id;
        const char* MenuTitle;
        const char* Page;
    };
    static const std::vector<Riddle>& Riddles();
    // The riddles' menu entries, in menu order: {id, title}.
    [[nodiscard]] static QVariantList RiddleMenu();

    explicit Navigation(QObject* parent = nullptr);

    // The pack whose contents page was shown last; the puzzle page returns to it.
    static inline std::shared_ptr<GroupContentsVM> CurrentGroup;

    Q_INVOKABLE void ToMainMenu();
    Q_INVOKABLE void ToMateIn2Groups();
    void ToMateIn2GroupPuzzles(const std::shared_ptr<GroupContentsVM>& vm);
    void ToMateIn2Puzzle(std::shared_ptr<PgnMateRiddleVM> model);
    // moc cannot read these Greek names; QML opens a riddle with ToRiddle and its id.
    void Το8QueensPuzzle();
    void ΤοKnightTourRiddle();
    void ΤοKnightCheckmateRiddle();
    // A new page of the riddle with that id in the page container; false when there is none.
    Q_INVOKABLE bool ToRiddle(const QString& id);
    // A new settings page in the page container.
    Q_INVOKABLE void ToSettings();
    // The progress page in the page container; its Back returns to the packs screen.
    Q_INVOKABLE void ToProgress();
    // Destroys every page of the container and hides the packs screen.
    Q_INVOKABLE void CloseAll();
    // Escape: the current page's back command, when it has one and no dialog is open. False when
    // nothing was done.
    Q_INVOKABLE bool Back();

    // The page in the container, or the packs screen while it is shown; null before the first frame.
    [[nodiscard]] QQuickItem* CurrentPage() const;
    // The riddle last opened, whose menu entry takes the focus when the menu comes back; empty after
    // the packs screen.
    [[nodiscard]] QString LastRiddle() const { return _lastRiddle; }
    // Where Back came from, for the control that takes the focus: the pack page left for the packs
    // screen (1 to 5, kRetryPack for the retry page, 0 for none), the problem left for its pack page (0:
    // none).
    static constexpr int kRetryPack = -1;
    [[nodiscard]] int ReturnPack() const { return _returnPack; }
    [[nodiscard]] int ReturnProblem() const { return _returnProblem; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void templatesChanged();
    void currentPageChanged();

private:
    QQuickItem* CreatePage(QQmlComponent* component);
    // A page made from the module's QML file, its template kept by id.
    void ToPage(const QString& id, const QString& file);
    // Keys keep reaching the page: the focus goes back to it when nothing holds it.
    void KeepFocusOnPage();

    QQuickItem* _activePageContainer = nullptr;
    QQuickItem* _mateIn2Groups = nullptr;
    QQmlComponent* _mainMenuTemplate = nullptr;
    QQmlComponent* _groupPuzzlesTemplate = nullptr;
    QQmlComponent* _mateIn2PuzzleTemplate = nullptr;
    // The riddles' page templates, made on first use, by id.
    std::map<QString, QQmlComponent*> _riddleTemplates;
    QString _lastRiddle;
    int _returnPack = 0;
    int _returnProblem = 0;
    QPointer<QQuickItem> _page;
};

} // namespace zodi
