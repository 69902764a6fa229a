/*
 * Builds the library's story timeline and shows it through a recycled list whose cells can draw
 * either a video or a planet entry. Initialize creates the fixed entries in datas_, which owns
 * them; the views hold plain pointers to them. At each redraw a view works out what is unlocked
 * from the player's record and keeps the answer in its toggles, which the button handlers read
 * back. An accepted press goes through the view's event to the window's OnPlay or OnShow, and from
 * there to the shared openers or, for videos and credits, a default popup.
 */
#include "lobby/pages/library/LibraryStoryWindow.h"

#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/UserData.h"
#include "shell/GlobalResourceManager.h"
#include "shell/pages/VideoPopup.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UIClass.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

constexpr const char* kCreditVideo = "video_credit";
constexpr const char* kCreditPopup = "CreditPopup";

// One set of openers serves all windows. It is built on the first call, so SetOpeners does not
// depend on the order of static initialization.
LibraryStoryWindow::Openers& TheOpeners() {
    static LibraryStoryWindow::Openers openers;
    return openers;
}

void SetToggle(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

bool ToggleOn(const platform::Ref<ToggleUIComponent>& toggle) {
    const ToggleUIComponent* t = toggle.Get();
    return t != nullptr && t->IsOn();
}

void SetTitle(const platform::Ref<LocalizationText>& label, const std::string& key) {
    if (LocalizationText* text = label.Get()) text->SetKey(key);
}

void SetUnknownTitle(const platform::Ref<LocalizationText>& label) {
    if (LocalizationText* text = label.Get()) text->SetText("???");
}

// Without a resource manager, loaded stays false and a later draw tries again. A locked entry
// clears the picture, which may still show the art of the cell's previous planet.
void ShowArt(const platform::Ref<platform::Image>& image, bool unlocked, const std::string& artId,
             LibraryStoryPlanetViewData::Art& art) {
    platform::Image* picture = image.Get();
    if (picture == nullptr) return;
    if (unlocked && !art.loaded) {
        if (GlobalResourceManager* resources = GlobalResourceManager::Instance()) {
            art.sprite = resources->LoadArtImage(artId);
            art.loaded = true;
        }
    }
    picture->SetSprite(unlocked ? art.sprite : nullptr);
}

// The highest number among the open main planets the player has cleared on Easy to the last stage.
int HighestClearedMainPlanet() {
    const UserData* user = UserData::Data();
    int highest = 0;
    if (user == nullptr) return highest;
    if (const auto& planets = MasterData::PlanetList()) {
        for (const MasterPlanet& planet : *planets) {
            if (!planet.IsOpen() || planet.ContentsType() != MasterPlayContentsType::Main) continue;
            if (user->GetPlanetInfo(planet.Id().value_or(std::string())).ec >= planet.TotalStageCount()) {
                // Planets need not be cleared in order: with 1 and 3 cleared and 2 unfinished, the
                // result is 3. With no cleared planet it stays 0.
                highest = std::max(highest, planet.Number());
            }
        }
    }
    return highest;
}

} // namespace

void LibraryStoryView::SetData(const LibraryStoryViewData* data) {
    data_ = data;
    Redraw();
}

void LibraryStoryPlanetView::SetData(const LibraryStoryViewData* data) {
    // Set before the base call, because that call runs Redraw, which reads planetData_ and not
    // data_. An entry of another kind gives null, and Redraw then leaves the view as it is.
    planetData_ = dynamic_cast<const LibraryStoryPlanetViewData*>(data);
    LibraryStoryView::SetData(data);
}

void LibraryStoryPlanetView::Redraw() {
    const LibraryStoryPlanetViewData* row = planetData_;
    if (row == nullptr) return;
    const MasterPlanet master = MasterData::GetPlanet(row->planetId);
    const UserData* user = UserData::Data();
    const UserData::PlanetInfo info = user != nullptr ? user->GetPlanetInfo(row->planetId) : UserData::PlanetInfo{};
    if (master.ByteBuffer() && info.ul) {
        SetTitle(textTitle, Localization::GetPlanetNameKey(row->planetId));
        // With 10 main stages out of 15 in total, an ec of 12 opens the first picture and not the
        // second, which needs all 15.
        SetToggle(toggleStart, info.ec >= master.MainStageCount());
        SetToggle(toggleEnd, info.ec >= master.TotalStageCount());
    } else {
        SetUnknownTitle(textTitle);
        SetToggle(toggleStart, false);
        SetToggle(toggleEnd, false);
    }
    // Reads back the toggles set above, so the two steps must stay in this order; otherwise the
    // art would follow the lock state of the cell's previous planet.
    ShowArt(previewArtStart, ToggleOn(toggleStart), row->artStart, row->artStartShown);
    ShowArt(previewArtEnd, ToggleOn(toggleEnd), row->artEnd, row->artEndShown);
    if (platform::GameObject* connector = line.Get()) connector->SetActive(!row->isLast);
}

void LibraryStoryPlanetView::OnClickShow(bool isStart) {
    if (planetData_ == nullptr || !ToggleOn(isStart ? toggleStart : toggleEnd)) return;
    onShow_.Invoke(planetData_, isStart);
}

void LibraryStoryVideoView::SetData(const LibraryStoryViewData* data) {
    videoViewData_ = dynamic_cast<const LibraryStoryVideoViewData*>(data);
    LibraryStoryView::SetData(data);
}

void LibraryStoryVideoView::Redraw() {
    const LibraryStoryVideoViewData* row = videoViewData_;
    if (row == nullptr) return;
    // The highest cleared number is at least 0, so an entry with number 0 is open from the
    // beginning, while one with 9 waits for a cleared planet numbered 9 or more.
    const bool locked = HighestClearedMainPlanet() < row->viewPlanetNumber;
    SetToggle(toggleView, !locked);
    if (locked) {
        SetUnknownTitle(textTitle);
    } else {
        SetTitle(textTitle, row->videoNameKey);
    }
    if (platform::GameObject* connector = line.Get()) connector->SetActive(!row->isLast);
}

void LibraryStoryVideoView::OnClickPlay() {
    if (videoViewData_ == nullptr || !ToggleOn(toggleView)) return;
    onPlay_.Invoke(videoViewData_);
}

// The casts pick the one view that fits the entry; null fits neither and hides both. The hidden
// view is not given the new entry and keeps its last one.
void LibraryStoryCell::SetData(const LibraryStoryViewData* data) {
    const bool isVideo = dynamic_cast<const LibraryStoryVideoViewData*>(data) != nullptr;
    const bool isPlanet = dynamic_cast<const LibraryStoryPlanetViewData*>(data) != nullptr;
    if (LibraryStoryVideoView* video = videoView.Get()) {
        video->GetGameObject().SetActive(isVideo);
        if (isVideo) video->SetData(data);
    }
    if (LibraryStoryPlanetView* planet = planetView.Get()) {
        planet->GetGameObject().SetActive(isPlanet);
        if (isPlanet) planet->SetData(data);
    }
}

// Replaces all three openers at once: one left empty here drops what an earlier call had set.
void LibraryStoryWindow::SetOpeners(Openers openers) { TheOpeners() = std::move(openers); }

platform::RecyclingCell* LibraryStoryWindow::MakeCell(platform::Transform* parent) {
    platform::GameObject* object = platform::GameObject::Create("StoryCell", parent);
    object->AddComponent<platform::RectTransform>();
    auto* cell = object->AddComponent<LibraryStoryCell>();
    const platform::Ref<LibraryStoryWindow> self = this;
    if (platform::GameObject* made = videoView.Instantiate(&object->GetTransform())) {
        cell->videoView = made->GetComponent<LibraryStoryVideoView>();
        if (LibraryStoryVideoView* view = cell->videoView.Get()) {
            // The window keeps the subscription, not the cell, and the handler looks the window up
            // through a Ref before using it.
            subscriptions_.push_back(view->OnPlay().Subscribe([self](const LibraryStoryVideoViewData* row) {
                if (LibraryStoryWindow* window = self.Get()) window->OnPlay(row);
            }));
        }
    }
    if (platform::GameObject* made = planetView.Instantiate(&object->GetTransform())) {
        cell->planetView = made->GetComponent<LibraryStoryPlanetView>();
        if (LibraryStoryPlanetView* view = cell->planetView.Get()) {
            subscriptions_.push_back(view->OnShow().Subscribe([self](const LibraryStoryPlanetViewData* row, bool isStart) {
                if (LibraryStoryWindow* window = self.Get()) window->OnShow(row, isStart);
            }));
        }
    }
    return cell;
}

// Starts from an empty datas_, so a run after CleanUp makes the same entries again without their
// kept art. The entries are made before the scroller is checked, so Datas() is filled even without
// a list.
void LibraryStoryWindow::Initialize() {
    datas_.clear();
    const auto video = [this](const char* key, int number, bool isLast = false) {
        auto row = std::make_unique<LibraryStoryVideoViewData>();
        row->videoNameKey = key;
        row->viewPlanetNumber = number;
        row->isLast = isLast;
        datas_.push_back(std::move(row));
    };
    // Both art ids are put together from the name: "verud" gives art_verud_start and
    // art_verud_end, used for the preview and passed on to the art opener.
    const auto planet = [this](const char* id, const char* name) {
        auto row = std::make_unique<LibraryStoryPlanetViewData>();
        row->planetId = id;
        row->artStart = std::string("art_") + name + "_start";
        row->artEnd = std::string("art_") + name + "_end";
        datas_.push_back(std::move(row));
    };
    // The order of these calls is the order of the timeline.
    video("video_intro", 0);
    planet("n01", "verud");
    planet("n02", "rovodo");
    planet("n03", "nero");
    planet("n04", "mnima");
    planet("n05", "sofos");
    planet("n06", "petra");
    planet("n07", "aionios");
    planet("n08", "profitis");
    planet("n09", "flox");
    video("video_ending", 9);
    // Has to stay the last call, as it alone carries isLast, which hides the connecting line.
    video(kCreditVideo, 0, true);
    platform::RecyclingList* list = scroller.Get();
    if (list == nullptr) return;
    const platform::Ref<LibraryStoryWindow> self = this;
    list->SetCellLength(viewSize);
    list->SetCellMaker([self](platform::Transform* parent) -> platform::RecyclingCell* {
        LibraryStoryWindow* window = self.Get();
        return window != nullptr ? window->MakeCell(parent) : nullptr;
    });
    list->SetCellFiller([self](platform::RecyclingCell& cell, int index) {
        LibraryStoryWindow* window = self.Get();
        auto* story = dynamic_cast<LibraryStoryCell*>(&cell);
        if (window == nullptr || story == nullptr || index < 0 || static_cast<std::size_t>(index) >= window->datas_.size()) return;
        story->SetData(window->datas_[static_cast<std::size_t>(index)].get());
    });
}

void LibraryStoryWindow::Refresh() {
    if (!isInitialized_) {
        isInitialized_ = true;
        Initialize();
    }
    if (platform::RecyclingList* list = scroller.Get()) list->SetCount(static_cast<int>(datas_.size()));
}

void LibraryStoryWindow::OnPlay(const LibraryStoryVideoViewData* data) {
    if (data == nullptr) return;
    const Openers& openers = TheOpeners();
    // The credits are recognised by their key and handled first, so they never reach the video
    // opener.
    if (data->videoNameKey == kCreditVideo) {
        if (openers.credits) {
            openers.credits();
        } else {
            GlobalUIManager::Instance()->OpenPopup(UIClass::Named(kCreditPopup));
        }
        return;
    }
    if (openers.video) {
        openers.video(data->videoNameKey);
        return;
    }
    // The callback takes its own copy of the name, so it does not depend on the entry still being
    // there when it runs.
    const std::string name = data->videoNameKey;
    GlobalUIManager::Instance()->OpenPopup<VideoPopup>([name](VideoPopup* popup) {
        if (popup != nullptr) popup->Set(name);
    });
}

void LibraryStoryWindow::OnShow(const LibraryStoryPlanetViewData* data, bool isStart) {
    if (data == nullptr) return;
    const std::string art = isStart ? data->artStart : data->artEnd;
    // Art has no default popup: without an opener the press ends here.
    if (const Openers& openers = TheOpeners(); openers.art) {
        openers.art(art);
    }
}
