#include "data/preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace tandelo {
namespace {

using Json = nlohmann::ordered_json;

QHash<QString, std::weak_ptr<Preferences>>& instances()
{
    static QHash<QString, std::weak_ptr<Preferences>> map;
    return map;
}

// The copies of a large file (a sync baseline) go back to the system, not to the heap, but at
// most once a second: a run that saves its baseline every few milliseconds would otherwise
// fault in fresh pages for every copy it makes.
void trimNowAndThen()
{
    using Clock = std::chrono::steady_clock;
    static std::atomic<Clock::time_point> last{};
    const Clock::time_point now = Clock::now();
    Clock::time_point before = last.load();
    if (before != Clock::time_point() && now - before < std::chrono::seconds(1))
        return;
    if (last.compare_exchange_strong(before, now))
        ::malloc_trim(0);
}

// One writer thread for every preferences file: writes stay in call order and the event loop
// never waits for the disk.
QThreadPool& writerPool()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        p->setExpiryTimeout(-1);
        return p;
    }();
    return *pool;
}

QString systemError(const QString& what, const QString& path)
{
    return QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(errno)));
}

// Writes the whole file under "<path>.tmp", flushes it and renames it over the old one.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return QStringLiteral("Cannot create the folder %1.").arg(info.absolutePath());
    const QString tmp = path + QStringLiteral(".tmp");
    const QByteArray tmpName = QFile::encodeName(tmp);
    const int fd = ::open(tmpName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return systemError(QStringLiteral("Cannot write"), tmp);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const QString error = systemError(QStringLiteral("Cannot write"), tmp);
            ::close(fd);
            ::unlink(tmpName.constData());
            return error;
        }
        done += n;
    }
    if (::fsync(fd) != 0) {
        const QString error = systemError(QStringLiteral("Cannot flush"), tmp);
        ::close(fd);
        ::unlink(tmpName.constData());
        return error;
    }
    ::close(fd);
    if (::rename(tmpName.constData(), QFile::encodeName(path).constData()) != 0) {
        const QString error = systemError(QStringLiteral("Cannot replace"), path);
        ::unlink(tmpName.constData());
        return error;
    }
    const int dir = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

} // namespace

std::shared_ptr<Preferences> Preferences::open(const QString& path)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    auto& map = instances();
    if (auto existing = map.value(key).lock())
        return existing;
    std::shared_ptr<Preferences> created(new Preferences(key));
    map.insert(key, created);
    // Registered after the map exists, so it runs before the map goes.
    static const bool registered = [] { return std::atexit(&Preferences::writePendingAtExit) == 0; }();
    (void)registered;
    return created;
}

QString Preferences::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/tandelo/preferences.json");
}

std::shared_ptr<Preferences> Preferences::openDefault()
{
    return open(defaultPath());
}

Preferences::Preferences(QString path) : path_(std::move(path)) {}

Preferences::~Preferences()
{
    auto& map = instances();
    auto it = map.find(path_);
    if (it != map.end() && it->expired())
        map.erase(it);
}

void Preferences::ensureLoaded()
{
    if (loaded_)
        return;
    QFile file(path_);
    if (!file.exists()) {
        loaded_ = true;
        return;
    }
    if (!file.open(QIODevice::ReadOnly))
        throw PreferencesException(QStringLiteral("Cannot read %1: %2").arg(path_, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw PreferencesException(QStringLiteral("Cannot read %1: %2").arg(path_, file.errorString()));
    file.close();
    Json parsed = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr,
                              /*allow_exceptions=*/false);
    if (parsed.is_object()) {
        values_ = std::move(parsed);
    } else {
        // Unreadable content would be lost by the next write: keep it aside and start empty.
        const QString aside = path_ + QStringLiteral(".damaged");
        QFile::remove(aside);
        QFile::copy(path_, aside);
        values_ = Json::object();
    }
    loaded_ = true;
}

QCoro::Task<std::optional<QString>> Preferences::getString(QString key)
{
    ensureLoaded();
    const auto it = values_.find(key.toStdString());
    if (it == values_.end() || !it->is_string())
        co_return std::nullopt;
    co_return QString::fromStdString(it->get<std::string>());
}

QCoro::Task<std::optional<bool>> Preferences::getBool(QString key)
{
    ensureLoaded();
    const auto it = values_.find(key.toStdString());
    if (it == values_.end() || !it->is_boolean())
        co_return std::nullopt;
    co_return it->get<bool>();
}

QCoro::Task<std::optional<QStringList>> Preferences::getStringList(QString key)
{
    ensureLoaded();
    const auto it = values_.find(key.toStdString());
    if (it == values_.end() || !it->is_array())
        co_return std::nullopt;
    QStringList list;
    for (const auto& item : *it) {
        if (!item.is_string())
            co_return std::nullopt;
        list.append(QString::fromStdString(item.get<std::string>()));
    }
    co_return list;
}

QCoro::Task<std::optional<nlohmann::ordered_json>> Preferences::getJson(QString key)
{
    ensureLoaded();
    const auto it = values_.find(key.toStdString());
    if (it == values_.end())
        co_return std::nullopt;
    // A copy: the stored value stays for the next read.
    nlohmann::ordered_json value = *it;
    co_return value;
}

QCoro::Task<bool> Preferences::containsKey(QString key)
{
    ensureLoaded();
    co_return values_.contains(key.toStdString());
}

QCoro::Task<void> Preferences::setString(QString key, QString value)
{
    return set(key.toStdString(), Json(value.toStdString()));
}

QCoro::Task<void> Preferences::setUtf8String(QString key, std::string value)
{
    return set(key.toStdString(), Json(std::move(value)));
}

QCoro::Task<void> Preferences::setBool(QString key, bool value)
{
    return set(key.toStdString(), Json(value));
}

QCoro::Task<void> Preferences::setStringList(QString key, QStringList value)
{
    Json list = Json::array();
    for (const QString& item : value)
        list.push_back(item.toStdString());
    return set(key.toStdString(), std::move(list));
}

QCoro::Task<void> Preferences::remove(QString key)
{
    return set(key.toStdString(), std::nullopt);
}

// A change waits for the event loop to start its write when another write is under way; once
// the loop has ended nothing would, so whatever is not on disk is written here, in place.
void Preferences::writePendingAtExit()
{
    writerPool().waitForDone();
    for (const std::weak_ptr<Preferences>& weak : std::as_const(instances())) {
        const std::shared_ptr<Preferences> prefs = weak.lock();
        if (!prefs || prefs->written_ >= prefs->changes_)
            continue;
        const std::string text = prefs->values_.dump(2, ' ', false, Json::error_handler_t::replace);
        const QString error = writeFile(prefs->path_, QByteArray::fromStdString(text));
        if (!error.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(error));
        else
            prefs->written_ = prefs->changes_;
    }
}

QCoro::Task<void> Preferences::set(std::string key, std::optional<nlohmann::ordered_json> value)
{
    ensureLoaded();
    if (value)
        values_[key] = std::move(*value);
    else
        values_.erase(key);
    const quint64 mine = ++changes_;
    // Until the file is on disk, this instance is the only one that knows the change.
    const std::shared_ptr<Preferences> keep = shared_from_this();
    // One write at a time; changes made while one is under way go to disk together in the
    // next, so a burst of changes costs one write for the burst, not one for each. Whoever
    // resumes first after a write settles it.
    while (written_ < mine) {
        if (!writing_) {
            // Written out on the writer, from a copy: large values (a sync baseline) would hold
            // the event loop for as long as their escaping takes.
            const QString path = path_;
            writing_ = std::make_shared<Write>(Write{QtConcurrent::run(&writerPool(),
                                                                       [path, values = values_]() mutable {
                                                                           QString error;
                                                                           {
                                                                               const std::string text = values.dump(
                                                                                   2, ' ', false, Json::error_handler_t::replace);
                                                                               values = Json();
                                                                               error = writeFile(path, QByteArray::fromStdString(text));
                                                                           }
                                                                           trimNowAndThen();
                                                                           return error;
                                                                       }),
                                                     changes_});
        }
        const std::shared_ptr<Write> write = writing_;
        // Kept in a variable: a temporary inside the co_await expression is destroyed twice by
        // this compiler.
        QFuture<QString> written = write->future;
        const QString error = co_await written;
        if (writing_ == write)
            writing_.reset();
        if (!error.isEmpty()) {
            if (write->upTo >= mine)
                throw PreferencesException(error);
            continue;
        }
        written_ = std::max(written_, write->upTo);
    }
}

} // namespace tandelo
