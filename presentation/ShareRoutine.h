#pragma once
// Sharing a mate-in-2 problem: a screenshot of the page taken over a few frames, with the button bar
// replaced by the share footer meanwhile, then the share sheet (Android) or, on the desktop, the file
// in the cache folder and the picture on the clipboard.

#include <QImage>
#include <QPointer>
#include <QString>

#include "core/Task.h"

namespace zodi {

class MateIn2RiddleBehaviour;

class ShareRoutine {
public:
    static void Start(MateIn2RiddleBehaviour* page);

    // The texts of the share message for problem id.
    static QString Subject(int id);
    static QString Message();

private:
    static Task<> Run(QPointer<MateIn2RiddleBehaviour> page, int id);
};

} // namespace zodi
