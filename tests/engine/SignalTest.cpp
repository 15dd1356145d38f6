/*
 * Checks the order in which a signal's handlers run, what connecting and disconnecting during a
 * raise does, and what a connection reports once its signal is gone. A connection from Connect
 * ends with its scope; one from ConnectForever lasts until Disconnect or the signal's end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Signal.hpp"

using namespace fg;

TEST(SignalTest, HandlersRunInOrderAndScopedConnectionDisconnects) {
    Signal<void(int)> s;
    std::vector<int> got;
    auto a = s.Connect([&](int v) { got.push_back(v); });
    {
        // Connected only for this block: raising 1 gives 1 and 10, raising 2 gives just 2.
        auto b = s.Connect([&](int v) { got.push_back(v * 10); });
        s.Raise(1);
    }
    s.Raise(2);
    EXPECT_EQ(got, (std::vector<int>{1, 10, 2}));
}

TEST(SignalTest, ChangesDuringRaiseApplyFromTheNextRaise) {
    Signal<void()> s;
    std::vector<std::string> got;
    Connection second;
    ScopedConnection added;
    auto first = s.Connect([&] {
        got.push_back("first");
        second.Disconnect();  // removed during the raise: still called this time
        added = s.Connect([&] { got.push_back("added"); });
    });
    second = s.ConnectForever([&] { got.push_back("second"); });
    s.Raise();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
    got.clear();
    // The first handler runs again and replaces added: the old connection is still called this
    // time and the new one waits, so "added" appears once.
    s.Raise();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "added"}));
}

TEST(SignalTest, DisconnectingOneOfTwoIdenticalHandlersKeepsTheOther) {
    Signal<void()> s;
    int calls = 0;
    auto handler = [&] { ++calls; };
    Connection c1 = s.ConnectForever(handler);
    Connection c2 = s.ConnectForever(handler);
    // Removes one connection, not every handler that equals it.
    c1.Disconnect();
    c1.Disconnect();  // twice is harmless
    s.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.Count(), 1u);
}

TEST(SignalTest, ConnectionOutlivingSignalIsSafe) {
    Connection plain;
    ScopedConnection scoped;
    int calls = 0;
    {
        Signal<void()> s;
        plain = s.ConnectForever([&calls] { ++calls; });
        scoped = s.Connect([&calls] { ++calls; });
        EXPECT_TRUE(plain.IsSet());
        s.Raise();
    }
    EXPECT_EQ(calls, 2);
    // The connection knows its signal is gone; disconnecting then touches nothing (the
    // sanitizer build would see it).
    EXPECT_FALSE(plain.IsSet());
    plain.Disconnect();
    scoped.Disconnect();
    EXPECT_FALSE(plain.IsSet());
}
