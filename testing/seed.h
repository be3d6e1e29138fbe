#pragma once

#include <QString>
#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <string>

namespace tandelo::testing {

// The seed of a randomised test: TANDELO_TEST_SEED when it is set, to repeat a run, and a fresh
// one otherwise. It is printed and recorded with the test's result, so a failure can be replayed.
inline unsigned testSeed()
{
    bool given = false;
    unsigned seed = qEnvironmentVariable("TANDELO_TEST_SEED").toUInt(&given);
    if (!given)
        seed = std::random_device{}();
    std::cout << "random seed " << seed << " (TANDELO_TEST_SEED=" << seed << " repeats it)" << std::endl;
    ::testing::Test::RecordProperty("seed", std::to_string(seed));
    return seed;
}

} // namespace tandelo::testing
