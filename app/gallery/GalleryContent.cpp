#include "gallery/GalleryContent.h"

#include <cstdio>
#include <exception>
#include <string>

#include "gallery/GallerySwipeView.h"
#include "gallery/WidgetGalleryPage.h"
#include "foundation/GlobalLogger.h"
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

void GalleryContent::RegisterClasses() {
    UiLayouts::Install();
    ShellClasses::Register();
    UiLayouts::RegisterElement<WidgetGalleryPage>();
    // The page's layout is development content, apart from the interface's own layouts.
    platform::Templates::Register(platform::Templates::UiPath("Page", WidgetGalleryPage::kClassName), [](platform::GameObject& root) {
        std::string text;
        std::string error;
        if (!ReadContentRecordText(kLayoutKey, text, error)) {
            GlobalLogger::LogError(LogCategory::UI, "Widget gallery: " + error);
            return;
        }
        try {
            const platform::ObjectLayout::Json node = platform::ParseJsonText(text);
            platform::ObjectLayout::Check(node, kLayoutKey);
            platform::ObjectLayout::Fill(node, root);
        } catch (const std::exception& failure) {
            GlobalLogger::LogError(LogCategory::UI, std::string("Widget gallery: ") + failure.what());
        }
    });
    platform::ObjectLayout::RegisterClassAfterChildren(
        "GallerySwipeView", [](platform::GameObject& object, const platform::ObjectLayout::Json&) {
            if (auto* view = object.AddComponent<GallerySwipeView>()) view->label = object.GetComponentInChildren<platform::Text>(true);
        });
}

void GalleryContent::Start() {
    RegisterClasses();
    Main::Instance()->launch = false;
}

void GalleryContent::Step(float dt) {
    DesktopContent::Step(dt);
    if (opened_ || !Main::IsInitialized) return;
    opened_ = true;
    Main::ApplySavedLanguage();
    // The gallery shows the shortcut buttons' key hints, which the player's guide setting gates.
    UserConfig::Data config = UserConfig::Load();
    if (!config.isShortcutGuideOn) {
        config.isShortcutGuideOn = true;
        UserConfig::Save(config);
    }
    GlobalUIManager::Instance()->OpenPage<WidgetGalleryPage>();
}

void GalleryContent::RequestClose() {
    Main::Quit();
}

bool GalleryContent::Finished() const {
    return Main::IsQuitting() || Main::StartupFailed();
}

int GalleryContent::Finish() {
    if (Main::StartupFailed()) {
        std::fprintf(stderr, "game: the interface cannot start: a required asset cannot be read (see the log)\n");
        return 1;
    }
    return 0;
}
