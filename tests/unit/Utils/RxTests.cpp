/*
 * Checks when an observable value notifies its subscribers: on a change, or on each Set when the
 * equality check is off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Utils/Rx.h"

using Utils::Rx;

TEST(Rx, NotifiesOnlyChangesUnlessEqualityIsNotChecked) {
    Rx<int> value(3);
    std::vector<int> seen;
    value.OnChange.Subscribe([&](int v) {
        EXPECT_EQ(value.Value(), v);  // stored before the notification
        seen.push_back(v);
    });

    value.Set(3);
    value.Set(4);
    value.Set(4);
    value.Set(4, false);
    EXPECT_EQ(seen, (std::vector<int>{4, 4}));
    EXPECT_EQ(value.Value(), 4);
}

TEST(Rx, AnAbsentValueIsNeverEqual) {
    Rx<std::shared_ptr<int>> holder;
    int notifications = 0;
    holder.OnChange.Subscribe([&](const std::shared_ptr<int>&) { ++notifications; });

    // The holder is already null, yet this notifies. The next notifications come from the first
    // object and from the other one, because pointers are compared, not the integers.
    holder.Set(nullptr);
    auto shared = std::make_shared<int>(1);
    holder.Set(shared);
    holder.Set(shared);
    holder.Set(std::make_shared<int>(1));  // another object
    EXPECT_EQ(notifications, 3);
}
