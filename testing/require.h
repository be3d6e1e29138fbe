#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace tandelo::testing {

// Whether the tests run under CI (CI set to anything but "", "0" or "false"). There every
// skipped test fails its test program, naming the test and the reason (see test_main.cpp),
// so a CI run cannot be green while something the suite needs is missing.
bool runningUnderCi();

// The full path of the program `name` on PATH (or in `extraDirs`), or an empty string. Names
// listed in TANDELO_TEST_ABSENT (comma-separated, e.g. "avahi-daemon,gnome-keyring-daemon")
// are reported missing, so a run can show what happens on a machine that lacks them without
// anything being uninstalled.
QString findTool(const QString& name, const QStringList& extraDirs = {});

// Whether this process runs as root (network namespaces, mounts and test daemons need it).
bool runningAsRoot();

} // namespace tandelo::testing

// Starts a test that needs something of the machine (root, network namespaces, a daemon, the
// keyring, a second file system):
//
//     TANDELO_REQUIRE(hosts != nullptr, "two hosts in network namespaces: " << why.toStdString());
//
// Where the condition fails the test stops as skipped with the reason, outside CI; under CI the
// skip fails the run. Use it in the test body or in SetUp() (like ASSERT_*, it returns from the
// calling void function); the reason is streamed, so it may be built from several parts.
#define TANDELO_REQUIRE(condition, what)                                                                               \
    if (condition) {                                                                                                   \
    } else                                                                                                             \
        GTEST_SKIP() << "needs " << what
