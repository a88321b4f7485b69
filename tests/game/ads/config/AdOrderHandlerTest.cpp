// The ad order store: replacing one list leaves the others, pieces are kept untrimmed and
// empty, and reading past the end gives "null".
#include "game/ads/config/AdOrderHandler.h"

#include <gtest/gtest.h>

// Exercises the order store through its lookups by list number and position. Every comma makes a
// piece, so empty text still gives one empty element, and only a position past the last piece
// reads "null".
TEST(AdOrderHandler, ReplaceSplitsAtEveryCommaWithoutTrimming) {
    AdOrderHandler store;
    store.replace_list(1, "fb,,admob");
    EXPECT_EQ(store.get_NetworkName(1, 0), "fb");
    EXPECT_EQ(store.get_NetworkName(1, 1), "");
    EXPECT_EQ(store.get_NetworkName(1, 2), "admob");
    EXPECT_EQ(store.get_NetworkName(1, 3), "null");

    store.replace_list(2, " fb , admob,");
    EXPECT_EQ(store.get_NetworkName(2, 0), " fb ");
    EXPECT_EQ(store.get_NetworkName(2, 2), "");
    store.replace_list(3, "");
    EXPECT_EQ(store.get_NetworkName(3, 0), "");
    EXPECT_EQ(store.get_NetworkName(3, 1), "null");
}

TEST(AdOrderHandler, ReplacingAListKeepsTheOthersAndDropsAllItsOldEntries) {
    AdOrderHandler store;
    store.replace_list(0, "admob,unity,applovin,irns,fb,adcolony");
    store.replace_list(5, "12,22,27");
    store.replace_list(0, "fb");
    EXPECT_EQ(store.list_text(0), "fb");
    EXPECT_EQ(store.get_NetworkName(0, 1), "null");
    EXPECT_EQ(store.list_text(5), "12,22,27");
    // List 0 lost its six entries and gained one, and list 5 still has three, so the shared
    // storage holds 1 + 3 = 4.
    EXPECT_EQ(store.instance.ad_list.size(), 4u);
}

// Two entries may claim the same list and position. The one added first wins, both in a lookup and
// in the joined text.
TEST(AdOrderHandler, LookupTakesTheFirstMatchingEntry) {
    AdOrderHandler store;
    store.add_data(4, "all", 0);
    store.add_data(4, "ap", 0);
    EXPECT_EQ(store.get_NetworkName(4, 0), "all");
    EXPECT_EQ(store.get_NetworkName(0, 0), "null");
    EXPECT_EQ(store.get_NetworkName(-1, 0), "null");
    EXPECT_EQ(store.list_text(4), "all");
}
