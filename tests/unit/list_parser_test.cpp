// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <climits>
#include <functional>

#include <gtest/gtest.h>

#include "base/failure.h"
#include "support/failure_of.h"
#include "store/list_parser.h"
#include "store/profile.h"

using namespace store;

namespace {

// Feeds literal texts to the list reader and to the profile readers for corners and colour bounds,
// checking both the values and the error wording. Good input is compared with a ListItem tree or a
// typed value. Bad input sits in tables whose rows run through failureOf, and the text it returns
// is searched for each expected fragment. The tests share no state, so their order does not
// matter.
TEST(ListParser, ReadsNestedListsOfWholeNumbers) {
    const ListItem list = parseList(" \t[ [1,-2] ,[], 3 ,[[ 2147483647, -2147483648 ]]]\r\n");
    ASSERT_TRUE(list.isList);
    ASSERT_EQ(list.items.size(), 4u);
    EXPECT_EQ(describeItem(list.items[0]), "[1, -2]");
    EXPECT_EQ(describeItem(list.items[1]), "[]");
    EXPECT_EQ(describeItem(list.items[2]), "the number 3");
    EXPECT_EQ(list.items[3].items[0].items[0].number, INT_MAX);
    // 2147483648 without its sign does not fit an int, so this catches a reader that negates only
    // after storing the digits in one.
    EXPECT_EQ(list.items[3].items[0].items[1].number, INT_MIN);
}

// Sixteen brackets deep is the last depth accepted; the table below tries seventeen.
TEST(ListParser, NestingUpToTheLimitIsRead) {
    const std::string deepest = std::string(maxListDepth, '[') + std::string(maxListDepth, ']');
    EXPECT_NO_THROW(parseList(deepest));
}

// Every way a stored value can be wrong, damaged or hostile ends in a Failure
// whose text says what was expected and what was found.
struct BadText {
    const char* name;
    // A std::string so that a row can contain a NUL: the explicit length 8 keeps the bytes after
    // it, where a plain literal would end before the NUL.
    std::string text;
    std::vector<std::string> saying;
};

TEST(ListParser, MalformedAndHostileTextFailsWithADescription) {
    // The two limits are tried separately. The endless nesting is exactly maxListText long, so it
    // is not over the length limit and fails on depth, while the huge text is 1048576 spaces plus
    // two brackets, 1048578 characters, and fails on length.
    const std::vector<BadText> cases = {
        {"empty", "", {"empty", "'['"}},
        {"blank", "  \n ", {"empty"}},
        {"a bare number", "5", {"expected '[' at the start", "found '5'"}},
        {"unclosed", "[[1, 2], [3, 4]", {"expected ',' or ']'", "found the end of the text"}},
        {"missing comma", "[[1, 2] [3, 4]]", {"expected ',' or ']' after \"[[1, 2] \"", "found '['"}},
        {"trailing comma", "[1, 2,]", {"expected a number or '['", "found ']'"}},
        {"leading comma", "[,1]", {"expected a number or '['", "found ','"}},
        {"text after the list", "[1] [2]", {"expected nothing more", "found '['"}},
        {"a fraction", "[1.5, 2]", {"found '.'"}},
        {"a plus sign", "[+1]", {"found '+'"}},
        {"a lone minus", "[- 1]", {"expected a digit", "found ' '"}},
        {"a word", "[one, two]", {"found 'o'"}},
        {"a parenthesis", "[(1, 2)]", {"found '('"}},
        {"a NUL byte", std::string("[1, \0 2]", 8), {"found the byte 0x00"}},
        {"binary bytes", "[\xff\xfe]", {"found the byte 0xFF"}},
        {"just above the int range", "[2147483648]", {"\"2147483648\" is too large"}},
        {"just below the int range", "[-2147483649]", {"\"-2147483649\" is too large"}},
        {"a very long number", "[" + std::string(3000, '9') + "]", {"is too large", "...\""}},
        {"nested too deep", std::string(maxListDepth + 1, '[') + std::string(maxListDepth + 1, ']'),
         {"nested more than 16 deep"}},
        {"endless nesting", std::string(maxListText, '['), {"nested more than 16 deep"}},
        {"huge", "[" + std::string(1 << 20, ' ') + "]", {"1048578 characters long", "more than the 4096"}},
    };
    for (const BadText& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string failure = failureOf([&] { parseList(c.text); });
        for (const std::string& part : c.saying) EXPECT_NE(failure.find(part), std::string::npos) << failure;
    }
}

TEST(ProfileParse, ReadsTheStoredValues) {
    // The parentheses round the expected Corners keep the macro from splitting its arguments at
    // the commas inside the braces.
    EXPECT_EQ(parseCorners("[[598, 91], [95, 412], [102, 87], [590, 405]]"),
              (Corners{{598, 91}, {95, 412}, {102, 87}, {590, 405}}));
    const MaskParams automatic{{100, 50, 20}, {130, 255, 255}};
    // The array( ) wrapper and runs of spaces are accepted in bounds, though corner text with the
    // wrapper is refused below.
    EXPECT_EQ(parseBounds("[array([100,  50,  20]), array([130, 255, 255])]"), automatic);
    EXPECT_EQ(parseBounds("[[100, 50, 20], [130, 255, 255]]"), automatic);
    // Items after the second are ignored, here a third triple and a bare 7, but fewer than two is
    // a failure.
    EXPECT_EQ(parseBounds("[array([100, 50, 20]), array([130, 255, 255]), array([1, 2, 3]), 7]"), automatic);
}

// The corner count is the screen mapping's to check; the parse keeps any
// number of pairs in their stored order.
TEST(ProfileParse, CornersKeepTheirNumberAndOrder) {
    // An empty list is valid and gives no corners; an empty text is a failure.
    EXPECT_EQ(parseCorners("[]"), Corners{});
    // Negative coordinates and repeated pairs are kept, so nothing may sort or merge them.
    EXPECT_EQ(parseCorners("[[3, 4], [-1, 0], [3, 4]]"), (Corners{{3, 4}, {-1, 0}, {3, 4}}));
}

struct BadValue {
    const char* name;
    // Wraps the call so that it runs inside failureOf, and lets one table cover both parseCorners
    // and parseBounds.
    std::function<void()> parse;
    std::vector<std::string> saying;
};

TEST(ProfileParse, BadValuesFailWithADescription) {
    // Messages number corners from 1, so a bad second pair is reported as corner 2. Bounds are
    // also checked for range: 256 and -1 are both refused.
    const std::vector<BadValue> cases = {
        {"empty corner text", [] { parseCorners(""); }, {"Cannot read the corner text of the profile", "empty"}},
        {"corner with three numbers", [] { parseCorners("[[1, 2], [3, 4, 5]]"); },
         {"corner 2 is [3, 4, 5]", "expected a pair [x, y]"}},
        {"corner as a number", [] { parseCorners("[[1, 2], 7]"); }, {"corner 2 is the number 7"}},
        {"corner holding a list", [] { parseCorners("[[1, [2]]]"); }, {"corner 1 is [1, [2]]"}},
        {"corners in array form", [] { parseCorners("[array([1, 2])]"); },
         {"corner text", "expected a number or '['", "found 'a'"}},
        {"empty bounds text", [] { parseBounds(""); }, {"Cannot read the bounds text of the profile", "empty"}},
        {"one bound", [] { parseBounds("[array([1, 2, 3])]"); },
         {"holds 1 item", "expected a lower and an upper bound"}},
        {"no bounds", [] { parseBounds("[]"); }, {"holds 0 items"}},
        {"short lower bound", [] { parseBounds("[[1, 2], [4, 5, 6]]"); },
         {"the lower bound is [1, 2]", "three whole numbers (H, S, V) from 0 to 255"}},
        {"upper bound above 255", [] { parseBounds("[[1, 2, 3], [4, 5, 256]]"); },
         {"the upper bound is [4, 5, 256]"}},
        {"negative bound", [] { parseBounds("[[-1, 2, 3], [4, 5, 6]]"); }, {"the lower bound is [-1, 2, 3]"}},
        {"bound as a number", [] { parseBounds("[5, [4, 5, 6]]"); }, {"the lower bound is the number 5"}},
        {"other letters", [] { parseBounds("[vector([1, 2, 3]), vector([4, 5, 6])]"); },
         {"bounds text", "found 'v'"}},
        {"huge bounds text", [] { parseBounds(std::string(100000, '[')); }, {"bounds text", "100000 characters"}},
    };
    for (const BadValue& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string failure = failureOf(c.parse);
        for (const std::string& part : c.saying) EXPECT_NE(failure.find(part), std::string::npos) << failure;
    }
}

}  // namespace
