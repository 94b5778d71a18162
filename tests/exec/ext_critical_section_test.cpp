/*
 * Tests for the critical section wrapper. Leaving without entering, or entering twice, must raise
 * InternalError instead of blocking. A TryEnter that fails on another thread must not disturb the
 * holder. With logging on, each step goes to the callback and to a ring of entries that GetLog
 * returns.
 */
#include "exec/ext_critical_section.h"

#include "exec/internal_error.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST(ExtCriticalSection, MisuseRaisesInsteadOfDeadlocking)
{
    TExtCriticalSection section("test");
    EXPECT_THROW(section.Leave(), InternalError);
    section.Enter();
    try {
        section.Enter();
        FAIL() << "entering twice must raise";
    } catch (const InternalError& e) {
        EXPECT_STREQ(e.what(), "TExtCriticalSection() still active!");
        EXPECT_EQ(e.source(), "synobj/synobj_unit");
    }
    section.Leave();
    EXPECT_FALSE(section.isActive());
}

TEST(ExtCriticalSection, FailedTryEnterLeavesTheHolderActive)
{
    TExtCriticalSection section("test");
    section.Enter();
    std::atomic<bool> got{true};
    // TryEnter runs on a separate thread so that the section is held by someone else. got starts
    // true, so only a TryEnter that returned false passes the check.
    std::thread other([&] { got = section.TryEnter(); });
    other.join();
    EXPECT_FALSE(got);
    EXPECT_TRUE(section.isActive());
    // The failed attempt from the other thread must not have taken or cleared ownership, so Leave
    // by the holder still succeeds.
    EXPECT_NO_THROW(section.Leave());
    EXPECT_TRUE(section.TryEnter());
    section.Release();
}

TEST(ExtCriticalSection, LogRecordsEachStepWithItsId)
{
    TExtCriticalSection section("test");
    QStringList seen;
    section.setOnLog([&](const QString& text) { seen << text; });
    section.setLogging(true);
    section.Enter(0xAB);
    section.Leave(0xAB);
    section.Acquire(1);
    section.Release(1);
    // Each call logs its step name followed by the id as eight uppercase hex digits. Enter and
    // Acquire log a request entry and a done entry; Leave and Release log one entry each.
    EXPECT_EQ(seen,
              (QStringList{"Enter (request)000000AB", "Enter (done)000000AB", "Leave000000AB",
                           "Aquire (request)00000001", "Aquire (done)00000001", "Release00000001"}));
    // GetLog puts '\r' after each of the 100 ring entries, so splitting gives 101 pieces. Only the
    // first six pieces are filled.
    const QStringList ring = section.GetLog().split('\r');
    ASSERT_EQ(ring.size(), 101);  // 100 entries, each followed by "\r"
    EXPECT_TRUE(ring[0].endsWith("> Enter (request)000000AB"));
    EXPECT_TRUE(ring[6].isEmpty());
}
