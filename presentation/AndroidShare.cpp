/*
 * Shares an image through Android's own classes, called over JNI. The picture is first saved to
 * the cache, then wrapped in a content URI, attached to a send intent with the texts, and handed
 * to the system chooser. If the image cannot be saved or there is no valid context, it returns
 * without opening anything.
 */
#include "presentation/AndroidShare.h"

#ifdef Q_OS_ANDROID

#include <QCoreApplication>
#include <QDir>
#include <QJniObject>
#include <QStandardPaths>

namespace zodi {

void AndroidShare::Open(const QImage& image, const QString& name, const QString& subject, const QString& message,
                        const QString& title) {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/share";
    // Saving an image does not create missing folders.
    QDir().mkpath(dir);
    const QString file = dir + "/" + name + ".png";
    if (image.isNull() || !image.save(file, "PNG"))
        return;

    QJniObject activity = QNativeInterface::QAndroidApplication::context();
    if (!activity.isValid())
        return;
    // The authority has to match the one the provider is declared with in the manifest; package
    // org.example.app gives org.example.app.fileprovider.
    const QJniObject authority = QJniObject::fromString(
        activity.callObjectMethod("getPackageName", "()Ljava/lang/String;").toString() + ".fileprovider");
    const QJniObject javaFile("java/io/File", "(Ljava/lang/String;)V", QJniObject::fromString(file).object<jstring>());
    // Android refuses file paths handed to other apps, so the receiver gets a content URI instead.
    const QJniObject uri = QJniObject::callStaticObjectMethod(
        "androidx/core/content/FileProvider", "getUriForFile",
        "(Landroid/content/Context;Ljava/lang/String;Ljava/io/File;)Landroid/net/Uri;", activity.object(),
        authority.object<jstring>(), javaFile.object());

    QJniObject intent("android/content/Intent", "(Ljava/lang/String;)V",
                      QJniObject::fromString("android.intent.action.SEND").object<jstring>());
    intent.callObjectMethod("setType", "(Ljava/lang/String;)Landroid/content/Intent;",
                            QJniObject::fromString("image/png").object<jstring>());
    // Covers string extras only; the JNI signature selects the Java overload.
    const auto put = [&](const char* key, const QString& value) {
        intent.callObjectMethod("putExtra", "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;",
                                QJniObject::fromString(key).object<jstring>(),
                                QJniObject::fromString(value).object<jstring>());
    };
    put("android.intent.extra.SUBJECT", subject);
    put("android.intent.extra.TEXT", message);
    // The URI is a Parcelable, so it needs a different putExtra overload from the texts.
    intent.callObjectMethod("putExtra", "(Ljava/lang/String;Landroid/os/Parcelable;)Landroid/content/Intent;",
                            QJniObject::fromString("android.intent.extra.STREAM").object<jstring>(), uri.object());
    // Without this flag the chosen app could not open the URI.
    intent.callObjectMethod("addFlags", "(I)Landroid/content/Intent;", 1 /* FLAG_GRANT_READ_URI_PERMISSION */);
    const QJniObject chooser =
        QJniObject::callStaticObjectMethod("android/content/Intent", "createChooser",
                                           "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;",
                                           intent.object(), QJniObject::fromString(title).object<jstring>());
    activity.callMethod<void>("startActivity", "(Landroid/content/Intent;)V", chooser.object());
}

} // namespace zodi

#endif
