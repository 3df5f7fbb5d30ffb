#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ui/ui_test_support.h"

namespace engine::uitest {
namespace {

struct SpanCase {
  const char* text;
  std::vector<RichSpan> spans;
  std::vector<std::string> links;
};

TEST(RichTextTest, TagsBecomeSpansAndBrokenTagsStayText) {
  const Color base = Color::White();
  const SpanCase cases[] = {
      {"<color=#FF0000>red</color> plain", {{"red", {1, 0, 0, 1}}, {" plain", base}}, {}},
      {"<color=#00FF0080>half</color>", {{"half", {0, 1, 0, 128 / 255.0f}}}, {}},
      {"<color=yellow>sun</color>", {{"sun", Color::Hex(0xFFFF00)}}, {}},
      {"<color=\"#FFD000\">Currently unable</color>", {{"Currently unable", Color::Hex(0xFFD000)}}, {}},
      {"a <b>big</b> cat", {{"a ", base}, {"big", base, true}, {" cat", base}}, {}},
      {"<size=30>tall</size>", {{"tall", base, false, 30}}, {}},
      {"1 < 2 and </color> stray", {{"1 < 2 and </color> stray", base}}, {}},
      {"<color=#ZZZ>x", {{"<color=#ZZZ>x", base}}, {}},
      {"<link=\"terms\">Terms</link> and <link=privacy>Privacy</link>",
       {{"Terms", base, false, 0, 0}, {" and ", base}, {"Privacy", base, false, 0, 1}},
       {"terms", "privacy"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> links;
    auto spans = ParseRichText(c.text, base, &links);
    ASSERT_EQ(spans.size(), c.spans.size());
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].text, c.spans[i].text);
      EXPECT_EQ(spans[i].color, c.spans[i].color);
      EXPECT_EQ(spans[i].bold, c.spans[i].bold);
      EXPECT_EQ(spans[i].size, c.spans[i].size);
      EXPECT_EQ(spans[i].link, c.spans[i].link);
    }
    EXPECT_EQ(links, c.links);
  }
}

// Lines of a layout as text, in order.
std::vector<std::string> LinesOf(const TextLayout& l) {
  std::map<int, std::string> lines;
  for (const auto& r : l.runs) lines[r.line] += r.text;
  std::vector<std::string> out;
  for (auto& [i, s] : lines) out.push_back(s);
  return out;
}

struct WrapCase {
  const char* text;
  HorizontalWrapMode wrap;
  std::vector<std::string> lines;
};

TEST(TextLayoutTest, WordsWrapToTheWidth) {
  FakeFont font;  // size 20: every character 10 wide
  const WrapCase cases[] = {
      {"aaa bbb ccc", HorizontalWrapMode::Wrap, {"aaa bbb", "ccc"}},
      {"aaa bbb ccc", HorizontalWrapMode::Overflow, {"aaa bbb ccc"}},
      {"abcdefghijklmno", HorizontalWrapMode::Wrap, {"abcdefghij", "klmno"}},
      {"one\ntwo", HorizontalWrapMode::Wrap, {"one", "two"}},
      {"a <b>bold</b>er word", HorizontalWrapMode::Wrap, {"a bolder", "word"}},
      {"", HorizontalWrapMode::Wrap, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TextSettings s;
    s.extents = {100, 1000};
    s.fontSize = 20;
    s.horizontalOverflow = c.wrap;
    EXPECT_EQ(LinesOf(LayoutText(font, c.text, s)), c.lines);
  }
}

TEST(TextLayoutTest, VerticalTruncationDropsLinesThatDoNotFit) {
  FakeFont font;
  TextSettings s;
  s.extents = {80, 45};  // one word per line; two 20-tall lines fit, the third does not
  s.fontSize = 20;
  TextLayout l = LayoutText(font, "aaaa bbbb cccc", s);
  EXPECT_EQ(LinesOf(l), (std::vector<std::string>{"aaaa", "bbbb"}));
  EXPECT_FALSE(l.fits);
  s.verticalOverflow = VerticalWrapMode::Overflow;
  EXPECT_EQ(LayoutText(font, "aaaa bbbb cccc", s).lineCount, 3);
}

struct AlignCase {
  TextAnchor anchor;
  float left, baseline;
};

TEST(TextLayoutTest, AlignmentPlacesTheBlockInTheBox) {
  FakeFont font;  // "ab" at 20: 20 wide, one line 20 tall, baseline 16 below its top
  const AlignCase cases[] = {
      {TextAnchor::UpperLeft, 0, 84},
      {TextAnchor::MiddleCenter, 40, 44},
      {TextAnchor::LowerRight, 80, 4},
  };
  for (const auto& c : cases) {
    TextSettings s;
    s.extents = {100, 100};
    s.fontSize = 20;
    s.alignment = c.anchor;
    TextLayout l = LayoutText(font, "ab", s);
    ASSERT_EQ(l.runs.size(), 1u);
    EXPECT_FLOAT_EQ(l.runs[0].rect.x, c.left);
    EXPECT_FLOAT_EQ(l.runs[0].baseline, c.baseline);
  }
}

TEST(TextLayoutTest, BestFitTakesTheLargestSizeThatFitsWithoutSplittingWords) {
  FakeFont font;
  TextSettings s;
  s.extents = {200, 50};
  s.fontSize = 14;
  s.bestFit = true;
  s.minSize = 10;
  s.maxSize = 40;
  // One line needs 5.5 x size <= 200 (size 36); two lines would need 80 of height.
  EXPECT_EQ(LayoutText(font, "hello world", s).fontSize, 36);
  // Nothing fits: the smallest size.
  EXPECT_EQ(LayoutText(font, std::string(200, 'x'), s).fontSize, 10);
  // A short word grows to the maximum.
  EXPECT_EQ(LayoutText(font, "hi", s).fontSize, 40);

  // Wrapped lines: the largest attempt's overflow suggests a size, and the search goes on
  // from there to the largest that fits, however far off the suggestion was.
  s.horizontalOverflow = HorizontalWrapMode::Wrap;
  struct Case {
    float height;
    int size;
  };
  for (const Case& c : {Case{60, 30},    // two lines of two words, as suggested
                        Case{45, 22},    // two lines of three and one
                        Case{30, 21}}) { // all on one line: well above the suggested 15
    s.extents = {200, c.height};
    EXPECT_EQ(LayoutText(font, "aaaa bbbb cccc dddd", s).fontSize, c.size) << c.height;
  }
}

class TextComponentTest : public UiTest {
 protected:
  TextComponentTest() {
    Canvas& canvas = MakeCanvas();
    RectTransform& r = MakeRect("Label", canvas.object(), {0, 0}, {400, 100});  // x 760..1160, y 490..590
    text = &r.object().AddComponent<Text>();
    text->fontSize = 20;
  }
  Text* text;
};

TEST_F(TextComponentTest, LinkUnderAPointIsFoundOnScreen) {
  text->SetText("Read <link=\"terms\">the terms</link> now");
  // "Read " spans x 0..50 of the box, the link 50..140; the line spans y 570..590.
  struct {
    Vec2 at;
    std::string link;
  } cases[] = {
      {{760 + 60, 580}, "terms"}, {{760 + 139, 572}, "terms"}, {{760 + 20, 580}, ""},
      {{760 + 150, 580}, ""},     {{760 + 60, 500}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text->FindLinkAt(c.at), c.link) << c.at.x << "," << c.at.y;
  }
  EXPECT_EQ(text->FindLinkIndexAt({760 + 20, 580}), -1);
}

TEST_F(TextComponentTest, RunsAreRasterisedOnceUntilTheTextChanges) {
  text->SetText("<color=#FF0000>red</color> and plain");
  DrawList list;
  text->Draw(list, 1);
  int first = font->rasterised;
  EXPECT_EQ(first, 2);
  text->Draw(list, 1);
  text->color = Color(1, 1, 1, 0.5f);  // a fade does not lay the text out again
  text->Draw(list, 1);
  EXPECT_EQ(font->rasterised, first);
  text->SetText("other");
  text->Draw(list, 1);
  EXPECT_EQ(font->rasterised, first + 1);
}

TEST_F(TextComponentTest, GlyphsAreRasterisedAtTheScreensPixelSize) {
  text->fontSize = 30;
  text->SetText("sharp");
  DrawList list;
  Screen::SetSize(1280, 720);  // the canvas scale becomes 2/3
  Step();
  text->Draw(list, 1);
  EXPECT_EQ(font->lastPixelSize, 20);
  int count = font->rasterised;
  Screen::SetSize(1920, 1080);
  Step();
  text->Draw(list, 1);
  EXPECT_EQ(font->lastPixelSize, 30);
  EXPECT_EQ(font->rasterised, count + 1);
}

}  // namespace
}  // namespace engine::uitest
