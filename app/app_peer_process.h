/*
 * Runs the peer program in a network namespace and lets a test talk to it in blocking calls. A
 * signal handler gathers the program's output in one list of lines, which the waiting methods
 * check again and again until a line fits, the process ends or the time runs out. waitFor moves a
 * lasting cursor through that list, while command looks just at the lines that follow its own
 * request and leaves the cursor alone, so neither takes lines from the other. The two functions at
 * the end make the matchers that waitFor expects.
 */
#pragma once

#include "protocol/json_util.h"
#include "testing/async.h"
#include "testing/netns.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace tandelo::testing {

// One device: the peer program (app_peer_main.cpp) inside a namespace, with a home of its own,
// driven line by line.
class DeviceProcess {
public:
    // Returns without waiting for the program to come up. A failed start is noticed later, when
    // the waits find the process not running.
    DeviceProcess(const MdnsHostPair::Host& host, const QString& name, const QString& program) : name_(name)
    {
        const QString home = dir_.path() + QStringLiteral("/home");
        process_.setProcessEnvironment(MdnsHostPair::deviceEnvironment(host, home));
        // Keeps error output out of the protocol lines; log() reads it separately.
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.setReadChannel(QProcess::StandardOutput);
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] {
            // One signal can stand for several lines, hence the loop. An unfinished line stays in
            // the process's buffer until its line break arrives.
            while (process_.canReadLine())
                lines_.append(QString::fromUtf8(process_.readLine()).trimmed());
        });
        process_.start(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("exec"), host.netns,
                                              program, QStringLiteral("--keyring")});
    }

    ~DeviceProcess()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }

    QString home() const { return dir_.path() + QStringLiteral("/home"); }

    void send(const QString& line) { process_.write((line + QLatin1Char('\n')).toUtf8()); }

    // The first line from `from` on that starts with `word` and satisfies `match`; none when
    // it does not come within `timeout`.
    std::optional<Json> waitFor(const QString& word, const std::function<bool(const Json&)>& match,
                                std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        std::optional<Json> found;
        waitUntil(
            [&] {
                // The cursor stays where the last call left it, and lines passed over are not
                // looked at again. After a wait for SESSION has skipped a PEER line, a later wait
                // for PEER does not find that one, so waits must follow the order of the output.
                for (; seen_ < lines_.size(); ++seen_) {
                    const QString& line = lines_[seen_];
                    if (!line.startsWith(word + QLatin1Char(' ')) && line != word)
                        continue;
                    // For "READY {...}" this starts at the brace, at index 6. For a bare word it
                    // lies past the end and gives an empty string.
                    const QString rest = line.mid(word.size() + 1);
                    // The last argument turns parse exceptions off. Text that is not JSON then
                    // reaches match as a JSON string.
                    Json value = Json::parse(rest.toStdString(), nullptr, false);
                    if (value.is_discarded())
                        value = rest.toStdString();
                    if (match(value)) {
                        found = value;
                        // The return skips the loop's own increment, so the matched line is
                        // stepped over here and cannot satisfy the next call too.
                        ++seen_;
                        return true;
                    }
                }
                return process_.state() == QProcess::NotRunning;
            },
            timeout);
        return found;
    }

    // The answer to one command: "OK <verb> ..." or "ERROR <verb> ...".
    QString command(const QString& line, std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        // Taken before sending, so that a second "policy" command is not answered by the "OK
        // policy" line of the first.
        const qsizetype from = lines_.size();
        send(line);
        const QString verb = line.section(u' ', 0, 0);
        QString answer;
        waitUntil(
            [&] {
                for (qsizetype i = from; i < lines_.size(); ++i) {
                    if (lines_[i].startsWith(QStringLiteral("OK ") + verb)
                        || lines_[i].startsWith(QStringLiteral("ERROR ") + verb)) {
                        answer = lines_[i];
                        return true;
                    }
                }
                return process_.state() == QProcess::NotRunning;
            },
            timeout);
        // Empty when the process ended or the time ran out without an answer.
        return answer;
    }

    // Reading the error output also removes it from the process, which is why process_ is mutable;
    // a second call shows just what came since. The last 2000 characters are kept.
    QString log() const
    {
        return name_ + QStringLiteral(":\n  ") + lines_.join(QStringLiteral("\n  ")) + QStringLiteral("\n")
               + QString::fromUtf8(process_.readAllStandardError()).right(2000);
    }
    bool finished(std::chrono::milliseconds timeout)
    {
        return waitUntil([&] { return process_.state() == QProcess::NotRunning; }, timeout);
    }

private:
    QString name_;
    // Declared before process_ and so destroyed after it, which keeps the home folder in place
    // until the process object is gone.
    QTemporaryDir dir_;
    mutable QProcess process_;
    QStringList lines_;
    qsizetype seen_ = 0;
};

// Captures copies, so the matcher may outlive the arguments. A missing key counts as an empty
// string.
inline std::function<bool(const Json&)> peerIs(const std::string& fingerprint, const std::string& status)
{
    return [=](const Json& j) { return j.value("fingerprint", "") == fingerprint && j.value("status", "") == status; };
}

inline std::function<bool(const Json&)> sessionIs(const std::string& direction, const std::string& state)
{
    return [=](const Json& j) { return j.value("direction", "") == direction && j.value("state", "") == state; };
}


} // namespace tandelo::testing
