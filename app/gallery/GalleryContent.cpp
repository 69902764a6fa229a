/*
 * Runs one gallery page in place of the normal title page. Start registers the classes, templates
 * and layouts the pages are made from and turns the main object's launch off; Step then waits for
 * the main object to be initialized and opens the page chosen in the constructor, once. Closing
 * goes through Main::Quit, and Finished and Finish read the outcome back from Main. Errors in
 * registering content are logged and do not stop the gallery.
 */
#include "gallery/GalleryContent.h"

#include <cstdio>
#include <exception>
#include <string>

#include "BattleContentSetup.h"
#include "gallery/DeckGalleryPage.h"
#include "gallery/PickerGalleryPanel.h"
#include "gallery/GallerySwipeView.h"
#include "gallery/HangarTabGalleryPage.h"
#include "gallery/IconGalleryPage.h"
#include "gallery/ShopPanelGalleryPage.h"
#include "shop/pages/ShopPanelClasses.h"
#include "lobby/pages/hangar/HangarTabClasses.h"
#include "gallery/LobbyWidgetGalleryPage.h"
#include "gallery/WidgetGalleryPage.h"
#include "battle/skills/SkillContent.h"
#include "foundation/GlobalLogger.h"
#include "lobby/decks/DeckClasses.h"
#include "lobby/icons/IconClasses.h"
#include "lobby/widgets/LobbyWidgetClasses.h"
#include "popups/BattlePopups.h"
#include "popups/InformationPlayerDataUi.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/records/JsonParse.h"
#include "platform/scene/Templates.h"
#include "shell/ContentAsset.h"
#include "platform/scene/GameObject.h"
#include "playerdata/UserConfig.h"
#include "shell/Main.h"
#include "shell/ShellClasses.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UiLayouts.h"

namespace {

// A template from a development content record, apart from the interface's own layouts.
void RegisterDevTemplate(const std::string& path, const char* key) {
    // The callback reads the record when it runs, not at registration, so a missing record shows
    // up only then. It captures the key as a bare pointer, so callers must pass literals or static
    // constants.
    platform::Templates::Register(path, [key](platform::GameObject& root) {
        std::string text;
        std::string error;
        // On a failed read the root is left as it came, without content, and the reason is logged.
        if (!ReadContentRecordText(key, text, error)) {
            GlobalLogger::LogError(LogCategory::UI, "Gallery: " + error);
            return;
        }
        try {
            const platform::ObjectLayout::Json node = platform::ParseJsonText(text);
            // Check comes before Fill, so a node it rejects by throwing never touches the root.
            // Parsing and filling errors end in the same catch, which keeps a bad record from
            // ending the program.
            platform::ObjectLayout::Check(node, key);
            platform::ObjectLayout::Fill(node, root);
        } catch (const std::exception& failure) {
            GlobalLogger::LogError(LogCategory::UI, std::string("Gallery: ") + failure.what());
        }
    });
}

// A page's layout from a development content record.
void RegisterDevLayout(const char* className, const char* key) {
    // The page's class name decides the template path, so the name given here must be the one its
    // element is registered under.
    RegisterDevTemplate(platform::Templates::UiPath("Page", className), key);
}

}  // namespace

void GalleryContent::RegisterClasses() {
    UiLayouts::Install();
    ShellClasses::Register();
    IconClasses::Register();
    DeckClasses::Register();
    LobbyWidgetClasses::Register();
    // The icons' information popup among them.
    RegisterPopupClasses();
    InformationPlayerDataUi::Install();
    // The skill templates describe the bundled skill texts on the information panels.
    std::string skillError;
    // A failure here costs only the skill descriptions, so it is logged and registration goes on.
    if (!SkillContent::RegisterBundledTemplates(&skillError)) {
        GlobalLogger::LogError(LogCategory::UI, "Gallery: the skill templates cannot be read: " + skillError);
    }
    UiLayouts::RegisterElement<WidgetGalleryPage>();
    UiLayouts::RegisterElement<IconGalleryPage>();
    UiLayouts::RegisterElement<DeckGalleryPage>();
    PickerGalleryPanel::Register();
    RegisterDevLayout(WidgetGalleryPage::kClassName, kLayoutKey);
    RegisterDevLayout(IconGalleryPage::kClassName, kIconLayoutKey);
    RegisterDevLayout(DeckGalleryPage::kClassName, kDeckLayoutKey);
    UiLayouts::RegisterElement<LobbyWidgetGalleryPage>();
    RegisterDevLayout(LobbyWidgetGalleryPage::kClassName, kLobbyWidgetLayoutKey);
    RegisterDevTemplate(LobbyWidgetGalleryPage::ICON_TEMPLATE, "dev/gallery/IconChallengeMode");
    RegisterDevTemplate(LobbyWidgetGalleryPage::CELL_TEMPLATE, "dev/gallery/MinimapCell");
    HangarTabClasses::Register();
    UiLayouts::RegisterElement<HangarTabGalleryPage>();
    RegisterDevLayout(HangarTabGalleryPage::kClassName, kHangarTabLayoutKey);
    ShopPanelClasses::Register();
    UiLayouts::RegisterElement<ShopPanelGalleryPage>();
    RegisterDevLayout(ShopPanelGalleryPage::kClassName, kShopPanelLayoutKey);
    // The label is looked up among the object's children, so this class has to be added once they
    // exist. A view without a text keeps an empty label, and its Refresh then does nothing.
    platform::ObjectLayout::RegisterClassAfterChildren(
        "GallerySwipeView", [](platform::GameObject& object, const platform::ObjectLayout::Json&) {
            if (auto* view = object.AddComponent<GallerySwipeView>()) view->label = object.GetComponentInChildren<platform::Text>(true);
        });
}

void GalleryContent::Start() {
    // Registration comes before the first use of the main object here, so the classes and layouts
    // are in place for its start-up.
    RegisterClasses();
    if (page_ == Page::LobbyWidgets) {
        // The minimap reads a bundled stage's layout, which the battle's content registers.
        std::string error;
        if (!RegisterBattleContent(error)) GlobalLogger::LogError(LogCategory::UI, "Gallery: " + error);
    }
    // Turns off the launch into the title page, which leaves the window free for the gallery page
    // that Step opens.
    Main::Instance()->launch = false;
}

void GalleryContent::Step(float dt) {
    DesktopContent::Step(dt);
    // Until the main object is initialized each frame returns here. The flag is set right after,
    // so the rest of the method runs in a single frame and the page is not opened again.
    if (opened_ || !Main::IsInitialized) return;
    opened_ = true;
    Main::ApplySavedLanguage();
    // The gallery shows the shortcut buttons' key hints, which the player's guide setting gates.
    UserConfig::Data config = UserConfig::Load();
    // The change is written to the player's saved configuration and so lasts beyond the gallery.
    // It is saved only when the guide was off.
    if (!config.isShortcutGuideOn) {
        config.isShortcutGuideOn = true;
        UserConfig::Save(config);
    }
    if (page_ == Page::Icons) {
        GlobalUIManager::Instance()->OpenPage<IconGalleryPage>();
    } else if (page_ == Page::LobbyWidgets) {
        GlobalUIManager::Instance()->OpenPage<LobbyWidgetGalleryPage>();
    } else if (page_ == Page::Decks) {
        GlobalUIManager::Instance()->OpenPage<DeckGalleryPage>();
    } else if (page_ == Page::HangarTabs) {
        GlobalUIManager::Instance()->OpenPage<HangarTabGalleryPage>();
    } else if (page_ == Page::ShopPanels) {
        GlobalUIManager::Instance()->OpenPage<ShopPanelGalleryPage>();
    } else {
        // Page::Widgets, the constructor's default, has no branch of its own and ends here.
        GlobalUIManager::Instance()->OpenPage<WidgetGalleryPage>();
    }
}

void GalleryContent::RequestClose() {
    // Only asks the application to quit; the window's content counts as over once Finished sees
    // it.
    Main::Quit();
}

bool GalleryContent::Finished() const {
    // A failed start-up also ends the content, since the page would otherwise be waited for
    // without end.
    return Main::IsQuitting() || Main::StartupFailed();
}

int GalleryContent::Finish() {
    // Failure is checked first, so it gives exit code 1 even if the application is quitting as
    // well. A normal quit gives 0.
    if (Main::StartupFailed()) {
        std::fprintf(stderr, "game: the interface cannot start: a required asset cannot be read (see the log)\n");
        return 1;
    }
    return 0;
}
