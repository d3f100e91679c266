/*
 * Checks reading typed values out of JSON without exceptions reaching the caller. A reader falls
 * back to the given default, or leaves the target variable alone, and adds a message to a Problems
 * list when a value is present but does not fit. Absent and null fields are not problems.
 */
#include <gtest/gtest.h>

#include "engine/platform/JsonRead.h"

using namespace eng;
using nlohmann::json;

TEST(JsonRead, FieldsKeepDefaultsAndReportWrongTypes) {
    JsonRead::Problems problems;
    const json doc = json::parse(R"({"i": 3, "whole": 4.0, "half": 3.5, "big": 9999999999, "neg": -2,
        "f": 0.25, "b": true, "s": "text", "n": null, "list": ["a", "b"], "mixed": ["a", 1], "obj": {"x": 1}})");

    EXPECT_EQ(JsonRead::field(doc, "i", 0, problems), 3);
    // 4.0 is accepted as an int because it has no fraction; 3.5 under "half" is refused further
    // down.
    EXPECT_EQ(JsonRead::field(doc, "whole", 0, problems), 4);
    EXPECT_EQ(JsonRead::field(doc, "i", 0.f, problems), 3.f);
    EXPECT_EQ(JsonRead::field(doc, "f", 0.f, problems), 0.25f);
    EXPECT_EQ(JsonRead::field(doc, "b", false, problems), true);
    EXPECT_EQ(JsonRead::field(doc, "s", std::string(), problems), "text");
    EXPECT_EQ(JsonRead::field(doc, "list", std::vector<std::string>(), problems), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(JsonRead::field(doc, "absent", 7, problems), 7);
    // Null counts as absent, and so does a lookup in a document that is not an object, as on the
    // next line.
    EXPECT_EQ(JsonRead::field(doc, "n", 7, problems), 7);
    EXPECT_EQ(JsonRead::field(json::array(), "i", 7, problems), 7);
    EXPECT_TRUE(problems.ok()) << problems.summary();

    struct Bad {
        const char* key;
        // Returns true when the default came back. The defaults differ from what a forced
        // conversion would give, so the fallback can be told from a conversion: "half" would
        // become 3, not -1.
        bool (*read)(const json&, JsonRead::Problems&);
    };
    // The cases include numbers outside the target's range: 9999999999 is beyond int's 2147483647,
    // and -2 cannot be unsigned.
    const Bad bad[] = {
        {"half", [](const json& d, JsonRead::Problems& p) { return JsonRead::field(d, "half", -1, p) == -1; }},
        {"big", [](const json& d, JsonRead::Problems& p) { return JsonRead::field(d, "big", -1, p) == -1; }},
        {"neg", [](const json& d, JsonRead::Problems& p) { return JsonRead::field(d, "neg", 5u, p) == 5u; }},
        {"s", [](const json& d, JsonRead::Problems& p) { return JsonRead::field(d, "s", 1.5f, p) == 1.5f; }},
        {"i", [](const json& d, JsonRead::Problems& p) { return JsonRead::field(d, "i", false, p) == false; }},
        {"b", [](const json& d, JsonRead::Problems& p) { return JsonRead::field(d, "b", 2, p) == 2; }},
        {"mixed", [](const json& d, JsonRead::Problems& p) {
             // One wrong element rejects the whole list; the result is {"d"}, not {"a"}.
             return JsonRead::field(d, "mixed", std::vector<std::string>{"d"}, p) == std::vector<std::string>{"d"};
         }},
        {"obj", [](const json& d, JsonRead::Problems& p) { return JsonRead::field(d, "obj", std::string("d"), p) == "d"; }},
    };
    for (const Bad& c : bad) {
        JsonRead::Problems p;
        EXPECT_TRUE(c.read(doc, p)) << c.key;
        // One bad field gives one message, which names the key.
        ASSERT_EQ(p.messages.size(), 1u) << c.key;
        EXPECT_NE(p.messages[0].find(c.key), std::string::npos) << p.messages[0];
    }
}

TEST(JsonRead, ReadIntoParseAndOrderedJson) {
    JsonRead::Problems problems;
    auto doc = JsonRead::parse<nlohmann::ordered_json>(R"({"coins": 12, "name": 5, "inner": {"gems": 2}})", problems);
    ASSERT_TRUE(doc);
    int coins = 0, gems = 0;
    std::string name = "kept";
    EXPECT_TRUE(JsonRead::readInto(*doc, "coins", coins, problems));
    // The number 5 is not turned into text, so name keeps "kept".
    EXPECT_FALSE(JsonRead::readInto(*doc, "name", name, problems));
    // False here means nothing was read; coins stays 12 and no problem is added.
    EXPECT_FALSE(JsonRead::readInto(*doc, "absent", coins, problems));
    const auto* inner = JsonRead::child(*doc, "inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(JsonRead::readInto(*inner, "gems", gems, problems));
    EXPECT_EQ(coins, 12);
    EXPECT_EQ(gems, 2);
    EXPECT_EQ(name, "kept");
    // Only the wrong type of "name" was reported.
    EXPECT_EQ(problems.messages.size(), 1u);

    JsonRead::Problems broken;
    // Cut-off and empty input give an empty result and a reported problem instead of an exception.
    EXPECT_FALSE(JsonRead::parse("{\"a\": ", broken));
    EXPECT_FALSE(broken.ok());
    EXPECT_FALSE(JsonRead::parse("", broken));
}
