#pragma once
// The pack contents page: a page of problem tiles with the page line and the previous and next
// buttons. The problems to retry are shown on the same page.

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/PackDefinitions.h"

namespace zodi {

class GroupContentsVM;
class PgnModel;

class GroupProblemsComponent : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // QML property names begin in lower case: the field TilesContainer.
    Q_PROPERTY(QQuickItem* tilesContainer MEMBER _tilesContainer NOTIFY containersChanged)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    // The page's name in the window's title: "Pack 1".
    Q_PROPERTY(QString windowTitle READ WindowTitle NOTIFY changed)
    Q_PROPERTY(QString pageText READ PageText NOTIFY changed)
    Q_PROPERTY(bool previousUsable READ PreviousUsable NOTIFY changed)
    Q_PROPERTY(bool nextUsable READ NextUsable NOTIFY changed)
    // Said in place of the tiles when the page has none; empty otherwise.
    Q_PROPERTY(QString emptyText READ EmptyText NOTIFY changed)
    // Tiles on a full page, whatever this page holds: the grid keeps its size on the last page.
    Q_PROPERTY(int pageSize READ PageSize CONSTANT)

public:
    explicit GroupProblemsComponent(QQuickItem* parent = nullptr);

    [[nodiscard]] static int PageSize() { return kProblemsPerPage; }

    // Set when the page is ready; nothing reads it.
    static inline QPointer<GroupProblemsComponent> I;

    // Binds the page to model, sets the title and installs the drawing callback.
    void WireModel(std::shared_ptr<GroupContentsVM> model);
    [[nodiscard]] const std::shared_ptr<GroupContentsVM>& VM() const { return _vm; }
    // Draws the browser's current page.
    void RenderProblems();
    // The keyboard focus on the page's first unsolved problem (the first problem when all are solved).
    Q_INVOKABLE void FocusFirst();

    Q_INVOKABLE void NextPage();
    Q_INVOKABLE void PreviousPage();
    Q_INVOKABLE void FirstPage();
    Q_INVOKABLE void LastPage();
    // Home, End, Page Up and Page Down turn the pages wherever the focus is on the page.
    Q_INVOKABLE bool PageKey(int key);
    Q_INVOKABLE void BackCommand();

    // What the retry page says when it opens: how many problems, the page when there are more, or why it is empty.
    [[nodiscard]] static QString RetryOpening(int problems, int index, int pages, const QString& emptyText);

    [[nodiscard]] QString Title() const { return _title; }
    [[nodiscard]] QString WindowTitle() const { return _windowTitle; }
    [[nodiscard]] QString PageText() const { return _pageText; }
    [[nodiscard]] bool PreviousUsable() const { return _previousUsable; }
    [[nodiscard]] bool NextUsable() const { return _nextUsable; }
    [[nodiscard]] QString EmptyText() const { return _emptyText; }

signals:
    void containersChanged();
    void changed();

protected:
    void componentComplete() override;

private:
    void Draw(const std::vector<std::shared_ptr<PgnModel>>& problems);
    void Turn(const std::function<void(GroupContentsVM&)>& command);

    std::shared_ptr<GroupContentsVM> _vm;
    // The drawing callback outlives no page: it holds this only weakly.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    QQuickItem* _tilesContainer = nullptr;
    QString _title;
    QString _windowTitle;
    QString _pageText;
    bool _previousUsable = false;
    bool _nextUsable = false;
    // The page shown last, to tell a page turn from a redraw.
    int _drawnIndex = 0;
    QString _emptyText;
};

} // namespace zodi
