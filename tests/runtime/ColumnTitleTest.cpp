// How the program names a column: as a title (the comparison's headings, the
// report line) and as the subject of a message.
#include "runtime/ColumnTitle.h"

#include <gtest/gtest.h>

TEST(ColumnTitle, ByTheHeadingElseByTheColumnsNumber)
{
    const struct {
        const char* heading;
        int column;
        const char* title;
        const char* subject;
    } cases[] = {
        {"国語", 3, "国語", "国語列"}, {"", 3, "3列目", "3列目"},     {"", 12, "12列目", "12列目"},
        {"2023", 1, "2023", "2023列"}, {"𠮷田", 2, "𠮷田", "𠮷田列"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        EXPECT_EQ(ColumnTitle(c.heading, c.column), c.title);
        EXPECT_EQ(ColumnSubject(c.heading, c.column), c.subject);
    }
}
