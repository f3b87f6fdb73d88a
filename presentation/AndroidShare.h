#pragma once
// The Android share sheet, for the Android build only.

#ifdef Q_OS_ANDROID

#include <QImage>
#include <QString>

namespace zodi {

class AndroidShare {
public:
    // Writes image to the application's cache as name.png and opens the system's share sheet with it,
    // the subject and the message, under the given sheet title.
    static void Open(const QImage& image, const QString& name, const QString& subject, const QString& message,
                     const QString& title);
};

} // namespace zodi

#endif
