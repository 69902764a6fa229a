#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ObjectTemplate.h"
#include "foundation/UIComponent.h"
#include "foundation/UITransitionComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RecyclingList.h"

namespace platform {
class GameObject;
class Image;
class Sprite;
}
class LocalizationText;
class ToggleUIComponent;

struct LibraryStoryViewData {
    virtual ~LibraryStoryViewData() = default;
    // The last entry, drawn without the line below it.
    bool isLast = false;
};

// A story video: unlocked once the main planet of that number is fully cleared on Easy.
struct LibraryStoryVideoViewData : LibraryStoryViewData {
    int viewPlanetNumber = 0;
    // The title's text key and the video's name.
    std::string videoNameKey;
};

// A main planet's opening and closing art.
struct LibraryStoryPlanetViewData : LibraryStoryViewData {
    std::string planetId;
    std::string artStart;
    std::string artEnd;
    // Each picture loaded on its first show and kept, missing or not: a scrolled cell redraws often.
    struct Art {
        std::shared_ptr<const platform::Sprite> sprite;
        bool loaded = false;
    };
    mutable Art artStartShown;
    mutable Art artEndShown;
};

// The view of one timeline entry.
class LibraryStoryView : public OrvAsset::UIComponent {
public:
    const LibraryStoryViewData* Data() const { return data_; }
    virtual void SetData(const LibraryStoryViewData* data);
    virtual void Redraw() = 0;

protected:
    const LibraryStoryViewData* data_ = nullptr;
};

class LibraryStoryPlanetView : public LibraryStoryView {
public:
    using OnShowEvent = platform::Event<const LibraryStoryPlanetViewData*, bool>;

    platform::Ref<LocalizationText> textTitle;
    platform::Ref<platform::Image> previewArtStart;
    platform::Ref<platform::Image> previewArtEnd;
    platform::Ref<ToggleUIComponent> toggleStart;
    platform::Ref<ToggleUIComponent> toggleEnd;
    platform::Ref<platform::GameObject> line;

    const LibraryStoryPlanetViewData* PlanetData() const { return planetData_; }
    void SetData(const LibraryStoryViewData* data) override;
    void Redraw() override;
    OnShowEvent& OnShow() { return onShow_; }
    // A picture's button: locked pictures ignore the press, their art is a reward of progress.
    void OnClickShow(bool isStart);

private:
    const LibraryStoryPlanetViewData* planetData_ = nullptr;
    OnShowEvent onShow_;
};

class LibraryStoryVideoView : public LibraryStoryView {
public:
    using OnPlayEvent = platform::Event<const LibraryStoryVideoViewData*>;

    platform::Ref<LocalizationText> textTitle;
    platform::Ref<platform::GameObject> line;
    platform::Ref<ToggleUIComponent> toggleView;

    const LibraryStoryVideoViewData* VideoViewData() const { return videoViewData_; }
    void SetData(const LibraryStoryViewData* data) override;
    void Redraw() override;
    OnPlayEvent& OnPlay() { return onPlay_; }
    // The entry's button: a locked video ignores the press.
    void OnClickPlay();

private:
    const LibraryStoryVideoViewData* videoViewData_ = nullptr;
    OnPlayEvent onPlay_;
};

// A list cell holding one view of each kind; the entry's kind decides which one shows.
class LibraryStoryCell : public platform::RecyclingCell {
public:
    platform::Ref<LibraryStoryPlanetView> planetView;
    platform::Ref<LibraryStoryVideoView> videoView;

    void SetData(const LibraryStoryViewData* data);
};

// The library's story tab: a timeline of twelve entries, the planets' art and the story videos.
class LibraryStoryWindow : public OrvAsset::UITransitionComponent {
public:
    // Where the presses lead. Without one, a video opens the video popup and the credits the credits
    // popup; the image popup's library installs the art opener.
    struct Openers {
        std::function<void(const std::string& artId)> art;
        std::function<void(const std::string& videoName)> video;
        std::function<void()> credits;
    };
    static void SetOpeners(Openers openers);

    platform::Ref<platform::RecyclingList> scroller;
    float viewSize = 200.0f;
    OrvAsset::ObjectTemplate<platform::GameObject> videoView;
    OrvAsset::ObjectTemplate<platform::GameObject> planetView;

    const std::vector<std::unique_ptr<LibraryStoryViewData>>& Datas() const { return datas_; }
    void Initialize();
    void Refresh();
    void OnPlay(const LibraryStoryVideoViewData* data);
    void OnShow(const LibraryStoryPlanetViewData* data, bool isStart);
    void CleanUp() { isInitialized_ = false; }

protected:
    // The transition's own show hook stays as it is beside the planet entry's OnShow.
    using OrvAsset::UITransitionComponent::OnShow;

private:
    platform::RecyclingCell* MakeCell(platform::Transform* parent);

    bool isInitialized_ = false;
    std::vector<std::unique_ptr<LibraryStoryViewData>> datas_;
    std::vector<platform::Subscription> subscriptions_;
};
