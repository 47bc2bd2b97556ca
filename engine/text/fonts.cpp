/*
 * Opens the fonts, picks one for each character, shapes lines into positioned glyphs and renders
 * single glyphs to bitmaps. One `FontLibrary`, built on first use, holds the FreeType faces, and a
 * font is simply an index into `kFontFiles` and `_faces` alike. `ShapeLine` and `RasterizeGlyph`
 * both hold its mutex, because a face carries a current size that rasterising changes and then
 * restores.
 */
#include "engine/text/fonts.h"

#include <fmt/format.h>
#include <fribidi.h>
#include <raqm.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

#include "engine/core/log.h"

namespace Hometide {
namespace {

constexpr std::array kFontFolders = {"/usr/share/fonts/truetype/quicksand", "/usr/share/fonts/truetype/noto",
                                     "/usr/local/share/fonts"};

// In fallback order; each family has its bold and then its lighter weight.
constexpr std::array kFontFiles = {"Quicksand-Bold.ttf",
                                   "Quicksand-Medium.ttf",
                                   "NotoSans-Bold.ttf",
                                   "NotoSans-Regular.ttf",
                                   "NotoSansArabic-Bold.ttf",
                                   "NotoSansArabic-Regular.ttf",
                                   "NotoSansHebrew-Bold.ttf",
                                   "NotoSansHebrew-Regular.ttf",
                                   "NotoSansDevanagari-Bold.ttf",
                                   "NotoSansDevanagari-Regular.ttf",
                                   "NotoSansThai-Bold.ttf",
                                   "NotoSansThai-Regular.ttf",
                                   "NotoSansSymbols-Bold.ttf",
                                   "NotoSansSymbols-Regular.ttf",
                                   "NotoSansSymbols2-Regular.ttf",
                                   "NotoSansSymbols2-Regular.ttf",
                                   "NotoColorEmoji.ttf"};
// The emoji file has to stay last, outside the pairs. Before it, even numbers are bold and odd
// ones lighter, which is why a family with a single weight is listed twice.
constexpr int kEmojiFont = kFontFiles.size() - 1;

/// Text is shaped once, at a size too large for hinting to matter, and scaled from there.
constexpr int kShapingSize = 1024;
constexpr float kSubpixels = 64;

constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kLeftToRightOverride = 0x202D;
constexpr char32_t kEmojiPresentation = 0xFE0F;
// From here on a character is drawn as an emoji without a `kEmojiPresentation` after it.
constexpr char32_t kFirstPictograph = 0x1F000;

class FontLibrary {
public:
  FontLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw FatalError("FreeType could not be started");
    // Handed over before any font is opened, so that a throw from `Open` still shuts FreeType
    // down, along with the faces opened so far.
    _library.reset(library);
    for (const char* file : kFontFiles) _faces.push_back(Open(file));
  }

  FT_Face Face(int font) const { return _faces[font]; }

  int FontOf(FT_Face face) const {
    // Every entry has a face of its own, even the file listed twice, so the number is unambiguous.
    return static_cast<int>(std::ranges::find(_faces, face) - _faces.begin());
  }

  // Index 0 is the missing-glyph shape.
  bool Has(int font, char32_t character) const { return FT_Get_Char_Index(_faces[font], character) != 0; }

  std::mutex mutex;

private:
  FT_Face Open(const char* file) const {
    FT_Face face = nullptr;
    if (FT_New_Face(_library.get(), FindFontFile(file).c_str(), 0, &face) != 0) {
      throw FatalError(fmt::format("The font {} cannot be read", file));
    }
    // Ready-made bitmaps cannot be set to an arbitrary size, so the first size on offer is taken.
    // Later code reads the result from `y_ppem`.
    if (FT_HAS_FIXED_SIZES(face)) {
      FT_Select_Size(face, 0);
    } else {
      FT_Set_Pixel_Sizes(face, 0, kShapingSize);
    }
    return face;
  }

  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
  std::vector<FT_Face> _faces;  // Owned by the library.
};

FontLibrary& Fonts() {
  // The language makes this initialisation thread-safe. If the constructor throws, the next call
  // tries again.
  static FontLibrary fonts;
  return fonts;
}

/// Marks and joiners only work in the font of the character that they follow.
bool ClingsToPrevious(char32_t character) {
  const bool flagTag = character >= 0xE0020 && character <= 0xE007F;
  // NSM is the class of nonspacing marks. It includes variation selectors, so `kEmojiPresentation`
  // also keeps the font of the character before it.
  return character == kZeroWidthJoiner || character == kZeroWidthNonJoiner || flagTag ||
         fribidi_get_bidi_type(character) == FRIBIDI_TYPE_NSM;
}

/// The check marks and stars of the symbol fonts stay plain text, which takes the label's colour.
int ChooseFont(char32_t character, bool wantsEmoji, bool bold) {
  const bool hasEmoji = Fonts().Has(kEmojiFont, character);
  if (hasEmoji && (wantsEmoji || character >= kFirstPictograph)) return kEmojiFont;
  const int first = bold ? 0 : 1;
  // Steps of two keep to one weight: bold tries 0, 2, 4 and lighter 1, 3, 5.
  for (int font = first; font < kEmojiFont; font += 2) {
    if (Fonts().Has(font, character)) return font;
  }
  // If no text font has the character, an emoji will do even unasked; failing that, the first font
  // shows its missing glyph.
  return hasEmoji ? kEmojiFont : first;
}

std::vector<int> ChooseFonts(std::u32string_view text, std::span<const CharacterStyle> styles,
                             FontWeight weight) {
  std::vector<int> fonts;
  for (size_t i = 0; i < text.size(); ++i) {
    // The joiner has already taken over the font before it, so `fonts.back()` tells whether an
    // emoji is being joined. Without this, a sign below `kFirstPictograph` could go to a text font
    // and split the sequence.
    const bool joinedToEmoji = i > 0 && text[i - 1] == kZeroWidthJoiner && fonts.back() == kEmojiFont;
    if (i > 0 && (ClingsToPrevious(text[i]) || joinedToEmoji)) {
      fonts.push_back(fonts.back());
      continue;
    }
    const bool wantsEmoji = i + 1 < text.size() && text[i + 1] == kEmojiPresentation;
    // `styles` goes by the same index as `text`, so it needs an entry for every character.
    fonts.push_back(ChooseFont(text[i], wantsEmoji, weight == FontWeight::Bold || styles[i].bold));
  }
  return fonts;
}

GlyphBitmap CopyBitmap(const FT_GlyphSlotRec& slot) {
  const FT_Bitmap& source = slot.bitmap;
  GlyphBitmap bitmap;
  bitmap.width = static_cast<int>(source.width);
  bitmap.height = static_cast<int>(source.rows);
  bitmap.channels = source.pixel_mode == FT_PIXEL_MODE_BGRA ? 4 : 1;
  bitmap.pixelsPerEm = slot.face->size->metrics.y_ppem;
  bitmap.topLeft = Vec2(slot.bitmap_left, slot.bitmap_top);
  // `pitch` is the distance in bytes between rows and may exceed their width, so each row is
  // copied by itself.
  for (ptrdiff_t y = 0; y < bitmap.height; ++y) {
    std::copy_n(source.buffer + y * source.pitch, bitmap.width * bitmap.channels,
                std::back_inserter(bitmap.bytes));
  }
  if (bitmap.channels == 4) {
    // FreeType delivers BGRA; swapping the first and third bytes makes it RGBA.
    for (size_t i = 0; i < bitmap.bytes.size(); i += 4) std::swap(bitmap.bytes[i], bitmap.bytes[i + 2]);
  }
  return bitmap;
}

}  // namespace

bool Glyph::IsEmoji() const { return font == kEmojiFont; }

std::filesystem::path FindFontFile(std::string_view name) {
  // The first folder that has the file wins.
  for (const std::filesystem::path folder : kFontFolders) {
    if (std::filesystem::exists(folder / name)) return folder / name;
  }
  throw FatalError(fmt::format("The font {} is not installed", name));
}

void LoadFonts() { Fonts(); }

TextDirection DetectDirection(std::u32string_view paragraph) {
  for (const char32_t character : paragraph) {
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    // Digits, spaces and punctuation are passed over, so "12" before a Hebrew word still gives
    // right to left. Text with no letters at all counts as left to right.
    if (!FRIBIDI_IS_LETTER(type)) continue;
    return FRIBIDI_IS_RTL(type) ? TextDirection::RightToLeft : TextDirection::LeftToRight;
  }
  return TextDirection::LeftToRight;
}

std::vector<ShapedGlyph> ShapeLine(std::u32string_view characters, std::span<const CharacterStyle> styles,
                                   FontWeight weight, TextDirection direction) {
  if (characters.empty()) return {};
  // Held until the end, since layout reads the shared faces. The mutex is not recursive, so no
  // helper called below may lock it.
  const std::scoped_lock lock(Fonts().mutex);
  std::vector<int> fonts = ChooseFonts(characters, styles, weight);
  std::vector<uint32_t> text(characters.begin(), characters.end());
  const size_t prefix = direction == TextDirection::DisplayOrder ? 1 : 0;
  // The override makes the layout keep the characters in the order given. It shifts every index by
  // one, so `fonts` gets an entry for it too.
  text.insert(text.begin(), prefix, kLeftToRightOverride);
  fonts.insert(fonts.begin(), prefix, 0);

  const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> raqm(raqm_create(), raqm_destroy);
  raqm_set_text(raqm.get(), text.data(), text.size());
  raqm_set_par_direction(raqm.get(),
                         direction == TextDirection::RightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
  for (size_t i = 0; i < text.size(); ++i)
    raqm_set_freetype_face_range(raqm.get(), Fonts().Face(fonts[i]), i, 1);
  raqm_set_freetype_load_flags(raqm.get(), FT_LOAD_NO_HINTING | FT_LOAD_COLOR);
  // A failed layout gives no glyphs, just as empty text does.
  if (!raqm_layout(raqm.get())) return {};

  size_t count = 0;
  const raqm_glyph_t* glyphs = raqm_get_glyphs(raqm.get(), &count);
  std::vector<ShapedGlyph> shaped;
  for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
    // Drops the override's own glyph if it has no width. Without a prefix nothing is dropped, as
    // no cluster is below 0.
    if (glyph.cluster < prefix && glyph.x_advance == 0) continue;
    // At 1024 pixels per em an em is 65536 units, so an advance of 32768 becomes 0.5. Emoji go by
    // the size of their own face.
    const float toEms = 1 / (kSubpixels * static_cast<float>(glyph.ftface->size->metrics.y_ppem));
    shaped.push_back({.glyph = {Fonts().FontOf(glyph.ftface), glyph.index},
                      .character = std::max<size_t>(glyph.cluster, prefix) - prefix,
                      .advance = static_cast<float>(glyph.x_advance) * toEms,
                      .offset = Vec2(glyph.x_offset, glyph.y_offset) * toEms});
  }
  return shaped;
}

GlyphBitmap RasterizeGlyph(Glyph glyph, int pixelsPerEm) {
  const std::scoped_lock lock(Fonts().mutex);
  FT_Face face = Fonts().Face(glyph.font);
  if (!glyph.IsEmoji()) FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
  const bool loaded =
      FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_COLOR) == 0;
  // A glyph that fails to load gives a bitmap without bytes, as a blank one does.
  GlyphBitmap bitmap = loaded ? CopyBitmap(*face->glyph) : GlyphBitmap{};
  // Comes after `CopyBitmap`, which reads the pixel size from the face. Left out, later lines
  // would be shaped at this size.
  if (!glyph.IsEmoji()) FT_Set_Pixel_Sizes(face, 0, kShapingSize);
  return bitmap;
}

}  // namespace Hometide
