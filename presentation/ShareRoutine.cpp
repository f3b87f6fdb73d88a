/*
 * Takes a picture of a riddle page and shares it, as a coroutine that spreads the work over
 * several frames. Start reads the problem's id and launches Run, which adjusts the board, waits
 * for it to be drawn, grabs the window, ends the page's sharing state and adjusts the board again.
 * On the desktop the picture goes to a file and the clipboard, on Android to the share sheet. The
 * page is held by a QPointer, because it can be destroyed during any wait.
 */
#include "presentation/ShareRoutine.h"

#include <QClipboard>
#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSysInfo>

#include <coroutine>

#include "core/AnalyticsService.h"
#include "core/AppLinks.h"
#include "core/Scheduler.h"
#include "presentation/GlobalScript.h"
#include "presentation/MateIn2RiddleBehaviour.h"
#include "presentation/ScreenCapture.h"
#include "presentation/host/OwnFile.h"
#include "presentation/host/Platform.h"
#include "puzzles/PgnMateRiddleVM.h"
#ifdef Q_OS_ANDROID
#include "presentation/AndroidShare.h"
#endif

namespace zodi {

namespace {

// Gives an empty array when encoding fails, which Run treats like a failed save.
QByteArray Jpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPEG", 92))
        return {};
    return bytes;
}

// Resumes after the end of the current frame (the next tick of the frame clock).
class EndOfFrame {
public:
    EndOfFrame() = default;
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    // Resuming is always posted, never done inline, so the caller's code runs on before the
    // coroutine continues. The scheduler stands in when there is no GlobalScript.
    void await_suspend(std::coroutine_handle<> waiting) const {
        if (GlobalScript::I)
            GlobalScript::I->RunOnMain([waiting] { waiting.resume(); });
        else
            Scheduler::Current()->Post(0, [waiting] { waiting.resume(); });
    }
    void await_resume() const noexcept {}
};

} // namespace

QString ShareRoutine::Subject(int id) {
    return QCoreApplication::translate("ShareRoutine", "Can you solve this Zodi vi 2 puzzle (%1)?").arg(id);
}

// The link is appended after translation, so it is the same in every language.
QString ShareRoutine::Message() {
    return QCoreApplication::translate(
               "ShareRoutine",
               "I found it really challenging. \nGet the Tessaline and try to find the solution.\n\n ") +
           QString::fromStdString(AppLinks::SharedLink);
}

// The page, its model and the model's Pgn must exist here, as none is checked. Detach lets the
// routine run on without anyone awaiting it.
void ShareRoutine::Start(MateIn2RiddleBehaviour* page) {
    Run(QPointer<MateIn2RiddleBehaviour>(page), page->Model()->Pgn->Id).Detach();
}

// Every wait may outlive the page: after each one, stop if it is gone.
Task<> ShareRoutine::Run(QPointer<MateIn2RiddleBehaviour> page, int id) {
    const QString path = MateIn2RiddleBehaviour::SharePath();
    const QString subject = Subject(id);
    const QString message = Message();
    page->AdjustBoard();
    co_await EndOfFrame();
    if (!page)
        co_return;
    page->AdjustBoard();
    co_await Delay(250);
    if (!page)
        co_return;
    co_await EndOfFrame();
    // A page can outlive its place in a window, and the grab below needs the window.
    if (!page || !page->window())
        co_return;

    QImage shot;
    QString notice;
    // Said without the path, which a listener cannot take in; the screen keeps it.
    QString spoken;
    if constexpr (CurrentPlatform() == PlatformKind::Android) {
        shot = ScreenCapture::Grab(page->window());
    } else if constexpr (IsDesktop(CurrentPlatform())) {
        qDebug().noquote() << "Writing screenshot to " + path;
        shot = ScreenCapture::Grab(page->window());
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QByteArray jpeg = shot.isNull() ? QByteArray() : Jpeg(shot);
        // Replace returns an error text, so empty means success. The clipboard is set only after
        // the file is written; on failure it keeps its former content.
        if (!jpeg.isEmpty() && OwnFile::Replace(path, jpeg).isEmpty()) {
            QGuiApplication::clipboard()->setImage(shot);
            notice = QCoreApplication::translate("ShareRoutine", "Screenshot saved to %1 and copied to the clipboard.")
                         .arg(path);
            spoken = QCoreApplication::translate("ShareRoutine", "Screenshot saved and copied to the clipboard.");
        } else {
            notice = QCoreApplication::translate("ShareRoutine", "The screenshot could not be saved to %1.").arg(path);
            spoken = QCoreApplication::translate("ShareRoutine", "The screenshot could not be saved.");
        }
    }
    co_await EndOfFrame();
    if (!page)
        co_return;
    co_await Delay(250);
    if (!page)
        co_return;

    // Sharing ends only after the grab, so the picture still shows the page in its sharing state.
    // The notice stays empty on Android, where no branch above fills it.
    page->SetSharing(false, notice, spoken);
    page->AdjustBoard();
    co_await EndOfFrame();
    if (!page)
        co_return;
    page->AdjustBoard();
#ifdef Q_OS_ANDROID
    // The sheet gets the image itself, since the Android branch writes no file.
    AndroidShare::Open(shot, QStringLiteral("Zodi vi 2 #%1").arg(id), subject, message, page->Title());
#else
    Q_UNUSED(subject);
    Q_UNUSED(message);
#endif
    AnalyticsService::Event("Share", QSysInfo::productType().toStdString(), "Zodi vi 2 #" + std::to_string(id));
    emit page->shared(path);
}

} // namespace zodi
