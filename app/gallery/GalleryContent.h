#pragma once

#include "DesktopContent.h"

// The widget gallery in the window: the application's start-up without its title, then the gallery
// page. Over once the application quits.
class GalleryContent : public DesktopContent {
public:
    static constexpr const char* kUsage =
        "widget gallery (development builds):\n"
        "  --gallery           in a window, show one of each interface widget instead of the application\n"
        "  --gallery-icons     in a window, list every entity icon of the bundled data instead of the application\n"
        "  --gallery-decks     in a window, edit the decks of each kind and show the deck chooser instead of the application\n"
        "  --gallery-widgets   in a window, show the lobby widgets (challenge modes, minimap, enhancement, renovation)\n"
        "  --gallery-hangar    in a window, show the hangar's skill, item and card tabs with manufacturing\n"
        "  --gallery-shop-panels  in a window, show the shop's pass, membership, exchange, ad-life and reward-box panels\n";

    enum class Page { Widgets, Icons, Decks, LobbyWidgets, HangarTabs, ShopPanels };
    explicit GalleryContent(Page page = Page::Widgets) : page_(page) {}

    void Start() override;
    void Step(float dt) override;
    void RequestClose() override;
    bool Finished() const override;
    int Finish() override;

    // The page's layout, a development content record.
    static constexpr const char* kLayoutKey = "dev/gallery/WidgetGalleryPage";
    static constexpr const char* kIconLayoutKey = "dev/gallery/IconGalleryPage";
    static constexpr const char* kDeckLayoutKey = "dev/gallery/DeckGalleryPage";
    static constexpr const char* kLobbyWidgetLayoutKey = "dev/gallery/LobbyWidgetGalleryPage";
    static constexpr const char* kHangarTabLayoutKey = "dev/gallery/HangarTabGalleryPage";
    static constexpr const char* kShopPanelLayoutKey = "dev/gallery/ShopPanelGalleryPage";
    // Registers the gallery page's class and layout with the interface's layouts.
    static void RegisterClasses();

private:
    Page page_;
    bool opened_ = false;
};
