/*
 * Turns Unicode Hindi into the character codes of a legacy Kruti font, so the result reads as
 * Hindi only in such a font. Convert works on one char32_t string in two stages. While the text is
 * still Unicode, quotes are paired, nukta letters composed, and the vowel sign and the reph moved
 * to where they are written. Then kTable is applied row by row; it consumes the halants that the
 * moves steer by, so the stages cannot change places. GDPRWindowController uses this when
 * hindiFontIsKruti is set.
 */
#include "screens/consent/unicode_to_kruti.h"

#include "engine/text/utf8.h"
#include "screens/consent/replace_all.h"

namespace Hometide::UnicodeToKruti {
namespace {

using Text = std::u32string;

struct Replacement {
  std::u32string_view from;
  std::u32string_view to;
};

// Unicode stores this sign after its consonant. kTable has no row for it, so MoveVowelSignI alone
// turns it into a font character.
constexpr char32_t kVowelSignI = 0x093F;
constexpr char32_t kHalant = 0x094D;
// Left to the table, the pair would come out as "j~": U+0927 U+0930 U+094D U+092E would give
// "/kj~e" in place of "/keZ".
constexpr std::u32string_view kReph = U"\u0930\u094D";
// The signs that may stand between a letter and its reph mark. MoveReph stops at the first
// character that is not listed, and writes Z before it.
constexpr std::u32string_view kSignsAfterReph =
    U"\u093E\u093F\u0940\u0941\u0942\u0943\u0947\u0948\u094B\u094C\u0902:\u0901\u0945";

/// Consonants with a nukta, as two code points and as one. The table knows the last two composed only.
constexpr Replacement kNuktaLetters[] = {{U"\u0915\u093C", U"\u0958"}, {U"\u0916\u093C", U"\u0959"},
                                         {U"\u0917\u093C", U"\u095A"}, {U"\u091C\u093C", U"\u095B"},
                                         {U"\u0921\u093C", U"\u095C"}, {U"\u0922\u093C", U"\u095D"},
                                         {U"\u092B\u093C", U"\u095E"}, {U"\u092F\u093C", U"\u095F"},
                                         {U"\u0928\u093C", U"\u0929"}, {U"\u0930\u093C", U"\u0931"}};

/// Applied in this order: a sequence comes before the shorter ones that it contains.
constexpr Replacement kTable[] = {{U"\u2018", U"^"},
                                  {U"\u2019", U"*"},
                                  {U"\u201C", U"\u00DE"},
                                  {U"\u201D", U"\u00DF"},
                                  {U"(", U"\u00BC"},
                                  {U")", U"\u00BD"},
                                  {U"{", U"\u00BF"},
                                  {U"}", U"\u00C0"},
                                  {U"=", U"\u00BE"},
                                  {U"\u0964", U"A"},
                                  {U"?", U"\\"},
                                  {U"-", U"&"},
                                  {U"\u00B5", U"&"},
                                  {U"\u0970", U"\u0152"},
                                  {U",", U"]"},
                                  {U".", U"-"},
                                  {U"\u094D ", U"~ "},
                                  {U"\u0966", U"\u00E5"},
                                  {U"\u0967", U"\u0192"},
                                  {U"\u0968", U"\u201E"},
                                  {U"\u0969", U"\u2026"},
                                  {U"\u096A", U"\u2020"},
                                  {U"\u096B", U"\u2021"},
                                  {U"\u096C", U"\u02C6"},
                                  {U"\u096D", U"\u2030"},
                                  {U"\u096E", U"\u0160"},
                                  {U"\u096F", U"\u2039"},
                                  {U"x", U"\u00DB"},
                                  {U"\u092B\u093C\u094D", U"\u00B6"},
                                  {U"\u0915\u093C", U"d"},
                                  {U"\u0916\u093C", U"[k"},
                                  {U"\u0917\u093C", U"x"},
                                  {U"\u091C\u093C\u094D", U"T"},
                                  {U"\u091C\u093C", U"t"},
                                  {U"\u0921\u093C", U"M+"},
                                  {U"\u0922\u093C", U"<+"},
                                  {U"\u092B\u093C", U"Q"},
                                  {U"\u092F\u093C", U";"},
                                  {U"\u0931", U"j"},
                                  {U"\u0929", U"u"},
                                  {U"\u0924\u094D\u0924\u094D", U"\u00D9"},
                                  {U"\u0924\u094D\u0924", U"\u00D9k"},
                                  {U"\u0915\u094D\u0924", U"Dr"},
                                  {U"\u0926\u0943", U"\u2013"},
                                  {U"\u0915\u0943", U"\u2014"},
                                  {U"\u0939\u094D\u0928", U"\u00E0"},
                                  {U"\u0939\u094D\u092F", U"\u00E1"},
                                  {U"\u0939\u0943", U"\u00E2"},
                                  {U"\u0939\u094D\u092E", U"\u00E3"},
                                  {U"\u0939\u094D\u0930", U"\u00BAz"},
                                  {U"\u0939\u094D", U"\u00BA"},
                                  {U"\u0926\u094D\u0926", U"\u00ED"},
                                  {U"\u0915\u094D\u0937\u094D", U"{"},
                                  {U"\u0915\u094D\u0937", U"{k"},
                                  {U"\u0924\u094D\u0930\u094D", U"\u00AB"},
                                  {U"\u0924\u094D\u0930", U"="},
                                  {U"\u091C\u094D\u091E", U"K"},
                                  {U"\u091B\u094D\u092F", U"N\u00EE"},
                                  {U"\u091F\u094D\u092F", U"V\u00EE"},
                                  {U"\u0920\u094D\u092F", U"B\u00EE"},
                                  {U"\u0921\u094D\u092F", U"M\u00EE"},
                                  {U"\u0922\u094D\u092F", U"<\u00EE"},
                                  {U"\u0926\u094D\u092F", U"|"},
                                  {U"\u0926\u094D\u0935", U"}"},
                                  {U"\u0936\u094D\u0930", U"J"},
                                  {U"\u091F\u094D\u0930", U"V\u00AA"},
                                  {U"\u0921\u094D\u0930", U"M\u00AA"},
                                  {U"\u0922\u094D\u0930", U"<\u00AA\u00AA"},
                                  {U"\u091B\u094D\u0930", U"N\u00AA"},
                                  {U"\u0915\u094D\u0930", U"\u00D8"},
                                  {U"\u092B\u094D\u0930", U"\u00DD"},
                                  {U"\u0926\u094D\u0930", U"\u00E6"},
                                  {U"\u092A\u094D\u0930", U"\u00E7"},
                                  {U"\u0917\u094D\u0930", U"xz"},
                                  {U"\u0930\u0941", U"#"},
                                  {U"\u0930\u0942", U":"},
                                  {U"\u094D\u0930", U"z"},
                                  {U"\u0913", U"vks"},
                                  {U"\u0914", U"vkS"},
                                  {U"\u0906", U"vk"},
                                  {U"\u0905", U"v"},
                                  {U"\u0908", U"bZ"},
                                  {U"\u0907", U"b"},
                                  {U"\u0909", U"m"},
                                  {U"\u090A", U"\u00C5"},
                                  {U"\u0910", U",s"},
                                  {U"\u090F", U","},
                                  {U"\u090B", U"_"},
                                  {U"\u0915\u094D", U"D"},
                                  {U"\u0915", U"d"},
                                  {U"\u0915\u094D\u0915", U"\u00F4"},
                                  {U"\u0916\u094D", U"["},
                                  {U"\u0916", U"[k"},
                                  {U"\u0917\u094D", U"X"},
                                  {U"\u0917", U"X"},
                                  {U"\u0918\u094D", U"?"},
                                  {U"\u0918", U"?k"},
                                  {U"\u0919", U"\u00B3"},
                                  {U"\u091A\u0948", U"pkS"},
                                  {U"\u091A\u094D", U"P"},
                                  {U"\u091A", U"p"},
                                  {U"\u091B", U"N"},
                                  {U"\u091C\u094D", U"T"},
                                  {U"\u091C", U"t"},
                                  {U"\u091D\u094D", U"\u00F7"},
                                  {U"\u091D", U">"},
                                  {U"\u091E", U"\u00A5"},
                                  {U"\u091F\u094D\u091F", U"\u00EA"},
                                  {U"\u091F\u094D\u0920", U"\u00EB"},
                                  {U"\u091F", U"V"},
                                  {U"\u0920", U"B"},
                                  {U"\u0921\u094D\u0921", U"\u00EC"},
                                  {U"\u0921\u094D\u0922", U"\u00EF"},
                                  {U"\u0921", U"M"},
                                  {U"\u0922", U"<"},
                                  {U"\u0923\u094D", U"."},
                                  {U"\u0923", U".k"},
                                  {U"\u0924\u094D", U"R"},
                                  {U"\u0924", U"r"},
                                  {U"\u0925\u094D", U"F"},
                                  {U"\u0925", U"Fk"},
                                  {U"\u0926\u094D\u0927", U")"},
                                  {U"\u0926", U"n"},
                                  {U"\u0927\u094D", U"/"},
                                  {U"\u0927", U"/k"},
                                  {U"\u0928\u094D", U"U"},
                                  {U"\u0928", U"u"},
                                  {U"\u092A\u094D", U"I"},
                                  {U"\u092A", U"i"},
                                  {U"\u092B\u094D", U"\u00B6"},
                                  {U"\u092B", U"Q"},
                                  {U"\u092C\u094D", U"C"},
                                  {U"\u092C", U"c"},
                                  {U"\u092D\u094D", U"H"},
                                  {U"\u092D", U"Hk"},
                                  {U"\u092E\u094D", U"E"},
                                  {U"\u092E", U"e"},
                                  {U"\u092F\u094D", U"\u00B8"},
                                  {U"\u092F", U";"},
                                  {U"\u0930", U"j"},
                                  {U"\u0932\u094D", U"Y"},
                                  {U"\u0932", U"y"},
                                  {U"\u0933", U"G"},
                                  {U"\u0935\u094D", U"O"},
                                  {U"\u0935", U"o"},
                                  {U"\u0936\u094D", U"'"},
                                  {U"\u0936", U"'k"},
                                  {U"\u0937\u094D", U"\""},
                                  {U"\u0937", U"\"k"},
                                  {U"\u0938\u094D", U"L"},
                                  {U"\u0938", U"l"},
                                  {U"\u0939", U"g"},
                                  {U"\u0911", U"v\u201A"},
                                  {U"\u0949", U"\u201A"},
                                  {U"\u094B", U"ks"},
                                  {U"\u094C", U"kS"},
                                  {U"\u093E", U"k"},
                                  {U"\u0940", U"h"},
                                  {U"\u0941", U"q"},
                                  {U"\u0942", U"w"},
                                  {U"\u0943", U"`"},
                                  {U"\u0947", U"s"},
                                  {U"\u0948", U"S"},
                                  {U"\u0902", U"a"},
                                  {U"\u0901", U"\u00A1"},
                                  {U"\u0903", U"%"},
                                  {U"\u0945", U"W"},
                                  {U"\u093D", U"\u00B7"},
                                  {U"\u094D ", U"~ "},
                                  {U"\u094D", U"~"}};

// A straight quote does not tell its side, so quotes are taken to alternate, beginning with an
// opening one. `opening` and `closing` are copies, so the swap ends with the call.
void PairQuotes(Text& text, char32_t quote, char32_t opening, char32_t closing) {
  for (char32_t& letter : text) {
    if (letter != quote) continue;
    letter = opening;
    // Three quotes become opening, closing, opening. An apostrophe counts as a single quote too.
    std::swap(opening, closing);
  }
}

/// The sign is written before its consonant, or before the whole cluster that the consonant ends.
void MoveVowelSignI(Text& text) {
  // One character is taken out and one put in, so the length stays the same and the search can go
  // on at sign + 1.
  for (size_t sign = text.find(kVowelSignI); sign != text.npos; sign = text.find(kVowelSignI, sign + 1)) {
    // A sign at the very start has no consonant and becomes f where it stands. Otherwise each
    // halant just before `place` takes it back by two, over the halant and its consonant.
    size_t place = sign > 0 ? sign - 1 : 0;
    while (place >= 2 && text[place - 1] == kHalant) place -= 2;
    // In U+0938 U+094D U+0925 U+093F the sign is at 3 and `place` goes from 2 to 0. The result, f
    // U+0938 U+094D U+0925, leaves the table as "fLFk". `place` is never behind `sign`, so erasing
    // first does not shift it.
    text.erase(sign, 1).insert(place, 1, U'f');
  }
}

/// The reph is written after the letter that follows it, and after that letter's signs.
void MoveReph(Text& text) {
  // Each pass takes out two characters and puts in one, so the text shrinks and the loop ends.
  for (size_t reph = text.find(kReph); reph != text.npos && reph > 0; reph = text.find(kReph)) {
    text.erase(reph, kReph.size());
    // The letter that followed the pair is now at `reph`, so the search starts behind it. U+0935
    // U+0930 U+094D U+0937 U+093E has its pair at 1; once that is gone, U+093E at 2 is passed over
    // and Z goes to the end. There the search yields npos, which std::min brings down to the size,
    // the last index that insert accepts.
    text.insert(std::min(text.find_first_not_of(kSignsAfterReph, reph + 1), text.size()), 1, U'Z');
  }
}

}  // namespace

// Characters without a row, such as a space or a Latin "a", pass through unchanged. A text must be
// converted only once: "." becomes "-", which a second run would turn into "&".
std::string Convert(std::string_view unicode) {
  // One element for each code point lets the moves below count in letters and signs.
  Text text = DecodeUtf8(unicode);
  // Quotes are paired before the table runs, because it writes the same characters for letters:
  // U+0936 becomes 'k and U+0937 becomes "k. No row reads ^ or *, so these stay as set here.
  PairQuotes(text, U'\'', U'^', U'*');
  PairQuotes(text, U'"', U'\u00DF', U'\u00DE');
  // Composed while signs move round them, so that each counts as one letter.
  for (const auto& [pair, composed] : kNuktaLetters) ReplaceAll(text, pair, composed);
  // U+095C U+093F becomes f U+095C. With the letter still in two characters, f would land between
  // it and its nukta.
  MoveVowelSignI(text);
  // f already stands before the whole cluster, reph included: U+092E U+0942 U+0930 U+094D U+0924
  // U+093F has become U+092E U+0942 f U+0930 U+094D U+0924. With the reph moved to the end, the
  // table gives "ewfrZ".
  MoveReph(text);
  // The table has these eight as two characters only: U+095C has no row, but U+0921 U+093C gives
  // "M+". Letters that came composed in the input are split too. U+0929 and U+0931 must stay
  // composed, so they have to remain behind the first eight in kNuktaLetters.
  for (const auto& [pair, composed] : std::span(kNuktaLetters).first(8)) ReplaceAll(text, composed, pair);
  // Each row also sees what earlier rows wrote, so a row that reads an ASCII sign has to come
  // before the rows that write it: "-" becomes "&" before "." becomes "-", and "," becomes "]"
  // before U+090F becomes ",". No row reads the f and Z of the moves, so they come through.
  for (const auto& [from, to] : kTable) ReplaceAll(text, from, to);
  return EncodeUtf8(text);
}

}  // namespace Hometide::UnicodeToKruti
