// Counts the heap allocations of the window test program (it replaces operator new), so
// that a test can show that a frame allocates nothing.
//   const std::size_t before = AllocationCounter::Count();  ...
//   EXPECT_EQ(AllocationCounter::Count(), before);
#pragma once

#include <cstddef>

class AllocationCounter {
public:
    static std::size_t Count();
};
