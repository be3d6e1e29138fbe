/*
 * Keeps the favourites in the shared preferences as an array of strings, each holding the JSON
 * text of one favourite. Loading passes the strings through parseEntry one at a time, so a bad one
 * costs only itself. Saving replaces the whole array, so entries dropped by a load are gone from
 * the file after the next save.
 */
#include "data/prefs_favorites_store.h"
#include "data/logging.h"

#include "protocol/exceptions.h"

namespace tandelo {
namespace {

const QString keyFavorites = QStringLiteral("favoritePeers");

} // namespace

PrefsFavoritesStore::PrefsFavoritesStore(std::shared_ptr<Preferences> preferences)
    : preferences_(std::move(preferences))
{
}

std::optional<FavoritePeer> PrefsFavoritesStore::parseEntry(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // With exceptions off, broken text gives a discarded value, which fails the object check below
    // just as a valid "[1,2]" does.
    const Json json = Json::parse(utf8.constData(), utf8.constData() + utf8.size(), nullptr,
                                  /*allow_exceptions=*/false);
    if (!json.is_object())
        return std::nullopt;
    try {
        return FavoritePeer::fromJson(json);
    } catch (const MessageException& e) {
        qCWarning(lcData) << "a damaged favourite is skipped:" << e.what();
        return std::nullopt;
    } catch (const Json::exception& e) {
        qCWarning(lcData) << "a damaged favourite is skipped:" << e.what();
        return std::nullopt;
    }
}

QCoro::Task<QList<FavoritePeer>> PrefsFavoritesStore::load()
{
    // The coroutine holds its own reference, so the preferences outlive the store if it goes while
    // the read is suspended.
    const auto prefs = preferences_;
    const auto stored = co_await prefs->getJson(keyFavorites);
    QList<FavoritePeer> favorites;
    if (!stored || !stored->is_array())
        co_return favorites;
    for (const auto& item : *stored) {
        if (!item.is_string())
            continue;
        if (auto favorite = parseEntry(QString::fromStdString(item.get<std::string>())))
            favorites.append(std::move(*favorite));
    }
    co_return favorites;
}

QCoro::Task<void> PrefsFavoritesStore::save(QList<FavoritePeer> favorites)
{
    QStringList texts;
    for (const FavoritePeer& favorite : favorites)
        texts.append(QString::fromStdString(favorite.toJson().dump()));
    return preferences_->setStringList(keyFavorites, texts);
}

} // namespace tandelo
