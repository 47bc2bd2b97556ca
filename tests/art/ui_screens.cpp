/*
 * Fills two playtest screens with interface parts so that their look can be judged at a glance.
 * The first sets the widgets side by side in different states; the second puts text in several
 * scripts into a scrolling column. Both start with a canvas and a shade and hang the rest below
 * it, so later parts depend on the object returned by an earlier call.
 */
#include "art/ui/progress_marks.h"
#include "art/ui/ui.h"
#include "tools/playtest/screen_entry.h"

namespace Hometide::Art::Ui {
namespace {

void BuildSkinSampler() {
  Object& canvas = AddCanvas("Skin");
  AddShade(canvas, kMint);
  AddTitle(canvas, "Title", "DAY 12", {{0, 870}, {420, 110}});
  AddCounter(canvas, "Coins", Icon("coin"), "1250", {{370, 870}, {270, 90}});
  AddCounter(canvas, "Socks", Emoji("🧦"), "2/5", {{-380, 870}, {250, 90}});
  Object& card = AddCard(canvas, "Card", {{0, 290}, {920, 760}});
  AddRibbon(card, "Ribbon", "Well done!", {{0, 0}, {820, 190}, Anchor::kTop});
  // One string mixes colour, a link with an underline, wrapping and emoji, so they are seen
  // working together.
  AddText(card, "Text",
          "Rounded <color=#FF6F91>text</color> that wraps, with a <link=a><u>link</u></link> and 🍎🧦",
          {{0, 205}, {780, 150}});
  AddButton(card, "Next", "Next", {{0, 25}, {520, 170}}, kGreen, "next");
  AddSwitch(card, "On", {{-260, -130}, {170, 90}}, true);
  AddSwitch(card, "Off", {{-60, -130}, {170, 90}}, false);
  AddBadge(card, "Tick", "tick", {{140, -130}, {110, 110}}, kGreen);
  AddBadge(card, "Cross", "close", {{280, -130}, {110, 110}}, kRed);
  // The call returns the bar's fill, which is set to 60 percent right here.
  AddProgressBar(card, "Bar", {{0, -270}, {700, 64}}, kPink).fillAmount = 0.6f;

  Object& grid = AddRect(canvas, "Icons", {{0, -400}, {1, 1}});
  grid.Add<Layout>(6, 16.0f);
  int count = 0;
  for (const char* icon :
       {"back", "clock", "close", "coin", "gallery", "gift", "heart", "hint", "lock", "play", "restart",
        "settings", "shop", "skip", "sound", "star", "vibration", "video"}) {
    // The icon's name serves as the object's name too, and the count moves on to the next toy
    // colour, from 0 to 17.
    AddIconButton(grid, icon, icon, {.size = {150, 150}}, ToyColor(count++));
  }
  Picture& clock = AddPicture(canvas, "Clock", Ring(), {{-420, -810}, {170, 170}}, kViolet);
  clock.fill = Picture::Fill::Clockwise;
  clock.fillAmount = 0.7f;
  // Only the first two of the four marks are set, so the others show how an open one looks.
  ProgressMarks& marks = AddProgressMarks(canvas, "Marks", {{-40, -810}, {1, 100}}, 4);
  marks.Set(0, ProgressMarks::Mark::Tick);
  marks.Set(1, ProgressMarks::Mark::Cross);
  AddTutorialHand(canvas, {370, -710});
}

void BuildScriptSampler() {
  Object& canvas = AddCanvas("Scripts");
  AddShade(canvas, kRose);
  Object& column =
      AddScrollColumn(AddCard(canvas, "Card", {.size = {960, 1700}}), "List", {.size = {880, 1620}}, 44);
  // Arabic and Hebrew run from right to left with Latin letters or digits inside them. The Thai
  // line has no spaces, so wrapping must find the words itself, and the family and the thumb are
  // emoji joined from several code points.
  for (const char* text :
       {"Small print is <b>bold</b>, <i>slanted</i> or <size=150%>large</size>, and wraps ★ ✓",
        "Большое спасибо, что вы играете с нами каждый день!",
        "شكرًا لأنك تلعب Hometide معنا كل يوم، نتمنى لك وقتًا ممتعًا مع العائلة!",
        "תודה שאתם משחקים איתנו כבר 12 ימים, ושיהיה לכם יום נפלא!",
        "हर दिन हमारे साथ खेलने के लिए धन्यवाद, आपका स्वागत है और दिन शुभ हो!",
        "ขอบคุณที่เล่นเกมกับเราทุกวันขอให้สนุกกับครอบครัวของคุณนะคะ", "👨‍👩‍👧 👍🏽 ❤️ 🎉"}) {
    const TextStyle style = {.size = 46,
                             .color = kTextColor,
                             .weight = FontWeight::Medium,
                             .align = TextAlign::Start,
                             .lineSpacing = 1.45f};
    // The height of 1 only holds the place: ContentFitter fits the label to its text, whose
    // wrapped height is not known here.
    AddLabel(column, "Text", text, {.size = {840, 1}}, style).object().Add<ContentFitter>();
  }
  AddButton(column, "Accept", "موافق", {.size = {420, 130}}, kBlue, "tick");
  AddButton(column, "Skip", "Skip this level for a video", {.size = {560, 170}}, kOrange, "video");
}

// The names are written out in full, with the "art_" prefix, as no helper adds it here.
const Playtest::ScreenList kScreens{{"art_ui", BuildSkinSampler}, {"art_ui_scripts", BuildScriptSampler}};

}  // namespace
}  // namespace Hometide::Art::Ui
