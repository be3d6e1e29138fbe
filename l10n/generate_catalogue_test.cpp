/*
 * Runs the catalogue generator as a separate process on small translation files in a temporary
 * directory and checks its exit code and messages. message() and ts() assemble the XML text;
 * generate() writes the files, starts the script and returns what came back. The tests keep the
 * same English catalogue and vary the files or the language list around it, so a failure points at
 * that difference.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Both values go in through one arg() call, so a percent sequence inside the messages is not taken
// for a placeholder. Nothing is escaped: callers pass text that is already valid XML.
QString ts(const QString& language, const QString& messages)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                          "<TS version=\"2.1\" language=\"%1\" sourcelanguage=\"en\">\n<context>\n"
                          "    <name>AppLocalizations</name>\n%2</context>\n</TS>\n")
        .arg(language, messages);
}

QString message(const QString& id, const QString& source, const QString& translation)
{
    return QStringLiteral("    <message id=\"%1\">\n        <source>%2</source>\n"
                          "        <translation>%3</translation>\n    </message>\n")
        .arg(id, source, translation);
}

// pairTitle is the one key with an argument; navHome and save are plain. The cases below rely on
// that split.
const QString kEnglish =
    ts("en", message("navHome", "Home", "Home") + message("pairTitle", "Pair with {name}", "Pair with {name}")
                 + message("save", "Save", "Save"));

struct GeneratorRun {
    int exitCode;
    QString output;
};

GeneratorRun generate(const QMap<QString, QString>& files, const QString& languages)
{
    // The directory and the generated sources vanish on return, so runs cannot influence each
    // other.
    QTemporaryDir dir;
    for (auto it = files.begin(); it != files.end(); ++it) {
        // Destroyed at the end of each pass, which flushes and closes the file before the
        // generator reads it.
        QFile f(dir.filePath(it.key()));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(it.value().toUtf8());
    }
    QProcess p;
    // Joins stderr to stdout, so the tests find a message on either stream. It has to be set
    // before start().
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(TANDELO_PYTHON),
            {QStringLiteral(TANDELO_L10N_GENERATOR), "--translations", dir.path(), "--languages", languages, "--header",
             dir.filePath("out/l10n/gen.h"), "--source", dir.filePath("out/l10n/gen.cpp")});
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), QString::fromUtf8(p.readAll())};
}

TEST(CatalogueGenerator, AcceptsAMatchingLanguage)
{
    // {name} moves from the end of the sentence to its middle: an argument has to be present, but
    // its position is free.
    const QString de =
        ts("de", message("navHome", "Home", "Start") + message("pairTitle", "Pair with {name}", "Mit {name} koppeln")
                     + message("save", "Save", "Speichern"));
    const GeneratorRun run = generate({{"en.ts", kEnglish}, {"de.ts", de}}, "de,en");
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
}

TEST(CatalogueGenerator, RejectsBrokenTranslations)
{
    const QString home = message("navHome", "Home", "Start");
    const QString pair = message("pairTitle", "Pair with {name}", "Mit {name} koppeln");
    const QString save = message("save", "Save", "Speichern");
    struct Case {
        const char* name;
        QString de;
        const char* expected;
    };
    // Every row departs from the valid German set in one respect. A renamed argument is reported
    // as a lost one: {alias} does not stand in for {name}.
    const Case cases[] = {
        {"missing key", ts("de", home + pair), "de.ts: missing key save"},
        {"extra key", ts("de", home + pair + save + message("navAway", "Away", "Weg")), "extra key navAway"},
        {"argument missing", ts("de", home + message("pairTitle", "Pair with {name}", "Koppeln") + save),
         "pairTitle lost its argument {name}"},
        {"argument doubled",
         ts("de", home + message("pairTitle", "Pair with {name}", "{name}: mit {name} koppeln") + save),
         "pairTitle has its argument {name} 2 times"},
        {"argument renamed", ts("de", home + message("pairTitle", "Pair with {name}", "Mit {alias} koppeln") + save),
         "pairTitle lost its argument {name}"},
        {"argument in a plain key", ts("de", message("navHome", "Home", "Start {name}") + pair + save),
         "navHome takes no argument"},
        {"empty translation", ts("de", home + pair + message("save", "Save", "")), "save has no translation"},
        {"unfinished translation",
         ts("de", home + pair
                      + "    <message id=\"save\">\n        <source>Save</source>\n"
                        "        <translation type=\"unfinished\">Speichern</translation>\n    </message>\n"),
         "save is marked unfinished"},
        {"key twice", ts("de", home + pair + save + save), "save appears twice"},
        {"wrong language attribute", ts("fr", home + pair + save), "does not match the file name"},
        {"not XML", "<TS><context>", "cannot be read as XML"},
    };
    for (const auto& c : cases) {
        const GeneratorRun run = generate({{"en.ts", kEnglish}, {"de.ts", c.de}}, "de,en");
        // A non-zero exit code alone could also come from a script that crashed, so the message is
        // checked as well.
        EXPECT_NE(run.exitCode, 0) << c.name;
        EXPECT_TRUE(run.output.contains(QString::fromUtf8(c.expected))) << c.name << ": " << run.output.toStdString();
    }
}

TEST(CatalogueGenerator, EveryLanguageOfTheListMustHaveItsFileAndNoOther)
{
    GeneratorRun run = generate({{"en.ts", kEnglish}}, "de,en");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.output.contains("de.ts: missing")) << run.output.toStdString();
    // The reverse case: sv.ts is there, but the list names only "en".
    run = generate({{"en.ts", kEnglish}, {"sv.ts", ts("sv", "")}}, "en");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.output.contains("sv.ts: not a supported language")) << run.output.toStdString();
}

} // namespace
