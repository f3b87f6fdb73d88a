#pragma once
// One pack's contents, a page of PaginationSize problems at a time; or, alike, the problems to retry
// from every pack.

#include <functional>
#include <memory>
#include <vector>

#include "core/Prop.h"
#include "core/Task.h"
#include "notation/PgnModel.h"

namespace zodi {

class PackRow;

class GroupContentsVM {
public:
    // Opens on the page that holds the pack's first unsolved problem.
    GroupContentsVM(zodi::PackRow& row, int groupId);
    // The problems to retry (solved but not at the first try, or tried and not solved), in pack order;
    // opens on the first page. Its GroupId is 0 and it has no PackRow.
    struct RetryList {};
    explicit GroupContentsVM(RetryList);
    ~GroupContentsVM();
    GroupContentsVM(const GroupContentsVM&) = delete;
    GroupContentsVM& operator=(const GroupContentsVM&) = delete;

    // Current page, from 1.
    Prop<int> Index{1};
    Prop<int> TotalPages{0};
    // The browser that loaded a page last; null before the first load and once it is gone.
    static inline GroupContentsVM* Instance = nullptr;
    // Called with a copy of the page's problems after each load.
    std::function<void(std::vector<std::shared_ptr<PgnModel>>)> RenderProblems;
    int GroupId = 0;
    std::vector<std::shared_ptr<PgnModel>> VisibleProblems;
    zodi::PackRow* PackRow = nullptr;
    std::function<void(GroupContentsVM& vm)> NextCommand;
    std::function<void(GroupContentsVM& vm)> PreviousCommand;
    // To the first and the last page; nothing when already there.
    std::function<void(GroupContentsVM& vm)> FirstCommand;
    std::function<void(GroupContentsVM& vm)> LastCommand;
    std::function<Task<>(std::shared_ptr<PgnModel> model)> ItemTapped;

    void LoadProblems();
    [[nodiscard]] bool IsRetry() const { return GroupId == 0; }
    // The pack a problem of the page belongs to, and in which it is played.
    [[nodiscard]] int GroupOf(const PgnModel& problem) const;
    // Marks the problem solved (and, when unaided, solved unaided; when firstTry, at the first try) on
    // the current page, if it is there.
    void TrySetSolved(int id, bool unaided = false, bool firstTry = false);
    // Marks the problem tried on the current page, if it is there and was not tried before.
    void TrySetTried(int id);
};

} // namespace zodi
