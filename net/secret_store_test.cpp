/*
 * Takes one key through the asynchronous interface from missing to written, replaced and removed,
 * then checks that the map is empty.
 */
#include "net/secret_store.h"
#include "testing/async.h"

#include <gtest/gtest.h>

using namespace tandelo;
using tandelo::testing::runTask;

TEST(InMemorySecretStore, ReadsWhatWasWrittenReplacesAndRemoves)
{
    InMemorySecretStore store;
    EXPECT_EQ(runTask(store.read("k")), std::nullopt);
    runTask(store.write("k", "one"));
    runTask(store.write("k", "two"));
    EXPECT_EQ(runTask(store.read("k")), std::optional<QString>("two"));
    runTask(store.remove("k"));
    // The second removal finds nothing and must still complete without an exception.
    runTask(store.remove("k"));
    EXPECT_EQ(runTask(store.read("k")), std::nullopt);
    EXPECT_EQ(store.size(), 0);
}
