/*
 * Checks that rand gives the run-time library's sequence for seed 1, and that a new thread starts
 * there whatever another thread has seeded.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <thread>

TEST(Random, SeedOneGivesTheRunTimeLibrarySequence)
{
    platform::srand(1);
    EXPECT_EQ(platform::rand(), 41);
    EXPECT_EQ(platform::rand(), 18467);
    EXPECT_EQ(platform::rand(), 6334);
}

TEST(Random, EachThreadStartsUnseeded)
{
    platform::srand(12345);
    platform::rand();
    int first = -1;
    std::thread other([&] { first = platform::rand(); });
    other.join();
    EXPECT_EQ(first, 41);
}
