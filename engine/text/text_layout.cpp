/*
 * Breaks text into lines, shrinks it if the box allows that, and places its glyphs. `LayOutText`
 * parses the tags, has `Typesetter` measure the paragraphs in ems, picks a font size, wraps at
 * that size and places the lines from top to bottom. Since the measurements do not depend on the
 * font size, trying another size needs no new shaping; only the final lines are shaped again.
 * `Typesetter` keeps references to the text and style, so both must outlive it and stay unchanged.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <numeric>

#include "engine/text/line_breaks.h"

namespace Hometide {
namespace {

constexpr float kCapitalHeight = 0.7f;  // ems; capitals sit in the middle of their line
constexpr float kFitTolerance = 0.05f;  // units; a text fits a box that was measured from it
constexpr int kShrinkSteps = 8;

struct Line {
  size_t begin = 0;
  size_t end = 0;
  TextDirection direction = TextDirection::LeftToRight;
};

struct Wrapping {
  std::vector<Line> lines;
  bool splitsWord = false;
};

/// Measures every character once; the text can then be wrapped cheaply at any size.
class Typesetter {
public:
  Typesetter(const RichText& text, const TextStyle& style)
      : _text(text), _style(style), _advances(text.characters.size()) {
    const std::u32string& characters = text.characters;
    // An empty text has no paragraphs, "a\n" has one, and "a\n\nb" has three with an empty one in
    // the middle.
    for (size_t begin = 0; begin < characters.size();) {
      const size_t end = std::min(characters.find('\n', begin), characters.size());
      AddParagraph({begin, end});
      begin = end + 1;
    }
  }

  // Bisects between the smallest allowed size and the full one. Eight halvings leave 1/256 of the
  // gap: from 10 to 100, about 0.35 units. The smallest size is returned even if the text does not
  // fit at that size either.
  float LargestSizeThatFits(const TextBox& box) const {
    float low = _style.size * std::min(box.minScale, 1.0f);
    float high = _style.size;
    if (low == high || Fits(high, box)) return high;
    for (int step = 0; step < kShrinkSteps; ++step) {
      const float middle = (low + high) / 2;
      (Fits(middle, box) ? low : high) = middle;
    }
    return low;
  }

  Wrapping Wrap(float fontSize, const TextBox& box) const {
    // The width is converted to ems to match `_advances`. The tolerance keeps rounding from
    // wrapping a text in a box of its own measured width.
    const float width = box.wrap ? (box.size.x + kFitTolerance) / fontSize : TextBox::kUnlimited;
    Wrapping wrapping;
    for (Line rest : _paragraphs) {
      // The body runs at least once, so an empty paragraph still gets a line. `EndOfLine` moves
      // past at least one character of a paragraph that has any, so the loop ends.
      do {
        const size_t end = EndOfLine(rest, width);
        // A line that ends inside the paragraph where no break is allowed has cut a word.
        wrapping.splitsWord |= end < rest.end && !_breaks[end];
        wrapping.lines.push_back(WithoutTrailingSpaces({rest.begin, end, rest.direction}));
        rest.begin = end;
      } while (rest.begin < rest.end);
    }
    return wrapping;
  }

  /// Appends the line below the layout's last, starting at x = 0, and returns its width.
  float Place(const Line& line, TextLayout& layout) const {
    const float lineSize = layout.fontSize * LargestScale(line);
    const float height = lineSize * _style.lineSpacing;
    // y is up and `layout.size.y` is the height used so far, so each line's bottom lies further
    // below zero.
    const float bottom = -layout.size.y - height;
    // At size 48 and spacing 1.25 the line is 60 high and capitals are 33.6, so the baseline sits
    // (60 - 33.6) / 2 = 13.2 above the bottom.
    Vec2 pen(0, bottom + (height - kCapitalHeight * lineSize) / 2);
    for (const ShapedGlyph& shaped : Shape(line)) {
      // Shaping counts characters from the start of the line, while styles are indexed over the
      // whole text.
      const size_t character = line.begin + shaped.character;
      const float size = layout.fontSize * _text.styles[character].scale;
      const float advance = Advance(shaped) * size;
      // `Advance` widens a letter by twice `thicken`; moving its glyph by one `thicken` keeps it
      // centred in that room.
      const Vec2 offset = shaped.offset + Vec2(_style.thicken, 0);
      layout.glyphs.push_back({shaped.glyph, pen + offset * size, size, character,
                               Rect{{pen.x, bottom}, {pen.x + advance, bottom + height}}});
      pen.x += advance;
    }
    layout.size = {std::max(layout.size.x, pen.x), -bottom};
    return pen.x;
  }

private:
  void AddParagraph(Line paragraph) {
    paragraph.direction =
        _style.displayOrder ? TextDirection::DisplayOrder : DetectDirection(Characters(paragraph));
    for (const ShapedGlyph& shaped : Shape(paragraph)) {
      const size_t character = paragraph.begin + shaped.character;
      // Glyphs that belong to the same character add up. A character that no glyph names keeps a
      // width of 0, by which `EndOfLine` knows not to cut before it.
      _advances[character] += Advance(shaped) * _text.styles[character].scale;
    }
    const std::vector<bool> breaks = FindLineBreaks(Characters(paragraph));
    _breaks.insert(_breaks.end(), breaks.begin(), breaks.end());
    // This entry stands for the newline that the paragraph leaves out. Without it, the breaks of
    // later paragraphs would be one off from their characters.
    _breaks.push_back(true);
    _paragraphs.push_back(paragraph);
  }

  std::u32string_view Characters(const Line& line) const {
    return std::u32string_view(_text.characters).substr(line.begin, line.end - line.begin);
  }

  std::vector<ShapedGlyph> Shape(const Line& line) const {
    return ShapeLine(Characters(line), std::span(_text.styles).subspan(line.begin), _style.weight,
                     line.direction);
  }

  /// Thickened letters move apart, or they would run into each other.
  float Advance(const ShapedGlyph& shaped) const {
    // Glyphs without an advance, such as combining marks, keep none, so they stay on their letter.
    return shaped.advance > 0 ? shaped.advance + 2 * _style.thicken : 0;
  }

  float Width(const Line& line) const {
    return std::accumulate(_advances.data() + line.begin, _advances.data() + line.end, 0.0f);
  }

  float LargestScale(const Line& line) const {
    // A blank line is as high as one of normal text; the maximum of an empty range would be
    // undefined.
    if (line.begin == line.end) return 1;
    const auto styles = std::span(_text.styles).subspan(line.begin, line.end - line.begin);
    return std::ranges::max(styles, {}, &CharacterStyle::scale).scale;
  }

  /// A word that is wider than the line is cut between two clusters.
  size_t EndOfLine(const Line& rest, float width) const {
    // With a width of 5 and characters 1 em wide, "abc def" overflows at the e and goes back to
    // the break before the d.
    size_t lastBreak = rest.begin;
    float used = 0;
    for (size_t i = rest.begin; i < rest.end; ++i) {
      if (_breaks[i]) lastBreak = i;
      used += _advances[i];
      // Spaces may hang over the edge, as `Wrap` trims them from the end of the line.
      const bool overflows = used > width && _advances[i] > 0 && _text.characters[i] != ' ';
      // The first character stays even if it is too wide alone, or no line would get past it.
      if (overflows && i > rest.begin) return lastBreak > rest.begin ? lastBreak : i;
    }
    return rest.end;
  }

  Line WithoutTrailingSpaces(Line line) const {
    while (line.end > line.begin && _text.characters[line.end - 1] == ' ') --line.end;
    return line;
  }

  // A cut word counts as not fitting, so a text that may shrink does so until its longest word
  // stays whole, if its smallest size allows that.
  bool Fits(float fontSize, const TextBox& box) const {
    const Wrapping wrapping = Wrap(fontSize, box);
    Vec2 size(0, 0);
    for (const Line& line : wrapping.lines) {
      size.x = std::max(size.x, Width(line) * fontSize);
      size.y += LargestScale(line) * _style.lineSpacing * fontSize;
    }
    return !wrapping.splitsWord && size.x <= box.size.x + kFitTolerance &&
           size.y <= box.size.y + kFitTolerance;
  }

  const RichText& _text;
  const TextStyle& _style;
  std::vector<float> _advances;  // ems, for each character
  std::vector<bool> _breaks;
  std::vector<Line> _paragraphs;
};

float AlignmentFraction(TextAlign align, TextDirection direction) {
  if (align == TextAlign::Center) return 0.5f;
  const bool startsRight = align == TextAlign::Start && direction == TextDirection::RightToLeft;
  // The result is the share of spare width that goes to the left of the line.
  return align == TextAlign::Right || startsRight ? 1 : 0;
}

void Shift(PlacedGlyph& placed, float x) {
  placed.pen.x += x;
  placed.cell.min.x += x;
  placed.cell.max.x += x;
}

}  // namespace

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
  for (const PlacedGlyph& placed : glyphs) {
    const int link = text.styles[placed.character].link;
    // Cells cover the full line height, so points between or above the letters of a link hit it
    // too.
    if (link >= 0 && placed.cell.Contains(point)) return text.links[link];
  }
  return std::nullopt;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, const TextBox& box) {
  TextLayout layout;
  layout.text = ParseRichText(text, style);
  const Typesetter typesetter(layout.text, style);
  layout.fontSize = typesetter.LargestSizeThatFits(box);

  // Lines are first aligned about x = 0, because the block's width is not known until the last one.
  std::vector<float> fractions;
  for (const Line& line : typesetter.Wrap(layout.fontSize, box).lines) {
    const size_t first = layout.glyphs.size();
    const float fraction = AlignmentFraction(style.align, line.direction);
    const float width = typesetter.Place(line, layout);
    for (PlacedGlyph& placed : std::span(layout.glyphs).subspan(first)) Shift(placed, -fraction * width);
    // Paragraphs can run in different directions, so each glyph remembers the fraction of its own
    // line.
    fractions.resize(layout.glyphs.size(), fraction);
    // The first line's alignment speaks for the whole block.
    if (layout.lineCount++ == 0) layout.alignment = fraction;
  }
  for (size_t i = 0; i < layout.glyphs.size(); ++i) Shift(layout.glyphs[i], fractions[i] * layout.size.x);
  return layout;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth) {
  return LayOutText(text, style, {.size = {wrapWidth, TextBox::kUnlimited}}).size;
}

}  // namespace Hometide
