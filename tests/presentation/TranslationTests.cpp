// The interface's languages: every text of the sources translated in every language, the language
// chosen from the command line, the setting and the system, and a change seen at once.

#include <QDir>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <QtQml/qqmlextensionplugin.h>

#include <map>

#include "AppDriver.h"
#include "presentation/SpokenMove.h"
#include "presentation/Translation.h"

// Checks the interface's translations in three ways: the .ts files as data, the choice of a
// language as a pure lookup, and the running application through AppDriver. The file check runs a
// source scan over copies of the .ts files and hands them to a small XML reader, which has a test
// of its own on a made-up file. The other tests go through Translation::Instance(), one object for
// the whole process, so a language or figurine setting made in one test outlives it unless it is
// put back. Texts with pieces and counts are compared as finished sentences, which pins word order
// and plural forms together.
Q_IMPORT_QML_PLUGIN(ZodiPlugin)

using namespace zodi;

namespace {

// English has a file of its own for the plural forms of the texts with a count.
const QStringList kLanguages = {"de", "fr", "es", "ru", "pt_BR", "en"};

// The placeholders of a text, sorted: "%1 of %2" and "%2 von %1" both have %1 %2; %n counts as one.
QStringList Placeholders(const QString& text) {
    // The optional L, Qt's mark for a number written in the locale's way, is captured and then
    // dropped, so %L1 and %1 count as the same placeholder. One digit is read, so %12 would count
    // as %1.
    static const QRegularExpression placeholder("%(L?[0-9n])");
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured(1).remove('L');
    // Sorting lets a translation change the order of its placeholders, and removing duplicates
    // lets it repeat one: "%2 von %1, %1" still gives 1, 2.
    found.sort();
    found.removeDuplicates();
    return found;
}

// What is wrong with the translations in a .ts file: one line per text.
QStringList Faults(const QString& file) {
    // Reads the file as a stream in one pass. A .ts file gives the context's name before its
    // messages and the source before its translation, so the values last read are the ones a
    // translation belongs to.
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {"cannot read " + file};
    QStringList faults;
    QXmlStreamReader xml(&in);
    // These outlive one turn of the loop: context holds for all messages up to the next name,
    // source and numerus up to the next message. A message without the numerus attribute sets
    // numerus back to false.
    QString context, source;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            numerus = xml.attributes().value("numerus") == u"yes";
        else if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation") {
            // The type has to be read before the texts below: reading them moves the reader on to
            // an end tag, which has no attributes.
            const QString type = xml.attributes().value("type").toString();
            QStringList forms;
            if (numerus) {
                // Goes through the numerusform children and stops at the end tag of the
                // translation. With no children, forms stays empty and counts as unfinished below.
                while (xml.readNextStartElement())
                    forms << xml.readElementText();
            } else {
                forms << xml.readElementText();
            }
            const QString where = context + ": \"" + source + "\"";
            // The first matching case wins, so an obsolete entry with an empty text is reported as
            // unfinished. One empty plural form is enough to fault the whole text. Placeholders
            // are compared form by form, and a plural form may leave them all out: "eine Dame"
            // passes for "%n queens", while "%1 Damen" does not.
            if (type == "unfinished" || forms.isEmpty() ||
                std::any_of(forms.begin(), forms.end(), [](const QString& f) { return f.trimmed().isEmpty(); }))
                faults << where + " has no finished translation";
            else if (type == "vanished" || type == "obsolete")
                faults << where + " is no longer in the sources";
            else
                for (const QString& form : forms)
                    if (Placeholders(form) != Placeholders(source) && !(numerus && Placeholders(form).isEmpty()))
                        faults << where + " is translated with other placeholders: \"" + form + "\"";
        }
    }
    // A syntax error also ends the loop above, so without this line a broken file would pass with
    // whatever was read before the error.
    if (xml.hasError())
        faults << file + ": " + xml.errorString();
    return faults;
}

// Looks the text up at run time in the language now installed. Context and source must match the
// .ts entry exactly, or Qt returns the English source; the count picks the plural form and
// replaces %n.
QString Retry(int problems) {
    return QCoreApplication::translate("zodi::GroupProblemsComponent", "Retry, %n problem(s).", nullptr, problems);
}

} // namespace

// QtTest runs the private slots in the order they are declared and calls a slot named with _data
// first, to fill the rows of the test it belongs to.
class TranslationTests : public QObject {
    Q_OBJECT

private slots:
    // lupdate over the sources adds every text that is not yet in a .ts file; each must then have a
    // finished translation with the source's placeholders, in each of the five languages.
    void everyTextHasAFinishedTranslation() {
        // The scan writes into the .ts files it is given, so it works on copies and the source
        // tree stays as it was.
        QTemporaryDir copies;
        QVERIFY(copies.isValid());
        QStringList ts;
        for (const QString& language : kLanguages) {
            const QString file = copies.filePath("zodi_" + language + ".ts");
            QVERIFY(QFile::copy(ZODI_SOURCE_DIR "/presentation/translations/zodi_" + language + ".ts", file));
            // QFile::copy takes the permissions along, so a copy from a read-only source tree
            // could not be updated without this.
            QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            ts << file;
        }
        QProcess lupdate;
        lupdate.start(ZODI_SOURCE_DIR "/scripts/update-translations", {ZODI_LUPDATE, copies.path()});
        // Two minutes in place of Qt's default of 30 seconds, as the scan goes over all the
        // sources.
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
        // Faults of all languages are gathered before the check, so one failing run lists
        // everything to translate. ts was filled in the order of kLanguages, so one index serves
        // both.
        QStringList faults;
        for (int i = 0; i < kLanguages.size(); ++i)
            for (const QString& fault : Faults(ts[i]))
                faults << kLanguages[i] + ": " + fault;
        QVERIFY2(faults.isEmpty(),
                 qPrintable("Add the texts to the .ts files (README, Translations):\n" + faults.join('\n')));
    }

    // The check itself: an unfinished text, an empty plural form and a lost placeholder are faults.
    void faultsAreFound() {
        // Six messages, three faults, in file order. "Back" and the swapped "%1 von %2" must pass,
        // and so must "eine Dame" without its %n; the queens fail for their empty second form
        // alone. "Seite %1." has 1 where its source has 1 and 2.
        QTemporaryDir dir;
        const QString file = dir.filePath("zodi_de.ts");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="de" sourcelanguage="en"><context><name>Page</name>
<message><source>Back</source><translation>Zurück</translation></message>
<message><source>Undo</source><translation type="unfinished"></translation></message>
<message><source>Page %1 of %2.</source><translation>Seite %1.</translation></message>
<message><source>%2 of %1</source><translation>%1 von %2</translation></message>
<message numerus="yes"><source>%n queens</source><translation><numerusform>eine Dame</numerusform><numerusform></numerusform></translation></message>
</context></TS>)");
        // Closing flushes the text to disk before Faults opens the same file for itself.
        out.close();
        const QStringList faults = Faults(file);
        QCOMPARE(faults.size(), 3);
        QVERIFY(faults[0].contains("\"Undo\" has no finished"));
        QVERIFY(faults[1].contains("\"Page %1 of %2.\" is translated with other placeholders"));
        QVERIFY(faults[2].contains("\"%n queens\" has no finished"));
    }

    // An empty option or setting stands for one that was not given. Rows that set several sources
    // make them disagree, so the expected language shows which one won.
    void languageIsChosen_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("environment"); // NAME=value
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing set") << ""
                                     << "" << QStringList{} << "en";
        QTest::newRow("LANG") << ""
                              << "" << QStringList{"LANG=de_DE.UTF-8"} << "de";
        QTest::newRow("LC_MESSAGES before LANG")
            << ""
            << "" << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"} << "fr";
        QTest::newRow("LC_ALL before LC_MESSAGES")
            << ""
            << "" << QStringList{"LC_MESSAGES=fr_FR", "LC_ALL=es_ES.UTF-8"} << "es";
        QTest::newRow("LANGUAGE first") << ""
                                        << "" << QStringList{"LC_ALL=es_ES.UTF-8", "LANGUAGE=ru_RU"} << "ru";
        QTest::newRow("LANGUAGE list: first spoken one") << ""
                                                         << "" << QStringList{"LANGUAGE=it:pt_BR:de"} << "pt_BR";
        // A LANGUAGE list that names no translated language ends in English; LANG is not asked,
        // though German is available.
        QTest::newRow("LANGUAGE of no spoken language") << ""
                                                        << "" << QStringList{"LANGUAGE=it:nl", "LANG=de_DE"} << "en";
        QTest::newRow("C locale") << ""
                                  << "" << QStringList{"LANG=C.UTF-8"} << "en";
        QTest::newRow("territory and modifier") << ""
                                                << "" << QStringList{"LANG=de_AT.ISO-8859-15@euro"} << "de";
        QTest::newRow("European Portuguese reads Brazilian") << ""
                                                             << "" << QStringList{"LANG=pt_PT.UTF-8"} << "pt_BR";
        QTest::newRow("setting over the system") << ""
                                                 << "fr" << QStringList{"LANG=de_DE.UTF-8"} << "fr";
        QTest::newRow("empty setting: the system") << ""
                                                   << "" << QStringList{"LANG=ru_RU.UTF-8"} << "ru";
        QTest::newRow("option over the setting") << "es"
                                                 << "fr" << QStringList{"LANG=de_DE.UTF-8"} << "es";
        QTest::newRow("option as a locale") << "de_CH"
                                            << "" << QStringList{} << "de";
        // The same holds for the option: an untranslated one gives English and does not fall
        // through to the setting, French here.
        QTest::newRow("option without a translation") << "it"
                                                      << "fr" << QStringList{"LANG=de_DE.UTF-8"} << "en";
        QTest::newRow("setting English over the system") << ""
                                                         << "en" << QStringList{"LANG=de_DE.UTF-8"} << "en";
    }
    void languageIsChosen() {
        QFETCH(QString, option);
        QFETCH(QString, setting);
        QFETCH(QStringList, environment);
        QFETCH(QString, expected);
        // Splits at the first equals sign: section 0 is the name, everything after it the value,
        // so a value may hold such a sign itself.
        std::map<QString, QString> variables;
        for (const QString& variable : environment)
            variables[variable.section('=', 0, 0)] = variable.section('=', 1);
        // Stands in for the process environment, so the result does not hang on the machine's own
        // locale. A variable the row does not name reads as a null string.
        const auto get = [&](const char* name) {
            const auto it = variables.find(name);
            return it == variables.end() ? QString() : it->second;
        };
        QCOMPARE(Translation::Resolve(option, setting, get), expected);
    }

    // The language of --language, then of the stored setting; a change is seen at once, on screen and
    // in the settings file.
    void languageChangesAtOnce() {
        // Language has to be set before Start, which launches the application with it.
        AppDriver app;
        app.Language = "de";
        QVERIFY(app.Start());
        QVERIFY(app.Shows("Matt in 2"));
        QVERIFY(app.Shows("Damenproblem"));
        // The application was started with German as its option, yet a setting made while it runs
        // takes over at once.
        Translation::Instance().SetSetting("fr");
        QTRY_VERIFY(app.Shows("Mat en 2"));
        QVERIFY(!app.Shows("Matt in 2"));
        QCOMPARE(QSettings(app.DataDir() + "/settings.ini", QSettings::IniFormat).value("Language").toString(), "fr");

        // The packs screen, built once at the start, follows too.
        QVERIFY(app.Click("Mat en 2"));
        QVERIFY(app.WaitForPage("packsScreen"));
        QTRY_VERIFY(app.Shows("Série 1"));

        // With the option cleared, the restart has only the stored setting to go by; French on
        // screen shows that the setting was kept.
        app.Language.clear();
        QVERIFY(app.Restart());
        QVERIFY(app.Shows("Mat en 2"));
        QCOMPARE(Translation::Instance().Language(), "fr");
        // Back to the system's language: English here (LANGUAGE=en).
        Translation::Instance().SetSetting("");
        QTRY_VERIFY(app.Shows("Mate in 2"));
    }

    // A language whose file is missing is English, and says so on the log.
    void missingTranslationIsEnglish() {
        // Only the database is copied, so the application can start but finds no translation
        // files.
        QTemporaryDir assets;
        QVERIFY(QFile::copy(ZODI_ASSET_DIR "/database.1.0.db", assets.filePath("database.1.0.db")));
        AppDriver app(QTemporaryDir().path(), assets.path());
        app.Language = "ru";
        // Must come before Start, which logs the warning. QtTest also fails the test if the
        // expected message never appears, so this line checks the log too.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot read the translation .*zodi_ru.qm"));
        QVERIFY(app.Start());
        QVERIFY(app.Shows("Mate in 2"));
        QCOMPARE(Translation::Instance().Language(), "en");
    }

    // Composed texts in other languages: the pieces in their places, the plural forms of each language.
    void composedTexts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Each row's text is written in its language.
        const auto in = [](const char* language) {
            // Switches the whole process to the row's language. C++17 evaluates the left side of
            // << before the right, so in() has run by the time the row's text is composed; moving
            // it behind the text would compose that text in the language of the row before.
            Translation::Instance().Start(language, nullptr, ZODI_ASSET_DIR, nullptr);
            return language;
        };
        // The first argument is true for a move of Black: the rows with false speak of white
        // pieces, those with true of black ones.
        QTest::newRow("de move") << in("de") << SpokenMove(false, "Ne7", "c8", "e7") << "Weißer Springer c8 nach e7.";
        QTest::newRow("fr capture, check")
            << in("fr") << SpokenMove(true, "exd5+", "e6", "d5") << "Pion noir e6 prend en d5, échec.";
        QTest::newRow("es promotion, mate") << in("es") << SpokenMove(false, "e8=Q#", "e7", "e8")
                                            << "Peón blanco de e7 a e8, promociona a dama, jaque mate.";
        QTest::newRow("pt_BR castling") << in("pt_BR") << SpokenMove(true, "O-O-O", "e8", "c8")
                                        << "As pretas fazem o roque grande.";
        QTest::newRow("ru key and threat")
            << in("ru") << SpokenBookLine("1. Ne7! (threat: 2. Nc6#)") << "Ключ: конь на e7. Угроза: конь на c6, мат.";
        // Defences separated by commas share one answer and are joined by the language's word for
        // "or".
        QTest::newRow("es defences") << in("es") << SpokenBookLine("1... Nb5, Nd5 2. Nc6#")
                                     << "Tras caballo a b5 o caballo a d5: caballo a c6, jaque mate.";
        // The last argument turns figurines on. The words in brackets are translated either way,
        // and moves stay in notation, unlike in the spoken lines.
        QTest::newRow("de book line with figurines") << in("de") << ShownBookLine("1. Rb2! (threat: 2. Rd1#)", true)
                                                     << QString::fromUtf8("1. ♖b2! (Drohung: 2. ♖d1#)");
        QTest::newRow("fr zugzwang, SAN kept")
            << in("fr") << ShownBookLine("1. Qg4! (zugzwang)", false) << "1. Qg4! (zugzwang)";
        // Russian picks the form by the last digits: 3 takes the few form, 21 the singular, but 11
        // the many form although it ends in 1. The three rows cover one form each.
        QTest::newRow("ru few") << in("ru") << Retry(3) << "Повторить, 3 задачи.";
        QTest::newRow("ru many") << in("ru") << Retry(11) << "Повторить, 11 задач.";
        QTest::newRow("ru one") << in("ru") << Retry(21) << "Повторить, 21 задача.";
        QTest::newRow("en one") << in("en") << Retry(1) << "Retry, 1 problem.";
    }
    void composedTexts() {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The texts were composed while the rows were built, so the language installed by now has
        // no effect on them.
        QCOMPARE(text, expected);
    }
    // QtTest calls this after the last test, wherever it is declared.
    void cleanupTestCase() { Translation::Instance().Start("en", nullptr, ZODI_ASSET_DIR, nullptr); }

    // Right to left (-reverse) the page mirrors: the side column before the board, which keeps a1 at the
    // bottom left.
    void rightToLeftMirrorsThePageNotTheBoard() {
        // The direction belongs to the whole application and is set before the window is built.
        // The guard puts it back even when a failed QVERIFY leaves the function early.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        AppDriver app;
        QVERIFY(app.Start({800, 600}));
        QVERIFY(app.OpenProblem());
        app.Settle();
        const QRect a1 = app.RectOf("a1,", true), h1 = app.RectOf("h1,", true), a8 = app.RectOf("a8,", true);
        QVERIFY(a1.isValid() && h1.isValid());
        // A mirrored board would swap these two; the next check holds White's side at the bottom.
        QVERIFY(a1.x() < h1.x());
        QVERIFY(a8.y() < a1.y());
        const QRect hint = app.RectOf("Hint"), undo = app.RectOf("Undo");
        QVERIFY(hint.isValid() && undo.isValid());
        QVERIFY2(hint.right() < a1.left(), "the buttons stand left of the board");
        QVERIFY2(undo.x() > hint.x(), "the buttons run from the right");
    }

    // With Figurines on, the full solution's lines write their pieces as symbols, in any language; a
    // change of language on a puzzle page writes its status again.
    void figurinesOnTheFullSolution() {
        AppDriver app;
        QVERIFY(app.Start({1000, 720}));
        Translation::Instance().SetFigurines(true);
        // Declared after app, so it runs first on leaving, while the application still exists.
        const auto off = qScopeGuard([] { Translation::Instance().SetFigurines(false); });
        QVERIFY(app.OpenProblem());
        QTRY_VERIFY(app.StatusText().contains("White to move"));
        Translation::Instance().SetSetting("de");
        QTRY_VERIFY(app.StatusText().contains(QString::fromUtf8("Weiß am Zug")));
        // Three presses of S, each left to settle, lead to the full solution, which the check
        // below then waits for.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(app.KeyThroughFrames(Qt::Key_S));
            app.Settle();
        }
        // The lines as the page shows them (their accessible names are the words a listener hears).
        QStringList lines;
        // Waiting for more than one line also keeps the loop below from passing on an empty list.
        QTRY_VERIFY(app.Puzzle() && app.Puzzle()->FullSolutionLines().size() > 1);
        for (const QVariant& line : app.Puzzle()->FullSolutionLines())
            lines << line.toMap().value("text").toString();
        // Finds a piece letter at the start of a move, as in "2. Rd1#" or "Rxd1". A word such as
        // "Nach" would match as well, so the lines must hold none that begins this way. A
        // promotion piece after the equals sign is not looked for.
        static const QRegularExpression letter("(^|[ .])[KQRBN]x?[a-h1-8]"), symbol("[♔♕♖♗♘]");
        for (const QString& line : lines)
            QVERIFY2(!letter.match(line).hasMatch(), qPrintable(line));
        // Without this, lines that name no piece at all would satisfy the check above.
        QVERIFY2(!lines.filter(symbol).isEmpty(), qPrintable(lines.join(" | ")));
        QCOMPARE(QSettings(app.DataDir() + "/settings.ini", QSettings::IniFormat).value("Figurines").toString(), "true");
    }

    // Capitals alone are replaced: the b of "b2" is a file and stays, as do the O of castling, the
    // pawn moves and the marks for check and mate. The promotion piece after the equals sign is
    // replaced too.
    void figurinesReplaceOnlyPieceLetters() {
        QCOMPARE(Translation::WithFigurines("1. Nf3 exd5 2. e8=Q# Kxb2 O-O Bxc6+ Rh1"),
                 QString::fromUtf8("1. ♘f3 exd5 2. e8=♕# ♔xb2 O-O ♗xc6+ ♖h1"));
    }
};

QTEST_MAIN(TranslationTests)
#include "TranslationTests.moc"
