#include <gtest/gtest.h>

#include "Core/Service.h"
#include "Runtime/Core/Errors.h"

namespace {

class Counting : public Core::Service<Counting> {
public:
    Counting() { ++constructions; }
    void Initialized() override {
        ++initializations;
        // Set-up may already reach the stored instance.
        sawItself = &Instance() == this;
    }
    inline static int constructions = 0;
    int initializations = 0;
    bool sawItself = false;
};

class SelfReaching : public Core::Service<SelfReaching> {
public:
    SelfReaching() { Instance(); }
};

}  // namespace

TEST(ServiceTest, FirstAccessCreatesAndInitializesOnceThenReturnsTheSameInstance) {
    Counting& first = Counting::Instance();
    Counting& again = Counting::Instance();
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(Counting::constructions, 1);
    EXPECT_EQ(first.initializations, 1);
    EXPECT_TRUE(first.sawItself);
}

TEST(ServiceTest, ConstructorThatReachesItsOwnServiceFailsInsteadOfRecursing) {
    EXPECT_THROW(SelfReaching::Instance(), Runtime::InvalidOperationError);
    // Nothing half-made was stored; the next access tries again and fails the same way.
    EXPECT_THROW(SelfReaching::Instance(), Runtime::InvalidOperationError);
}
