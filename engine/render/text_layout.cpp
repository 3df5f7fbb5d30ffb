/*
 * Lays out a string, optionally with rich text tags, as positioned glyph runs inside a box.
 * LayoutText parses the text into styled spans, a Layouter cuts these into tokens once, and
 * LayoutAt breaks and places the lines for one font size; best fit repeats that last step at
 * several sizes. Pieces hold pointers into the span vector, so it must stay alive and unmoved
 * while the Layouter is in use. Positions have y pointing up, with the top of the box at
 * `extents.y`. The preferred size functions run the same layout in a practically unbounded box.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

namespace engine {

// ---------------------------------------------------------------- UTF-8

size_t Utf8CharLength(std::string_view s, size_t i) {
  // `i` must lie inside the string, as the byte is read unchecked.
  auto c = static_cast<unsigned char>(s[i]);
  // The lead byte's high bits give the length: 0xC3 shifted right by 5 is 6, so two bytes. A stray
  // continuation byte counts as 1.
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  // A sequence cut off by the end, or one with a wrong continuation byte, counts as a single byte.
  // The result is therefore at least 1 and loops that add it make progress.
  if (i + n > s.size()) return 1;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

// Each byte of a broken sequence counts as one character, in step with Utf8CharLength.
size_t Utf8Length(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); i += Utf8CharLength(s, i)) ++n;
  return n;
}

void Utf8PopBack(std::string& s) {
  if (s.empty()) return;
  // Steps back over at most three continuation bytes to the lead byte. For "a" followed by C3 A9
  // it goes from index 2 to 1, where the length 2 matches the tail and both bytes are erased.
  size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80 && s.size() - i < 4) --i;
  if (Utf8CharLength(s, i) != s.size() - i) i = s.size() - 1;  // a broken tail goes byte by byte
  s.erase(i);
}

// ---------------------------------------------------------------- rich text

namespace {

struct NamedColor {
  const char* name;
  uint32_t rgb;
};
// Names must be lower case here, because the lookup lowers the text before comparing.
constexpr NamedColor kNamedColors[] = {
    {"black", 0x000000},  {"white", 0xFFFFFF},    {"red", 0xFF0000},       {"green", 0x008000},
    {"lime", 0x00FF00},   {"blue", 0x0000FF},     {"yellow", 0xFFFF00},    {"cyan", 0x00FFFF},
    {"aqua", 0x00FFFF},   {"magenta", 0xFF00FF},  {"fuchsia", 0xFF00FF},   {"orange", 0xFFA500},
    {"purple", 0x800080}, {"grey", 0x808080},     {"gray", 0x808080},      {"silver", 0xC0C0C0},
    {"brown", 0xA52A2A},  {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"teal", 0x008080},   {"darkblue", 0x0000A0}, {"lightblue", 0xADD8E6},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Removes one matching pair of quotes; mismatched ones stay. The size check keeps a lone quote
// from counting as both ends.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is required: std::tolower is undefined for negative values other
  // than EOF, which bytes above 0x7F can be where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// Accepts #RGB, #RRGGBB, #RRGGBBAA or a name from the table, in either case and optionally quoted.
// `out` is written only on success.
bool ParseHtmlColor(std::string_view text, Color& out) {
  text = Unquote(text);
  if (!text.empty() && text[0] == '#') {
    std::string_view hex = text.substr(1);
    // This check also keeps the digits within the eight entries of `v`.
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return false;
    int v[8];
    for (size_t i = 0; i < hex.size(); ++i)
      if ((v[i] = HexDigit(hex[i])) < 0) return false;
    if (hex.size() == 3) {
      // Multiplying by 17 doubles the digit: F gives 255 and 8 gives 136, which is 0x88.
      out = {v[0] * 17 / 255.0f, v[1] * 17 / 255.0f, v[2] * 17 / 255.0f, 1};
      return true;
    }
    auto byte = [&](int k) { return (v[2 * k] * 16 + v[2 * k + 1]) / 255.0f; };
    out = {byte(0), byte(1), byte(2), hex.size() == 8 ? byte(3) : 1.0f};
    return true;
  }
  std::string name = Lower(text);
  for (const auto& n : kNamedColors)
    if (name == n.name) {
      out = Color::Hex(n.rgb);
      return true;
    }
  return false;
}

// Keeps a stack each for colour, size and link, and a depth counter for bold. The bottom entries
// are the defaults and are never popped: size 0 means the layout's own size, link -1 means no
// link. Tags left open simply last to the end of the text.
std::vector<RichSpan> ParseRichText(std::string_view text, Color baseColor,
                                    std::vector<std::string>* linkIds) {
  std::vector<RichSpan> spans;
  std::vector<Color> colors{baseColor};
  std::vector<int> sizes{0};
  std::vector<int> links{-1};
  int bold = 0;
  std::string current;
  int linkCount = 0;

  // Closes the text gathered so far under the style in force, so it has to run before a tag
  // changes any stack.
  auto flush = [&] {
    if (current.empty()) return;
    RichSpan s{current, colors.back(), bold > 0, sizes.back(), links.back()};
    if (!spans.empty()) {
      RichSpan& p = spans.back();
      // Equal neighbours are joined: "a<b></b>b" ends up as the single span "ab".
      if (p.color == s.color && p.bold == s.bold && p.size == s.size && p.link == s.link) {
        p.text += current;
        current.clear();
        return;
      }
    }
    spans.push_back(std::move(s));
    current.clear();
  };

  // Applies one tag; false leaves it as literal text.
  auto apply = [&](std::string_view tag) -> bool {
    std::string_view name = tag, value;
    if (size_t eq = tag.find('='); eq != std::string_view::npos) {
      name = tag.substr(0, eq);
      value = Unquote(tag.substr(eq + 1));
    }
    std::string n = Lower(name);
    if (n == "b" && value.empty()) return flush(), ++bold, true;
    // A closing tag with nothing open returns false and so shows up as text.
    if (n == "/b") return bold > 0 ? (flush(), --bold, true) : false;
    // Italic tags are swallowed without changing the style.
    if (n == "i" || n == "/i") return true;
    if (n == "color") {
      Color c;
      if (!ParseHtmlColor(value, c)) return false;
      flush();
      colors.push_back(c);
      return true;
    }
    if (n == "/color") return colors.size() > 1 ? (flush(), colors.pop_back(), true) : false;
    if (n == "size") {
      char* end = nullptr;
      std::string v(value);
      long px = std::strtol(v.c_str(), &end, 10);
      // strtol gives 0 when there is no leading number, so the lower limit rejects such values
      // too.
      if (v.empty() || px <= 0 || px > 1000) return false;
      flush();
      sizes.push_back(static_cast<int>(px));
      return true;
    }
    if (n == "/size") return sizes.size() > 1 ? (flush(), sizes.pop_back(), true) : false;
    if (n == "link") {
      flush();
      if (linkIds) linkIds->emplace_back(value);
      // Links are numbered in opening order, even when the caller passes no list, so the number is
      // the position of the id in a list that started empty.
      links.push_back(linkCount++);
      return true;
    }
    if (n == "/link") return links.size() > 1 ? (flush(), links.pop_back(), true) : false;
    return false;
  };

  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      size_t close = text.find('>', i + 1);
      // When the tag is rejected only the '<' becomes text and scanning goes on right after it. In
      // "1 < 2 <b>x</b>" the first '<' pairs with the '>' of <b> and fails, yet <b> itself is
      // still recognised later.
      if (close != std::string_view::npos && apply(text.substr(i + 1, close - i - 1))) {
        i = close;
        continue;
      }
    }
    current += text[i];
  }
  flush();
  return spans;
}

// ---------------------------------------------------------------- layout

namespace {

// `width` holds for one font size only and is measured again for the next.
struct Piece {
  std::string text;
  const RichSpan* span;
  float width = 0;
};

// A word has several parts when the style changes inside it, and it still wraps as a unit.
struct Token {
  enum Kind { Word, Space, Newline } kind;
  std::vector<Piece> parts;
  float width = 0;
};

struct Line {
  std::vector<Piece> pieces;
  float width = 0;
};

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Holds the tokens independently of size, so one instance can be asked for lines at many sizes.
class Layouter {
 public:
  Layouter(FontRasterizer& font, const std::vector<RichSpan>& spans) : font_(font) {
    for (const RichSpan& s : spans) Tokenize(s);
  }

  // Lines at `size`; `brokeWord` tells whether a word had to be split between characters.
  std::vector<Line> Lines(int size, bool wrap, float maxWidth, bool& brokeWord) {
    brokeWord = false;
    std::vector<Line> lines;
    Line cur;
    // Spaces wait here until the next word shows whether the line continues. A wrap or a newline
    // discards them, so they add nothing to the width of the line they end.
    Token pending{Token::Space, {}, 0};
    bool wrapped = false;  // the current line began at a wrap: its leading spaces go
    bool any = false;
    auto measure = [&](Piece& p) {
      p.width = font_.MeasureAdvance(p.text, SizeOf(*p.span, size), StyleOf(*p.span));
    };
    auto push = [&](bool byWrap) {
      lines.push_back(std::move(cur));
      cur = Line{};
      pending.parts.clear();
      pending.width = 0;
      wrapped = byWrap;
    };
    // The token is copied, so widths measured at this size do not reach the stored tokens.
    for (Token t : tokens_) {
      any = true;
      t.width = 0;
      for (Piece& p : t.parts) {
        measure(p);
        t.width += p.width;
      }
      if (t.kind == Token::Newline) {
        push(false);
        continue;
      }
      if (t.kind == Token::Space) {
        // Spaces after a wrap are dropped, while those at the start of the text or after a real
        // newline are kept as indentation.
        if (cur.pieces.empty() && wrapped) continue;
        pending.parts.insert(pending.parts.end(), t.parts.begin(), t.parts.end());
        pending.width += t.width;
        continue;
      }
      // With a limit of 100, a line of 60, a space of 5 and a word of 40 make 105, so the word
      // moves down and the space goes. The 0.01 absorbs rounding, so text exactly as wide as the
      // box stays.
      if (wrap && !cur.pieces.empty() && cur.width + pending.width + t.width > maxWidth + 0.01f) push(true);
      cur.pieces.insert(cur.pieces.end(), pending.parts.begin(), pending.parts.end());
      cur.width += pending.width;
      pending.parts.clear();
      pending.width = 0;
      // The word is too wide even for a line of its own and has to be split. BreakWord leaves the
      // remainder in `cur`, so following words can share that line.
      if (wrap && cur.pieces.empty() && t.width > maxWidth + 0.01f) {
        brokeWord = true;
        BreakWord(t, size, maxWidth, cur, lines, wrapped);
        continue;
      }
      cur.pieces.insert(cur.pieces.end(), t.parts.begin(), t.parts.end());
      cur.width += t.width;
    }
    // Text ending in a newline yields a final empty line: "a\n" gives two lines. No tokens at all
    // give none.
    if (any) {
      // Spaces at the very end count (a field shows what was typed).
      cur.pieces.insert(cur.pieces.end(), pending.parts.begin(), pending.parts.end());
      cur.width += pending.width;
      lines.push_back(std::move(cur));
    }
    return lines;
  }

  int SizeOf(const RichSpan& s, int size) const { return s.size > 0 ? s.size : size; }
  static FontStyle StyleOf(const RichSpan& s) { return s.bold ? FontStyle::Bold : FontStyle::Normal; }
  FontRasterizer& font() { return font_; }

 private:
  // Cuts a span into runs of spaces, runs of other characters and single newlines: "ab  c\n"
  // becomes Word, Space, Word, Newline.
  void Tokenize(const RichSpan& s) {
    const std::string& t = s.text;
    size_t i = 0;
    while (i < t.size()) {
      Token::Kind kind = t[i] == '\n' ? Token::Newline : IsSpace(t[i]) ? Token::Space : Token::Word;
      size_t j = i + 1;
      if (kind != Token::Newline)
        while (j < t.size() && t[j] != '\n' && (IsSpace(t[j]) == (kind == Token::Space))) ++j;
      // A newline has no text to measure but still carries its span.
      Piece p{kind == Token::Newline ? std::string() : t.substr(i, j - i), &s, 0};
      // A word continued across a style change stays one word.
      if (kind == Token::Word && !tokens_.empty() && tokens_.back().kind == Token::Word && i == 0)
        tokens_.back().parts.push_back(std::move(p));
      else
        tokens_.push_back({kind, {std::move(p)}, 0});
      i = j;
    }
  }

  // Fills lines greedily, one UTF-8 character at a time, measuring the grown chunk as a whole
  // instead of adding up character widths. Parts are handled in turn, each with its own size and
  // style.
  void BreakWord(const Token& t, int size, float maxWidth, Line& cur, std::vector<Line>& lines,
                 bool& wrapped) {
    for (const Piece& part : t.parts) {
      const std::string& s = part.text;
      int px = SizeOf(*part.span, size);
      FontStyle st = StyleOf(*part.span);
      std::string chunk;
      for (size_t i = 0; i < s.size();) {
        size_t n = Utf8CharLength(s, i);
        std::string next = chunk + s.substr(i, n);
        float w = font_.MeasureAdvance(next, px, st);
        // A character that does not fit is still accepted on an empty line. Without that condition
        // a box narrower than one character would loop forever; with a limit of 0, "abc" takes
        // three lines.
        if (cur.width + w > maxWidth + 0.01f && (!chunk.empty() || !cur.pieces.empty())) {
          if (!chunk.empty()) {
            float cw = font_.MeasureAdvance(chunk, px, st);
            cur.pieces.push_back({chunk, part.span, cw});
            cur.width += cw;
          }
          lines.push_back(std::move(cur));
          cur = Line{};
          wrapped = true;
          chunk.clear();
          continue;  // the same character starts the next line
        }
        chunk = std::move(next);
        i += n;
      }
      // The rest of this part stays on the open line, where the next part continues.
      if (!chunk.empty()) {
        float cw = font_.MeasureAdvance(chunk, px, st);
        cur.pieces.push_back({chunk, part.span, cw});
        cur.width += cw;
      }
    }
  }

  FontRasterizer& font_;
  std::vector<Token> tokens_;
};

float AlignX(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
      return 0.0f;
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return 0.5f;
    default:
      return 1.0f;
  }
}

// 0 top, 0.5 middle, 1 bottom.
float AlignY(TextAnchor a) {
  // Relies on the anchors being numbered three to a row from the top: value 4 is row 1 and gives
  // 0.5.
  int row = static_cast<int>(a) / 3;
  return row * 0.5f;
}

// Splitting a word can make a size fit the box, so the flag travels along and lets best fit refuse
// that size.
struct Attempt {
  TextLayout layout;
  bool brokeWord = false;
};

// Breaks the text at one size, decides which lines are kept, then places them according to the
// alignment.
Attempt LayoutAt(Layouter& lay, const TextSettings& s, int size) {
  Attempt out;
  TextLayout& result = out.layout;
  result.fontSize = size;
  bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
  std::vector<Line> lines = lay.Lines(size, wrap, s.extents.x, out.brokeWord);

  struct Metrics {
    float ascent, descent, lineHeight;
  };
  std::vector<Metrics> lm;
  // An empty line has no pieces to take a height from, so it uses the metrics of the base style.
  FontMetrics base = lay.font().Metrics(size, s.fontStyle);
  for (const Line& l : lines) {
    Metrics m{0, 0, 0};
    if (l.pieces.empty()) m = {base.ascent, base.descent, base.lineHeight};
    for (const Piece& p : l.pieces) {
      FontMetrics fm = lay.font().Metrics(lay.SizeOf(*p.span, size), Layouter::StyleOf(*p.span));
      // The largest piece sets the line's metrics, so mixed sizes share one baseline without the
      // big ones reaching into the line above at normal spacing.
      m.ascent = std::max(m.ascent, fm.ascent);
      m.descent = std::max(m.descent, fm.descent);
      m.lineHeight = std::max(m.lineHeight, fm.lineHeight);
    }
    lm.push_back(m);
  }

  // Lines kept: with truncation, those whose whole height fits in the box.
  size_t kept = lines.size();
  float height = 0;
  {
    float acc = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      // Spacing scales the step between lines but not the last line's height. Three lines of 20 at
      // spacing 1.5 end at 20, 50 and 80; truncated to a box of 50, two are kept and the height is
      // 50.
      float bottom = acc + lm[i].lineHeight;
      if (s.verticalOverflow == VerticalWrapMode::Truncate && bottom > s.extents.y + 0.01f) {
        kept = i;
        break;
      }
      height = bottom;
      acc += lm[i].lineHeight * s.lineSpacing;
    }
  }
  float widest = 0;
  for (size_t i = 0; i < kept; ++i) widest = std::max(widest, lines[i].width);
  result.lineCount = static_cast<int>(kept);
  result.textSize = {widest, height};
  // A layout that lost lines to truncation does not count as fitting, even though what remains is
  // inside the box.
  result.fits = kept == lines.size() && height <= s.extents.y + 0.01f && widest <= s.extents.x + 0.01f;

  float ay = AlignY(s.alignment), ax = AlignX(s.alignment);
  // In a box of 100, text 40 high and centred starts at 70. Text 140 high starts at 120, so it
  // sticks out equally at both ends.
  float top = s.extents.y - (s.extents.y - height) * ay;
  float acc = 0;
  for (size_t i = 0; i < kept; ++i) {
    const Line& l = lines[i];
    float baseline = top - acc - lm[i].ascent;
    // This goes negative for a line wider than the box, unless it is left aligned: width 120 in
    // 100, centred, starts at -10.
    float x = (s.extents.x - l.width) * ax;
    // Neighbouring pieces of one style become one run (one texture to draw).
    for (size_t k = 0; k < l.pieces.size();) {
      const RichSpan* sp = l.pieces[k].span;
      GlyphRun run;
      float w = 0;
      size_t e = k;
      // The first piece matches its own span, so each pass takes at least one piece and the outer
      // loop ends.
      while (e < l.pieces.size()) {
        const RichSpan* o = l.pieces[e].span;
        if (o != sp &&
            !(o->color == sp->color && o->bold == sp->bold && o->size == sp->size && o->link == sp->link))
          break;
        run.text += l.pieces[e].text;
        w += l.pieces[e].width;
        ++e;
      }
      int px = lay.SizeOf(*sp, size);
      FontMetrics fm = lay.font().Metrics(px, Layouter::StyleOf(*sp));
      run.size = px;
      run.style = Layouter::StyleOf(*sp);
      run.color = sp->color;
      run.link = sp->link;
      run.line = static_cast<int>(i);
      run.baseline = baseline;
      // The rectangle uses the run's own metrics, not the line's, so a small run beside a large
      // one has a lower box for link hits.
      run.rect = {x, baseline - fm.descent, w, fm.ascent + fm.descent};
      result.runs.push_back(std::move(run));
      x += w;
      k = e;
    }
    acc += lm[i].lineHeight * s.lineSpacing;
  }
  return out;
}

}  // namespace

// `p` is in the coordinates of the run rectangles. A link broken over several lines has a run on
// each, so the gaps beside them do not count as hits.
int TextLayout::FindLinkAt(Vec2 p) const {
  for (const GlyphRun& r : runs)
    if (r.link >= 0 && r.rect.Contains(p)) return r.link;
  return -1;
}

TextLayout LayoutText(FontRasterizer& font, std::string_view text, const TextSettings& s) {
  std::vector<std::string> links;
  std::vector<RichSpan> spans;
  // Without rich text the whole string is one span and tags appear literally. Empty text leaves no
  // spans, and so no lines and a size of zero.
  if (s.richText) {
    spans = ParseRichText(text, s.color, &links);
  } else if (!text.empty()) {
    spans.push_back({std::string(text), s.color, false, 0, -1});
  }
  if (s.fontStyle == FontStyle::Bold)
    for (RichSpan& sp : spans) sp.bold = true;
  // From here on `spans` must not be resized, because the tokens point into it.
  Layouter lay(font, spans);

  TextLayout result;
  if (!s.bestFit) {
    result = LayoutAt(lay, s, std::max(1, s.fontSize)).layout;
  } else {
    // The largest size that fits without splitting a word; the smallest when none does.
    // Widths grow about in step with the size, so the size the largest one suggests is
    // tried first, then its neighbour; a halving search settles what that leaves open.
    int lo = std::max(1, std::min(s.minSize, s.maxSize)), hi = std::max(lo, s.maxSize);
    // Keeps each attempt by size, so no size is laid out twice and the winner can be taken from
    // here.
    std::map<int, Attempt> tried;
    auto fits = [&](int size) {
      auto it = tried.find(size);
      if (it == tried.end()) it = tried.emplace(size, LayoutAt(lay, s, size)).first;
      return it->second.layout.fits && !it->second.brokeWord;
    };
    // The smallest size is the answer when every probe fails.
    int best = lo;
    if (fits(hi)) {
      best = hi;
    } else {
      const TextLayout& largest = tried.at(hi).layout;
      // The tighter of the two directions sets the guess: a largest size of 40 that is 200 wide in
      // a box of 100 gives 0.5 and a first try at 20.
      float ratio = 1;
      if (largest.textSize.x > s.extents.x && largest.textSize.x > 0)
        ratio = std::min(ratio, s.extents.x / largest.textSize.x);
      if (largest.textSize.y > s.extents.y && largest.textSize.y > 0)
        ratio = std::min(ratio, s.extents.y / largest.textSize.y);
      int left = lo, right = hi - 1;  // sizes below `left` fit, sizes above `right` do not
      auto probe = [&](int size) {
        if (fits(size)) {
          best = size;
          left = size + 1;
        } else {
          right = size - 1;
        }
      };
      if (left <= right) {
        int guess = std::clamp(static_cast<int>(static_cast<float>(hi) * ratio), left, right);
        probe(guess);
        // If 20 fits and 21 does not, the range is empty and the search is over after two probes.
        // When the guess equals `lo` and fails, `best` still equals it, but the range is already
        // empty and the next probe is skipped.
        int next = best == guess ? guess + 1 : guess - 1;
        if (next >= left && next <= right) probe(next);
      }
      while (left <= right) probe((left + right) / 2);
    }
    fits(best);  // laid out already, unless nothing fits and the smallest was never tried
    result = std::move(tried.at(best).layout);
  }
  // The ids were collected once while parsing, and the `link` numbers in the runs index this list
  // whichever size was chosen.
  result.links = std::move(links);
  return result;
}

// With wrapping off, only newlines in the text end a line, so this is the width of the longest one
// at `fontSize`.
float PreferredTextWidth(FontRasterizer& font, std::string_view text, const TextSettings& settings) {
  TextSettings s = settings;
  s.bestFit = false;
  s.horizontalOverflow = HorizontalWrapMode::Overflow;
  s.verticalOverflow = VerticalWrapMode::Overflow;
  s.extents = {1e9f, 1e9f};
  return LayoutText(font, text, s).textSize.x;
}

// Unlike the width, this keeps the caller's wrap mode: with Wrap, a smaller `width` can break the
// text into more lines and raise the result. Truncation is off, so all lines count.
float PreferredTextHeight(FontRasterizer& font, std::string_view text, const TextSettings& settings,
                          float width) {
  TextSettings s = settings;
  s.bestFit = false;
  s.verticalOverflow = VerticalWrapMode::Overflow;
  s.extents = {width, 1e9f};
  return LayoutText(font, text, s).textSize.y;
}

}  // namespace engine
