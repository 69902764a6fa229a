#include "gallery/GalleryContent.h"

#include <cstdio>

#include "gallery/GallerySwipeView.h"
#include "gallery/WidgetGalleryPage.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/GameObject.h"
#include "shell/Main.h"
#include "shell/ShellClasses.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UiLayouts.h"

void GalleryContent::RegisterClasses() {
    UiLayouts::Install();
    ShellClasses::Register();
    UiLayouts::RegisterElement<WidgetGalleryPage>();
    platform::ObjectLayout::RegisterClassAfterChildren(
        "GallerySwipeView", [](platform::GameObject& object, const platform::ObjectLayout::Json&) {
            if (auto* view = object.AddComponent<GallerySwipeView>()) view->label = object.GetComponentInChildren<platform::Text>();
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
