#pragma once

#include "protocol/favorite.h"

#include <QList>
#include <QCoro/QCoroTask>

namespace tandelo {

// Where the favourite devices are persisted, in their order.
class FavoritesStore {
public:
    virtual ~FavoritesStore() = default;
    virtual QCoro::Task<QList<FavoritePeer>> load() = 0;
    // Replaces the whole stored list; a failure reaches the caller.
    virtual QCoro::Task<void> save(QList<FavoritePeer> favorites) = 0;
};

// Loads no favourites and keeps nothing.
class NoopFavoritesStore final : public FavoritesStore {
public:
    QCoro::Task<QList<FavoritePeer>> load() override { co_return {}; }
    QCoro::Task<void> save(QList<FavoritePeer>) override { co_return; }
};

} // namespace tandelo
