#pragma once

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "foundation/SafeCoroutine.h"
#include "foundation/UITransitionComponent.h"
#include "platform/math/Vector3.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "playerdata/PlayerDataEnums.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/scene/Event.h"
#include "platform/ui/Rect.h"
#include "shell/ui/BackKeyListener.h"
#include "shell/ui/UIClass.h"
#include "shell/ui/UIPage.h"
#include "shell/ui/LoadingScreen.h"
#include "shell/ui/UIPopup.h"

class HelpBubble;

// The process-wide owner of the interface's pages and popups. Templates load by class from
// "UI/Page/<class>" and "UI/Popup/<class>" in a later frame; one instance per page class is kept for
// the whole process, a new popup is made for every opening. The open elements stand in one list from
// bottom to top, and every change gives each its sorting order from its band.
class GlobalUIManager : public platform::Component {
public:
    using PageCallback = std::function<void(UIPage*)>;
    using PopupCallback = std::function<void(UIPopup*)>;
    using Action = std::function<void()>;

    // Authored settings.
    std::string uiLayer = "Default";
    int uiOrderPadding = 100;
    float uiPlaneDistance = 5.0f;
    float scrollSensitivity = 15.0f;
    // The tooltip's parts, the help bubble's and the toast's template paths, and where toasts go.
    platform::Ref<platform::Canvas> tooltipCanvas;
    platform::Ref<OrvAsset::UITransitionComponent> tooltipPanel;
    platform::Ref<platform::RectTransform> tooltipPivot;
    float tooltipOffset = 0.0f;
    platform::Ref<platform::Text> textTooltip;
    platform::Ref<platform::RectTransform> tooltipIconPivot;
    platform::Ref<platform::Image> imageTooltipIcon;
    std::string helpBubble;
    std::string toastPanel;
    platform::Ref<platform::Transform> toastParent;

    // The manager of the process: made, persistent, on first use.
    static GlobalUIManager* Instance();
    static GlobalUIManager* Existing();

    bool IsInteractable() const;
    void SetInteractable(bool value);
    bool IsTransitioning() const;
    // The interface draws with that camera; none goes back to the main camera. Every element hears it.
    void SetCamera(platform::Camera* camera);
    platform::Camera* UICamera() const { return uiCamera_.Get(); }
    bool IsVisible(const UIBase* element) const;
    bool IsPopupOpened() const { return !popups_.empty(); }
    const std::vector<platform::Ref<UIBase>>& AllElements() const { return allElements_; }

    // Pages.
    void OpenPage(const UIClass& type, PageCallback onStart = {}, PageCallback onEnd = {});
    OrvAsset::SafeCoroutine PushPage(UIPage* page, const UIClass& type, PageCallback onStart, PageCallback onEnd);
    void LoadPage(const UIClass& type, PageCallback onLoad);
    OrvAsset::SafeCoroutine ClosePage(UIPage* page, PageCallback onStart = {}, Action onEnd = {});
    OrvAsset::SafeCoroutine ClosePage(const UIClass& type, PageCallback onStart = {}, Action onEnd = {});
    OrvAsset::SafeCoroutine CloseTopPage(PageCallback onStart = {}, Action onEnd = {});
    UIPage* ClosePageImmediately(UIPage* page, PageCallback onStart = {});
    UIPage* ClosePageImmediately(const UIClass& type, PageCallback onStart = {});
    OrvAsset::SafeCoroutine CloseAllPages(bool includeBackground, Action onEnd = {});
    void CloseAllPagesImmediately(bool includeBackground);
    void UnloadPage(const UIClass& type);
    void ResetAndReturnToPage(const UIClass& type, bool includeBackground, PageCallback onStart = {},
                              PageCallback onEnd = {});
    UIPage* GetOpenedPage(const UIClass& type) const;

    // Popups.
    void OpenPopup(const UIClass& type, PopupCallback onStart = {}, PopupCallback onEnd = {});
    void LoadPopup(const UIClass& type, std::function<void(bool loaded)> onLoad);
    OrvAsset::SafeCoroutine ClosePopup(UIPopup* popup, PopupCallback onStart = {}, Action onEnd = {});
    OrvAsset::SafeCoroutine CloseTopPopup(PopupCallback onStart = {}, Action onEnd = {});
    void ClosePopupImmediately(UIPopup* popup, PopupCallback onStart = {});
    void CloseAllPopups(bool isImmediately);
    void UnloadPopup(const UIClass& type);
    // The top-most open popup of the class, or (lowest) the bottom-most.
    UIPopup* GetOpenedPopup(const UIClass& type, bool lowest = false) const;

    // Order of elements.
    void MoveFront(UIBase* element, UIBase* other = nullptr);
    void MoveBack(UIBase* element, UIBase* other = nullptr);
    void OrderingElements();
    void ValidateElements();

    // The frame loop: the back key, shortcuts, the screen-size and once-per-second events.
    LoadingScreen* GetLoadingScreen() const { return loadingScreen_.Get(); }
    // Shows the text in a new toast, which hides and destroys itself; several may show at once. Written
    // to the log when there is no toast template.
    void ShowToast(const std::string& text);
    // The tooltip of a handle object at a world position, above it or (isBottom) below; it hides when
    // its handle leaves the scene. Hiding with another handle than the shown one does nothing.
    void ShowTooltip(platform::GameObject* handle, const std::string& text, platform::SpritePtr icon,
                     platform::Vector3 worldPosition, bool isBottom);
    void HideTooltip(platform::GameObject* handle);
    platform::GameObject* TooltipHandle() const { return tooltipHandle_.Get(); }
    // A new help bubble under the target, pointing its way; none without a template.
    HelpBubble* ShowHelpBubble(platform::RectTransform* target, DirectionType direction, const std::string& textKey);
    HelpBubble* ShowHelpBubble(platform::RectTransform* target, DirectionType direction,
                               std::function<std::string()> localizeFunction);
    void RegisterBackKeyListener(IBackKeyListener* listener);
    void UnregisterBackKeyListener(IBackKeyListener* listener);
    void RegisterShortcut(IShortcutComponent* component);
    void UnregisterShortcut(IShortcutComponent* component);
    platform::Event<>& OnBackKey() { return onBackKey_; }
    platform::Event<>& OnScreenSizeChanged() { return onScreenSizeChanged_; }
    platform::Event<>& OnTimeSeconds() { return onTimeSeconds_; }
    // Raised once the start of play has loaded the lobby's pages, before the lobby opens.
    platform::Event<>& OnLobbyEntered() { return onLobbyEntered_; }
    void InvokeOnLobbyEntered() { onLobbyEntered_.Invoke(); }
    void SetApplicationPaused() { isApplicationPaused_ = true; }
    bool CheckApplicationPaused() const { return isApplicationPaused_; }
    bool ConsumeApplicationPaused() { return std::exchange(isApplicationPaused_, false); }
    // Whether the input mapping's action is held.
    static bool GetButton(int actionId);

    // Writes the cameras, the scene cover, the open elements and the tutorial to the log.
    void ShowDebugPanel() const;

    // Typed forms.
    template <class T> void OpenPage(std::function<void(T*)> onStart = {}, std::function<void(T*)> onEnd = {}) {
        OpenPage(UIClass::Of<T>(), Cast<T, UIPage>(std::move(onStart)), Cast<T, UIPage>(std::move(onEnd)));
    }
    template <class T> T* GetOpenedPage() const { return static_cast<T*>(GetOpenedPage(UIClass::Of<T>())); }
    template <class T> void LoadPage(std::function<void(T*)> onLoad = {}) {
        LoadPage(UIClass::Of<T>(), Cast<T, UIPage>(std::move(onLoad)));
    }
    template <class T> void UnloadPage() { UnloadPage(UIClass::Of<T>()); }
    template <class T>
    void ResetAndReturnToPage(bool includeBackground = true, std::function<void(T*)> onStart = {},
                              std::function<void(T*)> onEnd = {}) {
        ResetAndReturnToPage(UIClass::Of<T>(), includeBackground, Cast<T, UIPage>(std::move(onStart)),
                             Cast<T, UIPage>(std::move(onEnd)));
    }
    template <class T> void OpenPopup(std::function<void(T*)> onStart = {}, std::function<void(T*)> onEnd = {}) {
        OpenPopup(UIClass::Of<T>(), Cast<T, UIPopup>(std::move(onStart)), Cast<T, UIPopup>(std::move(onEnd)));
    }
    template <class T> T* GetOpenedPopup(bool lowest = false) const {
        return static_cast<T*>(GetOpenedPopup(UIClass::Of<T>(), lowest));
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    template <class T, class B> static std::function<void(B*)> Cast(std::function<void(T*)> f) {
        if (!f) return {};
        return [f = std::move(f)](B* element) { f(static_cast<T*>(element)); };
    }
    void LoadTemplate(const char* folder, const std::string& name, std::function<void(bool)> onLoad);
    void LoadPagePrefab(const UIClass& type, PageCallback onLoad);
    void RemoveElement(const UIBase* element);
    platform::Routine CloseAllRoutine(std::vector<OrvAsset::SafeCoroutine> handles, Action onEnd);
    int SortingValue(int layerId) const;

    platform::Ref<platform::CanvasGroup> mainCanvasGroup_;
    int layerId_ = 0;
    std::map<std::string, platform::Ref<UIPage>> pageCache_;
    std::map<std::string, bool> popupCache_;
    std::set<std::string> openPendingPageTypes_;
    std::vector<platform::Ref<UIBase>> allElements_;
    std::vector<platform::Ref<UIPage>> pages_;
    std::vector<platform::Ref<UIPopup>> popups_;
    platform::Ref<UIPage> backgroundPage_;
    platform::Ref<LoadingScreen> loadingScreen_;
    platform::Ref<platform::Camera> uiCamera_;
    platform::Ref<platform::GameObject> tooltipHandle_;
    // Removed entries become null, so a walk over a snapshot skips them.
    std::vector<IBackKeyListener*> backKeyListeners_;
    std::vector<IShortcutComponent*> shortcutComponents_;
    platform::Event<> onBackKey_;
    platform::Event<> onScreenSizeChanged_;
    platform::Event<> onTimeSeconds_;
    platform::Event<> onLobbyEntered_;
    bool isApplicationPaused_ = false;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    platform::Rect safeArea_{};
    int timeSeconds_ = 0;
    void DebugKeys();
    bool BackKey();
    void Shortcuts();
    void ScreenAndClock();
    void StaleTooltip();
    HelpBubble* MakeHelpBubble(platform::RectTransform* target);
};
