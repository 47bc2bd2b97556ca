/*
 * Follows text from bytes to pixels: UTF-8 decoding, tags, line layout, fonts and painting. The
 * wrapping tests set the box by measuring a sample text and compare strings rebuilt from the
 * placed glyphs, so they need no exact font metrics. No engine fixture is involved.
 */
#include <gmock/gmock.h>

#include <future>

#include "engine/core/log.h"
#include "engine/text/render_text.h"
#include "engine/text/utf8.h"

namespace Hometide {
namespace {

using testing::ElementsAre;

/// The characters of each line, in the order in which they are shown.
std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> lines;
  float bottom = 0;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    // A new line begins where the lower edge of the cells changes. The first glyph's edge must
    // therefore differ from the initial 0, or back() would be called on an empty vector.
    if (std::exchange(bottom, glyph.cell.min.y) != glyph.cell.min.y) lines.emplace_back();
    lines.back() += EncodeUtf8(layout.text.characters.substr(glyph.character, 1));
  }
  return lines;
}

// The box is exactly as wide as widestLine measures in the same style, and its height is
// unlimited.
TextLayout Wrapped(std::string_view text, std::string_view widestLine, const TextStyle& style = {}) {
  return LayOutText(text, style, {.size = {MeasureText(widestLine, style).x, TextBox::kUnlimited}});
}

TEST(Utf8Test, RoundTripsAndReplacesMalformedBytes) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé€🍎")), "aé€🍎");
  // A stray continuation byte, a cut-off sequence, an overlong slash and a surrogate each become a
  // single U+FFFD, and the z behind them is kept.
  for (const char* bad : {"\x80z", "\xE2\x82z", "\xC0\xAFz", "\xED\xA0\x80z"})
    EXPECT_EQ(DecodeUtf8(bad), U"\uFFFDz");
}

TEST(RichTextTest, TagsMayCloseInAnyOrder) {
  // There is one style for each character that remains, and a closing tag ends only its own
  // effect: b is bold and red, c is red at half size, d is plain again.
  const RichText text = ParseRichText("<b>a<color=#FF000080>b</b><size=50%>c</color></size>d", {});
  ASSERT_EQ(text.characters, U"abcd");
  EXPECT_TRUE(text.styles[1].bold);
  EXPECT_FALSE(text.styles[2].bold);
  EXPECT_EQ(text.styles[2].color, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(text.styles[2].scale, 0.5f);
  EXPECT_FALSE(text.styles[3].color);
}

TEST(RichTextTest, WhatIsNoTagStaysAsWritten) {
  for (const char* text : {"3 < 5 > 2", "<companyname>", "</b>", "<color=#12>", "<size=-3>", "<b"}) {
    EXPECT_EQ(EncodeUtf8(ParseRichText(text, {}).characters), text);
  }
  EXPECT_EQ(ParseRichText("<b>", {.richText = false}).characters, U"<b>");
}

TEST(TextLayoutTest, EveryScriptFindsAFont) {
  for (const char* text : {"Größe", "Привет", "مرحبا", "שלום", "नमस्ते", "สวัสดี", "★✓", "🧦"}) {
    const TextLayout layout = LayOutText(text, {});
    EXPECT_GT(layout.size.x, 40) << text;
    // Index 0 is the glyph that a font shows for a character it lacks.
    for (const PlacedGlyph& placed : layout.glyphs) EXPECT_NE(placed.glyph.index, 0U) << text;
  }
}

TEST(TextLayoutTest, ArabicLettersJoinAndEmojiSequencesAreOnePicture) {
  const Glyph alone = LayOutText("ع", {}).glyphs.at(0).glyph;
  // Within a word each letter takes an initial, medial or final form, so none may equal the
  // isolated one.
  for (const PlacedGlyph& placed : LayOutText("ععع", {}).glyphs) EXPECT_NE(placed.glyph, alone);
  for (const char* emoji : {"👨‍👩‍👧", "👍🏽", "❤️", "🇫🇷"}) {
    // A sequence that fell apart into its code points would be wider than one apple.
    EXPECT_NEAR(MeasureText(emoji, {}).x, MeasureText("🍎", {}).x, 0.5f) << emoji;
  }
}

TEST(TextLayoutTest, RightToLeftTextIsReorderedUnlessItAlreadyIs) {
  // Lines lists the glyphs from left to right, so the Hebrew letters come out reversed while the
  // digits keep their order.
  EXPECT_THAT(Lines(LayOutText("אבג 12", {})), ElementsAre("12 גבא"));
  // Lines are filled in reading order first, and only then is each one reordered by itself.
  EXPECT_THAT(Lines(Wrapped("אבג דה", "אבג")), ElementsAre("גבא", "הד"));
  EXPECT_THAT(Lines(LayOutText("אבג 12", {.displayOrder = true})), ElementsAre("אבג 12"));
}

TEST(TextLayoutTest, LinesBreakBetweenWordsAndInsideOnlyIfTheyMust) {
  EXPECT_THAT(Lines(Wrapped("wash the   dishes\nnow", "wash the")), ElementsAre("wash the", "dishes", "now"));
  EXPECT_THAT(Lines(Wrapped("pop-up", "pop-u")), ElementsAre("pop-", "up"));
  EXPECT_THAT(Lines(Wrapped("mmmmm", "mm")), ElementsAre("mm", "mm", "m"));
  // Thai is written without spaces, so the break has to come from knowing the words, although two
  // more letters would fit.
  EXPECT_THAT(Lines(Wrapped("ภาษาไทย", "ภาษาไท")), ElementsAre("ภาษา", "ไทย"));
  EXPECT_EQ(LayOutText("a\n\nb", {}).lineCount, 3);
  EXPECT_EQ(MeasureText("", {}), Vec2(0));
}

TEST(TextLayoutTest, ShortLinesFollowTheAlignment) {
  const float spare = MeasureText("mmm", {}).x - MeasureText("m", {}).x;
  for (const auto [align, share] :
       {std::pair{TextAlign::Left, 0.0f}, {TextAlign::Center, 0.5f}, {TextAlign::Right, 1.0f}}) {
    // The last glyph is the lone m, whose line is shorter than the widest one by spare.
    EXPECT_NEAR(LayOutText("mmm\nm", {.align = align}).glyphs.back().pen.x, spare * share, 0.01f);
  }
  EXPECT_EQ(LayOutText("שלום", {.align = TextAlign::Start}).alignment, 1);
}

TEST(TextLayoutTest, TextShrinksJustEnoughRatherThanSplitAWord) {
  const TextStyle style = {.size = 100};
  const float width = MeasureText("Dishwasher", style).x;
  const auto sizeIn = [&](Vec2 box) { return LayOutText("Dishwasher", style, {box, true, 0.4f}).fontSize; };
  EXPECT_EQ(sizeIn({width, 1000}), 100);
  EXPECT_NEAR(sizeIn({width * 0.7f, 1000}), 70, 0.5f);
  // A line is about 1.25 times as high as its font size, so a height of 100 allows 100 / 1.25 =
  // 80.
  EXPECT_NEAR(sizeIn({width, 100}), 80, 0.5f);
  // The size stops at the smallest share, 0.4 * 100 = 40, even though the text still doesn't fit.
  EXPECT_NEAR(sizeIn({1, 1}), 40, 0.01f);
}

TEST(RenderTextTest, InkStaysInsideThePictureAndWorkersPaintTheSame) {
  const TextStyle style = {.size = 64, .outline = 0.15f, .shadowOffset = {0, -0.1f}};
  const auto render = [&] { return RenderText("Jiggly Q", style); };
  // Both workers start before this thread renders, so that the three renderings can overlap.
  std::array workers = {std::async(std::launch::async, render), std::async(std::launch::async, render)};
  const Image image = render();
  for (auto& worker : workers) EXPECT_TRUE(worker.get().pixels == image.pixels);

  EXPECT_GT(std::ranges::count(image.pixels, Pixel{255, 255, 255, 255}), 1000);
  EXPECT_GT(std::ranges::count(image.pixels, Pixel{0, 0, 0, 255}), 1000);
  // Alpha is never negative, so a sum of 0 means that both edges are clear, with outline and
  // shadow included.
  for (int x = 0; x < image.width; ++x) EXPECT_EQ(image.At(x, 0).a + image.At(x, image.height - 1).a, 0);
  for (int y = 0; y < image.height; ++y) EXPECT_EQ(image.At(0, y).a + image.At(image.width - 1, y).a, 0);
}

TEST(RenderTextTest, EmojiComeInColourOnClear) {
  // The heart must be in colour both with and without the variation selector that asks for an
  // emoji.
  for (const char* red : {"🍎", "❤", "❤️"}) {
    const Image image = RenderEmoji(red, 64);
    EXPECT_GT(image.At(32, 36).r, image.At(32, 36).b + 100) << red;
    EXPECT_EQ(image.At(0, 63).a, 0) << red;
  }
}

TEST(FontsTest, AMissingFontIsFatalAndNamed) {
  EXPECT_THAT([] { FindFontFile("Nowhere-Bold.ttf"); },
              testing::ThrowsMessage<FatalError>(testing::HasSubstr("Nowhere-Bold.ttf")));
}

}  // namespace
}  // namespace Hometide
