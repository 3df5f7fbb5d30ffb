/*
 * Exercises reading and writing of JSON records through small structs that cover the supported
 * kinds of field. Texts go through ParseRecord or ParseJson, and the tests then look at the filled
 * fields, the error string or the captured log. Writing is checked by the position of members in
 * the text and by a round trip.
 */
#include "engine/platform/json_record.h"

#include <gtest/gtest.h>

#include "engine/platform/test_support.h"

namespace engine::json {
namespace {

struct Caps {
  bool customer = false;
};
ZENTALY_RECORD(Caps, customer)

struct Data {
  std::string ID, display_name, user_email;
};
ZENTALY_RECORD(Data, ID, display_name, user_email)

struct LoginDetails {
  Data data;
  int ID = 0;
  Caps caps;
  std::vector<std::string> roles;
  std::optional<std::string> filter;
  std::map<std::string, bool> allcaps;
  // A one-byte field makes the range check visible: 300 and -1 are valid JSON integers but do not
  // fit 0 to 255.
  uint8_t rating = 0;
  double score = 0;
  // A default other than zero shows that a refused number leaves the field alone instead of
  // clearing it.
  float ratio = 0.5f;
};
ZENTALY_RECORD(LoginDetails, data, ID, caps, roles, filter, allcaps, rating, score, ratio)

struct UserDetails {
  std::string username, userId, emailId;
};
ZENTALY_RECORD(UserDetails, username, userId, emailId)

TEST(JsonRecordTest, ReadsNestedFieldsAndIgnoresUnknownOnes) {
  LoginDetails d;
  ASSERT_TRUE(ParseRecord(R"({"ID": 42, "data": {"display_name": "Ann", "user_email": "a@b.c", "extra": 1},
      "caps": {"customer": true}, "roles": ["customer", "reader"], "allcaps": {"read": true},
      "unknown": [1, 2, 3], "rating": 5, "score": 2})",
                          d));
  EXPECT_EQ(d.ID, 42);
  EXPECT_EQ(d.data.display_name, "Ann");
  EXPECT_EQ(d.data.user_email, "a@b.c");
  EXPECT_EQ(d.data.ID, "");
  EXPECT_TRUE(d.caps.customer);
  EXPECT_EQ(d.roles, (std::vector<std::string>{"customer", "reader"}));
  EXPECT_EQ(d.allcaps.at("read"), true);
  EXPECT_FALSE(d.filter.has_value());
  EXPECT_EQ(d.rating, 5);
  EXPECT_EQ(d.score, 2.0);
}

// Each text is a well-formed object, so ParseRecord succeeds and only the named field is refused.
// 99999999999 is above the int maximum of 2147483647, and 1e300 fits a double but not the float
// field. In ["a", 2] the second element is refused under the path roles[1].
TEST(JsonRecordTest, WrongTypesKeepTheDefaultAndWarn) {
  struct Case {
    const char* text;
    const char* field;
  } cases[] = {
      {R"({"ID": "42"})", "ID"},
      {R"({"ID": 1.5})", "ID"},
      {R"({"ID": 99999999999})", "ID"},
      {R"({"rating": 300})", "rating"},
      {R"({"rating": -1})", "rating"},
      {R"({"caps": true})", "caps"},
      {R"({"caps": {"customer": "yes"}})", "caps.customer"},
      {R"({"roles": "customer"})", "roles"},
      {R"({"roles": ["a", 2]})", "roles[1]"},
      {R"({"data": {"display_name": null}})", "data.display_name"},
      {R"({"score": "high"})", "score"},
      {R"({"ratio": 1e300})", "ratio"},
      {R"({"ratio": -3.5e38})", "ratio"},
  };
  for (auto& c : cases) {
    testing_net::LogCapture logs;
    LoginDetails d;
    // ParseRecord starts from a copy of the caller's record, so a refused member keeps the value
    // set here, 7, and not the 0 of the struct.
    d.ID = 7;
    d.rating = 3;
    ASSERT_TRUE(ParseRecord(c.text, d)) << c.text;
    EXPECT_EQ(d.ID, 7) << c.text;
    EXPECT_EQ(d.rating, 3) << c.text;
    EXPECT_FALSE(d.caps.customer) << c.text;
    EXPECT_EQ(d.data.display_name, "") << c.text;
    EXPECT_EQ(d.ratio, 0.5f) << c.text;
    // The quotes around the path make the match exact: a warning about "caps" would not pass for
    // "caps.customer".
    EXPECT_TRUE(logs.Contains(log::Level::Warning, std::string("\"") + c.field + "\"")) << c.text;
  }
}

TEST(JsonRecordTest, TextThatIsNotARecordFailsAndLeavesTheRecordAlone) {
  // Three of these, the array, the string and 42, parse well and fail only for not being objects;
  // the others fail in the parser.
  for (const char* text : {"", "not json", "{\"username\": ", "[1, 2]", "\"text\"", "42", "{} trailing"}) {
    UserDetails u{"keep", "1", "k@x"};
    std::string error;
    EXPECT_FALSE(ParseRecord(text, u, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_EQ(u.username, "keep") << text;
  }
}

TEST(JsonRecordTest, DocumentsNestedTooDeeplyAreRefused) {
  auto nested = [](size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  // The outermost array starts at depth 0, so 512 levels end at depth 511 and pass, while the
  // 513th starts at depth 512 and is refused.
  EXPECT_TRUE(ParseJson(nested(kMaxDepth)).has_value());
  std::string error;
  EXPECT_FALSE(ParseJson(nested(kMaxDepth + 1), &error).has_value());
  EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
  // Far deeper text, as a damaged file may hold, fails the same way instead of overflowing
  // the stack while the record is filled.
  UserDetails u{"keep", "1", "k@x"};
  error.clear();
  EXPECT_FALSE(ParseRecord(R"({"username": "x", "deep": )" + nested(1'000'000) + "}", u, &error));
  EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
  EXPECT_EQ(u.username, "keep");
}

TEST(JsonRecordTest, WritesMembersInDeclaredOrder) {
  UserDetails u{"Ann", "12", "a@b.c"};
  EXPECT_EQ(Serialize(u), R"({"username":"Ann","userId":"12","emailId":"a@b.c"})");
  LoginDetails d;
  d.filter = "f";
  std::string text = Serialize(d);
  // The nested data record has an ID too, but a string one, so searching for "ID":0 finds the
  // outer member.
  EXPECT_LT(text.find("\"data\""), text.find("\"ID\":0"));
  EXPECT_LT(text.find("\"roles\""), text.find("\"filter\":\"f\""));
  d.filter.reset();
  EXPECT_EQ(Serialize(d).find("filter"), std::string::npos) << "an empty optional is left out";
  LoginDetails back;
  ASSERT_TRUE(ParseRecord(Serialize(d), back));
  // The records have no equality operator, so their texts are compared.
  EXPECT_EQ(Serialize(back), Serialize(d));
}

TEST(JsonRecordTest, WellFormednessCheck) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {{"{}", true},     {"[1, \"a\"]", true}, {"\"x\"", true},     {"  {\"a\": null}  ", true},
               {"", false},      {"{", false},         {"{\"a\":}", false}, {"nope", false},
               {"{} {}", false}, {"{'a': 1}", false}};
  for (auto& c : cases) {
    std::string error;
    EXPECT_EQ(IsWellFormedJson(c.text, &error), c.ok) << c.text;
    // The error must be filled exactly when the check fails, and stay empty on success.
    EXPECT_EQ(error.empty(), c.ok) << c.text;
  }
}

}  // namespace
}  // namespace engine::json
