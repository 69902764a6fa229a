/*
 * Gives the UI stack tests their fixture: page and popup classes that count their hooks, templates
 * for them, and helpers that open them and wait some frames. A class name is also the last part of
 * its template path, which is how a requested type and its template are matched. UiStackTest
 * registers the templates before it fetches the manager, and a test may clear and replace them for
 * elements that are not built yet.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/FakeShell.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "shell/ui/GlobalUIManager.h"

namespace uitest {

// Small elements that count their hooks.
template <class Base> class Counted : public Base {
public:
    int opens = 0;
    int closes = 0;
    bool consumeBackKey = false;
    int backKeys = 0;

protected:
    void OnOpen() override {
        ++opens;
        Base::OnOpen();
    }
    void OnClose() override {
        ++closes;
        Base::OnClose();
    }
    // Does not call Base, so consumeBackKey alone decides the answer.
    bool OnBackKey() override {
        ++backKeys;
        return consumeBackKey;
    }
};

// Turns the class name into the string kClassName, so that AddTemplate<APage> and
// UIClass::Named("APage") meet on the same text.
#define UITEST_ELEMENT(Name, Base)                                            \
    class Name : public Counted<Base> {                                       \
    public:                                                                   \
        static constexpr const char* kClassName = #Name;                      \
        const char* ClassName() const override { return kClassName; }         \
    }

UITEST_ELEMENT(APage, UIPage);
UITEST_ELEMENT(BPage, UIPage);
UITEST_ELEMENT(CPage, UIPage);
UITEST_ELEMENT(BackPage, UIPage);
UITEST_ELEMENT(APopup, UIPopup);
UITEST_ELEMENT(BPopup, UIPopup);

class FrontPage : public Counted<UIPage> {
public:
    static constexpr const char* kClassName = "FrontPage";
    const char* ClassName() const override { return kClassName; }
    // Opening a FrontPage also brings up a BackPage beneath it.
    UIClass BackgroundPageType() const override { return UIClass::Of<BackPage>(); }
};

// Registers the element's template: a canvas with the element on it.
template <class T> void AddTemplate(const char* folder, std::function<void(T&)> setUp = {}) {
    // The factory keeps its own copy of setUp because it runs later, when an element is built.
    // setUp comes last, on an element that already has its canvas.
    platform::Templates::Register(platform::Templates::UiPath(folder, T::kClassName),
                                  [setUp](platform::GameObject& root) {
                                      root.AddComponent<platform::Canvas>();
                                      T* element = root.AddComponent<T>();
                                      if (setUp) setUp(*element);
                                  });
}

class UiStackTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        platform::Templates::Clear();
        AddTemplate<APage>("Page");
        AddTemplate<BPage>("Page");
        AddTemplate<CPage>("Page");
        AddTemplate<FrontPage>("Page");
        AddTemplate<BackPage>("Page", [](BackPage& page) { page.isBackgroundPage = true; });
        AddTemplate<APopup>("Popup", [](APopup& popup) {
            popup.layerType = UILayerType::POPUP;
            popup.sfxOpenKey = "ui/open";
            popup.sfxCloseKey = "ui/close";
        });
        AddTemplate<BPopup>("Popup", [](BPopup& popup) {
            popup.layerType = UILayerType::POPUP;
            popup.isPassingInput = true;
        });
        ui = GlobalUIManager::Instance();
    }
    void TearDown() override {
        platform::Templates::Clear();
        ShellTest::TearDown();
    }

    // Gives null when the page is not open after the given frames.
    template <class T> T* Open(int frames = 6) {
        ui->OpenPage<T>();
        Step(frames);
        return ui->GetOpenedPage<T>();
    }
    // Takes the popup from its own callback, so that a test can tell several popups of one class
    // apart.
    template <class T> T* OpenPopup(int frames = 6) {
        T* opened = nullptr;
        ui->OpenPopup<T>([&opened](T* popup) { opened = popup; });
        Step(frames);
        return opened;
    }
    std::vector<int> Orders() const {
        std::vector<int> orders;
        for (const auto& element : ui->AllElements()) orders.push_back(element->LayerOrder());
        return orders;
    }

    GlobalUIManager* ui = nullptr;
};

}  // namespace uitest
