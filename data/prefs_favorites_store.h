#pragma once

#include "app/favorites_store.h"
#include "data/preferences.h"

#include <memory>

namespace tandelo {

// Favourites under the preferences key "favoritePeers": one JSON text per favourite, in order.
// A damaged entry is skipped on load; the others load in their order.
class PrefsFavoritesStore final : public FavoritesStore {
public:
    explicit PrefsFavoritesStore(std::shared_ptr<Preferences> preferences = Preferences::openDefault());

    QCoro::Task<QList<FavoritePeer>> load() override;
    QCoro::Task<void> save(QList<FavoritePeer> favorites) override;

    // One stored entry, or none when it is not a favourite.
    static std::optional<FavoritePeer> parseEntry(const QString& text);

private:
    std::shared_ptr<Preferences> preferences_;
};

} // namespace tandelo
