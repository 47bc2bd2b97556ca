/*
 * Extends the basic hub with ads, a shop and a gallery. Shop and gallery follow one pattern: an
 * object under the hub carries both the module and its menu component, while the visible screen is
 * a canvas whose root is registered with the UI module's views. Their inner pieces go into the
 * menu component and not into UIViews. Both use the same tile grid and close button. BuildHub has
 * to run first, since the Tessary component and its UI module come from there.
 */
#include "template/gallery/gallery_menu.h"
#include "template/gallery/gallery_module.h"
#include "template/hub/hub_parts.h"
#include "template/hub/hub_template.h"
#include "template/services/ads_module.h"
#include "template/shop/shop_menu.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide::Hub {

using namespace Art;
using namespace Art::Ui;

namespace {

// Turns a bare object into one tile. The grid keeps this function as its template, so it must not
// depend on anything but the object it is given.
void BuildTile(Object& object) {
  object.name = "Tile";
  object.Add<RectTransform>(Vec2(280, 280));
  auto& tile = object.Add<Tile>();
  // Added before the background, so when it is switched on only the part beyond the background's
  // 254 units shows, as a rim.
  tile.highlight = AddPicture(object, "Highlight", RoundedRect(56), {}, kGreen).object().SetActive(false);
  tile.background = AddPicture(object, "Background", RoundedRect(44), {.size = {254, 254}});
  // The background is what takes the touches for the whole tile.
  tile.background->raycastTarget = true;
  tile.icon = AddPicture(object, "Icon", {}, {{0, 26}, {160, 160}});
  tile.icon->preserveAspect = true;
  tile.text = AddText(object, "Text", "", {{0, -88}, {230, 56}}, 40);
  tile.coinIcon = AddPicture(object, "Coin", Icon("coin"), {{-76, -88}, {54, 54}}).object();
  tile.lockIcon = AddBadge(object, "Lock", "lock", {{86, 86}, {76, 76}}, kViolet);
  tile.lockedItemColor = Hex(0xD8D0E8, 0.75f);
}

TileGrid& AddTileGrid(Object& card, Spot spot) {
  Object& content = AddScrollColumn(card, "Items", spot, 12);
  // Three tiles of 280 take 840 units, which fits the 900 that both callers give the grid.
  content.Require<Layout>().perRow = 3;
  content.Require<Layout>().alignment = 0;
  auto& grid = content.Add<TileGrid>();
  grid.tileTemplate = BuildTile;
  // AddScrollColumn returns the content that moves; the scroll view is its parent.
  grid.scrollView = content.Parent()->Require<ScrollView>();
  return grid;
}

Button& AddCloseButton(Object& card) {
  return AddIconButton(card, "Close", "close", {{-40, -20}, {130, 130}, Anchor::kTopRight}, kPink);
}

void BuildShop(Object& hub, Tessary& tessary) {
  Object& module = hub.AddChild("Shop");
  tessary.shopModule = module.Add<ShopModule>();
  auto& menu = module.Add<ShopMenu>();
  // There is no shade here, unlike in the gallery, so the scene stays visible above the card at
  // the bottom.
  Object& screen = AddRect(AddCanvas("ShopCanvas", kMenuOrder, &hub), "ShopMenu");
  MakeFading(screen, tessary.uiModule->Views(), UIElementType::ShopMenu);
  menu.coinsText = AddCoinCounter(screen);

  Object& card = AddCard(screen, "Card", {{0, 600}, {980, 900}, Anchor::kBottom}, kSky);
  menu.grid = AddTileGrid(card, {{0, 50}, {900, 590}});
  menu.closeButton = AddCloseButton(card);
  menu.tabsHolder = AddRect(card, "Tabs", {{0, 0}, {1, 1}, Anchor::kTop});
  menu.tabsHolder->Add<Layout>(Layout::kRow, 20.0f);
  menu.tabActiveSprite = ButtonFace(kYellow);
  menu.tabInactiveSprite = ButtonFace(kLilac);
  // Captures nothing, so it can be kept and called long after this function has returned. The icon
  // is left without a sprite.
  menu.tabTemplate = [](Object& tab) {
    tab.name = "Tab";
    tab.Add<RectTransform>(Vec2(240, 150));
    tab.Add<Picture>().raycastTarget = true;
    tab.Add<Button>();
    AddPicture(tab, "Icon", {}, {{0, 10}, {96, 96}});
  };

  // The button's own text stays empty, because label, coin and price are separate pieces. They
  // span x = -345 to 95, 118 to 202 and 205 to 355, so they fit side by side within the half width
  // of 400.
  menu.buyButton = AddButton(card, "Buy", "", {{0, 110}, {800, 160}, Anchor::kBottom});
  Object& buy = menu.buyButton->object();
  menu.buyButtonLabelText = AddTitle(buy, "Label", "", {{-125, 10}, {440, 72}}, Darker(kGreen, 0.42f));
  AddPicture(buy, "Coin", Icon("coin"), {{160, 10}, {84, 84}});
  menu.buyButtonPriceText = AddTitle(buy, "Price", "", {{280, 10}, {150, 72}}, Darker(kGreen, 0.42f));
  menu.randomUnlockSwapCurve = {{0, 0}, {0.7f, 0.1f}, {1, 1}};
}

void BuildGallery(Object& hub, Tessary& tessary) {
  Object& module = hub.AddChild("Gallery");
  tessary.galleryModule = module.Add<GalleryModule>();
  auto& menu = module.Add<GalleryMenu>();
  // The shade is itself the root that fades, so the dimming comes and goes with the card.
  Object& screen = AddShade(AddCanvas("GalleryCanvas", kMenuOrder, &hub)).object();
  MakeFading(screen, tessary.uiModule->Views(), UIElementType::GalleryMenu);

  Object& card = AddCard(screen, "Card", {{0, -30}, {980, 1280}}, kSky);
  AddRibbon(card, "Title", "LEVELS", {{0, 0}, {640, 160}, Anchor::kTop});
  menu.grid = AddTileGrid(card, {{0, 60}, {900, 900}});
  menu.closeButton = AddCloseButton(card);
  menu.playButton = AddButton(card, "Play", "Play", {{0, 130}, {520, 170}, Anchor::kBottom}, kGreen, "play");
  menu.activeItemBackgroundColor = kButter;
}

}  // namespace

void BuildFullHub(Object& hub) {
  BuildHub(hub);
  // Finds the component that BuildHub has just added; the shop and gallery builders reach the
  // views through it.
  auto& tessary = hub.Require<Tessary>();
  tessary.adsModule = hub.AddChild("Ads").Add<AdsModule>();
  BuildShop(hub, tessary);
  BuildGallery(hub, tessary);
}

}  // namespace Hometide::Hub
