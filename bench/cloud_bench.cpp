// Uploads and downloads through CloudService against the cloud drives' stand-in (HTTPS on
// 127.0.0.1, files kept on disk), beside curl speaking the same endpoints with the same chunks
// in the same run: the stand-in is the ceiling that both share. Downloads are written to a file
// on the same disk by both. Prints MB/s, our speed as a share of curl's, the peak memory that
// each of our transfers added to this process and the process's peak, and the machine's load.
//
//   cloud_bench [MiB] [-r rounds] [dropbox|onedrive|google ...]     (default: 1024, 1 round, all three)

#include "bench/bench_memory.h"
#include "data/cloud/cloud_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tandelo;
using namespace tandelo::testing;
using namespace tandelo::bench;

namespace {

// Runs curl with a config file; its standard output (response bodies and dumped headers).
QByteArray curl(const QString& configPath)
{
    // A failure is only reported on stderr and the output is returned all the same. An HTTP error
    // status is no failure to curl here, as no option asks for that, so the size checks in main()
    // decide whether a transfer counts.
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("curl"), {QStringLiteral("-sS"), QStringLiteral("--http1.1"), QStringLiteral("-K"), configPath});
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        std::fprintf(stderr, "curl failed (%d)\n", process.exitCode());
    return process.readAllStandardOutput();
}

// Text as a quoted string of curl's config syntax. Backslashes are doubled before quotes are
// escaped; the other way round, the backslashes added for the quotes would be doubled too. {"a":1}
// becomes "{\"a\":1}", which the JSON in the Dropbox headers relies on.
QByteArray quoted(const QString& text)
{
    QByteArray out = text.toUtf8();
    out.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + out + '"';
}

// One curl config: each request is a list of option lines; `next` separates them.
class CurlConfig {
public:
    // request() only gathers text; run() hands all of it to a single curl process, which can then
    // reuse its connection from one chunk to the next instead of making a new TLS handshake for
    // each. The text is emptied by run(), so one object serves every transfer in turn.
    CurlConfig(QString path, QString ca) : path_(std::move(path)), ca_(std::move(ca)) {}
    void request(const QByteArray& method, const QUrl& url, const QList<QByteArray>& headers,
                 const QString& uploadFile = {}, const QString& output = {}, bool follow = false)
    {
        // Written between requests, not before the first. It resets curl's per-request options,
        // which is why the certificate, headers and output are spelled out again for each one.
        if (!text_.isEmpty())
            text_ += "next\n";
        if (follow)
            text_ += "location\n";
        text_ += "cacert = " + quoted(ca_) + "\nrequest = \"" + method + "\"\nurl = " +
                 quoted(url.toString(QUrl::FullyEncoded)) + "\n";
        // An empty Expect removes the "Expect: 100-continue" that curl adds to larger uploads, and
        // with it the wait for the server's interim answer.
        text_ += "header = \"Expect:\"\n";
        for (const QByteArray& h : headers)
            text_ += "header = " + quoted(QString::fromUtf8(h)) + '\n';
        // upload-file streams the chunk from disk as the body. It would make the method PUT, but
        // the request line above overrides that, so Dropbox gets its POST.
        if (!uploadFile.isEmpty())
            text_ += "upload-file = " + quoted(uploadFile) + '\n';
        // Bodies nobody asked for go to /dev/null, so that standard output holds just what ask()
        // wants to read.
        text_ += "output = " + quoted(output.isEmpty() ? QStringLiteral("/dev/null") : output) + '\n';
    }
    // Sends what was gathered; standard output of the run.
    QByteArray run()
    {
        QFile file(path_);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text_);
        file.close();
        text_.clear();
        return curl(path_);
    }
    // Sends one request whose answer is wanted: body and headers on standard output.
    QByteArray ask(const QByteArray& method, const QUrl& url, const QList<QByteArray>& headers, const QByteArray& body)
    {
        // Runs at once, unlike request(). Anything gathered earlier would be sent in the same run
        // and mix its output into the answer, so this is called before the chunks are queued.
        const QString bodyPath = path_ + QStringLiteral(".body");
        QFile file(bodyPath);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(body);
        file.close();
        request(method, url, headers, bodyPath, QStringLiteral("-"));
        // Still belongs to the request just added, since no "next" has followed it. The headers
        // reach standard output ahead of the body, the order that bodyJson() counts on.
        text_ += "dump-header = \"-\"\n";
        return run();
    }

private:
    QString path_;
    QString ca_;
    QByteArray text_;
};

// The file cut into the provider's chunks, one file each (made before the clock starts).
QStringList splitInto(const QString& source, const QString& folder, qint64 chunk)
{
    // 1024 MiB in chunks of 10 MiB gives 103 parts, the last of 4 MiB. A part is opened only while
    // input is left, so none is empty; an empty source gives an empty list.
    QDir().mkpath(folder);
    QFile in(source);
    in.open(QIODevice::ReadOnly);
    QStringList parts;
    for (int i = 0; !in.atEnd(); ++i) {
        const QString part = folder + QStringLiteral("/part-%1").arg(i, 5, 10, QChar(u'0'));
        QFile out(part);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (qint64 left = chunk; left > 0 && !in.atEnd();) {
            // Copied at most 1 MiB at a time, so that a whole chunk is not held in this process,
            // whose memory is being measured.
            const QByteArray piece = in.read(std::min(left, kMiB));
            out.write(piece);
            left -= piece.size();
        }
        parts.append(part);
    }
    return parts;
}

// The first header of that name, compared without regard to case as HTTP requires; trimmed() also
// takes off the carriage return left by the split. Empty if there is none.
QByteArray headerValue(const QByteArray& dump, const QByteArray& name)
{
    for (const QByteArray& line : dump.split('\n'))
        if (line.toLower().startsWith(name.toLower() + ':'))
            return line.mid(name.size() + 1).trimmed();
    return {};
}

// The JSON body after the dumped headers.
Json bodyJson(const QByteArray& out)
{
    // The last blank line is used because an interim response may put a header block of its own
    // before the final one. Text that does not parse gives a discarded value, not an exception.
    return Json::parse(out.mid(out.lastIndexOf("\r\n\r\n") + 4).toStdString(), nullptr, false);
}

// The end is inclusive, hence the -1: offset 0, 10 MiB of 1024 MiB gives "bytes
// 0-10485759/1073741824". n must be above 0, which holds for the parts of splitInto().
QByteArray range(qint64 offset, qint64 n, qint64 total)
{
    return "Content-Range: bytes " + QByteArray::number(offset) + '-' + QByteArray::number(offset + n - 1) + '/' +
           QByteArray::number(total);
}

// curl uploads `source` as `name` to the drive's root through the provider's chunked protocol.
void curlUpload(CloudHarness& h, CloudProvider provider, const QString& token, qint64 size, const QString& name,
                CurlConfig& config, const QStringList& parts)
{
    // Each provider takes two steps: ask() opens a session, whose id or address the later requests
    // need, then all chunks go out in one curl run. Both fall within the time measured for curl.
    const QByteArray auth = "Authorization: Bearer " + token.toUtf8();
    const QByteArray octets = "Content-Type: application/octet-stream";
    switch (provider) {
    case CloudProvider::dropbox: {
        const QUrl content = h.standin.host(CloudHost::dropboxContent);
        const Json started = bodyJson(config.ask("POST", content.resolved(QUrl(QStringLiteral("/2/files/upload_session/start"))),
                                                 {auth, octets, R"(Dropbox-API-Arg: {"close":false})"}, {}));
        const std::string session = started.value("session_id", "");
        qint64 offset = 0;
        for (const QString& part : parts) {
            const qint64 n = QFileInfo(part).size();
            // The last chunk closes the session. With 1024 MiB in chunks of 8 MiB, part 127 starts
            // at 1016 MiB and 1016 + 8 reaches the size, so close is true there alone. The offsets
            // have to follow the order of the parts without a gap.
            const Json arg = {{"cursor", {{"session_id", session}, {"offset", offset}}}, {"close", offset + n >= size}};
            config.request("POST", content.resolved(QUrl(QStringLiteral("/2/files/upload_session/append_v2"))),
                           {auth, octets, "Dropbox-API-Arg: " + CloudService::headerJson(arg)}, part);
            offset += n;
        }
        // Turns the closed session into a file. The cursor's offset is the full size, the number
        // of bytes appended by then.
        const Json finish = {{"cursor", {{"session_id", session}, {"offset", size}}},
                             {"commit", {{"path", "/" + name.toStdString()}, {"mode", "add"}, {"autorename", true}}}};
        config.request("POST", content.resolved(QUrl(QStringLiteral("/2/files/upload_session/finish"))),
                       {auth, octets, "Dropbox-API-Arg: " + CloudService::headerJson(finish)});
        config.run();
        break;
    }
    case CloudProvider::onedrive:
    case CloudProvider::google: {
        QUrl session;
        if (provider == CloudProvider::onedrive) {
            const QUrl create = h.standin.host(CloudHost::microsoftGraph)
                                    .resolved(QUrl(QStringLiteral("/v1.0/me/drive/root:/") + name +
                                                   QStringLiteral(":/createUploadSession")));
            // OneDrive returns the session's address in the JSON body, Google in the Location
            // header. From there on both take the same PUT requests.
            const Json answer = bodyJson(config.ask("POST", create, {auth, "Content-Type: application/json"},
                                                    R"({"item":{"@microsoft.graph.conflictBehavior":"rename"}})"));
            session = QUrl::fromEncoded(QByteArray::fromStdString(answer.value("uploadUrl", "")));
        } else {
            const QUrl start =
                h.standin.host(CloudHost::googleApi).resolved(QUrl(QStringLiteral("/upload/drive/v3/files?uploadType=resumable")));
            const QByteArray dump =
                config.ask("POST", start,
                           {auth, "Content-Type: application/json; charset=UTF-8",
                            "X-Upload-Content-Length: " + QByteArray::number(size), "X-Upload-Content-Type: application/octet-stream"},
                           QByteArray::fromStdString(Json{{"name", name.toStdString()}}.dump()));
            session = QUrl::fromEncoded(headerValue(dump, "location"));
        }
        qint64 offset = 0;
        for (const QString& part : parts) {
            const qint64 n = QFileInfo(part).size();
            // The chunks go to the session's address without the bearer token, as that address
            // itself identifies the upload.
            config.request("PUT", session, {octets, range(offset, n, size)}, part);
            offset += n;
        }
        config.run();
        break;
    }
    }
}

// curl fetches the item into `target` from the same address our download uses.
void curlDownload(CloudHarness& h, CloudProvider provider, const QString& token, const CloudItem& item,
                  const QString& target, CurlConfig& config)
{
    const QByteArray auth = "Authorization: Bearer " + token.toUtf8();
    // Encoded because the id becomes part of the URL's path for OneDrive and Google. Dropbox takes
    // it inside a JSON header and gets it as it is.
    const QString id = QString::fromLatin1(QUrl::toPercentEncoding(item.id()));
    switch (provider) {
    case CloudProvider::dropbox:
        config.request("POST", h.standin.host(CloudHost::dropboxContent).resolved(QUrl(QStringLiteral("/2/files/download"))),
                       {auth, "Dropbox-API-Arg: " + CloudService::headerJson(Json{{"path", item.id().toStdString()}})}, {},
                       target);
        break;
    case CloudProvider::onedrive:
        // Graph redirects to a pre-authenticated address on another port, where curl drops the token.
        config.request("GET",
                       QUrl(h.standin.host(CloudHost::microsoftGraph).toString() + QStringLiteral("/v1.0/me/drive/items/") +
                            id + QStringLiteral("/content")),
                       {auth}, {}, target, true);
        break;
    case CloudProvider::google:
        config.request("GET",
                       QUrl(h.standin.host(CloudHost::googleApi).toString() + QStringLiteral("/drive/v3/files/") + id +
                            QStringLiteral("?alt=media")),
                       {auth}, {}, target);
        break;
    }
    config.run();
}

// Looks in the listing without a parent folder, where the uploads are put too. Nothing is returned
// if the name is absent, which main() treats as a failed upload.
std::optional<CloudItem> named(CloudHarness& h, const CloudAccount& account, const QString& name)
{
    for (const CloudItem& item : runTask(h.service->list(account, std::nullopt)))
        if (item.name() == name)
            return item;
    return std::nullopt;
}

// The machine's load (1, 5 and 15 minutes), which the figures depend on.
QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("?");
}

// Has to match what the service sends, or the two sides do different work. A new value must also
// suit the protocol: 10 MiB is 32 times the 320 KiB that OneDrive's chunks must be a multiple of,
// and 8 MiB is 32 times Google's 256 KiB.
qint64 chunkOf(CloudProvider provider) { return provider == CloudProvider::onedrive ? 10 * kMiB : 8 * kMiB; }

// One round's timings (seconds) and our peaks (KiB added, KiB of the process).
struct Round {
    double oursUp = 0, curlUp = 0, oursDown = 0, curlDown = 0;
    qint64 addedUp = 0, highUp = 0, addedDown = 0, highDown = 0;
};

// Takes a copy, so sorting leaves the caller's values alone. An even count gives the upper of the
// two middle values: 1, 2, 3, 4 gives 3. It must not be empty, which holds as at least one round
// is run.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

// One local file serves all providers. For each of them it is cut into chunks, then every round
// uploads and downloads it both ways, and the rounds are condensed into two rows. A transfer of
// the wrong size ends the program with 1 and no row for that provider; the temporary folder is
// still removed on that return.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qint64 size = 1024 * kMiB;
    int rounds = 1;
    QList<CloudProvider> providers;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        // Provider names are tried first, then -r with a value after it; whatever remains is read
        // as the size in MiB. A round count that is 0, negative or not a number becomes 1.
        if (const auto provider = cloudProviderFromName(arg))
            providers.append(*provider);
        else if (arg == QLatin1String("-r") && i + 1 < argc)
            rounds = std::max(1, QByteArray(argv[++i]).toInt());
        else
            size = arg.toLongLong() * kMiB;
    }
    if (providers.isEmpty())
        providers = {CloudProvider::dropbox, CloudProvider::onedrive, CloudProvider::google};

    QTemporaryDir dir;
    CloudHarness h;
    const QString local = dir.filePath(QStringLiteral("local.bin"));
    makeFile(local, size);
    CurlConfig config(dir.filePath(QStringLiteral("curl.cfg")), h.standin.caPath());

    std::printf("Cloud drives' stand-in over HTTPS on 127.0.0.1 (Python, files on disk); curl --http1.1 on the same\n"
                "endpoints with the same chunks as the baseline; ratio = our speed / curl's (target >= 0.8);\n"
                "medians of %d round(s), ours and curl alternating; peaks are the highest of the rounds\n",
                rounds);
    std::printf("load before: %s\n", loadAverage().constData());
    std::printf("%-9s %-10s %-9s %10s %10s %7s %11s %9s\n", "provider", "size", "way", "ours MB/s", "curl MB/s", "ratio",
                "peak +MiB", "peak MiB");
    for (const CloudProvider provider : providers) {
        const QString label = cloudProviderName(provider);
        // Cut once per provider, outside the clock, and used by curl alone; our upload reads the
        // whole local file.
        const QStringList parts = splitInto(local, dir.filePath(QStringLiteral("parts")), chunkOf(provider));
        std::vector<Round> done;
        for (int round = 0; round < rounds; ++round) {
            const CloudAccount account = h.connect(provider);
            // Fetched for curl before any clock starts, so that curl's time does not include
            // getting a token.
            const QString token = runTask(h.service->access(account));
            Round r;
            // Up: ours, then curl, each to a name of its own.
            const qint64 beforeUp = statusKiB("VmRSS:");
            // Brings the peak down to the present resident size. Without it the reading after the
            // transfer could be the peak of an earlier one.
            resetPeak();
            r.oursUp = seconds([&] {
                CloudOperation operation;
                runTask(h.service->upload(account, local, std::nullopt, QStringLiteral("ours.bin"), operation),
                        std::chrono::hours(1));
            });
            r.highUp = statusKiB("VmHWM:");
            // Peak minus the size just before the transfer: 61440 KiB before and a peak of 97280
            // KiB give 35840 KiB, shown as 35.0 MiB.
            r.addedUp = r.highUp - beforeUp;
            r.curlUp = seconds([&] { curlUpload(h, provider, token, size, QStringLiteral("curl.bin"), config, parts); });

            // Down: both fetch what we uploaded.
            const auto item = named(h, account, QStringLiteral("ours.bin"));
            const auto theirs = named(h, account, QStringLiteral("curl.bin"));
            // curl() merely reports its failures, so this is where a broken or partial upload on
            // either side is caught, before its time can enter the results.
            if (!item || !theirs || item->size() != size || theirs->size() != size) {
                std::fprintf(stderr, "%s: an upload did not arrive whole\n", qPrintable(label));
                return 1;
            }
            const QString curlFile = dir.filePath(QStringLiteral("curl-download.bin"));
            r.curlDown = seconds([&] { curlDownload(h, provider, token, *item, curlFile, config); });
            // Read before the file is removed. A missing file has size 0 and fails the comparison
            // below.
            const qint64 curlGot = QFileInfo(curlFile).size();
            QFile::remove(curlFile);
            // Taken anew, since the upload may have left the process larger than it was at the
            // start of the round.
            const qint64 beforeDown = statusKiB("VmRSS:");
            resetPeak();
            QString downloaded;
            r.oursDown = seconds([&] {
                CloudOperation operation;
                downloaded = runTask(h.service->download(account, *item, operation), std::chrono::hours(1));
            });
            r.highDown = statusKiB("VmHWM:");
            r.addedDown = r.highDown - beforeDown;
            const qint64 oursGot = QFileInfo(downloaded).size();
            QFile::remove(downloaded);
            if (curlGot != size || oursGot != size) {
                std::fprintf(stderr, "%s: a download did not arrive whole (ours %lld, curl %lld bytes)\n", qPrintable(label),
                             static_cast<long long>(oursGot), static_cast<long long>(curlGot));
                return 1;
            }
            // Reached only when all four transfers had the right size, so the medians rest on
            // complete rounds.
            done.push_back(r);
            // The stand-in's store holds both copies: free them before the next round.
            h.standin.control(QStringLiteral("/reset"));
        }
        // The next provider writes to the same folder with the same names, perhaps in fewer parts.
        for (const QString& part : parts)
            QFile::remove(part);

        // Each field gets its own median, so the figures in a row may come from different rounds,
        // and the ratio is one of medians, not a median of ratios.
        auto pick = [&](double Round::*field) {
            std::vector<double> values;
            for (const Round& r : done)
                values.push_back(r.*field);
            return median(values);
        };
        // From KiB to MiB. Starting at 0 means a transfer that added nothing shows as 0.
        auto highest = [&](qint64 Round::*field) {
            qint64 most = 0;
            for (const Round& r : done)
                most = std::max(most, r.*field);
            return double(most) / 1024.0;
        };
        // Decimal megabytes for the speeds, while the size column counts MiB: 1024 MiB is 1073.7
        // MB, so 5 s prints as 215 MB/s.
        const double mb = double(size) / 1e6;
        const double oursUp = pick(&Round::oursUp), curlUp = pick(&Round::curlUp);
        const double oursDown = pick(&Round::oursDown), curlDown = pick(&Round::curlDown);
        const QString sizeText = QStringLiteral("%1 MiB").arg(size / kMiB);
        // The size cancels out of the two speeds, so the ratio is curl's time over ours: 4 s for
        // curl and 5 s for us give 0.80.
        std::printf("%-9s %-10s %-9s %10.0f %10.0f %7.2f %11.1f %9.1f\n", qPrintable(label), qPrintable(sizeText), "upload",
                    mb / oursUp, mb / curlUp, curlUp / oursUp, highest(&Round::addedUp), highest(&Round::highUp));
        std::printf("%-9s %-10s %-9s %10.0f %10.0f %7.2f %11.1f %9.1f\n", "", "", "download", mb / oursDown, mb / curlDown,
                    curlDown / oursDown, highest(&Round::addedDown), highest(&Round::highDown));
        // Shows each provider's rows as soon as they are ready, even when the output goes to a
        // pipe or a file and is buffered.
        std::fflush(stdout);
    }
    std::printf("load after: %s\n", loadAverage().constData());
    return 0;
}
